#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/threading/FileWriteQueue.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/StoredFiles.h"
#include "game/Playkit/Random.h"
#include "tests/game/player/PlayerTestSupport.h"

using Player::PlayerItemCount;
using Player::PlayerProgress;
namespace StoredFiles = Player::StoredFiles;
using LevelProgress = PlayerProgress::PlayerLevelProgress;

namespace {

// The progress as its file would hold it, compact, without the top-level collections that are
// still empty: what an operation added or changed, and nothing else.
std::string Shape(const PlayerProgress& progress) {
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(progress.ToJson());
  for (auto it = json.begin(); it != json.end();) {
    if ((it->is_object() || it->is_array()) && it->empty())
      it = json.erase(it);
    else
      ++it;
  }
  return json.dump();
}

std::string Text(bool v) { return v ? "true" : "false"; }
std::string Text(int v) { return std::to_string(v); }
std::string Text(const std::vector<std::string>& v) { return nlohmann::json(v).dump(); }
std::string Text(const std::shared_ptr<LevelProgress>& v) {
  return v ? "score " + std::to_string(v->Score()) + " mode " + v->GameMode() : "none";
}

struct OperationCase {
  const char* operation;
  std::function<std::string(PlayerProgress&)> run;  // returns what the last call answered
  const char* answer;
  const char* shape;
};

TEST(PlayerProgressOperations, EachOperationAnswersAndStoresAsGiven) {
  const OperationCase cases[] = {
      // Per-location values: getters create the location.
      {"GetIsSpecialItemFound of an unknown location", [](auto& p) { return Text(p.GetIsSpecialItemFound("loc")); },
       "false", R"({"scenes":{"loc":{}}})"},
      {"SetIsSpecialItemFound", [](auto& p) { p.SetIsSpecialItemFound("loc", true); return Text(p.GetIsSpecialItemFound("loc")); },
       "true", R"({"scenes":{"loc":{"isSpecialItemFound":true}}})"},
      {"GetIsBonusItemFound / SetIsBonusItemFound",
       [](auto& p) { bool before = p.GetIsBonusItemFound("a"); p.SetIsBonusItemFound("b", true); return Text(before); },
       "false", R"({"scenes":{"a":{},"b":{"isBonusItemFound":true}}})"},
      {"GetShowSpecialItemHint / SetShowSpecialItemHint",
       [](auto& p) { p.SetShowSpecialItemHint("loc", true); return Text(p.GetShowSpecialItemHint("loc")); }, "true",
       R"({"scenes":{"loc":{"showSpecialItemHint":true}}})"},
      {"GetIsSceneLevelsCompleted / SetSceneLevelsCompleted pick the mode's flag",
       [](auto& p) { p.SetSceneLevelsCompleted("loc", true); return Text(p.GetIsSceneLevelsCompleted("loc", false)) + Text(p.GetIsSceneLevelsCompleted("loc", true)); },
       "falsetrue", R"({"scenes":{"loc":{"isUnlimitedModeComplete":true}}})"},
      {"SetSceneLevelsCompleted in the main game",
       [](auto& p) { p.SetSceneLevelsCompleted("loc", false); return Text(p.GetIsSceneLevelsCompleted("loc", false)); },
       "true", R"({"scenes":{"loc":{"isComplete":true}}})"},
      {"GetPasses / SetPasses",
       [](auto& p) { p.SetPasses("loc", 3, false); p.SetPasses("loc", 5, true); return Text(p.GetPasses("loc", false)); },
       "3", R"({"scenes":{"loc":{"passes":3,"unlimitedModePasses":5}}})"},
      {"GetLevelIndex / SetLevelIndex",
       [](auto& p) { p.SetLevelIndex("loc", 2, true); return Text(p.GetLevelIndex("loc", false)) + Text(p.GetLevelIndex("loc", true)); },
       "02", R"({"scenes":{"loc":{"unlimitedModeLevelIndex":2}}})"},
      // Keyed counters: getters add the key.
      {"GetDialogOpenedCount adds the key at 0", [](auto& p) { return Text(p.GetDialogOpenedCount("DialogMenu")); }, "0",
       R"({"openedDialogs":{"DialogMenu":0}})"},
      {"SetDialogOpenedCount", [](auto& p) { p.SetDialogOpenedCount("d", 4); return Text(p.GetDialogOpenedCount("d")); },
       "4", R"({"openedDialogs":{"d":4}})"},
      {"GetHelpOpenedCount / SetHelpOpenedCount",
       [](auto& p) { int before = p.GetHelpOpenedCount("map"); p.SetHelpOpenedCount("scene", 2); return Text(before); },
       "0", R"({"openedHelp":{"map":0,"scene":2}})"},
      {"GetTooltipCount / SetTooltipCount",
       [](auto& p) { p.SetTooltipCount("tip", 1); return Text(p.GetTooltipCount("tip")) + Text(p.GetTooltipCount("other")); },
       "10", R"({"tooltips":{"tip":1,"other":0}})"},
      {"GetIsFirstTimeFound adds false; SetIsFirstTimeFound stores true",
       [](auto& p) { bool before = p.GetIsFirstTimeFound("bonusitem"); p.SetIsFirstTimeFound("specialitem"); return Text(before); },
       "false", R"({"firstTimeFound":{"bonusitem":false,"specialitem":true}})"},
      {"GetLevelForGameMode adds the mode at 0",
       [](auto& p) { int before = p.GetLevelForGameMode("word"); p.SetLevelForGameMode("5050", 7); return Text(before); },
       "0", R"({"gameModeLevel":{"word":0,"5050":7}})"},
      // Other values.
      {"GetMapGroup / SetMapGroup pick the mode's page",
       [](auto& p) { p.SetMapGroup(true, 4); p.SetMapGroup(false, 1); return Text(p.GetMapGroup(true)); }, "4",
       R"({"mapGroup":1,"unlimitedMapGroup":4})"},
      {"bonus mini-games played: a set in insertion order",
       [](auto& p) {
         p.SetHasBonusMiniGameBeenPlayed("Levels/b");
         p.SetHasBonusMiniGameBeenPlayed("Levels/a");
         p.SetHasBonusMiniGameBeenPlayed("Levels/b");
         p.SetHasBonusMiniGameBeenPlayed("Levels/c");
         p.ClearHasBonusMiniGameBeenPlayed("Levels/a");
         return Text(p.GetHasBonusMiniGameBeenPlayed("Levels/a")) + Text(p.GetHasBonusMiniGameBeenPlayed("Levels/c"));
       },
       "falsetrue", R"({"bonusMiniGamesPlayed":["Levels/b","Levels/c"]})"},
      {"GetIsAchievementUnlocked adds nothing",
       [](auto& p) { bool rewarded = true; bool unlocked = p.GetIsAchievementUnlocked("fast", rewarded); return Text(unlocked) + Text(rewarded); },
       "falsefalse", R"({})"},
      {"SetIsAchievementUnlocked records the rewarded flag",
       [](auto& p) {
         p.SetIsAchievementUnlocked("fast", false);
         p.SetIsAchievementUnlocked("sharp", true);
         bool rewarded = false;
         bool unlocked = p.GetIsAchievementUnlocked("sharp", rewarded);
         return Text(unlocked) + Text(rewarded);
       },
       "truetrue", R"({"achievements":{"fast":false,"sharp":true}})"},
      // Item counts.
      {"GetPlayerItemCount creates the maps and is changed in place",
       [](auto& p) { p.GetPlayerItemCount("loc", "items").OnFound("cup"); return p.GetPlayerItemCount("loc", "items").ItemType(); },
       "items", R"({"scenes":{"loc":{"itemCounts":{"items":{"cup":1}}}}})"},
      {"the three kinds have their keys",
       [](auto& p) {
         p.GePlayerItemCountForSpecialItems("loc");
         p.GetPlayerItemCountForBonusItems("loc");
         return p.GetPlayerItemCountForHiddenItems("loc").ItemType();
       },
       "hiddenItems", R"({"scenes":{"loc":{"itemCounts":{"specialItems":{},"bonusItems":{},"hiddenItems":{}}}}})"},
      {"SetPlayerItemCount stores a copy under its own kind",
       [](auto& p) {
         p.GetPlayerItemCount("loc", "items");
         PlayerItemCount robots("bonusItems");
         robots.OnFound("robot1");
         p.SetPlayerItemCount("loc", robots);
         robots.OnFound("robot2");
         return Text(p.GetBonusItemCount("loc"));
       },
       "1", R"({"scenes":{"loc":{"itemCounts":{"items":{},"bonusItems":{"robot1":1}}}}})"},
      {"ClearPlayerItemCount empties one map and creates nothing",
       [](auto& p) {
         p.GetPlayerItemCount("loc", "items").OnFound("cup");
         p.GetPlayerItemCount("loc", "hiddenItems").OnFound("zubbo1");
         p.ClearPlayerItemCount("loc", "items");
         p.ClearPlayerItemCount("elsewhere", "items");
         return Text(p.GetHiddenItemCount("loc"));
       },
       "1", R"({"scenes":{"loc":{"itemCounts":{"items":{},"hiddenItems":{"zubbo1":1}}}}})"},
      {"counts over all locations create the counted map everywhere",
       [](auto& p) {
         p.GetPlayerItemCount("a", "specialItems").OnFound("sc_a_specialitem1");
         p.GetPlayerItemCount("a", "specialItems").OnFound("sc_a_specialitem1");
         p.GetPlayerItemCount("a", "specialItems").OnFound("sc_a_specialitem2");
         p.GetScene("b");
         return Text(p.GetSpecialItemCount());
       },
       "2", R"({"scenes":{"a":{"itemCounts":{"specialItems":{"sc_a_specialitem1":2,"sc_a_specialitem2":1}}},"b":{"itemCounts":{"specialItems":{}}}}})"},
      {"GetTotalItemCount and GetBonusItemCount sum distinct ids",
       [](auto& p) {
         p.GetPlayerItemCount("a", "items").OnFound("cup");
         p.GetPlayerItemCount("b", "items").OnFound("cup");
         p.GetPlayerItemCount("b", "items").OnFound("key");
         const std::string items = Text(p.GetTotalItemCount());
         const std::string robots = Text(p.GetBonusItemCount());
         return items + robots + Text(p.GetHiddenItemCount());
       },
       "300", R"({"scenes":{"a":{"itemCounts":{"items":{"cup":1},"bonusItems":{},"hiddenItems":{}}},"b":{"itemCounts":{"items":{"cup":1,"key":1},"bonusItems":{},"hiddenItems":{}}}}})"},
      {"hidden characters are counted by substring, each id once",
       [](auto& p) {
         auto& a = p.GetPlayerItemCountForHiddenItems("a");
         a.OnFound("zubbo_1");
         a.OnFound("bear_1");
         a.OnFound("zubbo_2");
         p.GetPlayerItemCountForHiddenItems("b").OnFound("sc_b_zubbo");
         p.GetPlayerItemCountForHiddenItems("b").OnFound("ninja");
         return Text(p.GetZubboCount()) + Text(p.GetBearCount()) + Text(p.GetNinjaCount()) + " " +
                Text(p.GetHiddenItemsWithId("zubbo"));
       },
       R"(311 ["zubbo_1","zubbo_2","sc_b_zubbo"])",
       R"({"scenes":{"a":{"itemCounts":{"hiddenItems":{"zubbo_1":1,"bear_1":1,"zubbo_2":1}}},"b":{"itemCounts":{"hiddenItems":{"sc_b_zubbo":1,"ninja":1}}}}})"},
      {"GetSceneLevelsCompleteCount and GetTotalLevelsCount",
       [](auto& p) {
         p.SetSceneLevelsCompleted("a", false);
         p.SetSceneLevelsCompleted("b", true);
         p.SetLevelIndex("a", 3, false);
         p.SetLevelIndex("b", 4, false);
         p.SetLevelIndex("b", 9, true);
         return Text(p.GetSceneLevelsCompleteCount(false)) + Text(p.GetSceneLevelsCompleteCount(true)) + " " +
                Text(p.GetTotalLevelsCount(false)) + " " + Text(p.GetTotalLevelsCount(true));
       },
       "11 7 9", R"({"scenes":{"a":{"isComplete":true,"levelIndex":3},"b":{"isUnlimitedModeComplete":true,"levelIndex":4,"unlimitedModeLevelIndex":9}}})"},
      {"GetAnyLevelsSkipped looks at every stored result",
       [](auto& p) {
         p.GetScene("none");
         p.SetPlayerLevelProgress("a", 0, "word", 10.0f, 100, 0, 0, false);
         const bool before = p.GetAnyLevelsSkipped();
         p.SetPlayerLevelProgress("b", 0, "word", 0.0f, 0, 0, 1, true);
         return Text(before) + Text(p.GetAnyLevelsSkipped());
       },
       "falsetrue",
       R"({"scenes":{"none":{},"a":{"levelProgress":[{"time":10.0,"score":100,"gameMode":"word"}]},"b":{"levelProgress":[{"gameModeLevel":1,"gameMode":"word","isSkipped":true}]}}})"},
      // Level results.
      {"GetPlayerLevelProgress creates the location and its list", [](auto& p) { return Text(p.GetPlayerLevelProgress("loc", 0)); },
       "none", R"({"scenes":{"loc":{"levelProgress":[]}}})"},
      {"GetHasPlayerLevelPreviouslyBeenPlayed adds nothing",
       [](auto& p) { return Text(p.GetHasPlayerLevelPreviouslyBeenPlayed("loc", 0)); }, "false", R"({})"},
      {"GetHasPlayerLevelPreviouslyBeenPlayed below the list's length",
       [](auto& p) {
         p.SetPlayerLevelProgress("loc", 0, "word", 1.0f, 1, 0, 0, false);
         return Text(p.GetHasPlayerLevelPreviouslyBeenPlayed("loc", 0)) + Text(p.GetHasPlayerLevelPreviouslyBeenPlayed("loc", 1));
       },
       "truefalse", R"({"scenes":{"loc":{"levelProgress":[{"time":1.0,"score":1,"gameMode":"word"}]}}})"},
      {"GetHintCountForLevel: the result's count, 0 without one",
       [](auto& p) {
         p.SetPlayerLevelProgress("loc", 0, "word", 1.0f, 1, 3, 0, false);
         return Text(p.GetHintCountForLevel("loc", 0)) + Text(p.GetHintCountForLevel("loc", 5));
       },
       "30", R"({"scenes":{"loc":{"levelProgress":[{"time":1.0,"score":1,"gameMode":"word","hintCount":3}]}}})"},
      {"GetLevelForGameMode of a location level: the stored mode level, else the mode's next",
       [](auto& p) {
         p.SetLevelForGameMode("riddle", 6);
         p.SetPlayerLevelProgress("loc", 0, "word", 1.0f, 1, 0, 2, false);
         return Text(p.GetLevelForGameMode("loc", "riddle", 0)) + Text(p.GetLevelForGameMode("loc", "riddle", 1));
       },
       "26", R"({"scenes":{"loc":{"levelProgress":[{"time":1.0,"score":1,"gameModeLevel":2,"gameMode":"word"}]}},"gameModeLevel":{"riddle":6}})"},
      {"SetPlayerLevelProgress pads a shorter list with copies",
       [](auto& p) {
         p.SetPlayerLevelProgress("loc", 0, "word", 5.0f, 50, 0, 0, false);
         p.SetPlayerLevelProgress("loc", 2, "5050", 7.0f, 70, 0, 1, false);
         // A later result of a padded level changes that level alone.
         p.GetPlayerLevelProgress("loc", 1)->SetScore(99);
         return Text(p.GetPlayerLevelProgress("loc", 2));
       },
       "score 70 mode 5050",
       R"({"scenes":{"loc":{"levelProgress":[{"time":5.0,"score":50,"gameMode":"word"},{"time":7.0,"score":99,"gameModeLevel":1,"gameMode":"5050"},{"time":7.0,"score":70,"gameModeLevel":1,"gameMode":"5050"}]}}})"},
      {"SetPlayerLevelProgress replaces an existing level",
       [](auto& p) {
         p.SetPlayerLevelProgress("loc", 0, "word", 5.0f, 50, 0, 0, false);
         p.SetPlayerLevelProgress("loc", 0, std::make_shared<LevelProgress>("", 3.0f, 30, 1, 0, false));
         return Text(p.GetPlayerLevelProgress("loc", 0));
       },
       "score 30 mode ", R"({"scenes":{"loc":{"levelProgress":[{"time":3.0,"score":30,"gameMode":"","hintCount":1}]}}})"},
  };
  for (const auto& c : cases) {
    PlayerProgress progress;
    EXPECT_EQ(c.run(progress), c.answer) << c.operation;
    EXPECT_EQ(Shape(progress), c.shape) << c.operation;
  }
}

class OnGameModeComplete : public PlayerTest::Sandbox {
 protected:
  std::filesystem::path profile() const { return DataFolder(); }
  PlayerProgress progress;
};

TEST_F(OnGameModeComplete, FirstCompletionStoresTheModeLevelAdvancesBothAndSaves) {
  progress.SetLevelForGameMode("m", 4);
  ASSERT_TRUE(progress.OnGameModeComplete("loc", "m", 0, profile(), 61.5f, 1200, 2, false, false));
  const auto result = progress.GetPlayerLevelProgress("loc", 0);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->GameModeLevel(), 4);
  EXPECT_EQ(result->GameMode(), "m");
  EXPECT_EQ(result->Time(), 61.5f);
  EXPECT_EQ(result->Score(), 1200);
  EXPECT_EQ(result->HintCount(), 2);
  EXPECT_EQ(progress.GetLevelForGameMode("m"), 5);
  EXPECT_EQ(progress.GetLevelIndex("loc", false), 1);

