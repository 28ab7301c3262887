#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenSlot.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {

class ManagerTest : public TweenTesting::TweenFixture {
 protected:
  Tween Linear(float& v, float end, float duration) {
    return To([&v] { return v; }, [&v](float n) { v = n; }, end, duration).SetEase(Ease::Linear);
  }
  float x = 0, y = 0, z = 0;
};

}  // namespace

TEST_F(ManagerTest, GrowingPastTheCapacityWorksAndSaysSoOnlyWhenVerbose) {
  for (LogBehaviour behaviour : {LogBehaviour::Verbose, LogBehaviour::Default}) {
    logs.clear();
    SetLogBehaviour(behaviour);
    SetTweensCapacity(500, 125);
    std::vector<float> values(501, 0.0f);
    int completed = 0;
    for (auto& v : values) Linear(v, 1, 0.1f).OnComplete([&] { ++completed; });
    Step();
    EXPECT_EQ(completed, 501);
    EXPECT_EQ(CountLogs(LogLevel::Info), behaviour == LogBehaviour::Verbose ? 1 : 0) << ToString(behaviour);
    EXPECT_EQ(Manager().TweensCapacity(), 1000);
    EXPECT_EQ(Manager().SequencesCapacity(), 125);
  }
}

TEST_F(ManagerTest, LogBehavioursFilterByLevel) {
  struct Case {
    LogBehaviour behaviour;
    int info, warning, error;
  };
  for (const Case c : {Case{LogBehaviour::Verbose, 1, 1, 1}, Case{LogBehaviour::Default, 0, 1, 1},
                       Case{LogBehaviour::ErrorsOnly, 0, 0, 1}}) {
    logs.clear();
    SetLogBehaviour(c.behaviour);
    EXPECT_EQ(GetLogBehaviour(), c.behaviour);
    for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) Manager().Log(level, "m");
    EXPECT_EQ(CountLogs(LogLevel::Info), c.info) << ToString(c.behaviour);
    EXPECT_EQ(CountLogs(LogLevel::Warning), c.warning) << ToString(c.behaviour);
    EXPECT_EQ(CountLogs(LogLevel::Error), c.error) << ToString(c.behaviour);
  }
  EXPECT_EQ(ToString(LogBehaviour::ErrorsOnly), "ErrorsOnly");
}

TEST_F(ManagerTest, KillAllAndKillById) {
  int completes = 0, kills = 0;
  auto counted = [&](Tween t) { return t.OnComplete([&] { ++completes; }).OnKill([&] { ++kills; }); };
  counted(Linear(x, 1, 1)).SetId("hud");
  counted(Linear(y, 1, 1)).SetId("hud");
  counted(Linear(z, 1, 1)).SetId("map");
  Step();
  EXPECT_EQ(Kill("hud"), 2);
  EXPECT_EQ(Manager().TotalActiveTweens(), 1);
  EXPECT_EQ(KillAll(true), 1);
  EXPECT_EQ(z, 1.0f);
  EXPECT_NEAR(x, 0.1f, 1e-6);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 3);
  EXPECT_EQ(Manager().TotalActiveTweens(), 0);
}

TEST_F(ManagerTest, KillByTargetReachesSequencesThatAnimateIt) {
  Object a, b;
  Linear(x, 1, 1).SetTarget(&a);
  Tween other = Linear(y, 1, 1).SetTarget(&b);
  Sequence s = NewSequence();
  s.Append(Linear(z, 1, 1).SetTarget(&a));
  EXPECT_TRUE(GetIsTweening(&a));
  EXPECT_EQ(Kill(&a), 2);
  EXPECT_FALSE(s.GetIsActive());
  EXPECT_TRUE(other.GetIsActive());
  EXPECT_FALSE(GetIsTweening(&a));
  EXPECT_TRUE(GetIsTweening(&b));
}

TEST_F(ManagerTest, ValidateDropsTweensOfDestroyedTargetsQuietly) {
  auto gone = std::make_unique<Object>();
  bool called = false;
  Tween paused = Linear(x, 1, 1).SetTarget(gone.get()).OnKill([&] { called = true; }).Pause();
  Tween alive = Linear(y, 1, 1);
  gone.reset();
  EXPECT_EQ(Validate(), 1);
  EXPECT_FALSE(paused.GetIsActive());
  EXPECT_TRUE(alive.GetIsActive());
  EXPECT_FALSE(called);
}

TEST_F(ManagerTest, FinishedListenersAndThePoll) {
  std::vector<bool> results;
  Tween done = Linear(x, 1, 0.2f);
  Tween killed = Linear(y, 1, 1);
  done.AddFinishedListener([&](bool c) { results.push_back(c); });
  killed.AddFinishedListener([&](bool c) { results.push_back(c); });
  Step();
  EXPECT_FALSE(done.GetIsFinished());
  Step();
  EXPECT_TRUE(done.GetIsFinished());
  killed.Kill();
  EXPECT_TRUE(killed.GetIsFinished());
  EXPECT_EQ(results, (std::vector<bool>{true, false}));

  // A non-auto-killed tween is finished once complete, and still there.
  Tween kept = Linear(z, 1, 0.1f).SetAutoKill(false);
  Step();
  EXPECT_TRUE(kept.GetIsFinished());
  EXPECT_TRUE(kept.GetIsActive());
  bool late = false;
  kept.AddFinishedListener([&](bool c) { late = c; });
  EXPECT_TRUE(late);
}

TEST_F(ManagerTest, OneTweenPerOwner) {
  int completes = 0;
  int owner = 0;
  Tween first = Exclusive(&owner, Linear(x, 1, 1).OnComplete([&] { ++completes; }));
  Step();
  Tween second = Exclusive(&owner, Linear(x, 0, 1));  // starts from where the first stopped
  EXPECT_FALSE(first.GetIsActive());
  EXPECT_EQ(Exclusive(&owner, second), second);
  EXPECT_TRUE(second.GetIsActive());
  Steps(10);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(x, 0.0f);

  TweenSlot slot;
  Tween a = slot.Set(Linear(y, 1, 1).OnComplete([&] { ++completes; }));
  Tween b = slot.Set(Linear(z, 1, 1));
  EXPECT_FALSE(a.GetIsActive());
  EXPECT_TRUE(slot.GetIsActive());
  {
    TweenSlot moved = std::move(slot);
    EXPECT_FALSE(slot.GetIsActive());
  }
  EXPECT_FALSE(b.GetIsActive());  // the slot kills its tween when it goes
  EXPECT_EQ(completes, 0);
}

TEST(TweenManagerByHand, RunsWithoutARuntime) {
  TweenManager m;
  float v = 0;
  bool done = false;
  m.To([&] { return v; }, [&](float n) { v = n; }, 4.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  m.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(v, 2.0f);
  m.Update(0.5f, 0.5f);
  EXPECT_TRUE(done);
  EXPECT_EQ(m.TotalActiveTweens(), 0);
}
