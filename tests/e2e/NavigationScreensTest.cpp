// The screens between levels through the real binary: from the first scene over the splash, the
// title and the background map of the states to the main menu, and a level's loading card and
// postcard driven from the game state (the showcase scene "navigation_road" plays the world map's
// part); offscreen and in a window under Xvfb, with screenshots of each screen at 1280 x 800 and
// 2560 x 1600 in English and German (SEEKSCAPE_SHOTS_DIR keeps a copy in DIR/navigation/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "PngCompare.h"
#include "RunBinary.h"

namespace {

namespace fs = std::filesystem;

// Each fragment appears in the output after the one before it.
::testing::AssertionResult InOrder(const std::string& output, const std::vector<std::string>& fragments) {
  std::size_t at = 0;
  for (const std::string& fragment : fragments) {
    const std::size_t found = output.find(fragment, at);
    if (found == std::string::npos)
      return ::testing::AssertionFailure() << "missing, or out of order: \"" << fragment << "\"\n" << output;
    at = found + fragment.size();
  }
  return ::testing::AssertionSuccess();
}

// The next screen starts while the one it replaces finishes, so each screen's own unload is
// checked on its own (kGone), not in the order.
const std::vector<std::string> kToTheMenu = {
    "App ► sceneLoaded splash",   "App ► sceneLoaded main",    "App ► sceneLoaded title",
    "App ► sceneUnloaded splash", "App ► sceneLoaded mapBack", "App ► sceneLoaded mainMenu",
    "MainMenu ► previous active scene mapBack"};

const std::vector<std::string> kLevelRoad = {
    "navigation road: enter harbor",     "App ► sceneLoaded greetings",     "App ► sceneLoaded harbor",
    "App ► sceneUnloaded greetings",     "navigation road: leave harbor",   "App ► sceneLoaded postcard",
    "App ► sceneUnloaded harbor",        "App ► sceneLoaded mapBack",       "App ► sceneLoaded mainMenu",
    "MainMenu ► previous active scene mapBack"};

::testing::AssertionResult Gone(const std::string& output, const std::string& scene) {
  if (output.find("App ► sceneUnloaded " + scene + " ") != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << scene << " was never unloaded\n" << output;
}

bool GetHasErrors(const std::string& output) {
  return output.find("[ERR]") != std::string::npos || output.find("[FTL]") != std::string::npos;
}

// The share of pixels within a few steps of the picture's most common colour: a blank frame is
// nearly all one colour.
double ShareOfOneColour(const E2e::Image& image) {
  std::vector<int> counts(4096, 0);
  for (int y = 0; y < image.height; y += 2)
    for (int x = 0; x < image.width; x += 2) {
      const std::uint8_t* p = image.At(x, y);
      ++counts[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
    }
  int most = 0;
  int all = 0;
  for (int c : counts) {
    most = std::max(most, c);
    all += c;
  }
  return all ? static_cast<double>(most) / all : 1.0;
}


void ExpectAPicture(const fs::path& shot, int width, int height) {
  E2e::Image image;
  std::string error;
  ASSERT_TRUE(E2e::LoadPng(shot, image, &error)) << shot << ": " << error;
  EXPECT_EQ(image.width, width);
  EXPECT_EQ(image.height, height);
  EXPECT_LT(ShareOfOneColour(image), 0.6) << shot << " is nearly blank";
  E2e::KeepShot(shot, "navigation");
}

struct Size {
  int width;
  int height;
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// The privacy notice's accept button on a screen of `size`.
std::string AcceptAt(double seconds, Size size) {
  std::ostringstream line;
  line << seconds << " click " << size.width / 2 << " " << size.height * 645 / 800 << "\n";
  return line.str();
}

// A data folder whose device has accepted the privacy notice already.
void AcceptedBefore(const fs::path& data) {
  fs::create_directories(data);
  std::ofstream(data / "prefs.json") << R"({"gdpr": 1})";
}

E2e::RunResult RunAt(const fs::path& data, const std::vector<std::string>& args, const std::string& script, Size size) {
  E2e::RunOptions o;
  o.dataDir = data;
  o.args = args;
  o.args.insert(o.args.end(), {"-screen-width", std::to_string(size.width), "-screen-height", std::to_string(size.height)});
  o.inputScript = script;
  return E2e::Run(o);
}

TEST(NavigationScreens, AFreshRunGoesFromTheFirstSceneThroughTheTitleToTheMainMenu) {
  const fs::path data = E2e::FreshFolder("nav-road");
  const fs::path shots = E2e::FreshFolder("nav-road-shots");
  // Frames every tenth of a second from the splash to the menu: none may be blank.
  std::ostringstream script;
  std::vector<fs::path> frames;
  for (int i = 5; i <= 135; ++i) {
    frames.push_back(shots / ("frame-" + std::to_string(i) + ".png"));
    script << i / 10.0 << " screenshot " << frames.back().string() << "\n";
  }
  // The first run on this device shows the privacy notice over the title; the road goes on
  // once it is accepted.
  script << AcceptAt(6.5, {320, 200});
  const auto r = RunAt(data, {"--offscreen", "--seconds", "14"}, script.str(), {320, 200});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(InOrder(r.output, kToTheMenu));
  EXPECT_FALSE(GetHasErrors(r.output)) << r.output;
  for (const fs::path& frame : frames) {
    E2e::Image image;
    ASSERT_TRUE(E2e::LoadPng(frame, image)) << frame;
    EXPECT_LT(ShareOfOneColour(image), 0.6) << frame << " is a blank frame";
  }
  EXPECT_TRUE(Gone(r.output, "title"));
  EXPECT_TRUE(InOrder(r.output, {"App ► sceneLoaded title", "TovimarImplStartup ► show privacy gdpr False",
                                 "App ► loading... mapBack"}));
  EXPECT_NE(r.DataFile("prefs.json").find("\"gdpr\": 1"), std::string::npos) << r.DataFile("prefs.json");
  // The first player was made and saved.
  EXPECT_NE(r.DataFile("profiles.json").find("\"id\""), std::string::npos);
}

TEST(NavigationScreens, ALevelsLoadingCardAndPostcardLoadAndUnloadTheScenesOfTheSwitchTable) {
  const fs::path data = E2e::FreshFolder("nav-level");
  const auto r = RunAt(data, {"--offscreen", "--seconds", "9", "--scene", "navigation_road"}, "5 key L\n", {320, 200});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(InOrder(r.output, kLevelRoad));
  EXPECT_TRUE(Gone(r.output, "postcard"));
  // The postcard unloaded the level, never a screen that stays.
  EXPECT_EQ(r.output.find("App ► unloading... main\n"), std::string::npos);
  EXPECT_EQ(r.output.find("App ► unloading... mainMenu"), std::string::npos);
  EXPECT_FALSE(GetHasErrors(r.output)) << r.output;
  // Until the world map exists, the return to it comes to the main menu.
  EXPECT_NE(r.output.find("Postcard ► map asked for: that screen is not in this build yet"), std::string::npos);
}

TEST(NavigationScreens, TheWholeRoadRunsInAWindowUnderXvfb) {
  if (E2e::FindProgram("xvfb-run").empty()) GTEST_SKIP() << "no xvfb-run: the windowed run needs a display";
  E2e::RunOptions o;
  o.wrapper = {"xvfb-run", "-a", "-s", "-screen 0 1920x1080x24"};
  o.dataDir = E2e::FreshFolder("nav-window-data");
  AcceptedBefore(o.dataDir);
  const fs::path shot = E2e::FreshFolder("nav-window") / "menu-window.png";
  // The real clock: the start-up's sound and decoding take their time, and a software renderer
  // may draw fewer frames than the game's time needs.
  o.args = {"--seconds", "20", "--screenshot", shot.string(), "-screen-width", "1280", "-screen-height", "800"};
  const auto road = E2e::Run(o);
  ASSERT_EQ(road.exitCode, 0) << road.output;
  EXPECT_TRUE(InOrder(road.output, kToTheMenu));
  EXPECT_FALSE(GetHasErrors(road.output)) << road.output;
  ExpectAPicture(shot, 1280, 800);

  E2e::RunOptions level = o;
  level.dataDir = E2e::FreshFolder("nav-window-level");
  level.args = {"--seconds", "14", "--scene", "navigation_road", "-screen-width", "640", "-screen-height", "400"};
  level.inputScript = "7 key L\n";
  const auto card = E2e::Run(level);
  ASSERT_EQ(card.exitCode, 0) << card.output;
  EXPECT_TRUE(InOrder(card.output, kLevelRoad));
  EXPECT_FALSE(GetHasErrors(card.output)) << card.output;
}

class NavigationShots : public ::testing::TestWithParam<std::tuple<Size, std::string>> {};

TEST_P(NavigationShots, EachScreenIsDrawn) {
  const auto& [size, language] = GetParam();
  const std::string tag = size.Name() + "-" + language;
  const fs::path shots = E2e::FreshFolder("nav-shots-" + tag);
  auto shot = [&](const std::string& screen) { return shots / (screen + "-" + tag + ".png"); };

  // The title, the background map and the main menu: a first run makes the player, and the
  // second, in the language asked for, greets it.
  const fs::path data = E2e::FreshFolder("nav-shots-data-" + tag);
  ASSERT_EQ(RunAt(data, {"--offscreen", "--seconds", "1"}, "", {320, 200}).exitCode, 0);
  E2e::UseLanguage(data, language);
  // On this device's first title the privacy notice, in the player's language.
  const std::string first = "6.2 screenshot " + shot("privacy").string() + "\n" + AcceptAt(6.6, size) +
                            "9.6 screenshot " + shot("mapBack").string() + "\n" + "16.5 screenshot " +
                            shot("mainMenu").string() + "\n";
  const auto r = RunAt(data, {"--offscreen", "--seconds", "17"}, first, size);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(GetHasErrors(r.output)) << r.output;
  // The title itself, once the notice has been accepted.
  const auto t = RunAt(data, {"--offscreen", "--seconds", "5"}, "4.5 screenshot " + shot("title").string() + "\n", size);
  ASSERT_EQ(t.exitCode, 0) << t.output;

  // The loading card and the postcard; the showcase scene's F9 switches to German.
  std::string level = language == "de" ? "0.5 key F9\n" : "";
  level += "1.6 screenshot " + shot("greetings").string() + "\n5 key L\n6.6 screenshot " + shot("postcard").string() + "\n";
  const auto l = RunAt(E2e::FreshFolder("nav-shots-level-" + tag), {"--offscreen", "--seconds", "7", "--scene", "navigation_road"},
                     level, size);
  ASSERT_EQ(l.exitCode, 0) << l.output;
  EXPECT_FALSE(GetHasErrors(l.output)) << l.output;

  for (const char* screen : {"privacy", "title", "mapBack", "mainMenu", "greetings", "postcard"})
    ExpectAPicture(shot(screen), size.width, size.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, NavigationShots,
                         ::testing::Combine(::testing::Values(Size{1280, 800}, Size{2560, 1600}),
                                            ::testing::Values(std::string("en-US"), std::string("de"))),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).Name() + "_" + std::get<1>(info.param);
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
