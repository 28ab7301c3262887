// Hidden-object levels played through the binary to their result, one of each mode, on desktop and
// with touch: the sets the level lists and what it places are worked out in process by the level's
// rules (the run names them too), the taps come from the location's layout, and the stored score is checked against the one worked out here from the
// scoring rules and the moves the script made. The helps are pressed (the hint, the super hint),
// a touch misses and taps an item the level does not list, and the Timed preset plays a level to
// its win and lets one run out. Every run goes on past the way back to the main menu, which the
// postcard opens for a location opened on its own. A content pack of the test's own (links to the
// built one) gives each location the level of its mode, as the map would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/LevelPlan.h"
#include "tests/e2e/LevelScore.h"
#include "tests/e2e/RunBinary.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kContent = SEEKSCAPE_CONTENT_DIR;

Json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

void WriteJson(const fs::path& file, const Json& json) { std::ofstream(file) << json.dump(1); }

// The location's first level in that mode (the lists hold puzzle levels between the others).
Json LevelRecord(const std::string& location, const std::string& mode) {
  const Json levels = ReadJson(kContent / "Resources" / "Levels.SE" / "Scenes" / (location + "_levels.json")).at("levelInfos");
  for (const Json& level : levels)
    if (level.at("gameMode") == "GameModes/" + mode) return level;
  ADD_FAILURE() << location << " has no level in mode " << mode;
  return levels.at(0);
}

// The built pack, linked, with the location's engine scene carrying the level's mode and settings.
fs::path ContentWithLevel(const std::string& name, const std::string& location, const Json& level) {
  const fs::path root = E2e::FreshFolder("content_" + name);
  for (const auto& entry : fs::directory_iterator(kContent))
    if (entry.path().filename() != "Scenes") fs::create_directory_symlink(fs::absolute(entry.path()), root / entry.path().filename());
  fs::create_directories(root / "Scenes");
  for (const auto& entry : fs::directory_iterator(kContent / "Scenes"))
    if (entry.path().filename() != location + ".json")
      fs::create_symlink(fs::absolute(entry.path()), root / "Scenes" / entry.path().filename());
  Json scene = ReadJson(kContent / "Scenes" / (location + ".json"));
  for (Json& object : scene.at("objects"))
    if (object.contains("components"))
      for (Json& component : object.at("components"))
        if (component.value("type", "") == "Controllers.Scene") {
          component["gameMode"] = level.at("gameMode");
          component["sceneModeInfo"] = level.at("sceneModeInfo");
        }
  WriteJson(root / "Scenes" / (location + ".json"), scene);
  return root;
}

// Screen pixels of a 1280 x 800 window for a point of the 2560 x 1600 canvas given from its
// bottom-left corner: the canvas matches the window's height.
std::string CanvasPixel(float x, float yFromBottom) {
  return std::to_string(std::lround(x * 0.5f)) + " " + std::to_string(std::lround(800 - yFromBottom * 0.5f));
}

// The display's help buttons, where their layouts put them (UI/Hud/HudSceneDesktop, HudSceneMobile).
std::string HintButton(bool mobile) { return mobile ? CanvasPixel(150, 210) : CanvasPixel(130, 166); }
std::string SuperHintButton(bool mobile) { return mobile ? CanvasPixel(2560 - 150, 210) : CanvasPixel(340, 166); }

// Something the player does between two finds of the plan.
enum class Extra { Hint, SuperHint, Miss, UnlistedTap };
struct ExtraMove {
  Extra what;
  int afterFind;  // after that many finds of the plan
};

// The settings a difficulty preset gives (Timed: a countdown, one hint a level, no super hint).
struct Preset {
  int difficulty = 1;
  int timeMode = 1;  // Relaxed
  int hintMode = 2;  // Unlimited
  int superHintMode = 1;
  int missClickPenalty = 1;
  int sequenceDifficulty = 1;
};
constexpr Preset kTimedPreset{2, 2, 1, 0, 1, 2};
constexpr Preset kNoClock{0, 0, 2, 1, 1, 0};

