#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/Game/PlaySession.h"

using Game::PlaySession;

namespace {

PlaySession::Settings CountUp() { return {}; }

PlaySession::Settings Countdown(float limit) {
  PlaySession::Settings s;
  s.timeLimit = limit;
  s.countdownNotices = {30, 15, 10, 5};
  return s;
}

PlaySession Running(PlaySession::Settings settings) {
  PlaySession session(std::move(settings));
  session.Begin();
  return session;
}

}  // namespace

TEST(PlaySession, TheClockRunsOnlyWhilePlayRuns) {
  struct Case {
    const char* name;
    std::function<void(PlaySession&)> before;
    float clock;  // after one step of 0.5 s
    bool canOpenMenu;
  };
  const Case cases[] = {
      {"during the intro", [](PlaySession&) {}, 0.0f, false},
      {"playing", [](PlaySession& s) { s.Begin(); }, 0.5f, true},
      {"paused by a dialog",
       [](PlaySession& s) {
         s.Begin();
         s.Pause();
       },
       0.0f, false},
      {"a dialog over the menu closed, the menu still open",
       [](PlaySession& s) {
         s.Begin();
         s.Pause();
         s.Pause();
         s.Resume();
       },
       0.0f, false},
      {"both closed",
       [](PlaySession& s) {
         s.Begin();
         s.Pause();
         s.Pause();
         s.Resume();
         s.Resume();
       },
       0.5f, true},
      {"the level ended",
       [](PlaySession& s) {
         s.Begin();
         s.Complete();
       },
       0.0f, false},
      {"on the way back",
       [](PlaySession& s) {
         s.Begin();
         s.BeginReturn();
       },
       0.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlaySession session(CountUp());
    c.before(session);
    session.Advance(0.5f);
    EXPECT_FLOAT_EQ(session.ClockTime(), c.clock);
    EXPECT_FLOAT_EQ(session.Elapsed(), c.clock);
    EXPECT_EQ(session.GetCanOpenMenu(), c.canOpenMenu);
  }
}

TEST(PlaySession, PausesNestAndAnUnbalancedResumeIsAnError) {
  PlaySession session = Running(CountUp());
  session.Pause();  // the menu
  session.Pause();  // the settings it opened
  EXPECT_EQ(session.PauseDepth(), 2);
  EXPECT_FALSE(session.Resume()) << "the menu is still open";
  EXPECT_TRUE(session.GetIsPaused());
  EXPECT_TRUE(session.Resume());
  EXPECT_FALSE(session.GetIsPaused());
  EXPECT_THROW(session.Resume(), std::logic_error);
}

TEST(PlaySession, TheCountdownHoldsForEachNoticeAndEndsTheLevelAtZero) {
  struct Case {
    const char* name;
    float limit;
    float dt;
    std::string events;  // the first events: notice or "out", with the step they came in
  };
  const Case cases[] = {
      {"a two-minute level", 120, 0.5f, "30@179 15@209 10@219 5@229 out@241"},
      {"a frame jumping over a whole second", 30.2f, 0.3f, "30@1 15@48"},
      {"a level shorter than the first notice", 12, 0.25f, "30@1 15@2 10@5 5@25 out@49"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlaySession session = Running(Countdown(c.limit));
    std::string events;
    for (int step = 1; step <= 1000 && events.size() < std::string(c.events).size(); ++step) {
      const auto r = session.Advance(c.dt);
      if (r.countdownNotice) {
        const float held = session.ClockTime();
        session.Advance(c.dt);
        EXPECT_FLOAT_EQ(session.ClockTime(), held) << "a notice costs no time";
        session.ReleaseClock();
        events += (events.empty() ? "" : " ") + std::to_string(*r.countdownNotice) + "@" + std::to_string(step);
      }
      if (r.outOfTime) {
        events += (events.empty() ? "" : " ") + std::string("out@") + std::to_string(step);
        break;
      }
    }
    EXPECT_EQ(events, c.events);
  }
}

TEST(PlaySession, RunningOutOfTimeEndsTheLevelWithTheWholeLimitPlayed) {
  PlaySession session = Running(Countdown(2));
  PlaySession::Step last;
  for (int i = 0; i < 100 && !last.outOfTime; ++i) {
    last = session.Advance(0.25f);
    if (last.countdownNotice) session.ReleaseClock();
  }
  ASSERT_TRUE(last.outOfTime);
  EXPECT_TRUE(session.GetIsCompleted());
  EXPECT_FALSE(session.Complete()) << "it ended already";
  EXPECT_FLOAT_EQ(session.ClockTime(), 0);
  EXPECT_FLOAT_EQ(session.Elapsed(), 2);
  EXPECT_FALSE(session.Advance(0.25f).outOfTime) << "only once";
}

TEST(PlaySession, ACountUpClockStopsForGoodAtItsEnd) {
  PlaySession::Settings settings;
  settings.maxTime = 3599;
  PlaySession session = Running(settings);
  int timedOutAt = 0;
  for (int step = 1; step <= 8000 && !timedOutAt; ++step)
    if (session.Advance(0.5f).timedOut) timedOutAt = step;
  EXPECT_EQ(timedOutAt, 7198);
  EXPECT_TRUE(session.GetIsTimedOut());
  session.Advance(0.5f);
  EXPECT_FLOAT_EQ(session.ClockTime(), 3599);
  EXPECT_TRUE(session.GetCanOpenMenu()) << "play goes on and the level can still be completed";
  EXPECT_TRUE(session.Complete());
  EXPECT_FLOAT_EQ(session.CommitResult(10, false)->time, 3599);
}

TEST(PlaySession, TheHintPolicyAndWhatTheButtonBecomesAfterItsCooldown) {
  using B = PlaySession::HintButton;
  struct Case {
    const char* name;
    std::optional<int> perLevel;
    int earlier;
    int noticesAllowed;
    int noticesShown;
    bool available;
    bool canUse;                 // at the start
    std::optional<B> afterHint;  // at the end of the cool-down of one hint, when one was given
  };
  const Case cases[] = {
      {"unlimited", std::nullopt, 0, 1, 0, true, true, B::Usable},
      {"unlimited, nothing left to hint", std::nullopt, 0, 1, 0, false, false, std::nullopt},
      {"no hints", 0, 0, 1, 0, true, false, std::nullopt},
      {"one per level, first play", 1, 0, 1, 0, true, true, B::SpentWithNotice},
      {"one per level, notice seen already", 1, 0, 1, 1, true, true, B::Spent},
      {"one per level, notice allowed twice, seen once", 1, 0, 2, 1, true, true, B::SpentWithNotice},
      {"one per level, used in an earlier play", 1, 1, 1, 0, true, false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlaySession::Settings settings;
    settings.hintsPerLevel = c.perLevel;
    settings.earlierHints = c.earlier;
    settings.outOfHintsNotices = c.noticesAllowed;
    settings.hintCooldown = 2;
    PlaySession session = Running(settings);
    EXPECT_EQ(session.GetCanUseHint(c.available), c.canUse);
    EXPECT_EQ(session.RequestHint(c.available), c.afterHint.has_value());
    if (!c.afterHint) {
      EXPECT_EQ(session.HintCount(), 0);
      EXPECT_FALSE(session.GetIsHintUsed());
      continue;
    }
    EXPECT_EQ(session.HintCount(), 1);
    EXPECT_EQ(session.HintCountForLevel(), c.earlier + 1);
    EXPECT_TRUE(session.GetIsHintUsed());
    EXPECT_FALSE(session.Advance(1).hintReady);
    EXPECT_TRUE(session.Advance(1).hintReady);
    EXPECT_EQ(session.ResolveHintButton(c.available, c.noticesShown), *c.afterHint);
  }
}

TEST(PlaySession, TheHintCooldownStandsStillWhilePausedAndBlocksAnotherHint) {
  PlaySession::Settings settings;
  settings.hintCooldown = 3;
  PlaySession session = Running(settings);
  ASSERT_TRUE(session.RequestHint(true));
  session.Advance(1);
  EXPECT_FLOAT_EQ(session.HintCooldownLeft(), 2);
  EXPECT_FALSE(session.RequestHint(true)) << "cooling down";
  session.Pause();
  EXPECT_FALSE(session.Advance(5).hintReady);
  EXPECT_FLOAT_EQ(session.HintCooldownLeft(), 2);
  session.Resume();
  EXPECT_FALSE(session.Advance(1).hintReady);
  EXPECT_TRUE(session.Advance(1).hintReady);
  EXPECT_FALSE(session.Advance(1).hintReady) << "ends once";
  EXPECT_FLOAT_EQ(session.HintCooldownLeft(), 0);
  EXPECT_TRUE(session.RequestHint(true));
  EXPECT_EQ(session.HintCount(), 2);

  session.Pause();
  EXPECT_FALSE(session.RequestHint(true)) << "no hint while a dialog is open";
}

TEST(PlaySession, AHintCooldownEndedEarlyTakesTheNextPressAndReportsNoEnd) {
  struct Case {
    const char* name;
    std::function<void(PlaySession&)> before;  // then the cool-down is ended early
    bool nextHint;                             // a press right after is taken
    int readyAtStep;                           // the step of 1 s that reports hintReady, 0 for none in 10
  };
  const Case cases[] = {
      {"half way through the cool-down",
       [](PlaySession& s) {
         s.RequestHint(true);
         s.Advance(2);
       },
       true, 4},
      {"with no cool-down running", [](PlaySession&) {}, true, 4},
      {"behind the menu",
       [](PlaySession& s) {
         s.RequestHint(true);
         s.Pause();
       },
       false, 0},
      {"after the level ended",
       [](PlaySession& s) {
         s.RequestHint(true);
         s.Complete();
       },
       false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlaySession::Settings settings;
    settings.hintCooldown = 4;
    PlaySession session = Running(settings);
    c.before(session);
    session.EndHintCooldown();
    EXPECT_FLOAT_EQ(session.HintCooldownLeft(), 0);
    EXPECT_EQ(session.RequestHint(true), c.nextHint);
    int readyAt = 0;
    for (int step = 1; step <= 10 && !readyAt; ++step)
      if (session.Advance(1).hintReady) readyAt = step;
    EXPECT_EQ(readyAt, c.readyAtStep) << "only a cool-down that runs to its end reports it";
  }
}

TEST(PlaySession, TheSuperHintMarksThePlayWithoutCountingAHint) {
  PlaySession::Settings settings;
  settings.hintsPerLevel = 1;
  settings.hintCooldown = 1;
  settings.superHintCooldown = 4;
  PlaySession session = Running(settings);
  EXPECT_FALSE(session.RequestSuperHint(false)) << "nothing to point at";
  ASSERT_TRUE(session.RequestSuperHint(true));
  EXPECT_EQ(session.HintCount(), 0);
  EXPECT_TRUE(session.GetIsSuperHintUsed());
  EXPECT_TRUE(session.GetIsHintUsed());
  EXPECT_TRUE(session.GetCanUseHint(true)) << "the level's one hint is still there";
  EXPECT_TRUE(session.RequestHint(true)) << "the two cool-downs are apart";
  EXPECT_FALSE(session.RequestSuperHint(true));
  session.Advance(3);
  EXPECT_FLOAT_EQ(session.SuperHintCooldownLeft(), 1);
  EXPECT_TRUE(session.Advance(1).superHintReady);
}

TEST(PlaySession, TheResultIsCommittedOnce) {
  PlaySession session = Running(CountUp());
  session.Advance(1.5f);
  session.RequestSuperHint(true);
  EXPECT_THROW(session.CommitResult(100, false), std::logic_error) << "not completed yet";
  EXPECT_TRUE(session.Complete());
  EXPECT_FALSE(session.Complete());
  session.Advance(1);
  const auto result = session.CommitResult(700, false);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->score, 700);
  EXPECT_FLOAT_EQ(result->time, 1.5f);
  EXPECT_EQ(result->hintCount, 0);
  EXPECT_TRUE(result->isHintUsed);
  EXPECT_TRUE(result->isCompleted);
  EXPECT_FALSE(result->isSkipped);
  EXPECT_TRUE(session.GetIsResultCommitted());
  EXPECT_FALSE(session.CommitResult(700, true)) << "a skip after the win records nothing more";

  PlaySession skipped = Running(Countdown(60));
  skipped.Advance(2);
  const auto skip = skipped.CommitResult(50, true);
  ASSERT_TRUE(skip);
  EXPECT_TRUE(skip->isSkipped);
  EXPECT_FALSE(skip->isCompleted);
  EXPECT_FLOAT_EQ(skip->time, 2) << "a countdown records the time used";
}

TEST(PlaySession, TheWayBackRunsOnceWhenTheWinAndTheMenuRace) {
  PlaySession session = Running(CountUp());
  ASSERT_TRUE(session.Complete());
  EXPECT_FALSE(session.GetCanOpenMenu()) << "the back key waits for the win dialog";
  int returns = 0;
  const auto returnToMap = [&] {
    if (session.BeginReturn()) ++returns;
  };
  returnToMap();  // the win dialog closed
  returnToMap();  // a return chosen in a menu opened meanwhile
  EXPECT_EQ(returns, 1);
  EXPECT_TRUE(session.GetIsReturning());
  EXPECT_FALSE(session.Complete());

  PlaySession leaving = Running(CountUp());
  ASSERT_TRUE(leaving.BeginReturn());
  const float clock = leaving.ClockTime();
  leaving.Advance(1);
  EXPECT_FLOAT_EQ(leaving.ClockTime(), clock);
  EXPECT_FALSE(leaving.RequestHint(true));
  EXPECT_FALSE(leaving.Complete()) << "a level left does not complete";
  EXPECT_TRUE(leaving.CommitResult(0, true)) << "the skip of a menu's return is still recorded";
}
