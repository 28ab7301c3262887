// The screens between levels through the real binary: from the first scene over the splash, the
// title and the background map of the states to the main menu, and a level's loading card and
// postcard driven from the game state (the showcase scene "navigation_road" plays the world map's
// part); offscreen and in a window under Xvfb, with screenshots of each screen at 1280 x 800 and
// 2560 x 1600 in English and German (SEEKSCAPE_SHOTS_DIR keeps a copy in DIR/navigation/).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelPlan.h"
#include "LevelScore.h"
#include "MemoryTaps.h"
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
    "App ► sceneUnloaded harbor",        "App ► sceneLoaded mapBack",       "App ► sceneLoaded map",
    "Map ► map ready: Normal"};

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

using Size = E2e::ScreenSize;

// The entry dialog's Play at 1280 x 800: inside the button whether Skip stands beside it or it
// stands alone in the middle.
constexpr int kPlayX = 720, kPlayY = 693;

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
  // The world map, after the level of its location: the check of what the level changed ran.
  EXPECT_NE(r.output.find("Map ► harbor outcome Nothing"), std::string::npos) << r.output;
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
  level.args = {"--seconds", "20", "--scene", "navigation_road", "-screen-width", "640", "-screen-height", "400"};
  level.inputScript = "7 key L\n";
  const auto card = E2e::Run(level);
  ASSERT_EQ(card.exitCode, 0) << card.output;
  EXPECT_TRUE(InOrder(card.output, kLevelRoad));
  EXPECT_FALSE(GetHasErrors(card.output)) << card.output;
}

// A data folder whose first player was made by a run of its own, with the first-run help off,
// the relaxed clock and the language asked for; the privacy notice counts as accepted.
fs::path PreparedPlayer(const std::string& name, const std::string& language) {
  const fs::path data = E2e::FreshFolder(name);
  AcceptedBefore(data);
  E2e::RunOptions o;
  o.dataDir = data;
  o.args = {"--offscreen", "--seconds", "1"};
  EXPECT_EQ(E2e::Run(o).exitCode, 0);
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    const fs::path file = entry.path() / "player_settings.json";
    if (!entry.is_directory() || !fs::exists(file)) continue;
    std::ifstream in(file);
    nlohmann::json settings = nlohmann::json::parse(in);
    settings["helpAndTooltipsMode"] = 0;
    settings["timeMode"] = 1;
    settings["languageCode"] = language;
    std::ofstream(file) << settings.dump(1);
  }
  return data;
}

// A point given on a 1280 x 800 screen, on a screen of `size`.
std::string At(Size size, int x, int y) {
  return std::to_string(x * size.width / 1280) + " " + std::to_string(y * size.height / 800);
}

// The world map opened on its own: its first page, the second after the next button, and the
// scene-entry dialog of a card there.
class MapShots : public ::testing::TestWithParam<std::tuple<Size, std::string>> {};