  PlayerProgress stored;
  ASSERT_EQ(stored.Load(profile()), Player::StoredFiles::LoadOutcome::Loaded);
  EXPECT_EQ(stored.ToJson(), progress.ToJson());
}

TEST_F(OnGameModeComplete, ASlowerReplayKeepsTheBestAndReplacesHintsAndSkipFlag) {
  progress.OnGameModeComplete("loc", "m", 0, profile(), 60.0f, 1000, 1, false, false);
  progress.OnGameModeComplete("loc", "m", 0, profile(), 90.0f, 800, 3, false, false);
  auto result = progress.GetPlayerLevelProgress("loc", 0);
  EXPECT_EQ(result->Time(), 60.0f);
  EXPECT_EQ(result->Score(), 1000);
  EXPECT_EQ(result->HintCount(), 3);
  EXPECT_EQ(result->GameModeLevel(), 0);
  EXPECT_EQ(progress.GetLevelForGameMode("m"), 1);  // the mode advanced once
  progress.OnGameModeComplete("loc", "m", 0, profile(), 40.0f, 1500, 0, false, false);
  EXPECT_EQ(result->Time(), 40.0f);
  EXPECT_EQ(result->Score(), 1500);
  EXPECT_EQ(progress.GetLevelIndex("loc", false), 3);
}

