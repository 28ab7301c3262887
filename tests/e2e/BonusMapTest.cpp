// The bonus map through the binary: opened for a player whose bonus games are unlocked, its pages
// and the replay question drawn at 1280 x 800 and 2560 x 1600 in English and German, and a Memory
// card's level played to its win by taps computed from a first run's log, back on the bonus map
// with the card's badge, the won counter and the bonus score (SEEKSCAPE_SHOTS_DIR keeps a copy of
// the pictures in DIR/bonusmap/).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MemoryTaps.h"
#include "MiniGameRun.h"
#include "PngCompare.h"
#include "RunBinary.h"
#include "game/Game/BonusMapOrder.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

using Size = E2e::ScreenSize;


Json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

fs::path ProfileOf(const fs::path& data) {
  for (const fs::directory_entry& entry : fs::directory_iterator(data))
    if (entry.is_directory() && fs::exists(entry.path() / "player_progress.json")) return entry.path();
  return {};
}

// A data folder whose first player was made by a run of its own: the privacy notice accepted, the
// first-run help off, the language asked for, the bonus games unlocked with the bonus map seed
// `seed`; `edit` changes the progress further.
fs::path PreparedPlayer(const std::string& name, const std::string& language, int seed,
                        const std::function<void(Json&)>& edit = nullptr) {
  const fs::path data = E2e::FreshFolder(name);
  std::ofstream(data / "prefs.json") << R"({"gdpr": 1})";
  E2e::RunOptions o;
  o.dataDir = data;
  o.args = {"--offscreen", "--seconds", "1"};
  EXPECT_EQ(E2e::Run(o).exitCode, 0);
  const fs::path profile = ProfileOf(data);
  Json settings = ReadJson(profile / "player_settings.json");
  settings["helpAndTooltipsMode"] = 0;
  settings["timeMode"] = 1;
  settings["languageCode"] = language;
  std::ofstream(profile / "player_settings.json") << settings.dump(1);
  Json progress = ReadJson(profile / "player_progress.json");
  progress["isBonusMiniGamesUnlocked"] = true;
  progress["bonusMapSeed"] = seed;
  if (edit) edit(progress);
  std::ofstream(profile / "player_progress.json") << progress.dump(1);
  return data;
}

// The pack's bonus order for the seed, read from the authored lists.
std::vector<Game::BonusLevelEntry> PackOrder(int seed) {
  const fs::path resources = fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources";
  std::vector<Game::BonusMapOrder::ModeLevels> lists;
  const Json set = ReadJson(resources / "Levels.SE/Bonus/bonus_levels.json");
  for (const Json& list : set.at("puzzleLevels")) {
    const Json levels = ReadJson(resources / (list.get<std::string>() + ".json"));
    const std::string folder = fs::path(levels.at("path").get<std::string>()).lexically_relative("Assets/Resources").string();
    Game::BonusMapOrder::ModeLevels mode;
    for (const Json& file : levels.at("files")) mode.paths.push_back(folder + "/" + fs::path(file.get<std::string>()).stem().string());
    lists.push_back(mode);
  }
  return Game::BonusMapOrder::GetLevels(lists, seed);
}

