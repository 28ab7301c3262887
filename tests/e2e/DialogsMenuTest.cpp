// The menu dialogs through the real binary on their showcase scene: the yes/no question answered
// yes, the message, the pause menu left for the map through the skip dialog, the end-of-deal
// choice and the two location-closing dialogs (both variants), in English and then German, at
// 1280 x 800 and 2560 x 1600, with a screenshot of each.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DialogRun.h"
#include "testkit/ParamName.h"

namespace {

const std::vector<std::string> kShots = {"confirmation",   "notification",     "menu",
                                         "menu_leave",     "restart_or_map",   "restart_levels",
                                         "levels_completed", "levels_completed_unlimited"};

// Positions are for 1280 x 800 (the canvas at half its 2560 x 1600 reference) and scale. Every
// frame under a dialog blurs the whole screen, which a debug build does slowly: the frames are
// long (0.2 s) and each dialog stays open just past its open transition.
std::string Script(int scale, const std::filesystem::path& folder) {
  E2e::DialogScript s(scale, folder);
  for (const std::string language : {"en", "de"}) {
    auto shot = [&](const std::string& name) { s.Shot(0.8, name + "_" + language + ".png"); };
    // Opens after the last dialog has left the stack (close and backdrop take 0.3 s each).
    auto open = [&](const char* key) { s.Key(0.8, key); };
    auto show = [&](const char* key, const std::string& name) {
      open(key);
      shot(name);
      s.Key(0.2, "Escape");
    };
    if (language == "de") s.Key(0.2, "F9");
    // The question, answered with its yes button.
    open("Alpha1");
    shot("confirmation");
    s.Click(0.2, 780, 540);
    show("Alpha2", "notification");
    // The menu, then its map button, then the skip dialog's leave button.
    open("Alpha3");
    shot("menu");
    s.Click(0.2, 640, 497);
    shot("menu_leave");
    s.Click(0.2, 490, 570);
    s.Wait(0.8);  // the skip dialog closes, then the menu
    show("Alpha5", "restart_or_map");
    show("Alpha6", "restart_levels");
    show("Alpha7", "levels_completed");
    show("Alpha7", "levels_completed_unlimited");
  }
  s.Quit(0.8);
  return s.Text();
}

class DialogsMenu : public ::testing::TestWithParam<int> {};

TEST_P(DialogsMenu, EveryDialogOpensAnswersAndShowsInBothLanguages) {
  const int scale = GetParam();
  const auto data = E2e::FreshFolder("dialogs-menu");
  const auto shots = E2e::ShotsFolder(data);
  const auto r = E2e::RunShowcase({"dialogs_menu", scale, 0.2, 400}, data, Script(scale, shots));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // Each line once per language.
  for (const char* line : {"menu showcase ready", "confirmation answered Yes", "notification closed",
                           "menu left for the map skipped False",
                           "restart or map result Abort", "restart levels closed", "levels completed replay False",
                           "showcase: language de"})
    EXPECT_TRUE(r.GetHasOutput(line)) << line << "\n" << r.output;
  EXPECT_FALSE(r.GetHasOutput("menu resumed")) << "leaving ran the resume continuation\n" << r.output;
  EXPECT_FALSE(r.GetHasOutput("[ERR]")) << r.output;

  std::vector<std::string> files;
  for (const std::string& shot : kShots)
    for (const char* language : {"_en.png", "_de.png"}) files.push_back(shot + language);
  E2e::CheckShots(shots, files, "menu", E2e::SizeName(scale));
}

INSTANTIATE_TEST_SUITE_P(Sizes, DialogsMenu, ::testing::Values(1, 2),
                                             Testkit::NameBy([](int scale) {
                                               return "scale" + std::to_string(scale);
                                             }));

}  // namespace