TEST_F(OnGameModeComplete, ASkipNeverLowersTheBestTime) {
  // Played, then skipped: the played time stays the best.
  progress.OnGameModeComplete("a", "m", 0, profile(), 75.0f, 900, 0, false, false);
  progress.OnGameModeComplete("a", "m", 0, profile(), 0.0f, 0, 0, false, true);
  EXPECT_EQ(progress.GetPlayerLevelProgress("a", 0)->Time(), 75.0f);
  EXPECT_TRUE(progress.GetPlayerLevelProgress("a", 0)->IsSkipped());
  EXPECT_EQ(progress.GetPlayerLevelProgress("a", 0)->Score(), 900);
  // The map's shortcut records a level as played with no time: no best time either.
  progress.OnGameModeComplete("a", "m", 0, profile(), 0.0f, 0, 0, false, false);
  EXPECT_EQ(progress.GetPlayerLevelProgress("a", 0)->Time(), 75.0f);

  // Skipped first (stored without a time), then played: the play's time is the best.
  progress.OnGameModeComplete("b", "m", 0, profile(), 0.0f, 0, 0, false, true);
  EXPECT_EQ(progress.GetPlayerLevelProgress("b", 0)->Time(), 0.0f);
  EXPECT_NE(progress.ToJson().find("\"isSkipped\": true"), std::string::npos);
  progress.OnGameModeComplete("b", "m", 0, profile(), 88.0f, 500, 1, false, false);
  EXPECT_EQ(progress.GetPlayerLevelProgress("b", 0)->Time(), 88.0f);
  EXPECT_FALSE(progress.GetPlayerLevelProgress("b", 0)->IsSkipped());
  progress.OnGameModeComplete("b", "m", 0, profile(), 95.0f, 400, 1, false, false);
  EXPECT_EQ(progress.GetPlayerLevelProgress("b", 0)->Time(), 88.0f);
}

