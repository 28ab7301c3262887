#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {

class TweenTest : public TweenTesting::TweenFixture {
 protected:
  Tween Linear(float end, float duration) {
    return To([this] { return x; }, [this](float v) { x = v; }, end, duration).SetEase(Ease::Linear);
  }
  float x = 0;
  std::vector<std::string> events;
  void Record(std::string what) { events.push_back(what + "@" + std::to_string(frame)); }
  Tween Recorded(Tween t) {
    return t.OnStart([this] { Record("start"); })
        .OnPlay([this] { Record("play"); })
        .OnStepComplete([this] { Record("step"); })
        .OnComplete([this] { Record("complete"); })
        .OnKill([this] { Record("kill"); });
  }
};

}  // namespace

TEST_F(TweenTest, PlaysFromTheFrameItIsMadeAndDiesAfterCompleting) {
  Tween t = Recorded(Linear(1, 1));
  EXPECT_TRUE(t.GetIsPlaying());
  Step();
  EXPECT_NEAR(x, 0.1f, 1e-6);
  Steps(8);
  EXPECT_NEAR(x, 0.9f, 1e-5);
  EXPECT_TRUE(t.GetIsActive());
  Step();  // the tenth 0.1 s frame ends the 1 s tween
  EXPECT_EQ(x, 1.0f);
  EXPECT_FALSE(t.GetIsActive());
  EXPECT_TRUE(t.GetIsFinished());
  EXPECT_EQ(events, (std::vector<std::string>{"start@1", "play@1", "step@10", "complete@10", "kill@10"}));
}

TEST_F(TweenTest, StartRunsAfterTheDelay) {
  x = 5;
  Tween t = Recorded(Linear(10, 0.5f)).SetDelay(0.25f);
  Steps(2);
  EXPECT_EQ(x, 5.0f);
  EXPECT_TRUE(events.empty());
  Step();  // 0.3 s: 0.05 s past the delay
  EXPECT_EQ(events, (std::vector<std::string>{"start@3", "play@3"}));
  EXPECT_NEAR(x, 5.5f, 1e-4);
  EXPECT_NEAR(t.Elapsed(), 0.05f, 1e-5);
  EXPECT_FLOAT_EQ(t.Delay(), 0.25f);
}

TEST_F(TweenTest, TheStartValueIsTakenWhenTheDelayEnds) {
  Linear(10, 1).SetDelay(0.2f);
  Step();
  x = 4;  // changed during the delay
  Steps(6);
  EXPECT_NEAR(x, 4 + 6 * 0.5f, 1e-4);
}

TEST_F(TweenTest, AKilledTweenRunsNoCompletion) {
  Tween t = Recorded(Linear(1, 1));
  Steps(3);
  t.Kill();
  EXPECT_FALSE(t.GetIsActive());
  Steps(10);
  EXPECT_NEAR(x, 0.3f, 1e-5);
  EXPECT_EQ(events, (std::vector<std::string>{"start@1", "play@1", "kill@3"}));
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletes) {
  Tween t = Recorded(Linear(1, 1));
  Steps(3);
  t.Kill(true);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"start@1", "play@1", "complete@3", "kill@3"}));
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
  struct Case {
    int loops;
    LoopType type;
    float end;
    int frames;
  };
  const Case cases[] = {
      {2, LoopType::Restart, 1, 10}, {2, LoopType::Yoyo, 0, 10},        {3, LoopType::Yoyo, 1, 15},
      {3, LoopType::Incremental, 3, 15}, {1, LoopType::Yoyo, 1, 5},
  };
  for (const auto& c : cases) {
    x = 0;
    int steps = 0;
    Tween t = Linear(1, 0.5f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
    Steps(c.frames - 1);
    EXPECT_TRUE(t.GetIsActive()) << c.loops << " " << ToString(c.type);
    Step();
    EXPECT_FALSE(t.GetIsActive());
    EXPECT_NEAR(x, c.end, 1e-5) << c.loops << " " << ToString(c.type);
    EXPECT_EQ(steps, c.loops);
  }
}

TEST_F(TweenTest, YoyoRetracesTheEasedPath) {
  Tween t = To([this] { return x; }, [this](float v) { x = v; }, 1.0f, 0.5f).SetLoops(2, LoopType::Yoyo);
  std::vector<float> seen;
  for (int i = 0; i < 10; ++i) {
    Step();
    seen.push_back(x);
  }
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(seen[static_cast<std::size_t>(i)], seen[static_cast<std::size_t>(8 - i)], 1e-5);
  EXPECT_NEAR(seen[1], EvaluateEase(Ease::OutQuad, 0.4f), 1e-5);
}

