// The display settings through the real binary: the quality level and the full-screen switch the
// player applies are kept and the next start opens with them (full screen at the size it had,
// an unsupported ratio corrected by the start-up), each quality level draws the blurred screen
// behind a dialog its own way, and a window under Xvfb opens in full screen when it was left so.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "DialogRun.h"
#include "PngCompare.h"
#include "RunBinary.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Positions at 1280 x 800 (a DialogScript scales them): the main menu's options, the options'
// settings, the hub's display, and in the display dialog the quality arrows, the full-screen switch
// and apply.
struct Point {
  int x, y;
};
constexpr Point kOptions{640, 734}, kSettings{640, 292}, kDisplay{640, 355}, kPrev{400, 340}, kNext{880, 340},
    kFullScreen{510, 478}, kApply{785, 605};

Json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in, nullptr, false);
}

void EditPrefs(const fs::path& data, const Json& values) {
  Json prefs = ReadJson(data / "prefs.json");
  if (!prefs.is_object()) prefs = Json::object();
  for (const auto& [key, value] : values.items()) prefs[key] = value;
  std::ofstream(data / "prefs.json") << prefs.dump(2);
}

E2e::RunResult RunGame(const fs::path& data, std::vector<std::string> args, const std::string& script = {},
                       std::vector<std::string> wrapper = {}) {
  E2e::RunOptions o;
  o.dataDir = data;
  o.args = {"--offscreen", "--fixed-dt", "0.05", "--tmsdk", "simulator"};
  if (!wrapper.empty()) o.args = {"--fixed-dt", "0.05", "--tmsdk", "simulator"};
  o.args.insert(o.args.end(), args.begin(), args.end());
  o.inputScript = script;
  o.wrapper = std::move(wrapper);
  if (o.wrapper.empty())
    o.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
  return E2e::Run(o);
}

void Click(E2e::DialogScript& s, double after, Point p) { s.Click(after, p.x, p.y); }

// The main menu's road to the display dialog: options, settings, display.
void OpenDisplay(E2e::DialogScript& s) {
  Click(s, 2.0, kOptions);
  Click(s, 1.5, kSettings);
  Click(s, 1.5, kDisplay);
  s.Wait(1.5);
}

std::pair<int, int> PictureSize(const fs::path& png) {
  E2e::Image image;
  if (!E2e::LoadPng(png, image)) return {0, 0};
  return {image.width, image.height};
}