TEST_P(MapShots, EachPageAndACardsEntryDialogAreDrawn) {
  const auto& [size, language] = GetParam();
  const std::string tag = size.Name() + "-" + language;
  const fs::path shots = E2e::FreshFolder("map-shots-" + tag);
  auto shot = [&](const std::string& name) { return shots / ("map-" + name + "-" + tag + ".png"); };
  const fs::path data = PreparedPlayer("map-shots-data-" + tag, language);
  const std::string script = "9 screenshot " + shot("page1").string() + "\n9.2 click " + At(size, 1130, 745) +
                             "\n11.5 screenshot " + shot("page2").string() + "\n11.7 click " + At(size, 447, 245) +
                             "\n14 screenshot " + shot("enter").string() + "\n";
  const auto r = RunAt(data, {"--offscreen", "--seconds", "14.5", "--scene", "map"}, script, size);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(GetHasErrors(r.output)) << r.output;
  EXPECT_TRUE(InOrder(r.output, {"Map ► map ready: Normal, page 1 of 7", "DialogManager"})) << r.output;
  for (const char* name : {"page1", "page2", "enter"}) ExpectAPicture(shot(name), size.width, size.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, MapShots,
                         ::testing::Combine(::testing::Values(Size{1280, 800}, Size{2560, 1600}),
                                            ::testing::Values(std::string("en-US"), std::string("de"))),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).Name() + "_" + std::get<1>(info.param);
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

// From the world map into the harbor's first level by its card and the entry dialog's play, the
// level played to its result by taps computed in process by the level's rules, and back to the map
// through the postcard, which then decides what the level changed; then the next level's entry,
// whose sets the same rules work out from the stored progress.
TEST(MapRoad, ACardsLevelIsPlayedToItsResultAndTheMapComesBack) {
  const Size size{1280, 800};
  const fs::path prepared = PreparedPlayer("map-road-data", "en-US");
  const std::vector<std::string> args = {"--offscreen", "--scene", "map", "--seed", "11", "--fixed-dt", "0.05",
                                         "--log-level", "Information"};
  const std::string enter = "9 click " + At(size, 447, 245) + "\n11 click " + At(size, kPlayX, kPlayY) + "\n";
  auto copy = [&](const std::string& name) {
    const fs::path to = E2e::FreshFolder(name);
    fs::copy(prepared, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return to;
  };
  auto run = [&](const fs::path& data, float seconds, const std::string& script) {
    std::vector<std::string> a = args;
    a.insert(a.end(), {"--seconds", std::to_string(seconds)});
    return RunAt(data, a, script, size);
  };
  // The entry dialog plays the word variant a new profile has (50/50).
  const std::string choices = E2e::ChoicesLog(SEEKSCAPE_CONTENT_DIR, "harbor", 11, "5050");
  const E2e::LevelPlan plan = E2e::TapsFor(SEEKSCAPE_CONTENT_DIR, "harbor", choices, false, 20);
  ASSERT_FALSE(plan.listItems.empty());

  const fs::path data = copy("map-road-play");
  // Back on the map, the achievements the level earned show their notices first; the back key
  // closes each.
  std::ostringstream notices;
  for (float t : {8.0f, 10.0f}) notices << plan.endsAt + t << " key Escape\n";
  const auto r = run(data, plan.endsAt + 14, enter + plan.script + notices.str());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(E2e::SelectedItems(r.output), plan.listItems) << "the same seed and data list the same sets";
  EXPECT_FALSE(GetHasErrors(r.output)) << r.output;
  EXPECT_TRUE(InOrder(r.output, {"Map ► enter harbor level 0 (", "App ► sceneLoaded greetings", "App ► sceneLoaded harbor",
                                 "ReturnToMap outcome Completed", "App ► sceneLoaded postcard", "App ► sceneLoaded map",
                                 "Map ► harbor outcome Nothing", "Map ► map ready"}))
      << plan.script << r.output;
  fs::path profile;
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.is_directory()) profile = entry.path();
  std::ifstream in(profile / "player_progress.json");
  const nlohmann::json progress = nlohmann::json::parse(in);
  const nlohmann::json& harbor = progress.at("scenes").at("harbor");
  EXPECT_EQ(harbor.at("levelIndex").get<int>(), 1);
  // Every tap a find, no help, the relaxed clock: the finds' points with their speed bonus, then
  // the hint and accuracy bonuses.
  std::vector<E2e::PlayedMove> moves;
  for (const auto& find : plan.finds) moves.push_back({find.at, E2e::MoveOf(find.target)});
  E2e::LevelConditions level;
  level.listedSets = static_cast<int>(E2e::Words(E2e::LineAfter(choices, "selected sets "), ' ').size());
  EXPECT_EQ(harbor.at("levelProgress").at(0).at("score").get<int>(),
            E2e::ExpectedScore(E2e::ReadScoreRules(SEEKSCAPE_CONTENT_DIR, "harbor"), moves, level));
  EXPECT_EQ(progress.at("currentSceneName").get<std::string>(), "harbor");

  // The next level, with the first one's finds in the profile: the level, its variant, its sets
  // and what it places, worked out in process from the stored files, are what the binary logs.
  const E2e::LevelEntry next = E2e::MapLevel(SEEKSCAPE_CONTENT_DIR, profile, "harbor", 11);
  const std::string expected = E2e::ChoicesLog(SEEKSCAPE_CONTENT_DIR, next);
  const auto second = run(data, 16, enter);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(next.levelIndex, 1);
  EXPECT_TRUE(second.GetHasOutput("Map \u25BA enter harbor level 1 (" + next.mode + ")")) << second.output;
  EXPECT_EQ(E2e::LineAfter(second.output, "selected sets "), E2e::LineAfter(expected, "selected sets ")) << second.output;
  EXPECT_EQ(E2e::LineAfter(second.output, "Scene \u25BA placed "), E2e::LineAfter(expected, "Scene \u25BA placed "))
      << second.output;
}

// The whole main game of the demo pack through the binary, one level a run: the location the
// stored progress is at, its card, the entry dialog (Memory levels are won from their logged deal,
// the other puzzle levels skipped: their own runs win them), the level by taps computed in process
// from the stored progress and the level's rules, back through the postcard to the map and its
// completion decision; then the unlocks, and a level of the unlimited map entered
// from the main menu, over the simulated publisher. Under the address sanitizer it plays two
// of the locations (a few minutes instead of the debug build's quarter of an hour): the unlocks
// need every location, so that run ends with the played locations' levels.
TEST(WholeGame, EveryLocationIsPlayedToItsEndAndTheUnlocksFollow) {
  const Size size{1280, 800};
  const fs::path content = SEEKSCAPE_CONTENT_DIR;
  const fs::path data = PreparedPlayer("whole-game-data", "en-US");
  fs::path profile;
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.is_directory()) profile = entry.path();
  ASSERT_FALSE(profile.empty());
  auto readJson = [](const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
  };
  // Every location in map order, and the places in it of those this run plays.
  std::vector<std::string> locations;
  const nlohmann::json infos = readJson(content / "Resources/Levels.SE/Scenes/scene_infos.json");
  for (const auto& info : infos.at("sceneInfos")) locations.push_back(info.at("name"));
  ASSERT_EQ(locations.size(), 27u);
  std::vector<std::size_t> played;
  for (std::size_t i = 0; i < locations.size(); ++i) played.push_back(i);
#ifdef __SANITIZE_ADDRESS__
  // The first location (a Memory level, a slide puzzle and a jigsaw among its levels) and the last,
  // so the map turns every page and the last one, short of cards, lays them out in one row.
  played = {0, locations.size() - 1};
#endif
  // The main-game levels of a location in list order: their modes.
  auto mainLevels = [&](const std::string& location) {
    std::vector<std::string> modes;
    const nlohmann::json list = readJson(content / ("Resources/Levels.SE/Scenes/" + location + "_levels.json"));
    for (const auto& level : list.at("levelInfos"))
      if (!level.value("isUnlimited", false) && level.value("isEnabled", true)) modes.push_back(level.at("gameMode"));
    return modes;
  };
  auto isPuzzle = [&](const std::string& mode) {
    return readJson(content / "Resources" / (mode + ".json")).value("gameModeType", 0) != 0;
  };
  auto run = [&](const fs::path& folder, const std::string& scene, float seconds, const std::string& script,
                 const std::string& logLevel = "Information") {
    return RunAt(folder,
                 {"--offscreen", "--scene", scene, "--seed", "5", "--fixed-dt", "0.05", "--tmsdk", "simulator",
                  "--log-level", logLevel, "--seconds", std::to_string(seconds)},
                 script, size);
  };
  // The Memory deal is drawn from the engine's random source, whose draws depend on everything the
  // run did before: a probe run on a copy of the data logs it.
  auto probeRun = [&](const std::string& scene, float seconds, const std::string& script, const std::string& logLevel) {
    const fs::path probeData = E2e::FreshFolder("whole-game-probe");
    fs::copy(data, probeData, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    auto probe = run(probeData, scene, seconds, script, logLevel);
    fs::remove_all(probeData);
    EXPECT_EQ(probe.exitCode, 0) << probe.output;
    return probe;
  };
  // `enter` reaches the level's play button at `playAt` after `skipped` puzzle levels: the level's
  // sets come from the stored progress and the level's rules, the run taps them, and the back key
  // closes what follows the result.
  auto playLevel = [&](const std::string& scene, const std::string& location, const std::string& enter, float playAt,
                       bool unlimited, int skipped) {
    const E2e::LevelPlan plan =
        E2e::TapsFor(content, location, E2e::ChoicesLog(content, E2e::MapLevel(content, profile, location, 5, unlimited, skipped)),
                     false, playAt + 7);
    std::ostringstream after;
    for (float extra = 8; extra <= 20; extra += 2) after << plan.endsAt + extra << " key Escape\n";
    const auto r = run(data, scene, plan.endsAt + 22, enter + plan.script + after.str());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(E2e::SelectedItems(r.output), plan.listItems) << "the sets worked out here are the run's";
    EXPECT_FALSE(GetHasErrors(r.output)) << r.output;
    EXPECT_TRUE(r.GetHasOutput("ReturnToMap outcome Completed")) << plan.script << r.output;
    return r;
  };
  // A Memory level: its deal from a probe's log, each pair turned, then the win dialog's button.
  auto winMemory = [&](const std::string& enter, float playAt) {
    const auto probe = probeRun("map", playAt + 4, enter, "Debug");
    const auto pairs = E2e::MemoryPairs(probe.output);
    const std::string level = E2e::LineAfter(probe.output, "Map \u25BA puzzle level ");
    EXPECT_FALSE(pairs.empty() || level.empty()) << probe.output;
    const E2e::MemoryGeometry geometry = E2e::ReadMemoryGeometry(level.substr(level.rfind('/') + 1));
    const E2e::MemoryPlay play = E2e::PairClicks(pairs, geometry, size.width, size.height, playAt + 8);
    std::ostringstream script;
    script << enter << play.script;
    const float t = play.endsAt;
    script << t + 2.5f << " click " << size.width / 2 << " " << size.height / 2 + 150 << "\n";
    for (float extra = 10; extra <= 16; extra += 2) script << t + extra << " key Escape\n";
    const auto r = run(data, "map", t + 18, script.str());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(GetHasErrors(r.output)) << r.output;
    EXPECT_TRUE(E2e::InOrder(r.output, {"MiniGameBase \u25BA completed score", "App \u25BA sceneLoaded postcard",
                                        "Map \u25BA map ready"}))
        << script.str() << r.output;
    return r;
  };

  // A card's centre on its page (at 1280 x 800): four cards stand two by two, fewer in one row, each
  // 385 px from the next across and 290 down, about the page's centre.
  auto cardAt = [&](std::size_t index) {
    const std::size_t onPage = std::min<std::size_t>(4, locations.size() - index / 4 * 4);
    const std::size_t across = onPage == 4 ? 2 : onPage, rows = onPage == 4 ? 2 : 1;
    const float column = static_cast<float>(index % 4 % across), row = static_cast<float>(index % 4 / across);
    return std::pair<int, int>{static_cast<int>(std::lround(639.5f + (column - (static_cast<float>(across) - 1) / 2) * 385)),
                               static_cast<int>(std::lround(390.0f + (row - (static_cast<float>(rows) - 1) / 2) * 290))};
  };
  int levelsPlayed = 0, levelsSkipped = 0, memoryWon = 0;
  bool unlockNoticeShown = false;
  // At most a run per main level and one for a pass that ends on a skipped puzzle level.
  std::size_t rounds = 0;
  for (std::size_t i : played) rounds += mainLevels(locations[i]).size() + 1;
  for (std::size_t round = 0; round < rounds && !HasFailure(); ++round) {
    const nlohmann::json progress = readJson(profile / "player_progress.json");
    const nlohmann::json scenes = progress.value("scenes", nlohmann::json::object());
    int index = -1;
    for (std::size_t i : played)
      if (index < 0 && !scenes.value(locations[i], nlohmann::json::object()).value("isComplete", false)) index = static_cast<int>(i);
    if (index < 0) break;
    const std::string location = locations[static_cast<std::size_t>(index)];
    const std::vector<std::string> modes = mainLevels(location);
    const int stored = scenes.value(location, nlohmann::json::object()).value("levelIndex", 0);
    int level = stored;
    SCOPED_TRACE(location + " level " + std::to_string(level));
    ASSERT_LT(level, static_cast<int>(modes.size())) << "the map ends a pass before its index runs past the list";

    // To the location's page and its card.
    std::ostringstream enter;
    float t = 4;
    const int page = index / 4;
    for (int p = progress.value("mapGroup", 0); p != page; p += p < page ? 1 : -1, t += 2.5f)
      enter << t << " click " << (p < page ? At(size, 1130, 745) : At(size, 950, 745)) << "\n";
    const auto [cardX, cardY] = cardAt(static_cast<std::size_t>(index));
    enter << t << " click " << At(size, cardX, cardY) << "\n";
    t += 2;
    // A puzzle level is skipped; the dialog then offers the next level.
    auto modeAt = [&](int i) { return modes[static_cast<std::size_t>(i)]; };
    while (level < static_cast<int>(modes.size()) && isPuzzle(modeAt(level)) && modeAt(level) != "GameModes/memorymatch") {
      enter << t << " click " << At(size, 475, 693) << "\n";
      t += 2;
      ++level;
      ++levelsSkipped;
    }
    if (level >= static_cast<int>(modes.size())) {
      // The skipped level was the last: the map decides the end of the pass, and the back key
      // closes its dialogs (the levels completed, then any unlock notice, which leads to the menu).
      for (int k = 1; k <= 9; k += 2) enter << t + static_cast<float>(k) << " key Escape\n";
      const auto r = run(data, "map", t + 11, enter.str());
      ASSERT_EQ(r.exitCode, 0) << r.output;
      EXPECT_FALSE(GetHasErrors(r.output)) << r.output;
      EXPECT_TRUE(r.GetHasOutput(location + " outcome LevelsCompleted")) << r.output;
      unlockNoticeShown = unlockNoticeShown || r.GetHasOutput("notice UNLOCKED_");
      continue;
    }
    enter << t << " click " << At(size, kPlayX, kPlayY) << "\n";
    if (modeAt(level) == "GameModes/memorymatch") {
      const auto r = winMemory(enter.str(), t);
      unlockNoticeShown = unlockNoticeShown || r.GetHasOutput("notice UNLOCKED_");
      ++memoryWon;
      continue;
    }
    const auto r = playLevel("map", location, enter.str(), t, false, level - stored);
    unlockNoticeShown = unlockNoticeShown || r.GetHasOutput("notice UNLOCKED_");
    ++levelsPlayed;
  }
  ASSERT_FALSE(HasFailure());
  const nlohmann::json progress = readJson(profile / "player_progress.json");
  int memoryResults = 0, hiddenObjectLevels = 0, memoryLevels = 0, otherPuzzles = 0;
  for (std::size_t i : played) {
    const std::string& location = locations[i];
    const nlohmann::json& scene = progress.at("scenes").at(location);
    EXPECT_TRUE(scene.value("isComplete", false)) << location;
    const std::vector<std::string> modes = mainLevels(location);
    EXPECT_EQ(scene.at("levelProgress").size(), modes.size()) << location << ": every level has its result";
    for (const nlohmann::json& result : scene.at("levelProgress"))
      if (result.value("gameMode", "") == "memorymatch" && !result.value("isSkipped", false)) ++memoryResults;
    for (const std::string& mode : modes)
      ++(!isPuzzle(mode) ? hiddenObjectLevels : mode == "GameModes/memorymatch" ? memoryLevels : otherPuzzles);
  }
  EXPECT_EQ(memoryResults, memoryWon) << "a won Memory level stores its result";
  EXPECT_EQ(levelsPlayed, hiddenObjectLevels);
  EXPECT_EQ(levelsSkipped, otherPuzzles);
  EXPECT_EQ(memoryWon, memoryLevels);
  if (played.size() < locations.size()) return;

  // Every shield and robot found: both unlocks, announced on the map and stored.
  EXPECT_TRUE(unlockNoticeShown);
  EXPECT_TRUE(progress.value("isUnlimitedModeUnlocked", false)) << progress.dump();
  EXPECT_TRUE(progress.value("isBonusMiniGamesUnlocked", false)) << progress.dump();
  // The main menu's unlimited mode opens the unlimited map; its first card's level is played.
  const std::string enter = "4 click " + At(size, 320, 475) + "\n9 click " + At(size, cardAt(0).first, cardAt(0).second) +
                            "\n11 click " + At(size, kPlayX, kPlayY) + "\n";
  const auto r = playLevel("mainMenu", locations[0], enter, 11, true, 0);
  EXPECT_TRUE(r.GetHasOutput("map ready: UnlimitedMode")) << r.output;
  const nlohmann::json after = readJson(profile / "player_progress.json");
  const nlohmann::json& first = after.at("scenes").at(locations[0]);
  EXPECT_EQ(first.value("unlimitedModeLevelIndex", 0), 1) << first.dump();
  EXPECT_EQ(first.value("levelIndex", 0), progress.at("scenes").at(locations[0]).value("levelIndex", 0)) << "the main game's place stays";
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