struct Case {
  const char* name;
  const char* location;
  const char* mode;
  bool mobile = false;
  Preset preset{};
  std::vector<ExtraMove> extras{};
  bool taps = true;  // false: the player does nothing
};

struct Played {
  E2e::RunResult run;
  E2e::LevelPlan plan;
  std::vector<E2e::PlayedMove> moves;
  std::string hinted, superHinted;  // what the helps pointed at, by the run's log
  Json level, progress, prefs;
  fs::path shots;
};

using E2e::LineAfter;
using E2e::Words;

// The layout's list items by name, world units (the Items group of `Resources/Scenes/<location>`).
std::map<std::string, std::pair<float, float>> LayoutItems(const std::string& location) {
  std::map<std::string, std::pair<float, float>> items;
  const Json layout = ReadJson(kContent / "Resources" / "Scenes" / (location + ".json"));
  for (const Json& group : layout.at("$template").at("children"))
    if (group.at("name") == "Items")
      for (const Json& item : group.at("children")) {
        const Json& position = item.at("components").at(0).at("position");
        items[item.at("name")] = {position.at(0).get<float>(), position.at(1).get<float>()};
      }
  return items;
}

// A point of the picture, clear of the display's bars, as far from every object as it gets.
std::pair<float, float> EmptySpot(const std::string& location) {
  const auto items = LayoutItems(location);
  std::pair<float, float> best{0, 0};
  float bestDistance = -1;
  for (float x = -10; x <= 10; x += 0.25f)
    for (float y = -3; y <= 5; y += 0.25f) {
      float nearest = std::numeric_limits<float>::max();
      for (const auto& [name, at] : items) nearest = std::min(nearest, std::hypot(at.first - x, at.second - y));
      if (nearest > bestDistance) bestDistance = nearest, best = {x, y};
    }
  EXPECT_GT(bestDistance, 1.5f) << location << ": no spot clear of every object";
  return best;
}

// An item of a one-item set the level does not list, in the middle of the picture.
std::string UnlistedItem(const std::string& location, const std::vector<std::string>& listed) {
  for (const auto& [name, at] : LayoutItems(location)) {
    if (std::find(listed.begin(), listed.end(), name) != listed.end() || name.find('_') != std::string::npos) continue;
    if (std::abs(at.first) < 10 && at.second > -3 && at.second < 5) return name;
  }
  return {};
}

// The script's lines in time order.
std::string Sorted(const std::string& script) {
  std::vector<std::pair<float, std::string>> lines;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.emplace_back(std::stof(line), line);
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string out;
  for (const auto& [at, line] : lines) out += line + "\n";
  return out;
}

// The script of a run and when its way back begins, made from the level's plan.
using ScriptMaker = std::function<std::pair<std::string, float>(const E2e::LevelPlan&)>;

