#include <gtest/gtest.h>

#include "game/MiniGames/MiniGameEnd.h"

namespace MiniGames {
namespace {

TEST(MiniGameEnd, PreviousBestAndNewBest) {
  EXPECT_EQ(PreviousBest(true, 500), -1);
  EXPECT_EQ(PreviousBest(false, std::nullopt), -1);
  EXPECT_EQ(PreviousBest(false, 0), 0);
  EXPECT_FALSE(GetIsNewBest(-1, 100));
  EXPECT_TRUE(GetIsNewBest(0, 100));
  EXPECT_FALSE(GetIsNewBest(100, 100));
}

TEST(MiniGameEnd, ReturnRecordsOnlyWhatEachMapKeeps) {
  struct Case {
    const char* name;
    bool bonus, unlimited, played, skipped, completed;
    bool record, mark, alreadyPlayed;
  };
  const Case cases[] = {
      {"main map win", false, false, true, false, true, true, false, true},
      {"main map skip", false, false, false, true, false, true, false, false},
      {"main map return", false, false, true, false, false, false, false, false},
      {"unlimited win never played before", false, true, true, false, true, true, false, false},
      {"bonus win", true, false, true, false, true, false, true, true},
      {"bonus return", true, false, true, false, false, false, false, false},
      {"bonus skip", true, false, false, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    const ReturnPlan plan = PlanReturn(c.bonus, c.unlimited, c.played, c.skipped, c.completed);
    EXPECT_EQ(plan.recordResult, c.record) << c.name;
    EXPECT_EQ(plan.markBonusPlayed, c.mark) << c.name;
    EXPECT_EQ(plan.alreadyPlayed, c.alreadyPlayed) << c.name;
    EXPECT_EQ(plan.isCompleted, c.completed) << c.name;
  }
}

// The base's hint policy and stopwatch timing on the session: one hint per level, its cool-down,
// the notice twice per profile, the third time only disabled.
TEST(MiniGameEnd, OnePerLevelHintCoolsDownThenSpentWithNoticeTwice) {
  Game::PlaySession session(MakeSessionSettings(1, 0, 10.0f));
  session.Begin();
  EXPECT_TRUE(session.GetCanUseHint(true));
  ASSERT_TRUE(session.RequestHint(true));
  EXPECT_FALSE(session.RequestHint(true));  // cooling down
  session.Pause();
  EXPECT_FALSE(session.Advance(20.0f).hintReady);  // stands still while paused
  EXPECT_TRUE(session.Resume());
  EXPECT_FALSE(session.Advance(9.5f).hintReady);
  EXPECT_TRUE(session.Advance(0.5f).hintReady);
  EXPECT_EQ(session.ResolveHintButton(true, 0), Game::PlaySession::HintButton::SpentWithNotice);
  EXPECT_EQ(session.ResolveHintButton(true, 1), Game::PlaySession::HintButton::SpentWithNotice);
  EXPECT_EQ(session.ResolveHintButton(true, 2), Game::PlaySession::HintButton::Spent);
}

TEST(MiniGameEnd, EarlierHintDisablesTheButtonFromTheStartAndUnlimitedComesBack) {
  Game::PlaySession spent(MakeSessionSettings(1, 1, 10.0f));
  EXPECT_FALSE(spent.GetCanUseHint(true));
  Game::PlaySession unlimited(MakeSessionSettings(std::nullopt, 3, 5.0f));
  unlimited.Begin();
  ASSERT_TRUE(unlimited.RequestHint(true));
  EXPECT_TRUE(unlimited.Advance(5.0f).hintReady);
  EXPECT_EQ(unlimited.ResolveHintButton(true, 0), Game::PlaySession::HintButton::Usable);
  EXPECT_EQ(unlimited.ResolveHintButton(false, 0), Game::PlaySession::HintButton::NothingToHint);
}

// Once a game is completed the way back runs once, whichever way comes first.
TEST(MiniGameEnd, CompletedLevelReturnsOnceAndTakesNoMenu) {
  Game::PlaySession session(MakeSessionSettings(std::nullopt, 0, 5.0f));
  session.Begin();
  session.Advance(3.0f);
  ASSERT_TRUE(session.Complete());
  EXPECT_FALSE(session.Complete());
  EXPECT_FALSE(session.GetCanOpenMenu());
  session.Advance(2.0f);
  EXPECT_FLOAT_EQ(session.Elapsed(), 3.0f);
  const auto result = session.CommitResult(1200, false);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->isCompleted);
  EXPECT_FALSE(session.CommitResult(1200, true));
  EXPECT_TRUE(session.BeginReturn());
  EXPECT_FALSE(session.BeginReturn());
}

}  // namespace
}  // namespace MiniGames