TEST(VideoSettings, TheAppliedQualityAndFullScreenAreKeptAndTheNextStartOpensWithThem) {
  const fs::path data = E2e::MadePlayer("video-kept");
  const fs::path shots = E2e::ShotsFolder(data);

  // In a window of 1280 x 800: three steps down to "Very Low", full screen on, apply.
  E2e::DialogScript choose(1, shots);
  OpenDisplay(choose);
  choose.Shot(0, "display-high.png");
  for (int i = 0; i < 3; ++i) Click(choose, 0.8, kPrev);
  choose.Shot(0.8, "display-verylow.png");
  Click(choose, 0.1, kFullScreen);
  Click(choose, 0.5, kApply);
  choose.Shot(2.0, "applied.png");
  choose.Quit(0.2);
  const E2e::RunResult chosen = RunGame(data, {"--scene", "mainMenu", "--seconds", "30"}, choose.Text());
  ASSERT_EQ(chosen.exitCode, 0) << chosen.output;
  EXPECT_TRUE(E2e::InOrder(chosen.output, {"DialogSettingsVideo ► quality level 3 High",
                                           "DialogSettingsVideo ► new quality settings Very Low",
                                           "App ► new resolution settings 2560 x 1600 full screen True",
                                           "ResolutionManager ► set resolution 2560 x 1600 fullscreen True"}));
  EXPECT_EQ(PictureSize(shots / "applied.png"), std::make_pair(2560, 1600)) << "full screen at once";
  Json prefs = ReadJson(data / "prefs.json");
  EXPECT_EQ(prefs.value("Graphics Quality Level", -1), 0) << prefs;
  EXPECT_EQ(prefs.value("Screenmanager Fullscreen mode", -1), 1) << prefs;  // a full-screen window
  EXPECT_EQ(prefs.value("Screenmanager Fullscreen Width", 0), 2560) << prefs;
  EXPECT_EQ(prefs.value("Screenmanager Resolution Width Default", 0), 1280) << "the window's size stays";

  // The next start: the whole start-up road, in full screen at the size it had, at "Very Low".
  const fs::path started = shots / "started.png";
  const E2e::RunResult next = RunGame(data, {"--seconds", "4", "--screenshot", started.string()});
  ASSERT_EQ(next.exitCode, 0) << next.output;
  EXPECT_TRUE(E2e::InOrder(next.output, {"ResolutionManager ► checking... current 1.6 target 16:9",
                                         "ResolutionManager ► stored fullscreen resolution 2560 x 1600",
                                         "StartUp ► Screen 2560 x 1600 full screen True graphics quality Very Low"}));
  EXPECT_FALSE(next.GetHasOutput("no matching supported ratios")) << next.output;
  EXPECT_EQ(PictureSize(started), std::make_pair(2560, 1600));
  prefs = ReadJson(data / "prefs.json");
  EXPECT_EQ(prefs.value("fullscreen.width", 0), 2560) << prefs;
  EXPECT_EQ(prefs.value("fullscreen.height", 0), 1600) << prefs;

  // And back: in full screen the dialog opens on "Very Low"; "High" again and a window.
  E2e::DialogScript back(2, shots);
  OpenDisplay(back);
  back.Shot(0, "display-restored.png");
  // A page turn takes longer on the larger screen.
  for (int i = 0; i < 3; ++i) Click(back, 1.2, kNext);
  Click(back, 1.2, kFullScreen);
  Click(back, 0.5, kApply);
  back.Quit(2.0);
  const E2e::RunResult windowed = RunGame(data, {"--scene", "mainMenu", "--seconds", "30"}, back.Text());
  ASSERT_EQ(windowed.exitCode, 0) << windowed.output;
  // The window: the largest table size of the window's ratio (1280 x 800: 1.6) within the monitor
  // less 75 pixels each way (offscreen the virtual 2560 x 1600, so 2485 x 1525): 2400 x 1500.
  EXPECT_TRUE(E2e::InOrder(windowed.output, {"is fullscreen True", "DialogSettingsVideo ► quality level 0 Very Low",
                                             "DialogSettingsVideo ► new quality settings High",
                                             "App ► new resolution settings 2400 x 1500 full screen False"}));
  const fs::path last = shots / "windowed.png";
  const E2e::RunResult after = RunGame(data, {"--seconds", "4", "--screenshot", last.string()});
  ASSERT_EQ(after.exitCode, 0) << after.output;
  EXPECT_TRUE(after.GetHasOutput("StartUp ► Screen 2400 x 1500 full screen False graphics quality High")) << after.output;
  EXPECT_EQ(PictureSize(last), std::make_pair(2400, 1500));
  E2e::CheckShots(shots, {"display-high.png", "display-verylow.png", "applied.png", "started.png", "display-restored.png"},
                  "video", "");
}

// A full-screen start at a size the start-up road does not support goes to the window's default
// size in full screen; a supported one is kept. Either way the size in force is stored as the
// player's full-screen size.
struct Start {
  const char* name;
  int width, height;  // the full-screen size the last run left
  const char* corrected;  // the start-up's note, or none
  int shownWidth, shownHeight;
};

class FullScreenStart : public ::testing::TestWithParam<Start> {};

TEST_P(FullScreenStart, TheStartUpChecksTheRatioAndStoresTheSizeInForce) {
  const Start& c = GetParam();
  const fs::path data = E2e::FreshFolder(std::string("fullscreen-start-") + c.name);
  EditPrefs(data, {{"gdpr", 1},
                   {"Screenmanager Fullscreen mode", 1},
                   {"Screenmanager Fullscreen Width", c.width},
                   {"Screenmanager Fullscreen Height", c.height},
                   {"Screenmanager Resolution Width Default", 1280},
                   {"Screenmanager Resolution Height Default", 800}});
  const fs::path shot = E2e::ShotsFolder(data) / "started.png";
  const E2e::RunResult r = RunGame(data, {"--seconds", "3", "--screenshot", shot.string()});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::string size = std::to_string(c.shownWidth) + " x " + std::to_string(c.shownHeight);
  if (c.corrected) {
    EXPECT_TRUE(E2e::InOrder(r.output, {c.corrected, "ResolutionManager ► set resolution " + size + " fullscreen True"}));
  } else {
    EXPECT_FALSE(r.GetHasOutput("no matching supported ratios")) << r.output;
  }
  EXPECT_TRUE(E2e::InOrder(r.output, {"ResolutionManager ► stored fullscreen resolution " + size,
                                      "StartUp ► Screen " + size + " full screen True"}));
  const Json prefs = ReadJson(data / "prefs.json");
  EXPECT_EQ(prefs.value("fullscreen.width", 0), c.shownWidth) << prefs;
  EXPECT_EQ(prefs.value("fullscreen.height", 0), c.shownHeight) << prefs;
  EXPECT_EQ(PictureSize(shot), std::make_pair(c.shownWidth, c.shownHeight));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FullScreenStart,
    ::testing::Values(Start{"Supported16by10", 2560, 1600, nullptr, 2560, 1600},
                      Start{"Supported16by9", 1920, 1080, nullptr, 1920, 1080},
                      Start{"Unsupported5by4", 1280, 1024, "StartUp ► no matching supported ratios found for 1.25 1280 x 1024",
                            1280, 800}),
    [](const auto& info) { return std::string(info.param.name); });