TEST_F(TweenTest, EndlessLoopsKeepGoing) {
  Tween t = Linear(1, 0.2f).SetLoops(-1, LoopType::Yoyo);
  Steps(101);
  EXPECT_TRUE(t.GetIsPlaying());
  EXPECT_NEAR(x, 0.5f, 1e-4);
  EXPECT_EQ(t.CompletedLoops(), 50);
  EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
  t.Complete();  // an endless tween never completes
  EXPECT_TRUE(t.GetIsActive());
}

TEST_F(TweenTest, UnscaledTweensPlayWhileTimeIsStopped) {
  float y = 0;
  Linear(1, 1);
  To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  Time::SetTimeScale(0);
  Steps(4);
  EXPECT_EQ(x, 0.0f);
  EXPECT_NEAR(y, 0.4f, 1e-5);
  Time::SetTimeScale(0.5f);
  Step();
  EXPECT_NEAR(x, 0.05f, 1e-5);
  EXPECT_NEAR(y, 0.5f, 1e-5);
}

TEST_F(TweenTest, PauseAndPlay) {
  int plays = 0;
  Tween t = Linear(1, 1).OnPlay([&] { ++plays; });
  Steps(2);
  t.Pause();
  EXPECT_FALSE(t.GetIsPlaying());
  Steps(3);
  EXPECT_NEAR(x, 0.2f, 1e-5);
  t.Play();
  Step();
  EXPECT_NEAR(x, 0.3f, 1e-5);
  EXPECT_EQ(plays, 2);
}

TEST_F(TweenTest, RewindRestartGotoAndComplete) {
  int starts = 0, completes = 0;
  Tween t = Linear(1, 1).SetAutoKill(false).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
  Steps(4);
  t.Rewind();
  EXPECT_EQ(x, 0.0f);
  EXPECT_FALSE(t.GetIsPlaying());
  t.Goto(0.5f);
  EXPECT_NEAR(x, 0.5f, 1e-6);
  EXPECT_FALSE(t.GetIsPlaying());
  t.Goto(0.7f, true);
  Step();
  EXPECT_NEAR(x, 0.8f, 1e-5);
  t.Complete();
  EXPECT_EQ(x, 1.0f);
  EXPECT_TRUE(t.GetIsComplete());
  EXPECT_TRUE(t.GetIsActive());  // not auto-killed
  EXPECT_EQ(completes, 1);
  t.Restart();
  EXPECT_EQ(x, 0.0f);
  Steps(10);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(completes, 2);
  EXPECT_TRUE(t.GetIsActive());
}

TEST_F(TweenTest, RelativeAndFrom) {
  x = 2;
  Linear(3, 0.5f).SetRelative();
  Steps(5);
  EXPECT_NEAR(x, 5.0f, 1e-5);

  x = 2;
  Linear(10, 0.5f).From();  // from 10 back to 2, applied at once
  EXPECT_EQ(x, 10.0f);
  Steps(5);
  EXPECT_NEAR(x, 2.0f, 1e-5);

  x = 2;
  Linear(1, 0.5f).From(0);  // an int converts for a float tween
  EXPECT_EQ(x, 0.0f);
  Steps(5);
  EXPECT_NEAR(x, 1.0f, 1e-5);

  Linear(1, 0.5f).From(Vector2{1, 2});
  EXPECT_EQ(CountLogs(LogLevel::Error), 1);
}

TEST_F(TweenTest, IntsVectorsColoursAndSnapping) {
  int n = 0;
  Vector2 v2{};
  Vector3 v3{1, 1, 1};
  Color c = Color::Black();
  float snapped = 0;
  To([&] { return n; }, [&](int v) { n = v; }, 10, 1.0f).SetEase(Ease::Linear);
  To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{2, -2}, 1.0f).SetEase(Ease::Linear);
  To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{3, 1, -1}, 1.0f).SetEase(Ease::Linear);
  To([&] { return c; }, [&](Color v) { c = v; }, Color(1, 0.5f, 0, 0), 1.0f).SetEase(Ease::Linear);
  To([&] { return snapped; }, [&](float v) { snapped = v; }, 10.0f, 1.0f).SetEase(Ease::Linear).SetSnapping();
  Steps(3);
  EXPECT_EQ(n, 3);
  EXPECT_NEAR(v2.x, 0.6f, 1e-5);
  EXPECT_NEAR(v2.y, -0.6f, 1e-5);
  EXPECT_NEAR(v3.x, 1.6f, 1e-5);
  EXPECT_NEAR(v3.z, 0.4f, 1e-5);
  EXPECT_NEAR(c.r, 0.3f, 1e-5);
  EXPECT_NEAR(c.g, 0.15f, 1e-5);
  EXPECT_NEAR(c.a, 0.7f, 1e-5);
  EXPECT_EQ(snapped, 3.0f);
  Step();
  EXPECT_EQ(n, 4);
  Step();
  EXPECT_EQ(snapped, 5.0f);  // 5 exactly (0.5 x 10)
}

