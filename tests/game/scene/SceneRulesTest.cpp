/*
 * Checks the arithmetic and the decisions of a level (score, hint order, completion, way back,
 * achievement thresholds, tap detection) by calling plain functions, with no scene, stepper or
 * data folder made. Most tests walk a table of cases and print the case's name or inputs when one
 * fails. State that must outlast a call, such as the time of the last find, the running bonus, the
 * hint index or the tap state, belongs to the test and is changed by the function it is passed to.
 * Calls that share such state therefore depend on their order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/Game/FindScoring.h"
#include "game/Game/HintWalk.h"
#include "game/Game/LevelEnd.h"
#include "game/Game/OneFingerTap.h"
#include "game/Game/SceneAchievementChecks.h"

namespace {

// Only the values that a single find reads are set. With a step of 50 and a cap of 200, the cap is
// reached on the fourth quick find after a reset.
Game::ScoreValues DesktopValues() {
  Game::ScoreValues v;
  v.itemScore = 100;
  v.speedBonusTime = 2;
  v.speedBonusInc = 50;
  v.speedBonusMax = 200;
  return v;
}

}  // namespace

TEST(FindScoring, ComboMultipliesTheItemScore) {
  const Game::ScoreValues v = DesktopValues();
  EXPECT_EQ(Game::ComboFindGain(1, v), 100);
  EXPECT_EQ(Game::ComboFindGain(3, v), 300);
  // A combo of 0 is paid like a combo of 1, so a find is worth at least the plain item score.
  EXPECT_EQ(Game::ComboFindGain(0, v), 100);
}

TEST(FindScoring, SpeedBonusStepsUpWithinTheGapAndResetsAfterIt) {
  struct Find {
    float at;
    int bonus;
  };
  // Up to the cap; 3 s later the bonus resets; a gap of exactly 2 s still earns it.
  const std::vector<Find> finds = {{10.0f, 0},  {11.0f, 50},  {12.5f, 100}, {13.0f, 150}, {14.0f, 200},
                                   {15.0f, 200}, {18.0f, 0},  {20.0f, 50}};
  const Game::ScoreValues v = DesktopValues();
  // The first find, at 10 s, is measured against this 0: a gap of 10 s is past the 2 s limit, so
  // it earns nothing.
  float last = 0;
  int speedBonus = 0;
  for (const Find& f : finds) {
    EXPECT_EQ(Game::SpeedBonusOfFind(f.at, false, v, last, speedBonus), f.bonus) << "find at " << f.at;
    // The time is stored even by a find that earns no bonus. The find at 18 s resets the bonus,
    // yet it starts the 2 s gap that gives the find at 20 s its 50.
    EXPECT_EQ(last, f.at);
  }
}

TEST(FindScoring, AHintEndsTheSpeedBonusForTheLevel) {
  const Game::ScoreValues v = DesktopValues();
  float last = 10.0f;
  int speedBonus = 100;
  // A gap of 1 s would have raised the bonus from 100 to 150. With the hint flag set the result is
  // 0, and neither the stored time nor the running bonus is touched.
  EXPECT_EQ(Game::SpeedBonusOfFind(11.0f, true, v, last, speedBonus), 0);
  EXPECT_EQ(last, 10.0f);
  EXPECT_EQ(speedBonus, 100);
}

TEST(FindScoring, MissPenaltyNeverGoesBelowZero) {
  struct Case {
    int score, penalty, after;
    bool floats;
  };
  // The float goes with points that remain: 80 - 50 leaves 30 and shows it, while 50 - 50 lands
  // exactly on 0 and does not. The score of 30 is clamped to 0 instead of becoming -20.
  for (const Case& c : {Case{30, 50, 0, false}, Case{80, 50, 30, true}, Case{50, 50, 0, false}, Case{0, 50, 0, false}}) {
    const Game::MissPenalty p = Game::ApplyMissPenalty(c.score, c.penalty);
    EXPECT_EQ(p.score, c.after) << c.score;
    EXPECT_EQ(p.showFloat, c.floats) << c.score;
  }
}

TEST(FindScoring, EndBonuses) {
  struct Case {
    const char* name;
    Game::EndBonusInputs in;
    int hint, time, accuracyBonus;
    float accuracy;
  };
  Game::ScoreValues v;
  v.hintBonusScore = 1000;
  v.accuracyBonusScore = 500;
  v.timeBonusScore = 10;
  // The flags and the time left keep their defaults, so each special case below sets just what
  // makes it differ.
  auto in = [](int clicks, int misses, int sets) {
    Game::EndBonusInputs i;
    i.numItemClicks = clicks;
    i.numMissClicks = misses;
    i.numSelectedSets = sets;
    return i;
  };
  Game::EndBonusInputs hinted = in(12, 0, 12);
  hinted.isHintUsed = true;
  Game::EndBonusInputs modeNone = in(12, 0, 12);
  modeNone.isHintModeNone = true;
  Game::EndBonusInputs timed = in(12, 0, 12);
  timed.isTimeModeTimed = true;
  // The fraction shows that only whole seconds are paid: 37 * 10 = 370, not 379.
  timed.timeLeft = 37.9f;
  Game::EndBonusInputs hintedTimed = timed;
  hintedTimed.isHintUsed = true;
  // Accuracy is finds over finds plus misses: 15 / (15 + 5) = 0.75, and 0.75 * 500 = 375. The hint
  // bonus is paid by the share of finds to sets, capped at one: 6 of 12 pays 500, 15 of 12 still
  // 1000. A used hint takes away both of these bonuses but leaves the accuracy itself at 1, while
  // hint mode None takes away only the hint bonus. The last two rows hold the zero divisors: no
  // taps gives accuracy 0, and no sets gives no hint bonus.
  const Case cases[] = {
      {"clean relaxed level", in(12, 0, 12), 1000, 0, 500, 1.0f},
      {"extra finds and misses clamp the share", in(15, 5, 12), 1000, 0, 375, 0.75f},
      {"fewer finds than sets", in(6, 0, 12), 500, 0, 500, 1.0f},
      {"a hint or the super hint", hinted, 0, 0, 0, 1.0f},
      {"hint mode None", modeNone, 0, 0, 500, 1.0f},
      {"timed level", timed, 1000, 370, 500, 1.0f},
      {"hinted timed level keeps the time bonus", hintedTimed, 0, 370, 0, 1.0f},
      {"no find and no miss", in(0, 0, 12), 0, 0, 0, 0.0f},
      {"no selected sets", in(3, 0, 0), 0, 0, 500, 1.0f},
  };
  for (const Case& c : cases) {
    const Game::EndBonuses b = Game::ComputeEndBonuses(c.in, v);
    EXPECT_EQ(b.hintBonus, c.hint) << c.name;
    EXPECT_EQ(b.timeBonus, c.time) << c.name;
    EXPECT_FLOAT_EQ(b.accuracy, c.accuracy) << c.name;
    EXPECT_EQ(b.accuracyBonus, c.accuracyBonus) << c.name;
    EXPECT_EQ(b.Total(), c.hint + c.time + c.accuracyBonus) << c.name;
  }
}

TEST(FindScoring, EventAccuracyIsOneBeforeAnyTap) {
  // Before any tap this answers 1, where ComputeEndBonuses gives 0 for the same counts, so the two
  // cannot stand in for each other.
  EXPECT_FLOAT_EQ(Game::EventAccuracy(0, 0), 1.0f);
  EXPECT_FLOAT_EQ(Game::EventAccuracy(3, 1), 0.75f);
  EXPECT_FLOAT_EQ(Game::EventAccuracy(0, 2), 0.0f);
}

TEST(HintWalk, WalksTheListAndWraps) {
  int hintIndex = 0;
  std::vector<int> picked;
  // The call returns the index to use now and moves the stored one on, so the first pick is 0 and
  // the fourth wraps to 0 again.
  for (int i = 0; i < 4; ++i) picked.push_back(Game::NextHintIndex(hintIndex, 3));
  EXPECT_EQ(picked, (std::vector<int>{0, 1, 2, 0}));
  // An index equal to the list's size is already outside it. The walk restarts at 0 and leaves 1
  // for the next call.
  hintIndex = 5;
  EXPECT_EQ(Game::NextHintIndex(hintIndex, 5), 0);
  EXPECT_EQ(hintIndex, 1);
  // Two finds shrank the list under the walk: it goes on from where it was, within the list.
  hintIndex = 2;
  EXPECT_EQ(Game::NextHintIndex(hintIndex, 3), 2);
  EXPECT_EQ(Game::NextHintIndex(hintIndex, 3), 0);
  // An empty list gives -1, which a caller has to test before using it as an index.
  EXPECT_EQ(Game::NextHintIndex(hintIndex, 0), -1);
}

TEST(HintWalk, PolicyAndTheButtonAfterTheCooldown) {
  using Game::HintButtonAfterCooldown;
  using Mode = Game::HintPolicy;
  struct Case {
    const char* name;
    Mode mode;
    int countForLevel;
    std::size_t active;
    int noticeSeen;
    bool canUse;
    HintButtonAfterCooldown after;
  };
  // An empty list outranks the mode: unlimited hints with nothing active end in NothingLeft. For a
  // spent single hint, the notice count alone decides between Notice and Disabled. Mode None
  // forbids the hint, yet its answer after the cool-down is Usable, so the two functions have to
  // be asked separately.
  const Case cases[] = {
      {"none", Mode::None, 0, 5, 0, false, HintButtonAfterCooldown::Usable},
      {"one per level, unused", Mode::OnePerLevel, 0, 5, 0, true, HintButtonAfterCooldown::Usable},
      {"one per level, spent, first time", Mode::OnePerLevel, 1, 5, 0, false, HintButtonAfterCooldown::Notice},
      {"one per level, spent, notice seen", Mode::OnePerLevel, 1, 5, 1, false, HintButtonAfterCooldown::Disabled},
      {"unlimited", Mode::Unlimited, 3, 5, 0, true, HintButtonAfterCooldown::Usable},
      {"unlimited, list done", Mode::Unlimited, 3, 0, 0, false, HintButtonAfterCooldown::NothingLeft},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Game::GetCanUseHint(c.mode, c.countForLevel, c.active), c.canUse) << c.name;
    EXPECT_EQ(Game::AfterHintCooldown(c.mode, c.countForLevel, c.active, c.noticeSeen), c.after) << c.name;
  }
}

TEST(LevelEnd, CompletionWaitsForTheShieldThenTheRobot) {
  using Game::CompletionStep;
  struct Case {
    int done, sets;
    bool shield, robot;
    CompletionStep step;
  };
  // The count of sets is looked at first, so 11 of 12 is NotYet even with shield and robot
  // pending. When both are pending at 12 of 12, the shield is asked for first. The counts 0 and 0
  // are equal too, but they give NoSets, which keeps an empty level from passing as complete.
  const Case cases[] = {
      {11, 12, false, false, CompletionStep::NotYet},   {12, 12, false, false, CompletionStep::Complete},
      {12, 12, true, true, CompletionStep::AskForShield}, {12, 12, false, true, CompletionStep::AskForRobot},
      {11, 12, true, true, CompletionStep::NotYet},   {0, 0, false, false, CompletionStep::NoSets},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Game::CheckCompletion(c.done, c.sets, c.shield, c.robot), c.step) << c.done << "/" << c.sets;
}

TEST(LevelEnd, OnlyACompletedLevelIsReportedAsCompleted) {
  struct Case {
    Game::LevelOutcome outcome;
    bool recordSkip, isCompleted;
  };
  // Failed sets neither flag, so a failed level is told apart from a skipped one by recordSkip,
  // not by isCompleted.
  for (const Case& c : {Case{Game::LevelOutcome::Completed, false, true}, Case{Game::LevelOutcome::Skipped, true, false},
                        Case{Game::LevelOutcome::Failed, false, false}}) {
    const Game::ReturnPlan plan = Game::PlanReturn(c.outcome, Game::ReturnPlace{});
    EXPECT_EQ(plan.recordSkip, c.recordSkip) << Game::ToString(c.outcome);
    EXPECT_EQ(plan.isCompleted, c.isCompleted) << Game::ToString(c.outcome);
  }
}

// The scene reports an earlier play on every way back, a failed one too; unlimited never.
TEST(LevelEnd, TheSceneReportsAnEarlierPlayOnEveryWayBack) {
  struct Case {
    Game::LevelOutcome outcome;
    bool unlimited, played, alreadyPlayed;
  };
  // The outcome has no say here: the answer follows hasBeenPlayed, and isUnlimited overrides it,
  // as the last row shows for a completed level.
  for (const Case& c : {Case{Game::LevelOutcome::Completed, false, true, true}, Case{Game::LevelOutcome::Skipped, false, true, true},
                        Case{Game::LevelOutcome::Failed, false, true, true}, Case{Game::LevelOutcome::Failed, false, false, false},
                        Case{Game::LevelOutcome::Completed, true, true, false}}) {
    Game::ReturnPlace place;
    place.isUnlimited = c.unlimited;
    place.hasBeenPlayed = c.played;
    EXPECT_EQ(Game::PlanReturn(c.outcome, place).alreadyPlayed, c.alreadyPlayed) << Game::ToString(c.outcome);
  }
}

TEST(LevelEnd, AWayBackWithBothFlagsIsACompletion) {
  EXPECT_EQ(Game::OutcomeOf(false, true), Game::LevelOutcome::Completed);
  // The second flag wins over the first; the first only separates Skipped from Failed when the
  // second is false.
  EXPECT_EQ(Game::OutcomeOf(true, true), Game::LevelOutcome::Completed);
  EXPECT_EQ(Game::OutcomeOf(true, false), Game::LevelOutcome::Skipped);
  EXPECT_EQ(Game::OutcomeOf(false, false), Game::LevelOutcome::Failed);
}

namespace Checks = Game::SceneAchievementChecks;

TEST(SceneAchievementChecks, Thresholds) {
  EXPECT_TRUE(Checks::CompletedUnder2Minutes(true, 119.9f));
  // The limit is exclusive: exactly 120 s is too late.
  EXPECT_FALSE(Checks::CompletedUnder2Minutes(true, 120.0f));
  EXPECT_FALSE(Checks::CompletedUnder2Minutes(false, 10.0f));
  EXPECT_TRUE(Checks::CompletedUnder2Minutes(true, 300.0f - 181.0f));

  EXPECT_TRUE(Checks::PerfectAccuracy(0, false, 1.0f));
  EXPECT_FALSE(Checks::PerfectAccuracy(0, false, 0.95f));
  EXPECT_FALSE(Checks::PerfectAccuracy(0, true, 1.0f));
  EXPECT_FALSE(Checks::PerfectAccuracy(1, false, 1.0f));
  // An accuracy of 0 is what ComputeEndBonuses gives for a level without a find or a miss, so a
  // level nobody tapped in does not count as perfect.
  EXPECT_FALSE(Checks::PerfectAccuracy(0, false, 0.0f));

  struct Score {
    int total, millions;
    bool over;
  };
  // The threshold is inclusive and in whole millions: 1000000 reaches 1, and 999999 falls one
  // point short.
  for (const Score& s : {Score{999999, 1, false}, Score{1000000, 1, true}, Score{4999999, 5, false},
                         Score{5000000, 5, true}, Score{9999999, 10, false}, Score{19999999, 20, false},
                         Score{20000000, 20, true}})
    EXPECT_EQ(Checks::ScoreOver(s.total, s.millions), s.over) << s.total;
}

TEST(SceneAchievementChecks, ItemTotalsCountReFoundItemsOnce) {
  // 480 stored over all locations, 30 of them here; this level found 25 items, 10 of them new.
  Player::PlayerItemCount here(std::string(Player::PlayerItemCount::Items));
  for (int i = 0; i < 30; ++i) here.OnFound("sc_item_" + std::to_string(i));
  // Items 15 to 29 are found a second time and 30 to 39 are new, so the size grows from 30 to 40,
  // not to 55.
  for (int i = 15; i < 40; ++i) here.OnFound("sc_item_" + std::to_string(i));
  // The location's earlier share is replaced by its present one: 480 - 30 + 40 = 490.
  const int total = Checks::RunningTotal(480, 30, static_cast<int>(here.size()));
  EXPECT_EQ(total, 490);
  EXPECT_FALSE(total >= 500);  // the 25 finds would have made it 505
}

TEST(SceneAchievementChecks, FoundAllOfAKind) {
  struct Case {
    const char* name;
    bool foundThisLevel;
    int foundOfKind, maxTotal, maxInScene;
    bool holds;
  };
  // The total is weighed against the number per scene: 16 in all at 2 a scene means 8 locations,
  // so 8 found are enough. Zero maxima do not hold, so 0 found of 0 is no full collection.
  const Case cases[] = {
      {"one in every location", true, 8, 8, 1, true},
      {"one location short", true, 7, 8, 1, false},
      {"two kinds per location", true, 8, 16, 2, true},
      {"not found in this level", false, 8, 8, 1, false},
      {"no characters configured", true, 0, 0, 0, false},
      {"maximum in a scene 0", true, 3, 8, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Checks::FoundAllOfKind(c.foundThisLevel, c.foundOfKind, c.maxTotal, c.maxInScene), c.holds) << c.name;

  Player::PlayerItemCount hidden(std::string(Player::PlayerItemCount::HiddenItems));
  hidden.OnFound("sc_harbor_ninja");
  hidden.OnFound("sc_harbor_bear");
  // The repeated find raises the count of an entry that exists already, and CountOfKind counts
  // entries, so the ninja stays at 1.
  hidden.OnFound("sc_harbor_ninja");
  EXPECT_EQ(Checks::CountOfKind(hidden, "ninja"), 1);
  EXPECT_EQ(Checks::CountOfKind(hidden, "zubbo"), 0);
}

TEST(OneFingerTap, ShortOneFingerTouchesAreTapsOnly) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, Engine::Vector2>> looks;  // touches down, first position
    bool isTap;                                          // at the last look (no touch)
  };
  // The limit on movement is exclusive: 29 pixels is a tap, 30 is not. A second finger spoils the
  // touch for good, even if one finger remains before the lift. A touch seen in a single look
  // still counts, so its start must also set the end position: measured from the stale (900, 900),
  // the touch at (300, 300) would seem to have moved about 848 pixels.
  const Case cases[] = {
      {"moved 29 px", {{1, {100, 100}}, {1, {129, 100}}, {0, {}}}, true},
      {"moved 30 px", {{1, {100, 100}}, {1, {130, 100}}, {0, {}}}, false},
      {"two fingers", {{1, {100, 100}}, {2, {100, 100}}, {1, {100, 100}}, {0, {}}}, false},
      {"lifted before the next look", {{1, {300, 300}}, {0, {}}}, true},
      {"no touch at all", {{0, {}}, {0, {}}}, false},
  };
  for (const Case& c : cases) {
    Game::TapState s;
    // A far earlier tap must not leak its end into a quick one.
    s.touchEndPosition = {900, 900, 0};
    bool last = false;
    // The looks are fed in order, and only the answer of the last one, where no finger is down, is
    // kept.
    for (const auto& [count, at] : c.looks) last = Game::LookForTap(s, count, at);
    EXPECT_EQ(last, c.isTap) << c.name;
    // A rejected touch has to clear this as well, or the next touch would carry on from the old
    // one.
    EXPECT_FALSE(s.touchStarted) << c.name;
  }
}