// The sum of the differences between neighbouring pixels: the less a picture varies, the smoother.
double Variation(const E2e::Image& image) {
  double sum = 0;
  for (int y = 0; y + 1 < image.height; ++y)
    for (int x = 0; x + 1 < image.width; ++x)
      for (int c = 0; c < 3; ++c) {
        const int here = image.At(x, y)[c];
        sum += std::abs(here - image.At(x + 1, y)[c]) + std::abs(here - image.At(x, y + 1)[c]);
      }
  return sum;
}

TEST(VideoSettings, EachQualityLevelSmoothsTheScreenBehindADialogItsOwnWay) {
  const fs::path made = E2e::MadePlayer("video-levels");
  // The options dialog over the main menu, the menu blurred behind it, with the level `prefs` keep.
  auto shoot = [&](const std::string& name, const Json& prefs) {
    const fs::path data = E2e::FreshFolder("video-level-" + name);
    fs::copy(made, data, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    EditPrefs(data, prefs);
    E2e::DialogScript s(1, data);
    Click(s, 2.0, kOptions);
    s.Shot(1.5, "options.png");
    s.Quit(0.2);
    const E2e::RunResult r = RunGame(data, {"--scene", "mainMenu", "--seconds", "10"}, s.Text());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    E2e::Image image;
    EXPECT_TRUE(E2e::LoadPng(data / "options.png", image)) << name;
    E2e::KeepShot(data / "options.png", "video/level-" + name);
    return image;
  };
  const char* names[] = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  std::vector<double> variation;
  std::vector<E2e::Image> images;
  for (int level = 0; level < 6; ++level) {
    images.push_back(shoot(std::to_string(level), {{"Graphics Quality Level", level}}));
    ASSERT_EQ(images.back().width, 1280);
    variation.push_back(Variation(images.back()));
  }
  // Each pass more smooths the blurred menu more: the picture varies less, level by level.
  for (int level = 1; level < 6; ++level)
    EXPECT_LT(variation[level], variation[level - 1]) << names[level] << " against " << names[level - 1];
  // Without a level kept, a run draws as at "High".
  const E2e::Image unset = shoot("unset", Json::object());
  const E2e::Comparison same = E2e::ComparePng(unset, images[3], {0, 0.0});
  EXPECT_TRUE(same.match) << same.why;
}

TEST(VideoSettings, AWindowLeftInFullScreenOpensInFullScreenUnderXvfb) {
  if (E2e::FindProgram("xvfb-run").empty()) GTEST_SKIP() << "no xvfb-run: the windowed run needs a display";
  const fs::path data = E2e::FreshFolder("fullscreen-window");
  // A full-screen window covers the desktop whatever size it last had.
  EditPrefs(data, {{"gdpr", 1},
                   {"Screenmanager Fullscreen mode", 1},
                   {"Screenmanager Fullscreen Width", 1280},
                   {"Screenmanager Fullscreen Height", 800}});
  const fs::path shot = E2e::ShotsFolder(data) / "window.png";
  const E2e::RunResult r = RunGame(data, {"--seconds", "4", "--screenshot", shot.string()}, {},
                                   {"xvfb-run", "-a", "-s", "-screen 0 1920x1080x24"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(E2e::InOrder(r.output, {"ResolutionManager ► stored fullscreen resolution 1920 x 1080",
                                      "StartUp ► Screen 1920 x 1080 full screen True"}));
  const Json prefs = ReadJson(data / "prefs.json");
  EXPECT_EQ(prefs.value("Screenmanager Fullscreen mode", -1), 1) << prefs;
  EXPECT_EQ(prefs.value("Screenmanager Fullscreen Width", 0), 1920) << prefs;
  EXPECT_EQ(prefs.value("fullscreen.width", 0), 1920) << prefs;
  EXPECT_EQ(PictureSize(shot), std::make_pair(1920, 1080));
}

}  // namespace
