#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {

class SequenceTest : public TweenTesting::TweenFixture {
 protected:
  Tween Linear(float& v, float end, float duration) {
    return To([&v] { return v; }, [&v](float n) { v = n; }, end, duration).SetEase(Ease::Linear);
  }
  void Record(const std::string& what) { events.push_back(what + "@" + std::to_string(frame)); }
  std::vector<std::string> events;
};

}  // namespace

TEST_F(SequenceTest, AppendIntervalCallbackJoinAndInsertLandOnTheirFrames) {
  float a = 0, b = 0, c = 0;
  int bWrites = 0;
  Sequence s = NewSequence();
  s.Append(Linear(a, 1, 0.2f))
      .AppendInterval(0.3f)
      .AppendCallback([&] { Record("callback"); })
      .Join(To([&] { return b; },
               [&](float v) {
                 b = v;
                 ++bWrites;
               },
               1.0f, 0.2f)
                .SetEase(Ease::Linear)
                .OnStart([&] { Record("b.start"); }))
      .Insert(0.1f, Linear(c, 1, 0.2f).OnComplete([&] { Record("c.complete"); }))
      .OnComplete([&] { Record("complete"); });
  EXPECT_FLOAT_EQ(s.Duration(), 0.7f);

  std::vector<std::vector<float>> seen;
  std::vector<int> writes;
  for (int i = 0; i < 7; ++i) {
    Step();
    seen.push_back({a, b, c});
    writes.push_back(bWrites);
  }
  const std::vector<std::vector<float>> expected = {
      {0.5f, 0, 0}, {1, 0, 0.5f}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0.5f, 1}, {1, 1, 1},
  };
  for (std::size_t f = 0; f < expected.size(); ++f)
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(seen[f][k], expected[f][k], 1e-5) << "frame " << f + 1 << " value " << k;
  // The joined tween is not touched before the sequence reaches it.
  EXPECT_EQ(writes, (std::vector<int>{0, 0, 0, 0, 1, 2, 3}));
  EXPECT_EQ(events, (std::vector<std::string>{"c.complete@3", "callback@5", "b.start@5", "complete@7"}));
  EXPECT_FALSE(s.GetIsActive());
}