Played Play(const Case& c, int seed, const ScriptMaker& makeScript = {}) {
  Played played;
  played.level = LevelRecord(c.location, c.mode);
  const fs::path content = ContentWithLevel(c.name, c.location, played.level);
  const fs::path data = E2e::FreshFolder(std::string("play_") + c.name);
  played.shots = E2e::FreshFolder(std::string("shots_") + c.name);
  std::vector<std::string> args = {"--offscreen", "--content", content.string(), "--scene", c.location,
                                   "--seed", std::to_string(seed), "--fixed-dt", "0.05", "--log-level", "Information"};
  if (c.mobile) args.push_back("--mobile");
  const auto run = [&](float seconds, const std::string& script) {
    E2e::RunOptions o;
    o.args = args;
    o.args.insert(o.args.end(), {"--seconds", std::to_string(seconds)});
    o.dataDir = data;
    o.inputScript = script;
    o.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
    return E2e::Run(o);
  };
  // The first run makes the profile; its settings then turn the first-run help off and take the
  // case's preset.
  run(0.3f, "");
  fs::path profile;
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.is_directory()) profile = entry.path();
  Json settings = ReadJson(profile / "player_settings.json");
  settings["helpAndTooltipsMode"] = 0;
  settings["difficulty"] = c.preset.difficulty;
  settings["timeMode"] = c.preset.timeMode;
  settings["hintMode"] = c.preset.hintMode;
  settings["superHintMode"] = c.preset.superHintMode;
  settings["missClickPenaltyMode"] = c.preset.missClickPenalty;
  settings["sequenceDifficulty"] = c.preset.sequenceDifficulty;
  WriteJson(profile / "player_settings.json", settings);

  E2e::LevelEntry entry;
  entry.location = c.location;
  entry.seed = static_cast<std::uint32_t>(seed);
  entry.mobile = c.mobile;
  entry.hintsOn = c.preset.hintMode != 0;
  played.plan = E2e::TapsFor(kContent, c.location, E2e::ChoicesLog(content, entry), c.mobile, 1.0f, true);
  std::string script = played.plan.script;
  // The moves as the scoring rules see them: the finds, and what the case does between them.
  for (const auto& find : played.plan.finds) played.moves.push_back({find.at, E2e::MoveOf(find.target)});
  for (const ExtraMove& extra : c.extras) {
    const float at = played.plan.finds.at(static_cast<std::size_t>(extra.afterFind - 1)).at + 0.35f;
    const char* press = c.mobile ? " tap " : " click ";
    std::ostringstream line;
    switch (extra.what) {
      case Extra::Hint:
        line << at << press << HintButton(c.mobile) << "\n"
             << at + 0.2f << " screenshot " << (played.shots / "hint.png").string() << "\n";
        played.moves.push_back({at, E2e::Move::Hint});
        break;
      case Extra::SuperHint:
        line << at << press << SuperHintButton(c.mobile) << "\n"
             << at + 0.2f << " screenshot " << (played.shots / "superhint.png").string() << "\n";
        played.moves.push_back({at, E2e::Move::SuperHint});
        break;
      case Extra::Miss:
        line << at << " tap " << E2e::Pixel(EmptySpot(c.location)) << "\n"
             << at + 0.2f << " screenshot " << (played.shots / "miss.png").string() << "\n";
        played.moves.push_back({at, E2e::Move::Miss});
        break;
      case Extra::UnlistedTap: {
        const std::string item = UnlistedItem(c.location, played.plan.listItems);
        EXPECT_FALSE(item.empty()) << "an item the level does not list";
        if (!item.empty()) line << at << " tap " << E2e::Pixel(LayoutItems(c.location).at(item)) << "\n";
        break;
      }
    }
    script += line.str();
  }
  std::stable_sort(played.moves.begin(), played.moves.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
  float endsAt = played.plan.endsAt;
  if (makeScript) std::tie(script, endsAt) = makeScript(played.plan);
  if (!c.taps) {
    // The countdown runs out (its notices hold the clock while they show); the out-of-time
    // notice then closes with the back key.
    script = "";
    endsAt = played.level.at("sceneModeInfo").at("timeLimit").get<float>() + 30;
    script = std::to_string(endsAt) + " key Escape\n";
  }
  // The run goes on past the way back: the postcard, then the main menu for a while.
  played.run = run(endsAt + 12.0f, Sorted(script));
  played.progress = ReadJson(profile / "player_progress.json");
  played.prefs = ReadJson(data / "prefs.json");
  played.hinted = LineAfter(played.run.output, "Scene \u25BA hint '");
  played.hinted = played.hinted.substr(0, played.hinted.find('\''));
  played.superHinted = LineAfter(played.run.output, "Scene \u25BA super hint '");
  played.superHinted = played.superHinted.substr(0, played.superHinted.find('\''));
  for (const char* shot : {"hint.png", "superhint.png", "miss.png"})
    E2e::KeepShot(played.shots / shot, std::string("sceneplay/") + c.name);
  return played;
}

