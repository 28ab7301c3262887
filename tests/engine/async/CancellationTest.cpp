#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "AsyncTestSupport.h"
#include "engine/async/Cancellation.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace Engine;
using AsyncTest::Probe;

TEST(Cancellation, CancelRunsEachCallbackOnceAndLateRegistrationsAtOnce) {
  CancellationTokenSource cts;
  CancellationToken token = cts.Token();
  std::vector<int> calls;
  auto a = token.Register([&] { calls.push_back(1); });
  auto b = token.Register([&] { calls.push_back(2); });
  auto c = token.Register([&] { calls.push_back(3); });
  b.Dispose();
  EXPECT_FALSE(token.IsCancellationRequested());
  cts.Cancel();
  cts.Cancel();
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
  auto late = token.Register([&] { calls.push_back(4); });
  EXPECT_EQ(calls, (std::vector<int>{1, 3, 4}));
  EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST(Cancellation, RegistrationEndsWithItsHandle) {
  CancellationTokenSource cts;
  int calls = 0;
  { auto r = cts.Token().Register([&] { ++calls; }); }
  cts.Cancel();
  EXPECT_EQ(calls, 0);
}

TEST(Cancellation, ACallbackThatThrowsDoesNotStopTheOthers) {
  CancellationTokenSource cts;
  int calls = 0;
  auto a = cts.Token().Register([] { throw std::runtime_error("bad handler"); });
  auto b = cts.Token().Register([&] { ++calls; });
  EXPECT_NO_THROW(cts.Cancel());
  EXPECT_EQ(calls, 1);
}

TEST(Cancellation, NoneNeverCancels) {
  CancellationToken none = CancellationToken::None();
  EXPECT_FALSE(none.GetCanBeCanceled());
  int calls = 0;
  auto r = none.Register([&] { ++calls; });
  EXPECT_FALSE(none.IsCancellationRequested());
  EXPECT_EQ(calls, 0);
}

TEST(Cancellation, LinkedSourceFollowsAnyOfItsTokensButNotTheOtherWay) {
  CancellationTokenSource a, b;
  auto linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
  linked.Cancel();
  EXPECT_FALSE(a.IsCancellationRequested());
  auto second = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
  b.Cancel();
  EXPECT_TRUE(second.IsCancellationRequested());
  // Linked to one that is canceled already: canceled at once.
  auto third = CancellationTokenSource::CreateLinkedTokenSource(std::vector<CancellationToken>{a.Token(), b.Token()});
  EXPECT_TRUE(third.IsCancellationRequested());
  // Disposed links no longer follow.
  CancellationTokenSource c;
  auto fourth = CancellationTokenSource::CreateLinkedTokenSource(c.Token());
  fourth.Dispose();
  c.Cancel();
  EXPECT_FALSE(fourth.IsCancellationRequested());
}

TEST(Cancellation, CancelAfterCountsFramesLikeADelay) {
  Runtime rt;
  CancellationTokenSource scaled, unscaled, replaced, atOnce;
  int scaledFrame = -1;
  auto r = scaled.Token().Register([&] { scaledFrame = Time::FrameCount(); });
  Time::SetTimeScale(0.5f);
  scaled.CancelAfter(0.1f);
  unscaled.CancelAfter(0.25f, DelayType::UnscaledDeltaTime);
  replaced.CancelAfter(10);
  replaced.CancelAfter(0.1f, DelayType::UnscaledDeltaTime);
  atOnce.CancelAfter(0);
  EXPECT_TRUE(atOnce.IsCancellationRequested());
  rt.Step(0.1f);
  EXPECT_TRUE(replaced.IsCancellationRequested());
  EXPECT_FALSE(scaled.IsCancellationRequested());
  rt.StepFrames(2, 0.1f);
  EXPECT_EQ(scaledFrame, 2);  // 0.05 s of game time per frame
  EXPECT_TRUE(unscaled.IsCancellationRequested());
}

TEST(Cancellation, CancelAfterIsDroppedByDispose) {
  Runtime rt;
  CancellationTokenSource cts;
  cts.CancelAfter(0.1f);
  cts.Dispose();
  rt.StepFrames(3, 0.1f);
  EXPECT_FALSE(cts.IsCancellationRequested());
}

TEST(Cancellation, DestroyTokenFiresWhenTheObjectIsDestroyed) {
  Runtime rt;
  SceneObject* obj = SceneObject::Create("panel");
  auto* probe = obj->AddComponent<Probe>();
  CancellationToken objectToken = GetDestroyCancellationToken(*obj);
  CancellationToken probeToken = GetDestroyCancellationToken(*probe);
  EXPECT_TRUE(probeToken == GetDestroyCancellationToken(*probe));  // one token per object
  EXPECT_FALSE(objectToken == probeToken);
  int calls = 0;
  auto r = probeToken.Register([&] { ++calls; });

  SceneObject::Destroy(obj);
  EXPECT_FALSE(probeToken.IsCancellationRequested());  // destroy takes effect at the frame's end
  rt.Step(0.1f);
  EXPECT_TRUE(probeToken.IsCancellationRequested());
  EXPECT_TRUE(objectToken.IsCancellationRequested());
  EXPECT_EQ(calls, 1);
}

TEST(Cancellation, DestroyTokenOfADestroyedObjectIsCanceled) {
  struct Asset : Object {};
  Asset asset;  // an asset only dies: it stays in memory, destroyed
  SceneObject::DestroyImmediate(&asset);
  EXPECT_TRUE(GetDestroyCancellationToken(asset).IsCancellationRequested());
}
