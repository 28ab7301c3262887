// One level of each hidden-object mode played through the binary to its result: the run names the
// sets it selected and what it placed, the taps come from the location's layout, and the stored
// progress is checked afterwards. A content pack of the test's own (links to the built one) gives
// each location the level of its mode, as the map would.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/LevelPlan.h"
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

// The built pack, linked, with the location's engine scene carrying the level's mode and settings.
fs::path ContentWithLevel(const std::string& location, int levelIndex, const std::function<void(Json&)>& edit) {
  const fs::path root = E2e::FreshFolder("content_" + location);
  for (const auto& entry : fs::directory_iterator(kContent))
    if (entry.path().filename() != "Scenes") fs::create_directory_symlink(fs::absolute(entry.path()), root / entry.path().filename());
  fs::create_directories(root / "Scenes");
  for (const auto& entry : fs::directory_iterator(kContent / "Scenes"))
    if (entry.path().filename() != location + ".json")
      fs::create_symlink(fs::absolute(entry.path()), root / "Scenes" / entry.path().filename());
  Json level = ReadJson(kContent / "Resources" / "Levels.SE" / "Scenes" / (location + "_levels.json"))
                   .at("levelInfos")
                   .at(static_cast<std::size_t>(levelIndex));
  if (edit) edit(level);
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

struct Case {
  const char* name;
  const char* location;
  int levelIndex;
  bool mobile = false;
  int timeMode = 1;  // Relaxed
  std::function<void(Json&)> editLevel;
  bool taps = true;  // false: the player does nothing
};

using E2e::LineAfter;

struct Played {
  E2e::RunResult run;
  E2e::LevelPlan plan;
  Json progress;
  Json prefs;
};

Played Play(const Case& c, int seed) {
  const fs::path content = ContentWithLevel(c.location, c.levelIndex, c.editLevel);
  const fs::path data = E2e::FreshFolder(std::string("play_") + c.name);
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
  // The first run makes the profile; its settings then turn the first-run help off and choose the clock.
  run(0.3f, "");
  fs::path profile;
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.is_directory()) profile = entry.path();
  Json settings = ReadJson(profile / "player_settings.json");
  settings["helpAndTooltipsMode"] = 0;
  settings["timeMode"] = c.timeMode;
  WriteJson(profile / "player_settings.json", settings);

  Played played;
  played.plan = E2e::TapsFor(kContent, c.location, run(0.3f, "").output, c.mobile);
  if (!c.taps) {
    // The countdown's notices hold the clock while they show; the out-of-time notice then closes
    // with the back key.
    played.plan.script = "30 key Escape\n";
    played.plan.endsAt = 30;
  }
  played.run = run(played.plan.endsAt + 3.0f, played.plan.script);
  played.progress = ReadJson(profile / "player_progress.json");
  played.prefs = ReadJson(data / "prefs.json");
  return played;
}

class ScenePlay : public ::testing::TestWithParam<Case> {};

TEST_P(ScenePlay, PlaysTheLevelToItsResultAndStoresIt) {
  const Case& c = GetParam();
  const Played p = Play(c, 7);
  const std::string& out = p.run.output;
  ASSERT_EQ(p.run.exitCode, 0) << out;
  if (p.plan.listItems.empty() && p.run.GetHasOutput("filteredSets 0 ")) {
    // An authoring error: said, and the level stays open instead of completing with 0/0 bonuses.
    EXPECT_TRUE(p.run.GetHasOutput("selected no set: it cannot be completed")) << out;
    EXPECT_FALSE(p.run.GetHasOutput("outcome Completed")) << out;
    EXPECT_TRUE(p.progress.at("scenes").at(c.location).value("levelProgress", Json::array()).empty()) << p.progress.dump();
    GTEST_SKIP() << "the set filters of the level let no set through, so there is nothing to play";
  }
  ASSERT_FALSE(p.plan.listItems.empty()) << out;
  EXPECT_FALSE(p.run.GetHasOutput("[ERR]")) << out;
  EXPECT_TRUE(p.run.GetHasOutput("ReturnToMap outcome Completed")) << p.plan.script << out;
  EXPECT_TRUE(p.run.GetHasOutput("postcard requested after the level (Completed)")) << out;
  // Every tap hit an item: none counts as a miss, a touch included.
  EXPECT_EQ(LineAfter(out, "level complete ").substr(LineAfter(out, "level complete ").rfind(' ') + 1), "1") << out;

  const Json& location = p.progress.at("scenes").at(c.location);
  const Json& result = location.at("levelProgress").at(0);
  const std::string mode = ReadJson(kContent / "Resources" / "Levels.SE" / "Scenes" / (std::string(c.location) + "_levels.json"))
                               .at("levelInfos")
                               .at(static_cast<std::size_t>(c.levelIndex))
                               .at("gameMode");
  EXPECT_EQ("GameModes/" + result.at("gameMode").get<std::string>(), mode);
  EXPECT_GT(result.at("score").get<int>(), 0);
  // A real play time in every time mode.
  EXPECT_GT(result.at("time").get<float>(), 1.0f);
  EXPECT_EQ(p.progress.at("totalScore").get<int>(), result.at("score").get<int>());
  EXPECT_EQ(location.at("levelIndex").get<int>(), 1);
  for (const std::string& item : p.plan.listItems)
    EXPECT_TRUE(location.at("itemCounts").at("items").contains(item)) << item;
  EXPECT_EQ(p.prefs.value("currentLevel", 0), 1);
}

const Case kCases[] = {
    {"word", "harbor", 0},
    {"fiftyfifty", "canyon", 1},
    {"riddle", "bayou", 2},
    {"silhouette", "orchard", 3},
    {"scramble", "ranch", 4},
    {"missingletters", "boardwalk", 5},
    {"alphasort", "lakeside", 6},
    {"sequence", "keys", 7},
    {"mobile_word_no_clock", "harbor", 0, true, 0},
};

INSTANTIATE_TEST_SUITE_P(Modes, ScenePlay, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Out of time: nothing is stored as a result, "currentLevel" stays, the way back says failed.
TEST(ScenePlayOutOfTime, AFailedLevelIsNeverStoredOrSentAsCompleted) {
  Case c{"out_of_time", "harbor", 0, false, 2, [](Json& level) { level["sceneModeInfo"]["timeLimit"] = 3; }, false};
  const Played p = Play(c, 7);
  const std::string& out = p.run.output;
  ASSERT_EQ(p.run.exitCode, 0) << out;
  EXPECT_TRUE(p.run.GetHasOutput("ReturnToMap outcome Failed")) << out;
  EXPECT_FALSE(p.run.GetHasOutput("outcome Completed")) << out;
  const Json& scenes = p.progress.value("scenes", Json::object());
  if (scenes.contains("harbor")) {
    EXPECT_FALSE(scenes["harbor"].contains("levelProgress") && !scenes["harbor"]["levelProgress"].empty()) << p.progress.dump();
    EXPECT_EQ(scenes["harbor"].value("levelIndex", 0), 0);
  }
  EXPECT_EQ(p.prefs.value("currentLevel", 0), 0);
  EXPECT_EQ(p.progress.value("totalScore", 0), 0);
}

}  // namespace
