#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/Player/PlayerHighScoreInfo.h"
#include "game/Player/PlayerHighScoresTable.h"
#include "game/Player/PlayerProfile.h"
#include "game/Player/PlayerProgress.h"
#include "tests/game/player/PlayerTestSupport.h"

using namespace Player;

namespace {

class HighScores : public PlayerTest::Sandbox {};

TEST_F(HighScores, AProfilesRowHoldsItsTotalsAndCounts) {
  const PlayerProfile profile("Anna", "ninja");
  const auto folder = DataFolder() / profile.Id();
  std::filesystem::create_directories(folder);
  PlayerProgress stored;
  stored.Clear();
  stored.SetTotalScore(4200);
  stored.SetTotalTime(618.5f);
  stored.GePlayerItemCountForSpecialItems("a").OnFound("sc_a_specialitem1");
  stored.GePlayerItemCountForSpecialItems("b").OnFound("sc_b_specialitem1");
  stored.GePlayerItemCountForSpecialItems("b").OnFound("sc_b_specialitem1");
  stored.GetPlayerItemCountForBonusItems("a").OnFound("robot");
  auto& hidden = stored.GetPlayerItemCountForHiddenItems("b");
  for (const char* id : {"zubbo_a", "zubbo_b", "bear_1", "ninja_roof", "ninja_door", "ninja_cellar"}) hidden.OnFound(id);
  ASSERT_TRUE(stored.Save(folder));

  const auto row = PlayerHighScoreInfo::FromProfile(profile, folder);
  EXPECT_EQ(row.Id(), profile.Id());
  EXPECT_EQ(row.Name(), "Anna");
  EXPECT_EQ(row.Avatar(), "ninja");
  EXPECT_EQ(row.Score(), 4200);
  EXPECT_EQ(row.Time(), 618.5f);
  EXPECT_EQ(row.SpecialItemCount(), 2);
  EXPECT_EQ(row.BonusItemCount(), 1);
  EXPECT_EQ(row.ZubboCount(), 2);
  EXPECT_EQ(row.BearCount(), 1);
  EXPECT_EQ(row.NinjaCount(), 3);
}

TEST_F(HighScores, AProfileWithoutProgressGivesZeros) {
  const PlayerProfile profile("New", "zubbo");
  const auto row = PlayerHighScoreInfo::FromProfile(profile, DataFolder() / profile.Id());
  EXPECT_EQ(row.Score(), 0);
  EXPECT_EQ(row.Time(), 0.0f);
  EXPECT_EQ(row.SpecialItemCount(), 0);
  EXPECT_EQ(row.NinjaCount(), 0);
  EXPECT_EQ(row.Name(), "New");
}

TEST_F(HighScores, TheTableReadsItsPresetRows) {
  WriteResource("Tables/scores", R"({"$type": "PlayerHighScoresTable", "playerHighScoreInfos": [
      {"name": "Marta", "avatar": "bear", "score": 1500, "time": 90.5, "specialItemCount": 3, "bonusItemCount": 4,
       "zubboCount": 1, "bearCount": 2, "ninjaCount": 0},
      {"name": "Odile", "score": "lots", "unknown": 1}]})");
  const auto* table = Engine::Resources::Load<PlayerHighScoresTable>("Tables/scores");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->PlayerHighScoreInfos().size(), 2u);
  const auto& first = table->PlayerHighScoreInfos()[0];
  EXPECT_EQ(first.Name(), "Marta");
  EXPECT_EQ(first.Avatar(), "bear");
  EXPECT_EQ(first.Score(), 1500);
  EXPECT_EQ(first.Time(), 90.5f);
  EXPECT_EQ(first.SpecialItemCount(), 3);
  EXPECT_EQ(first.BonusItemCount(), 4);
  EXPECT_EQ(first.BearCount(), 2);
  EXPECT_EQ(first.Id(), "");
  EXPECT_EQ(table->PlayerHighScoreInfos()[1].Score(), 0);  // the wrong type is left out
}

TEST_F(HighScores, TheShippedTableHasPresetRowsWithKnownAvatars) {
  WriteResource("player_high_scores", PlayerTest::ReadText(std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "content" /
                                                           "Resources" / "player_high_scores.json"));
  const auto* table = Engine::Resources::Load<PlayerHighScoresTable>(PlayerHighScoresTable::DefaultResource);
  ASSERT_NE(table, nullptr);
  ASSERT_FALSE(table->PlayerHighScoreInfos().empty());
  for (const auto& row : table->PlayerHighScoreInfos()) {
    EXPECT_FALSE(row.Name().empty());
    EXPECT_TRUE(row.Avatar() == "zubbo" || row.Avatar() == "ninja" || row.Avatar() == "bear") << row.Avatar();
    EXPECT_GT(row.Score(), 0);
  }
}

}  // namespace