TEST_F(OnGameModeComplete, UnlimitedModeOnlyAdvancesItsLevelIndex) {
  progress.OnGameModeComplete("loc", "m", 0, profile(), 30.0f, 100, 0, true, false);
  EXPECT_EQ(progress.GetLevelIndex("loc", true), 1);
  EXPECT_EQ(progress.GetLevelIndex("loc", false), 0);
  EXPECT_FALSE(progress.GetHasPlayerLevelPreviouslyBeenPlayed("loc", 0));
  EXPECT_EQ(progress.GetLevelForGameMode("m"), 0);
}

TEST_F(OnGameModeComplete, CompletingLevelThreeAfterOneResultFillsLevelsOneToThree) {
  progress.OnGameModeComplete("loc", "m", 0, profile(), 10.0f, 100, 0, false, false);
  progress.OnGameModeComplete("loc", "m", 3, profile(), 20.0f, 200, 0, false, false);
  for (int level = 1; level <= 3; ++level) {
    ASSERT_TRUE(progress.GetPlayerLevelProgress("loc", level)) << level;
    EXPECT_EQ(progress.GetPlayerLevelProgress("loc", level)->Score(), 200) << level;
  }
  EXPECT_EQ(progress.GetPlayerLevelProgress("loc", 0)->Score(), 100);
}

