/*
 * Checks the decisions around the end of a mini-game as plain values, without a screen: whether a
 * score is a new best, what the return to the map stores, and when the hint button works.
 * PlanReturn turns an outcome and a place into a plan, while PlaySession keeps state, so its tests
 * depend on the order of their calls and on the seconds passed to Advance.
 */
#include <gtest/gtest.h>

#include "game/Game/LevelEnd.h"
#include "game/MiniGames/MiniGameEnd.h"

namespace MiniGames {
namespace {

TEST(MiniGameEnd, PreviousBestAndNewBest) {
  // -1 means no earlier best, which is kept apart from a stored 0: a score of 100 beats 0 but
  // makes no new best over -1. An equal score is not one either.
  EXPECT_EQ(PreviousBest(true, 500), -1);
  EXPECT_EQ(PreviousBest(false, std::nullopt), -1);
  EXPECT_EQ(PreviousBest(false, 0), 0);
  EXPECT_FALSE(GetIsNewBest(-1, 100));
  EXPECT_TRUE(GetIsNewBest(0, 100));
  EXPECT_FALSE(GetIsNewBest(100, 100));
}

TEST(MiniGameEnd, ReturnRecordsOnlyWhatEachMapKeeps) {
  // The first four values go into PlanReturn, the last three are expected back. A result is
  // recorded for a completed or skipped level off the bonus map, a bonus level is marked only when
  // completed, and alreadyPlayed needs both an earlier play and a completion.
  struct Case {
    const char* name;
    bool bonus, unlimited, played;
    Game::LevelOutcome outcome;
    bool record, mark, alreadyPlayed;
  };
  using Game::LevelOutcome;
  const Case cases[] = {
      {"main map win", false, false, true, LevelOutcome::Completed, true, false, true},
      {"main map skip", false, false, false, LevelOutcome::Skipped, true, false, false},
      {"main map return", false, false, true, LevelOutcome::Failed, false, false, false},
      {"unlimited win never played before", false, true, true, LevelOutcome::Completed, true, false, false},
      {"bonus win", true, false, true, LevelOutcome::Completed, false, true, true},
      {"bonus return", true, false, true, LevelOutcome::Failed, false, false, false},
      {"bonus skip", true, false, false, LevelOutcome::Skipped, false, false, false},
  };
  for (const Case& c : cases) {
    Game::ReturnPlace place;
    place.screen = Game::ReturnPlace::Screen::MiniGame;
    place.isBonusMap = c.bonus;
    place.isUnlimited = c.unlimited;
    place.hasBeenPlayed = c.played;
    const Game::ReturnPlan plan = Game::PlanReturn(c.outcome, place);
    EXPECT_EQ(plan.recordResult, c.record) << c.name;
    EXPECT_EQ(plan.markBonusPlayed, c.mark) << c.name;
    EXPECT_EQ(plan.alreadyPlayed, c.alreadyPlayed) << c.name;
    EXPECT_EQ(plan.isCompleted, c.outcome == LevelOutcome::Completed) << c.name;
  }
}

// The base's hint policy and stopwatch timing on the session: one hint per level, its cool-down,
// the notice twice per profile, the third time only disabled.
TEST(MiniGameEnd, OnePerLevelHintCoolsDownThenSpentWithNoticeTwice) {
  // One hint allowed, none used yet, ten seconds of cool-down.
  Game::PlaySession session(MakeSessionSettings(1, 0, 10.0f));
  session.Begin();
  EXPECT_TRUE(session.GetCanUseHint(true));
  ASSERT_TRUE(session.RequestHint(true));
  EXPECT_FALSE(session.RequestHint(true));  // cooling down
  session.Pause();
  EXPECT_FALSE(session.Advance(20.0f).hintReady);  // stands still while paused
  EXPECT_TRUE(session.Resume());
  // The 20 seconds spent in the pause do not count: 9.5 is still short of 10, and the next 0.5
  // reaches it exactly.
  EXPECT_FALSE(session.Advance(9.5f).hintReady);
  EXPECT_TRUE(session.Advance(0.5f).hintReady);
  // The second argument is how often the notice was shown before: 0 and 1 still show it, 2 does
  // not.
  EXPECT_EQ(session.ResolveHintButton(true, 0), Game::PlaySession::HintButton::SpentWithNotice);
  EXPECT_EQ(session.ResolveHintButton(true, 1), Game::PlaySession::HintButton::SpentWithNotice);
  EXPECT_EQ(session.ResolveHintButton(true, 2), Game::PlaySession::HintButton::Spent);
}

TEST(MiniGameEnd, EarlierHintDisablesTheButtonFromTheStartAndUnlimitedComesBack) {
  // The one hint allowed was used earlier, so the button is off even before Begin.
  Game::PlaySession spent(MakeSessionSettings(1, 1, 10.0f));
  EXPECT_FALSE(spent.GetCanUseHint(true));
  // Without a limit the three earlier hints do not matter; only the cool-down holds the button
  // back.
  Game::PlaySession unlimited(MakeSessionSettings(std::nullopt, 3, 5.0f));
  unlimited.Begin();
  ASSERT_TRUE(unlimited.RequestHint(true));
  EXPECT_TRUE(unlimited.Advance(5.0f).hintReady);
  EXPECT_EQ(unlimited.ResolveHintButton(true, 0), Game::PlaySession::HintButton::Usable);
  // With nothing left to hint the button is off, although the cool-down is over and hints are
  // unlimited.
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
  // The clock stopped at completion, so the two seconds after it are not added to the 3.
  EXPECT_FLOAT_EQ(session.Elapsed(), 3.0f);
  const auto result = session.CommitResult(1200, false);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->isCompleted);
  // The first commit stands; a second gives nothing, even with a different flag.
  EXPECT_FALSE(session.CommitResult(1200, true));
  EXPECT_TRUE(session.BeginReturn());
  EXPECT_FALSE(session.BeginReturn());
}

}  // namespace
}  // namespace MiniGames
