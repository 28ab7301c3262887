// The menu dialogs through the real binary on their showcase scene: the yes/no question answered
// yes, the message, the pause menu left for the map through the skip dialog, the end-of-deal
// choice and the two location-closing dialogs (both variants), in English and then German, at
// 1280 x 800 and 2560 x 1600, with a screenshot of each.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "RunBinary.h"

namespace {

const std::vector<std::string> kShots = {"confirmation",   "notification",     "menu",
                                         "menu_leave",     "restart_or_map",   "restart_levels",
                                         "levels_completed", "levels_completed_unlimited"};

// Positions are for 1280 x 800 (the canvas at half its 2560 x 1600 reference) and scale. Every
// frame under a dialog blurs the whole screen, which a debug build does slowly: the frames are
// long (0.2 s) and each dialog stays open just past its open transition.
std::string Script(int scale, const std::filesystem::path& folder) {
  std::ostringstream s;
  double t = 0;
  auto at = [&s, &t](double after) -> std::ostringstream& {
    t += after;
    s << t << ' ';
    return s;
  };
  auto click = [&](double after, int x, int y) { at(after) << "click " << x * scale << ' ' << y * scale << '\n'; };
  for (const std::string language : {"en", "de"}) {
    auto shot = [&](const std::string& name) {
      at(0.8) << "screenshot " << (folder / (name + "_" + language + ".png")).string() << '\n';
    };
    // Opens after the last dialog has left the stack (close and backdrop take 0.3 s each).
    auto open = [&](const char* key) { at(0.8) << "key " << key << '\n'; };
    auto show = [&](const char* key, const std::string& name) {
      open(key);
      shot(name);
      at(0.2) << "key Escape\n";
    };
    if (language == "de") at(0.2) << "key F9\n";
    // The question, answered with its yes button.
    open("Alpha1");
    shot("confirmation");
    click(0.2, 780, 540);
    show("Alpha2", "notification");
    // The menu, then its map button, then the skip dialog's leave button.
    open("Alpha3");
    shot("menu");
    click(0.2, 640, 497);
    shot("menu_leave");
    click(0.2, 490, 570);
    t += 0.8;  // the skip dialog closes, then the menu
    show("Alpha5", "restart_or_map");
    show("Alpha6", "restart_levels");
    show("Alpha7", "levels_completed");
    show("Alpha7", "levels_completed_unlimited");
  }
  at(0.8) << "quit\n";
  return s.str();
}

class DialogsMenu : public ::testing::TestWithParam<int> {};

TEST_P(DialogsMenu, EveryDialogOpensAnswersAndShowsInBothLanguages) {
  const int scale = GetParam();
  const int w = 1280 * scale, h = 800 * scale;
  const auto data = E2e::FreshFolder("dialogs-menu");
  const auto shots = data / "shots";
  std::filesystem::create_directories(shots);
  E2e::RunOptions o;
  o.args = {"--offscreen", "--fixed-dt", "0.2", "--scene", "dialogs_menu", "-screen-width", std::to_string(w),
            "-screen-height", std::to_string(h)};
  o.dataDir = data;
  o.inputScript = Script(scale, shots);
  o.timeoutSeconds = 400;
  o.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
  const auto r = E2e::Run(o);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // Each line once per language.
  for (const char* line : {"menu showcase ready", "confirmation answered Yes", "notification closed",
                           "menu left for the map skipped False",
                           "restart or map result Abort", "restart levels closed", "levels completed replay False",
                           "showcase: language de"})
    EXPECT_TRUE(r.GetHasOutput(line)) << line << "\n" << r.output;
  EXPECT_FALSE(r.GetHasOutput("menu resumed")) << "leaving ran the resume continuation\n" << r.output;
  EXPECT_FALSE(r.GetHasOutput("[ERR]")) << r.output;

  const std::filesystem::path keep = std::filesystem::path("/work/shots/menu") / (std::to_string(w) + "x" + std::to_string(h));
  std::error_code ec;
  std::filesystem::create_directories(keep, ec);
  for (const std::string& shot : kShots)
    for (const char* language : {"_en.png", "_de.png"}) {
      const auto file = shots / (shot + language);
      ASSERT_TRUE(std::filesystem::exists(file)) << file;
      EXPECT_GT(std::filesystem::file_size(file), 10000u) << file;
      // A copy for people to look at; the checks above do not depend on it.
      if (!ec) std::filesystem::copy_file(file, keep / file.filename(), std::filesystem::copy_options::overwrite_existing, ec);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DialogsMenu, ::testing::Values(1, 2));

}  // namespace