TEST_F(OnGameModeComplete, AFailedSaveIsLoggedAndReported) {
  EXPECT_FALSE(progress.OnGameModeComplete("loc", "m", 0, DataFolder() / "missing" / "deeper", 1.0f, 1, 0, false, false));
  EXPECT_EQ(PlayerTest::CapturedLog::Count("unable to save", Engine::Log::LogLevel::Error), 1);
  EXPECT_EQ(progress.GetLevelIndex("loc", false), 1);  // the change itself stays in memory
}

TEST_F(OnGameModeComplete, WithoutAProfileFolderNothingIsWrittenAndTheSaveFails) {
  const std::filesystem::path cwd = std::filesystem::current_path();
  std::filesystem::current_path(DataFolder());
  const bool saved = progress.OnGameModeComplete("loc", "m", 0, {}, 1.0f, 1, 0, false, false);
  const bool written = std::filesystem::exists(DataFolder() / "player_progress.json");
  std::filesystem::current_path(cwd);
  EXPECT_FALSE(saved);
  EXPECT_FALSE(written) << "an empty profile folder is the working folder";
  EXPECT_EQ(PlayerTest::CapturedLog::Count("unable to save", Engine::Log::LogLevel::Error), 1);
}

TEST_F(OnGameModeComplete, AQueuedSaveIsWrittenOffTheFrameAndItsFailureLoggedWhenKnown) {
  auto& writes = Engine::Runtime::Current().System<Engine::FileWriteQueue>();
  progress.SetWriteQueue(&writes);
  // A profile folder that is a link: the save is refused, not written through it.
  std::filesystem::create_directories(DataFolder() / "elsewhere");
  std::filesystem::create_directory_symlink(DataFolder() / "elsewhere", DataFolder() / "linked");
  EXPECT_TRUE(progress.OnGameModeComplete("loc", "m", 0, DataFolder() / "linked", 1.0f, 1, 0, false, false))
      << "queued: the frame does not wait for the disk";
  writes.WaitIdle();
  EXPECT_EQ(PlayerTest::CapturedLog::Count("unable to save", Engine::Log::LogLevel::Error), 1);
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "elsewhere" / "player_progress.json"));

  // The next save of a good folder lands.
  std::filesystem::create_directories(DataFolder() / "good");
  EXPECT_TRUE(progress.Save(DataFolder() / "good"));
  writes.WaitIdle();
  PlayerProgress reread;
  EXPECT_EQ(reread.Load(DataFolder() / "good"), StoredFiles::LoadOutcome::Loaded);
  EXPECT_EQ(reread.GetLevelIndex("loc", false), 1);
  EXPECT_EQ(PlayerTest::CapturedLog::Count("unable to save", Engine::Log::LogLevel::Error), 1);
  progress.SetWriteQueue(nullptr);
}