TEST_F(TweenTest, CounterAlphaAndVirtualValues) {
  std::vector<int> shown;
  Counter(0, 1500, 1.0f, [&](int v) { shown.push_back(v); }).SetEase(Ease::Linear);
  Color tint(0.2f, 0.4f, 0.6f, 1);
  ToAlpha([&] { return tint; }, [&](Color v) { tint = v; }, 0.0f, 1.0f).SetEase(Ease::Linear);
  float blur = 0;
  Virtual(2, 4, 1.0f, [&](float v) { blur = v; }).SetEase(Ease::Linear);
  Steps(5);
  EXPECT_EQ(shown.back(), 750);
  EXPECT_NEAR(tint.a, 0.5f, 1e-5);
  EXPECT_EQ(tint.r, 0.2f);
  EXPECT_NEAR(blur, 3.0f, 1e-5);
  Steps(5);
  EXPECT_EQ(shown.back(), 1500);
  EXPECT_EQ(shown.size(), 10u);
}

TEST_F(TweenTest, ADestroyedTargetKillsItsTweensQuietly) {
  SceneObject* o = SceneObject::Create("mover");
  Transform* tr = o->GetTransform();
  bool finished = false, completed = true;
  Tween move = Recorded(DoMove(tr, {10, 0, 0}, 1));
  move.AddFinishedListener([&](bool c) {
    finished = true;
    completed = c;
  });
  Tween own = Recorded(Linear(1, 1)).SetTarget(o);
  Steps(2);
  SceneObject::Destroy(o);  // gone at the end of this frame
  Step();
  Step();
  EXPECT_FALSE(move.GetIsActive());
  EXPECT_FALSE(own.GetIsActive());
  EXPECT_EQ(move.Target(), nullptr);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(completed);
  // Only the callbacks from before the destroy: no completion, no kill callback.
  EXPECT_EQ(events, (std::vector<std::string>{"start@1", "play@1", "start@1", "play@1"}));
}

TEST_F(TweenTest, HandlesStaySafeAfterTheTweenIsGone) {
  Tween t = Linear(1, 0.1f);
  Tween copy = t;
  Steps(3);
  EXPECT_FALSE(t.GetIsActive());
  t.Kill();
  t.Play().Pause().Restart().Rewind().Complete().Goto(1).SetDelay(1).OnComplete([] {});
  EXPECT_FALSE(copy.GetIsPlaying());
  EXPECT_EQ(copy.Elapsed(), 0.0f);
  bool called = false, result = true;
  copy.AddFinishedListener([&](bool c) {
    called = true;
    result = c;
  });
  EXPECT_TRUE(called);
  EXPECT_FALSE(result);
  EXPECT_TRUE(t == copy);
  EXPECT_FALSE(t == Tween());
}

TEST_F(TweenTest, CallbacksMayKillOrReplaceTheirOwnTween) {
  Tween t;
  t = Linear(1, 1).OnUpdate([&] {
    t.OnUpdate(nullptr);  // replacing the running callback is safe
    t.Kill();
  });
  Steps(2);
  EXPECT_FALSE(t.GetIsActive());
  EXPECT_NEAR(x, 0.1f, 1e-6);

  int completes = 0;
  Tween again;
  again = Linear(1, 0.2f).SetAutoKill(false).OnComplete([&] {
    if (++completes < 3) again.Restart();
  });
  Steps(10);
  EXPECT_EQ(completes, 3);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndKillsOnlyItsTween) {
  float y = 0;
  Tween bad = Linear(1, 1).OnUpdate([] { throw std::runtime_error("boom"); });
  Tween good = To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f);
  Steps(2);
  EXPECT_FALSE(bad.GetIsActive());
  EXPECT_TRUE(good.GetIsActive());
  EXPECT_GT(y, 0.0f);
  ASSERT_EQ(CountLogs(LogLevel::Error), 1);
  EXPECT_NE(logs[0].second.find("boom"), std::string::npos);
}

TEST_F(TweenTest, TweensMadeInACallbackStartNextFrame) {
  float y = 0;
  Linear(1, 0.1f).OnComplete([&] { To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 0.2f).SetEase(Ease::Linear); });
  Step();
  EXPECT_EQ(y, 0.0f);
  Step();
  EXPECT_NEAR(y, 0.5f, 1e-5);
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstFrame) {
  bool done = false;
  Linear(3, 0).OnComplete([&] { done = true; });
  Step();
  EXPECT_TRUE(done);
  EXPECT_EQ(x, 3.0f);
}