int SlotOf(const std::string& path, int seed) {
  const auto order = PackOrder(seed);
  const auto it = std::find_if(order.begin(), order.end(), [&](const auto& e) { return e.resourcePath == path; });
  return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

const std::string kMemory1 = "Levels.SE/Main/memorymatch/memorymatch_level_1";

// A seed that puts the first Memory level on the first page (some seed of the first hundred does).
int SeedWithMemoryOnTheFirstPage() {
  for (int seed = 1; seed < 100; ++seed)
    if (const int slot = SlotOf(kMemory1, seed); slot >= 0 && slot < 6) return seed;
  return -1;
}

// The centre of card slot `slot` of a full first page (three cards a row, two rows), in pixels.
std::pair<int, int> CardAt(int slot, Size size) {
  const float s = size.height / 800.0f;
  return {static_cast<int>(size.width / 2.0f + (slot % 3 - 1) * 255 * s), static_cast<int>((264 + slot / 3 * 250) * s)};
}

std::string Click(float t, std::pair<int, int> at) {
  std::ostringstream line;
  line << t << " click " << at.first << " " << at.second << "\n";
  return line.str();
}

std::pair<int, int> Scaled(Size size, int x, int y) { return {x * size.width / 1280, y * size.height / 800}; }

E2e::RunResult RunBonusMap(const fs::path& data, Size size, float seconds, const std::string& script) {
  E2e::RunOptions o;
  o.dataDir = data;
  o.args = {"--offscreen", "--scene", "bonusMap", "--seed", "11", "--fixed-dt", "0.05", "--log-level", "Debug",
            "--seconds", std::to_string(seconds), "-screen-width", std::to_string(size.width), "-screen-height",
            std::to_string(size.height)};
  o.inputScript = script;
  return E2e::Run(o);
}

bool GetHasErrors(const std::string& output) {
  return output.find("[ERR]") != std::string::npos || output.find("[FTL]") != std::string::npos;
}

// The played badge stands at the card's top right corner: a green check.
bool GetIsBadgeDrawn(const fs::path& shot, int slot, Size size) {
  E2e::Image image;
  if (!E2e::LoadPng(shot, image)) return false;
  const auto [x, y] = CardAt(slot, size);
  const float s = size.height / 800.0f;
  int green = 0;
  for (int dy = -6; dy <= 6; dy += 3)
    for (int dx = -6; dx <= 6; dx += 3) {
      const std::uint8_t* p = image.At(x + static_cast<int>(65 * s) + dx, y - static_cast<int>(69 * s) + dy);
      if (p[1] > p[0] + 40 && p[1] > p[2] + 40) ++green;
    }
  return green >= 5;
}

class BonusMapShots : public ::testing::TestWithParam<std::tuple<Size, std::string>> {};

TEST_P(BonusMapShots, BothPagesAndTheReplayQuestionAreDrawn) {
  const auto& [size, language] = GetParam();
  const std::string tag = size.Name() + "-" + language;
  const fs::path shots = E2e::FreshFolder("bonus-shots-" + tag);
  auto shot = [&](const std::string& name) { return shots / ("bonusmap-" + name + "-" + tag + ".png"); };
  const int seed = SeedWithMemoryOnTheFirstPage();
  ASSERT_GT(seed, 0);
  const int won = SlotOf(kMemory1, seed);
  const int levels = static_cast<int>(PackOrder(seed).size());
  const fs::path data = PreparedPlayer("bonus-shots-data-" + tag, language, seed, [](Json& progress) {
    progress["bonusMiniGamesPlayed"] = Json::array({kMemory1});
    progress["totalBonusScore"] = 1450;
  });
  // The first input waits for a slowly loading screen on a busy machine.
  const std::string script = "14 screenshot " + shot("page1").string() + "\n" + Click(14.2f, Scaled(size, 1130, 745)) +
                             "16.5 screenshot " + shot("page2").string() + "\n" + Click(16.7f, Scaled(size, 950, 745)) +
                             Click(19, CardAt(won, size)) + "21 screenshot " + shot("replay").string() + "\n";
  const auto r = RunBonusMap(data, size, 21.5f, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(GetHasErrors(r.output)) << r.output;
  const std::string ready = "BonusMap ► bonus map ready: " + std::to_string(levels) + " levels, page 1 of " +
                            std::to_string((levels + 5) / 6);
  EXPECT_TRUE(E2e::InOrder(r.output, {ready,
                                      "BonusMap ► gameMode memorymatch resourcePath " + kMemory1,
                                      "BonusMap ► won before: asking to play " + kMemory1 + " again"}));
  EXPECT_FALSE(r.GetHasOutput("sceneLoaded greetings")) << "a won level waits for the answer";
  for (const char* name : {"page1", "page2", "replay"}) E2e::ExpectAPicture(shot(name), size.width, size.height, "bonusmap");
  EXPECT_TRUE(GetIsBadgeDrawn(shot("page1"), won, size));
  EXPECT_FALSE(GetIsBadgeDrawn(shot("page1"), won == 0 ? 1 : 0, size));
}

INSTANTIATE_TEST_SUITE_P(Screens, BonusMapShots,
                         ::testing::Combine(::testing::Values(Size{1280, 800}, Size{2560, 1600}),
                                            ::testing::Values(std::string("en-US"), std::string("de"))),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).Name() + "_" + std::get<1>(info.param);
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// The Memory card's level from the bonus map through the loading card, played pair by pair to its
// win, and back through the postcard to the bonus map, which then shows it won.
TEST(BonusMapRoad, AMemoryCardIsPlayedToItsWinAndTheBonusMapShowsItsBadge) {
  const Size size{1280, 800};
  const int seed = SeedWithMemoryOnTheFirstPage();
  ASSERT_GT(seed, 0);
  const int slot = SlotOf(kMemory1, seed);
  const fs::path prepared = PreparedPlayer("bonus-road-data", "en-US", seed);
  auto copy = [&](const std::string& name) {
    const fs::path to = E2e::FreshFolder(name);
    fs::copy(prepared, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return to;
  };
  // The click and the first tap wait for slowly loading screens on a busy machine.
  const std::string enter = Click(14, CardAt(slot, size));
  const auto probe = RunBonusMap(copy("bonus-road-probe"), size, 26, enter);
  ASSERT_EQ(probe.exitCode, 0) << probe.output;
  const auto pairs = E2e::MemoryPairs(probe.output);
  ASSERT_EQ(pairs.size(), 6u) << probe.output;

  const E2e::MemoryGeometry geometry = E2e::ReadMemoryGeometry();
  const E2e::MemoryPlay play = E2e::PairClicks(pairs, geometry, size.width, size.height, 30);
  std::ostringstream script;
  script << enter << play.script;
  const float t = play.endsAt;
  // The win dialog's button, then the bonus map again.
  script << Click(t + 2.5f, {size.width / 2, size.height / 2 + 150});
  const fs::path shots = E2e::FreshFolder("bonus-road-shots");
  const fs::path back = shots / "bonusmap-back-1280x800-en-US.png";
  script << t + 12 << " screenshot " << back.string() << "\n";
  const fs::path data = copy("bonus-road-play");
  const auto r = RunBonusMap(data, size, t + 12.5f, script.str());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(GetHasErrors(r.output)) << r.output;
  EXPECT_TRUE(E2e::InOrder(r.output, {"BonusMap ► bonus map ready", "BonusMap ► gameMode memorymatch resourcePath " + kMemory1,
                                      "App ► sceneLoaded greetings", "App ► sceneUnloaded bonusMap",
                                      "App ► sceneLoaded memorymatch", "MiniGameBase ► completed score",
                                      "App ► sceneLoaded postcard", "App ► sceneLoaded bonusMap", "BonusMap ► bonus map ready"}))
      << script.str();
  const Json progress = ReadJson(ProfileOf(data) / "player_progress.json");
  EXPECT_EQ(progress.at("bonusMiniGamesPlayed"), Json::array({kMemory1}));
  // Each pair scores twice the match score; the pairs are turned within the speed-bonus time of
  // one another (the clicks' pause between pairs), so every pair after the first earns the bonus.
  const Json screen = E2e::SceneComponent("memorymatch", "Controllers.MemoryMatch");
  const int matches = static_cast<int>(pairs.size());
  const int expected = matches * 2 * screen["matchScore"].get<int>() + (matches - 1) * screen["speedBonus"].get<int>();
  ASSERT_LE(1.8f, screen["speedBonusTime"].get<float>()) << "the clicks' gap between two pairs' second cards";
  EXPECT_TRUE(r.GetHasOutput("completed score " + std::to_string(expected) + " previous -1")) << r.output;
  const int before = ReadJson(ProfileOf(prepared) / "player_progress.json").value("totalBonusScore", 0);
  EXPECT_EQ(progress.at("totalBonusScore").get<int>(), before + expected);
  E2e::ExpectAPicture(back, size.width, size.height, "bonusmap");
  EXPECT_TRUE(GetIsBadgeDrawn(back, slot, size));
}

}  // namespace
