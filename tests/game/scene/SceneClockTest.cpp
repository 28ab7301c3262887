// The level clock on the virtual clock: the relaxed count-up that stops at 59:59, the countdown
// with its low-time notices and its end, the play time kept with no clock shown, the stand-still
// while paused; and the sequence labels that run out, to the level's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "testkit/TestLog.h"
#include "tests/game/scene/SceneFixture.h"

namespace SceneTest {
namespace {

using TimeMode = Player::PlayerSettings::TimeMode;

// Three sets of one item each, so a level is complete after three. The x position comes from the
// first letter: c gives -10, h gives 0 and k gives 6, which keeps the items apart for taps.
class SceneClock : public SceneFixture {
 public:
  SceneClock() {
    for (const char* name : {"cup", "hat", "key"}) {
      Add(name, {static_cast<float>(name[0] - 'h') * 2, 0});
      AddSet(name, {name});
    }
  }
};

TEST_F(SceneClock, RelaxedCountsUpAndStopsForGoodAt5959) {
  settings.timeMode = TimeMode::Relaxed;
  Controllers::Scene& scene = Start();
  // Start has already run some frames, so the clock is measured from here and not from 0.
  const float atStart = scene.CurrentTime();
  stepper.Seconds(10);
  // The tolerance is a little over one frame of 0.05 seconds.
  EXPECT_NEAR(scene.CurrentTime() - atStart, 10, 0.06);
  // One-second frames get through the hour quickly; 3600 of them on top of the time already run
  // pass the limit for certain.
  stepper.SetDeltaTime(1);
  stepper.Frames(3600);
  EXPECT_TRUE(scene.IsTimedOut());
  EXPECT_GE(scene.CurrentTime(), 3599);
  EXPECT_LT(scene.CurrentTime(), 3600);
  const float stopped = scene.CurrentTime();
  // Further frames show that the clock has stopped and is not merely held for one frame.
  stepper.Frames(10);
  EXPECT_EQ(scene.CurrentTime(), stopped);
  EXPECT_EQ(scene.GetLevelTime(), stopped) << "the stored time is the clock's";
}

TEST_F(SceneClock, CountdownGivesItsFourNoticesAtTheirThresholdsThenRunsOut) {
  settings.timeMode = TimeMode::Timed;
  modeInfo.timeLimit = 120;
  stepper.SetDeltaTime(0.25f);
  Controllers::Scene& scene = Start();
  EXPECT_FALSE(scene.IsCompleted());
  std::vector<float> noticesAt;
  // The cap is 500 seconds of quarter-second frames, well past the limit of 120, so a clock that
  // never ends fails the test instead of hanging it.
  for (int frame = 0; frame < 2000 && !scene.IsCompleted(); ++frame) {
    const int before = sfx.Count("timer_low");
    stepper.Frames(1);
    // Frames are run one at a time, so the time read here is that of the frame that made the
    // sound. The sound of the end is left out, since the level is complete by then; it is the
    // fifth one counted below.
    if (sfx.Count("timer_low") > before && !scene.IsCompleted()) noticesAt.push_back(scene.CurrentTime());
  }
  ASSERT_EQ(noticesAt.size(), 4u);
  const float thresholds[] = {30, 15, 10, 5};
  for (int i = 0; i < 4; ++i) {
    // A notice belongs to a range of one second: 30.75 left counts as 30, while 31 is too early.
    EXPECT_GE(noticesAt[i], thresholds[i]) << i;
    EXPECT_LT(noticesAt[i], thresholds[i] + 1) << "the first frame with that many whole seconds left";
  }
  EXPECT_TRUE(scene.IsCompleted()) << "out of time";
  EXPECT_EQ(sfx.Count("timer_low"), 5) << "and the sound once more at the end";
  EXPECT_EQ(scene.CurrentTime(), 0);
  // The clock shows the time left, 0, but the level time is the time played, the whole 120.
  EXPECT_EQ(scene.GetLevelTime(), 120);
}

TEST_F(SceneClock, ATimeLimitOf30OrLessGivesTheFirstNoticeAtOnce) {
  settings.timeMode = TimeMode::Timed;
  // Twenty is below the first threshold of 30 but above the next of 15, so exactly one notice is
  // due at the start.
  modeInfo.timeLimit = 20;
  Start();
  EXPECT_EQ(sfx.Count("timer_low"), 1);
}

// A level without a time limit cannot count down: played in the Timed mode it says so (an
// authoring error) and its clock counts up, so it is neither out of time at once nor stored with
// a time below 0.
TEST_F(SceneClock, ALevelWithoutATimeLimitCountsUpInTheTimedMode) {
  for (const float limit : {0.0f, -5.0f}) {
    SCOPED_TRACE(limit);
    // Cleared on each pass, so that the one error expected below belongs to this limit and not to
    // the one before.
    Testkit::ClearLog();
    settings.timeMode = TimeMode::Timed;
    modeInfo.timeLimit = limit;
    Controllers::Scene& scene = Start();
    EXPECT_EQ(Testkit::CountLogEntries("Scene", "has no time limit: it cannot count down", Engine::Log::LogLevel::Error), 1);
    EXPECT_EQ(scene.LevelTimeMode(), TimeMode::Relaxed);
    const float atStart = scene.GetLevelTime();
    EXPECT_GE(atStart, 0);
    stepper.Seconds(40);
    EXPECT_FALSE(scene.IsCompleted());
    EXPECT_EQ(sfx.Count("timer_low"), 0) << "no low-time notice";
    EXPECT_NEAR(scene.GetLevelTime() - atStart, 40, 0.06);
    // The next pass starts a new controller on the same layout, so this one has to be gone first.
    Engine::SceneObject::DestroyImmediate(scene.Owner());
  }
}

TEST_F(SceneClock, WithNoClockShownThePlayTimeIsStillKeptAndStandsStillWhilePaused) {
  settings.timeMode = TimeMode::None;
  Controllers::Scene& scene = Start();
  const float atStart = scene.GetLevelTime();
  stepper.Seconds(30);
  EXPECT_EQ(scene.CurrentTime(), 0) << "no clock runs";
  EXPECT_NEAR(scene.GetLevelTime() - atStart, 30, 0.06);
  scene.EnableScene(false, true);
  stepper.Seconds(20);
  // The 20 paused seconds add nothing, which is why five more seconds of play lead to 35 and not
  // 55.
  EXPECT_NEAR(scene.GetLevelTime() - atStart, 30, 0.06) << "paused";
  scene.EnableScene(true, true);
  stepper.Seconds(5);
  EXPECT_NEAR(scene.GetLevelTime() - atStart, 35, 0.06);
}

TEST_F(SceneClock, APauseHoldsTheRelaxedClock) {
  settings.timeMode = TimeMode::Relaxed;
  Controllers::Scene& scene = Start();
  stepper.Seconds(2);
  scene.EnableScene(false, true);
  const float held = scene.CurrentTime();
  stepper.Seconds(5);
  EXPECT_EQ(scene.CurrentTime(), held);
  EXPECT_TRUE(scene.IsPaused());
}

TEST_F(SceneClock, SequenceLabelsThatRunOutDisableTheirItemsAndTheLastEndsTheLevel) {
  UseMode("sequence", Game::SceneMode::Word);
  Controllers::Scene& scene = Start();
  ASSERT_EQ(scene.SelectedSets().size(), 3u);
  // Copied, so the loop keeps its three sets whatever the controller does with its own list as
  // items are given up.
  std::vector<Game::Set*> sets = scene.SelectedSets();
  for (std::size_t i = 0; i < sets.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(scene.IsCompleted());
    Game::Item* item = sets[i]->CurrentItem();
    // The test stands in for the item list here: it marks the set as timed out and then calls the
    // handler itself.
    sets[i]->SetIsTimedOut(true);
    scene.ItemListOnOnSequenceTimeOutEvent(*item);
    EXPECT_EQ(std::count(scene.ActiveItems().begin(), scene.ActiveItems().end(), item), 0);
    const Engine::Vector3 at = item->Owner()->GetTransform()->Position();
    Tap({at.x, at.y});
    // The tap lands where the item stands, so a click would register if the item could still be
    // found.
    EXPECT_FALSE(item->IsClicked()) << "a given-up item is not findable";
  }
  EXPECT_TRUE(scene.IsCompleted());
  EXPECT_EQ(Testkit::CountLogEntries("Scene", "CheckIsSceneComplete count 3 totalSets 3"), 1);
}

TEST_F(SceneClock, AnEmptyQueueIsAnAuthoringErrorNotASet) {
  Controllers::Scene& scene = Start();
  // A null is the signal that nothing is left; FakeItemList stops filling its slots on it.
  EXPECT_EQ(scene.DequeueSets(), nullptr) << "every set is already out";
  EXPECT_EQ(Testkit::CountLogEntries("Scene", "no set left", Engine::Log::LogLevel::Error), 1);
}

TEST_F(SceneClock, ALevelWithNoSetSaysSo) {
  UseMode("sequence", Game::SceneMode::Word);
  // Zero is taken literally: no set is chosen although the layout has three.
  modeInfo.totalSets = 0;
  Controllers::Scene& scene = Start();
  EXPECT_TRUE(scene.SelectedSets().empty());
  EXPECT_EQ(Testkit::CountLogEntries("Scene", "is listed in this level", Engine::Log::LogLevel::Error), 1);
}

}  // namespace
}  // namespace SceneTest