// The way back ends on the main menu, and the run lives on there without a fault.
void ExpectTheRunGoesOnAfterTheWayBack(const E2e::RunResult& run, const std::string& outcome) {
  EXPECT_EQ(run.exitCode, 0) << "the run ended by itself, not by a signal\n" << run.output;
  EXPECT_TRUE(E2e::InOrder(run.output, {"ReturnToMap outcome " + outcome, "postcard requested after the level (" + outcome + ")",
                                        "sceneLoaded mainMenu"}));
  EXPECT_FALSE(run.GetHasOutput("[ERR]")) << run.output;
}

class ScenePlay : public ::testing::TestWithParam<Case> {};

TEST_P(ScenePlay, PlaysTheLevelToItsResultAndStoresTheScoreItsMovesEarn) {
  const Case& c = GetParam();
  const Played p = Play(c, 7);
  const std::string& out = p.run.output;
  ASSERT_EQ(p.run.exitCode, 0) << out;
  ASSERT_FALSE(p.plan.listItems.empty()) << out;
  EXPECT_EQ(E2e::SelectedItems(out), p.plan.listItems) << "the sets worked out here are the run's";
  ExpectTheRunGoesOnAfterTheWayBack(p.run, "Completed");

  const Json& location = p.progress.at("scenes").at(c.location);
  const Json& result = location.at("levelProgress").at(0);
  EXPECT_EQ("GameModes/" + result.at("gameMode").get<std::string>(), p.level.at("gameMode").get<std::string>());
  // Each find counted, the helps used, and nothing else.
  for (const std::string& item : p.plan.listItems)
    EXPECT_TRUE(location.at("itemCounts").at("items").contains(item)) << item;
  const auto used = [&](E2e::Move move) {
    return static_cast<int>(std::count_if(p.moves.begin(), p.moves.end(), [move](const E2e::PlayedMove& m) { return m.move == move; }));
  };
  EXPECT_EQ(result.value("hintCount", 0), used(E2e::Move::Hint)) << "the super hint is not counted";
  const int finds = static_cast<int>(p.plan.finds.size());
  const int misses = used(E2e::Move::Miss);
  const std::string complete = LineAfter(out, "level complete ");
  ASSERT_FALSE(complete.empty()) << out;
  EXPECT_FLOAT_EQ(std::stof(complete.substr(complete.rfind(' ') + 1)), static_cast<float>(finds) / static_cast<float>(finds + misses))
      << "the accuracy: only the misses the script made count\n" << out;

  // What the helps pointed at: the hint at an item still on the list, the super hint at the
  // level's shield (else its robot).
  if (used(E2e::Move::Hint) > 0) {
    EXPECT_NE(std::find(p.plan.listItems.begin(), p.plan.listItems.end(), p.hinted), p.plan.listItems.end()) << out;
    const auto hintAt = std::find_if(p.moves.begin(), p.moves.end(), [](const auto& m) { return m.move == E2e::Move::Hint; })->at;
    for (const auto& find : p.plan.finds) {
      if (find.target != p.hinted) continue;
      EXPECT_GT(find.at, hintAt) << p.hinted << " was found before the hint";
    }
  }
  if (used(E2e::Move::SuperHint) > 0) {
    const std::vector<std::string> placed = Words(LineAfter(out, "Scene \u25BA placed "), ' ');
    std::string expected;
    for (const char* kind : {"_specialitem", "_bonusitem"})
      for (const std::string& id : placed)
        if (expected.empty() && id.find(kind) != std::string::npos) expected = id;
    EXPECT_EQ(p.superHinted, expected) << out;
  }

  // The display's shield counter moves with a shield's find (the location's first).
  if (used(E2e::Move::Shield) > 0) {
    const Json config = ReadJson(kContent / "Resources" / "Levels.SE" / "Scenes" / "scene_config.json");
    EXPECT_TRUE(p.run.GetHasOutput("shields found here 1 of " + std::to_string(config.at("maxSpecialItemsInScene").get<int>())))
        << out;
  }

  const bool timed = c.preset.timeMode == 2;
  const float time = result.at("time").get<float>();
  const float limit = p.level.at("sceneModeInfo").at("timeLimit").get<float>();
  E2e::LevelConditions level;
  level.touch = c.mobile;
  level.hintsOn = c.preset.hintMode != 0;
  level.timed = timed;
  level.timeLeft = limit - time;
  level.listedSets = static_cast<int>(Words(LineAfter(out, "selected sets "), ' ').size());
  const int expected = E2e::ExpectedScore(E2e::ReadScoreRules(kContent, c.location), p.moves, level);
  EXPECT_EQ(result.at("score").get<int>(), expected) << p.plan.script << out;
  EXPECT_EQ(p.progress.at("totalScore").get<int>(), expected);
  // A real play time in every time mode: from the start of play to the last find's end.
  EXPECT_GT(time, p.plan.finds.back().at - p.plan.finds.front().at) << out;
  if (timed) {
    EXPECT_LT(time, limit);
  }
  EXPECT_EQ(location.at("levelIndex").get<int>(), 1);
  EXPECT_EQ(p.prefs.value("currentLevel", 0), 1);
}