TEST(PlayerProgressSpecialItemOrder, StoredOrderOrANewSeededShuffle) {
  PlayerProgress progress;
  Playkit::Random random(7);
  const auto first = progress.GetSpecialItemOrder("loc", 5, random);
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
  Playkit::Random same(7);
  PlayerProgress other;
  EXPECT_EQ(other.GetSpecialItemOrder("loc", 5, same), first);  // seeded: the same order

  // A stored order of 5 answers a request for 3 unchanged.
  EXPECT_EQ(progress.GetSpecialItemOrder("loc", 3, random), first);
  // A stored order of 2 is replaced by a new shuffle of 1, 2, 3.
  progress.GetScene("short").SetSpecialItemOrder(std::vector<int>{2, 1});
  auto replaced = progress.GetSpecialItemOrder("short", 3, random);
  std::sort(replaced.begin(), replaced.end());
  EXPECT_EQ(replaced, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(progress.GetScene("short").SpecialItemOrder()->size(), 3u);
  EXPECT_TRUE(progress.GetSpecialItemOrder("none", 0, random).empty());
}

PlayerProgress PlayedProgress() {
  PlayerProgress p;
  p.Clear();
  p.SetTotalScore(5000);
  p.SetTotalBonusScore(700);
  p.SetTotalTime(321.5f);
  p.SetMapGroup(false, 2);
  p.SetMapGroup(true, 3);
  p.SetCurrentSceneName("harbour");
  p.SetIsFinaleUnlocked(true);
  p.SetIsUnlimitedModeUnlocked(true);
  p.SetDialogOpenedCount("DialogMenu", 2);
  p.SetIsAchievementUnlocked("fast", true);
  p.SetLevelForGameMode("word", 3);
  p.GetPlayerItemCount("harbour", "items").OnFound("cup");
  p.SetIsSpecialItemFound("harbour", true);
  p.SetIsBonusItemFound("harbour", true);
  p.SetShowSpecialItemHint("harbour", true);
  p.SetSceneLevelsCompleted("harbour", false);
  p.SetSceneLevelsCompleted("harbour", true);
  p.SetPasses("harbour", 2, false);
  p.SetPasses("harbour", 4, true);
  p.SetLevelIndex("harbour", 5, false);
  p.SetLevelIndex("harbour", 6, true);
  p.GetScene("harbour").SetSpecialItemOrder(std::vector<int>{3, 1, 2});
  p.SetPlayerLevelProgress("harbour", 0, "word", 12.0f, 100, 1, 0, false);
  return p;
}

TEST(PlayerProgressResets, ClearMainGameKeepsResultsModesUnlocksAndCounters) {
  PlayerProgress p = PlayedProgress();
  p.ClearMainGame();
  const auto& scene = p.GetScene("harbour");
  EXPECT_FALSE(scene.IsSpecialItemFound());
  EXPECT_FALSE(scene.IsBonusItemFound());
  EXPECT_FALSE(scene.IsComplete());
  EXPECT_FALSE(scene.ShowSpecialItemHint());
  EXPECT_EQ(scene.Passes(), 0);
  EXPECT_EQ(scene.LevelIndex(), 0);
  ASSERT_TRUE(scene.SpecialItemOrder());
  EXPECT_TRUE(scene.SpecialItemOrder()->empty());
  EXPECT_TRUE(scene.ItemCounts()->Find("items")->empty());
  EXPECT_EQ(p.MapGroup(), 0);
  EXPECT_EQ(p.UnlimitedMapGroup(), 0);
  EXPECT_EQ(p.TotalScore(), 0);
  EXPECT_EQ(p.CurrentSceneName(), "");
  // What stays.
  EXPECT_TRUE(scene.IsUnlimitedModeComplete());
  EXPECT_EQ(scene.UnlimitedModePasses(), 4);
  EXPECT_EQ(scene.UnlimitedModeLevelIndex(), 6);
  EXPECT_TRUE(p.GetHasPlayerLevelPreviouslyBeenPlayed("harbour", 0));
  EXPECT_EQ(p.GetLevelForGameMode("word"), 3);
  EXPECT_TRUE(p.IsFinaleUnlocked());
  EXPECT_TRUE(p.IsUnlimitedModeUnlocked());
  EXPECT_EQ(p.TotalBonusScore(), 700);
  EXPECT_EQ(p.TotalTime(), 321.5f);
  EXPECT_EQ(p.GetDialogOpenedCount("DialogMenu"), 2);
  bool rewarded = false;
  EXPECT_TRUE(p.GetIsAchievementUnlocked("fast", rewarded));
}

TEST(PlayerProgressResets, ClearUnlimitedModeResetsOnlyItsOwnFields) {
  PlayerProgress p = PlayedProgress();
  p.GetPlayerItemCount("harbour", "specialItems").OnFound("sc_harbour_specialitem1");
  p.GetPlayerItemCount("harbour", "bonusItems").OnFound("sc_harbour_bonusitem1");
  p.ClearUnlimitedMode();
  const auto& scene = p.GetScene("harbour");
  EXPECT_FALSE(scene.IsUnlimitedModeComplete());
  EXPECT_EQ(scene.UnlimitedModePasses(), 0);
  EXPECT_EQ(scene.UnlimitedModeLevelIndex(), 0);
  // The main game's finds stay, shields and robots among them.
  EXPECT_EQ(scene.ItemCounts()->Find("items")->size(), 1u);
  EXPECT_EQ(p.GetSpecialItemCount("harbour"), 1);
  EXPECT_EQ(p.GetBonusItemCount("harbour"), 1);
  EXPECT_TRUE(scene.IsComplete());
  EXPECT_EQ(scene.LevelIndex(), 5);
  EXPECT_EQ(p.UnlimitedMapGroup(), 3);
}

TEST(PlayerProgressResets, ClearGivesANewPlayerWithANewSeed) {
  PlayerProgress p = PlayedProgress();
  p.SetIsGameRestarted(true);
  p.SetHasBonusMiniGameBeenPlayed("x");
  p.SetBonusMapGroup(2);
  p.SetCurrentModeSelectMode("word");
  p.Clear();
  EXPECT_GE(p.BonusMapSeed(), 1);
  EXPECT_LT(p.BonusMapSeed(), 2147483647);
  p.SetBonusMapSeed(0);
  EXPECT_EQ(Shape(p), "{}");
}

}  // namespace
