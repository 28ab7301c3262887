// The help dialog through the real binary on its showcase scene, in English and then German, at
// 1280 x 800 and 2560 x 1600, with a screenshot of each state it passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "DialogRun.h"
#include "testkit/ParamName.h"

namespace {

// English: the whole help, then a descent into the play modes; German: the whole help again, then
// the sequence mode's second page with its timings. The large size, slow to render, takes the
// whole help in both languages only.
std::vector<std::string> Shots(int scale) {
  if (scale > 1) return {"help_all_en", "help_all_de"};
  return {"help_all_en", "help_modes_en", "help_all_de", "help_sequence_de"};
}

// Positions are for 1280 x 800: the second tab of the whole help ("Play modes", "Spielmodi") and
// the next-page button. Ten frames a second keep the runs quick.
std::string Script(int scale, const std::filesystem::path& folder) {
  auto shot = [&folder](const std::string& name) { return (folder / (name + ".png")).string(); };
  std::ostringstream s;
  if (scale > 1) {
    s << "0.2 key Alpha1\n"
      << "1.3 screenshot " << shot("help_all_en") << "\n"
      << "1.4 key Escape\n"
      << "1.9 key F9\n"
      << "2.1 key Alpha1\n"
      << "3.2 screenshot " << shot("help_all_de") << "\n"
      << "3.3 quit\n";
    return s.str();
  }
  s << "0.2 key Alpha1\n"
    << "1.3 screenshot " << shot("help_all_en") << "\n"
    << "1.4 click 600 185\n"
    << "2.4 screenshot " << shot("help_modes_en") << "\n"
    << "2.5 key Escape\n"
    << "3.0 key F9\n"
    << "3.2 key Alpha1\n"
    << "4.3 screenshot " << shot("help_all_de") << "\n"
    << "4.4 key Escape\n"
    << "4.9 key Alpha3\n"
    << "5.9 click 770 692\n"
    << "6.7 screenshot " << shot("help_sequence_de") << "\n"
    << "6.8 key Escape\n"
    << "7.4 quit\n";
  return s.str();
}

class DialogsHelp : public ::testing::TestWithParam<int> {};

TEST_P(DialogsHelp, TheHelpShowsItsTabsAndPagesInBothLanguages) {
  const int scale = GetParam();
  const auto data = E2e::FreshFolder("dialogs-help");
  const auto shots = E2e::ShotsFolder(data);
  const auto r = E2e::RunShowcase({"dialogs_help", scale}, data, Script(scale, shots));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (const char* line : {"help showcase ready", "create menus help_menu", "help closed", "showcase: language de"})
    EXPECT_TRUE(r.GetHasOutput(line)) << line << "\n" << r.output;
  if (scale == 1) {
    for (const char* line : {"menuButton MODES", "create menus help_menu_modes_scene",
                             "help closed help_menu_mode_sequence opened 1"})
      EXPECT_TRUE(r.GetHasOutput(line)) << line << "\n" << r.output;
  }
  EXPECT_FALSE(r.GetHasOutput("refused")) << r.output;

  std::vector<std::string> files;
  for (const std::string& shot : Shots(scale)) files.push_back(shot + ".png");
  E2e::CheckShots(shots, files, "help", E2e::SizeName(scale));
}

INSTANTIATE_TEST_SUITE_P(Sizes, DialogsHelp, ::testing::Values(1, 2),
                                             Testkit::NameBy([](int scale) {
                                               return "scale" + std::to_string(scale);
                                             }));

}  // namespace