TEST_F(SequenceTest, PrependShiftsWhatIsThere) {
  float a = 0, b = 0;
  Sequence s = NewSequence();
  s.Append(Linear(a, 1, 0.2f)).Prepend(Linear(b, 1, 0.2f)).PrependInterval(0.1f);
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
  Steps(2);
  EXPECT_NEAR(b, 0.5f, 1e-5);
  EXPECT_EQ(a, 0.0f);
  Steps(2);
  EXPECT_NEAR(a, 0.5f, 1e-5);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheFirstValues) {
  float x = 0;
  int atStart = 0, atEnd = 0, steps = 0;
  Sequence s = NewSequence();
  s.AppendCallback([&] { ++atStart; })
      .Append(Linear(x, 2, 0.2f).SetRelative())
      .AppendCallback([&] { ++atEnd; })
      .SetLoops(3, LoopType::Restart)
      .OnStepComplete([&] { ++steps; });
  std::vector<float> seen;
  for (int i = 0; i < 6; ++i) {
    Step();
    seen.push_back(x);
  }
  // A frame on a loop boundary shows the next loop's start; each loop starts again from 0.
  const std::vector<float> expected = {1, 0, 1, 0, 1, 2};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5) << "frame " << i + 1;
  EXPECT_EQ(atStart, 3);
  EXPECT_EQ(atEnd, 3);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(s.GetIsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  float x = 0, y = 0;
  std::vector<std::string> order;
  Sequence s = NewSequence();
  s.AppendCallback([&] { order.push_back("start@" + std::to_string(frame)); })
      .Append(Linear(x, 1, 0.2f))
      .Append(Linear(y, 1, 0.2f))
      .AppendCallback([&] { order.push_back("end@" + std::to_string(frame)); })
      .SetLoops(2, LoopType::Yoyo);
  std::vector<std::pair<float, float>> seen;
  for (int i = 0; i < 8; ++i) {
    Step();
    seen.emplace_back(x, y);
  }
  const std::vector<std::pair<float, float>> expected = {
      {0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(seen[i].first, expected[i].first, 1e-5) << "frame " << i + 1;
    EXPECT_NEAR(seen[i].second, expected[i].second, 1e-5) << "frame " << i + 1;
  }
  EXPECT_EQ(order, (std::vector<std::string>{"start@1", "end@4", "start@8"}));
}

TEST_F(SequenceTest, DelayAndAnEaseOverTheWholeTimeline) {
  float x = 0;
  int starts = 0;
  Sequence s = NewSequence();
  s.Append(Linear(x, 1, 1)).SetDelay(0.2f).SetEase(Ease::OutQuad).OnStart([&] { ++starts; });
  Step();
  EXPECT_EQ(starts, 0);
  Step();
  EXPECT_EQ(starts, 1);
  Steps(5);  // half-way through the timeline
  EXPECT_NEAR(x, 0.75f, 1e-5);
}

TEST_F(SequenceTest, NestedTweensKeepTheirDelayLoopsAndEase) {
  float x = 0, y = 0;
  Sequence s = NewSequence();
  s.Append(Linear(x, 1, 0.2f).SetDelay(0.1f).SetLoops(2, LoopType::Yoyo)).Append(Linear(y, 1, 0.1f));
  EXPECT_FLOAT_EQ(s.Duration(), 0.6f);
  Steps(2);
  EXPECT_NEAR(x, 0.5f, 1e-5);
  Steps(2);
  EXPECT_NEAR(x, 0.5f, 1e-5);  // on its way back
  Step();
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
  Step();
  EXPECT_EQ(y, 1.0f);
}

TEST_F(SequenceTest, SequencesNest) {
  float x = 0, y = 0;
  bool innerDone = false;
  Sequence inner = NewSequence();
  inner.AppendInterval(0.1f).Append(Linear(x, 1, 0.2f)).OnComplete([&] { innerDone = true; });
  Sequence outer = NewSequence();
  outer.Append(Linear(y, 1, 0.1f)).Append(inner);
  EXPECT_FLOAT_EQ(outer.Duration(), 0.4f);
  Steps(3);
  EXPECT_NEAR(x, 0.5f, 1e-5);
  Step();
  EXPECT_EQ(x, 1.0f);
  EXPECT_TRUE(innerDone);
  EXPECT_FALSE(outer.GetIsActive());
}

TEST_F(SequenceTest, NestedTweensAreControlledThroughTheSequence) {
  float x = 0;
  Tween t = Linear(x, 1, 1);
  Sequence s = NewSequence();
  s.Append(t);
  EXPECT_TRUE(t.GetIsNested());
  t.Pause();
  t.SetDelay(3);
  t.Kill();  // the usual clean-up of an owner: not worth a warning
  EXPECT_EQ(CountLogs(LogLevel::Warning), 2);
  EXPECT_TRUE(t.GetIsActive());
  Steps(2);
  EXPECT_NEAR(x, 0.2f, 1e-5);
  EXPECT_TRUE(t.GetIsPlaying());
  s.Pause();
  EXPECT_FALSE(t.GetIsPlaying());
  bool nestedCompleted = false;
  t.OnComplete([&] { nestedCompleted = true; });
  s.Kill();
  EXPECT_FALSE(t.GetIsActive());
  EXPECT_FALSE(nestedCompleted);
}

TEST_F(SequenceTest, RefusesWhatCantJoin) {
  float x = 0;
  Tween running = Linear(x, 1, 1);
  Step();
  Sequence s = NewSequence();
  s.Append(running).Append(Tween()).Append(s);
  EXPECT_EQ(s.Duration(), 0.0f);
  EXPECT_EQ(CountLogs(LogLevel::Warning), 3);

  Sequence started = NewSequence();
  started.AppendInterval(1);
  Step();
  started.AppendInterval(1);
  EXPECT_FLOAT_EQ(started.Duration(), 1.0f);

  Sequence endless = NewSequence();
  endless.Append(Linear(x, 1, 0.3f).SetLoops(-1));
  EXPECT_FLOAT_EQ(endless.Duration(), 0.3f);
  EXPECT_EQ(CountLogs(LogLevel::Warning), 5);
}

TEST_F(SequenceTest, KillWithCompleteSetsEveryValueAndCompletes) {
  float a = 0, b = 0;
  int completes = 0;
  Sequence s = NewSequence();
  s.Append(Linear(a, 1, 0.5f)).Append(Linear(b, 1, 0.5f)).OnComplete([&] { ++completes; });
  Step();
  s.Kill(true);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, ADestroyedTargetOfANestedTweenEndsTheSequence) {
  SceneObject* o = SceneObject::Create("letter");
  float x = 0;
  bool completed = false;
  Sequence s = NewSequence();
  s.Append(Linear(x, 1, 0.2f)).Append(DoScale(o->GetTransform(), 2, 0.2f)).OnComplete([&] { completed = true; });
  Step();
  SceneObject::DestroyImmediate(o);
  Steps(5);
  EXPECT_FALSE(s.GetIsActive());
  EXPECT_FALSE(completed);
  EXPECT_NEAR(x, 0.5f, 1e-5);
}

TEST_F(SequenceTest, RewindAndRestartPutTheChildrenBack) {
  float a = 0, b = 0;
  int atZero = 0;
  Sequence s = NewSequence();
  s.InsertCallback(0, [&] { ++atZero; }).Append(Linear(a, 1, 0.2f)).Append(Linear(b, 1, 0.2f)).SetAutoKill(false);
  Steps(4);
  EXPECT_EQ(b, 1.0f);
  s.Rewind();
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(b, 0.0f);
  s.Restart();
  Step();
  EXPECT_NEAR(a, 0.5f, 1e-5);
  EXPECT_EQ(atZero, 2);
  s.Goto(0.3f);
  EXPECT_EQ(a, 1.0f);
  EXPECT_NEAR(b, 0.5f, 1e-5);
  EXPECT_EQ(atZero, 2);  // jumps run no inserted callbacks
}