const Case kCases[] = {
    {"word_superhint", "harbor", "word", false, {}, {{Extra::SuperHint, 2}}},
    {"fiftyfifty_hint", "canyon", "5050", false, {}, {{Extra::Hint, 3}}},
    {"riddle", "bayou", "riddle"},
    {"silhouette_hint", "orchard", "silhouette", false, {}, {{Extra::Hint, 1}}},
    {"scramble_superhint", "ranch", "scramble", false, {}, {{Extra::SuperHint, 4}}},
    {"missingletters_superhint", "boardwalk", "missingletters", false, {}, {{Extra::SuperHint, 1}}},
    {"alphasort", "lakeside", "alphasort"},
    {"sequence_hint", "keys", "sequence", false, {}, {{Extra::Hint, 2}}},
    {"unlimited_sequence", "harbor", "sequence_unlimited"},
    {"mobile_word_no_clock", "harbor", "word", true, kNoClock, {{Extra::Miss, 1}, {Extra::UnlistedTap, 2}}},
    {"mobile_riddle_hint", "bayou", "riddle", true, {}, {{Extra::UnlistedTap, 1}, {Extra::Hint, 3}, {Extra::Miss, 4}}},
    {"timed_sequence", "keys", "sequence", false, kTimedPreset},
    {"timed_word", "harbor", "word", false, kTimedPreset},
};

INSTANTIATE_TEST_SUITE_P(Modes, ScenePlay, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A location opened on its own, left from the pause menu after two finds: for the map with a skip
// (stored as skipped with the points of the finds, no end bonus, and not counted), for the map
// without one and for the main menu (nothing stored). Each way back ends on the main menu and the
// run goes on there.
struct Leaving {
  const char* name;
  std::string menuButton;  // the pause menu's
  std::string answer;      // the skip dialog's
  const char* outcome;
  bool toMap;
};

class ScenePlayLeft : public ::testing::TestWithParam<Leaving> {};

TEST_P(ScenePlayLeft, ALevelLeftFromTheMenuGoesBackAndTheRunGoesOn) {
  const Leaving& l = GetParam();
  // The plan's first two finds, then the menu (its button at the top bar's left end), then the way.
  const Played p = Play(Case{l.name, "harbor", "word"}, 7, [&](const E2e::LevelPlan& plan) {
    std::ostringstream script;
    std::istringstream lines(plan.script);
    std::string line;
    for (int n = 0; n < 2 && std::getline(lines, line); ++n) script << line << "\n";
    const float at = plan.finds.at(1).at;
    script << at + 1.0f << " click " << CanvasPixel(100, 1600 - 75) << "\n"
           << at + 2.0f << " click " << l.menuButton << "\n"
           << at + 3.0f << " click " << l.answer << "\n";
    return std::pair{script.str(), at + 3.0f};
  });
  const std::string& out = p.run.output;
  ASSERT_EQ(p.run.exitCode, 0) << "no fault after the level is gone\n" << out;
  if (l.toMap) {
    EXPECT_TRUE(E2e::InOrder(out, {std::string("ReturnToMap outcome ") + l.outcome}));
  } else {
    EXPECT_FALSE(p.run.GetHasOutput("ReturnToMap outcome")) << out;
  }
  EXPECT_TRUE(E2e::InOrder(out, {std::string("postcard requested after the level (") + l.outcome + ")", "sceneLoaded mainMenu"}));
  EXPECT_FALSE(p.run.GetHasOutput("[ERR]")) << out;
  EXPECT_EQ(p.prefs.value("currentLevel", 0), 0) << "a level left is not counted";
  EXPECT_EQ(p.progress.value("totalScore", 0), 0);
  const Json& scenes = p.progress.value("scenes", Json::object());
  const Json harbor = scenes.value("harbor", Json::object());
  if (std::string(l.outcome) != "Skipped") {
    EXPECT_TRUE(harbor.value("levelProgress", Json::array()).empty()) << p.progress.dump();
    EXPECT_EQ(harbor.value("levelIndex", 0), 0);
    return;
  }
  const Json& result = harbor.at("levelProgress").at(0);
  EXPECT_TRUE(result.value("isSkipped", false));
  EXPECT_EQ(result.value("time", 0.0f), 0.0f) << "a skip stores no play time";
  E2e::LevelConditions level;
  level.completed = false;
  const std::vector<E2e::PlayedMove> moves(p.moves.begin(), p.moves.begin() + 2);
  EXPECT_EQ(result.at("score").get<int>(), E2e::ExpectedScore(E2e::ReadScoreRules(kContent, "harbor"), moves, level));
  EXPECT_EQ(harbor.value("levelIndex", 0), 1) << "a skip moves the location on";
}

INSTANTIATE_TEST_SUITE_P(Ways, ScenePlayLeft,
                         ::testing::Values(Leaving{"skip", CanvasPixel(1280, 1600 - 994), CanvasPixel(1694, 1600 - 808), "Skipped", true},
                                           Leaving{"leave_for_map", CanvasPixel(1280, 1600 - 994), CanvasPixel(980, 1600 - 1140), "Failed", true},
                                           Leaving{"leave_for_menu", CanvasPixel(1280, 1600 - 1154), CanvasPixel(980, 1600 - 1140), "Failed", false}),
                         [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

// The Timed preset with a player who does nothing: the level's own time limit runs out (after its
// four low-time notices), nothing is stored as a result, "currentLevel" stays, the way back says
// failed, and the run goes on at the main menu.
TEST(ScenePlayOutOfTime, ALevelLeftToItsTimeLimitFailsAndStoresNothing) {
  const Case c{"timed_out", "harbor", "word", false, kTimedPreset, {}, false};
  const Played p = Play(c, 7);
  const std::string& out = p.run.output;
  ASSERT_EQ(p.run.exitCode, 0) << out;
  ExpectTheRunGoesOnAfterTheWayBack(p.run, "Failed");
  EXPECT_FALSE(p.run.GetHasOutput("outcome Completed")) << out;
  EXPECT_TRUE(E2e::InOrder(out, {"time low: 30 s left", "time low: 15 s left", "time low: 10 s left", "time low: 5 s left",
                                 "ReturnToMap outcome Failed"}));
  const Json& scenes = p.progress.value("scenes", Json::object());
  if (scenes.contains("harbor")) {
    EXPECT_FALSE(scenes["harbor"].contains("levelProgress") && !scenes["harbor"]["levelProgress"].empty()) << p.progress.dump();
    EXPECT_EQ(scenes["harbor"].value("levelIndex", 0), 0);
  }
  EXPECT_EQ(p.prefs.value("currentLevel", 0), 0);
  EXPECT_EQ(p.progress.value("totalScore", 0), 0);
}

}  // namespace
