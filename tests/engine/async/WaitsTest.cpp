// Waits resumed by the frame loop: when each resumes, on which clock, and how they end.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AsyncTestSupport.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/Waits.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "testkit/ParamName.h"

using namespace Engine;
using AsyncTest::DestroyCounter;
using AsyncTest::Probe;
using AsyncTest::UnobservedCapture;

namespace {

struct Resumed {
  int frame = -1;
  FramePhase phase = FramePhase::Count;
  void Mark() {
    frame = Time::FrameCount();
    phase = Runtime::Current().CurrentPhase();
  }
};

Task<void> AfterDelay(float seconds, DelayType type, Resumed& at) {
  co_await Tasks::Delay(seconds, type);
  at.Mark();
}

Task<void> AfterDelayWithToken(float seconds, CancellationToken token, Resumed& at) {
  co_await Tasks::Delay(seconds, token);
  at.Mark();
}

Task<void> AfterNextFrame(Resumed& at) {
  co_await Tasks::NextFrame();
  at.Mark();
}

Task<void> AfterYield(Resumed& at) {
  co_await Tasks::Yield();
  at.Mark();
}

Task<void> AfterEndOfFrame(std::vector<std::string>& log) {
  co_await Tasks::EndOfFrame();
  log.push_back("end of frame " + std::to_string(Time::FrameCount()));
}

Task<void> AfterFrames(int frames, Resumed& at) {
  co_await Tasks::DelayFrames(frames);
  at.Mark();
}

Task<void> Until(std::function<bool()> pred, Resumed& at) {
  co_await Tasks::WaitUntil(std::move(pred));
  at.Mark();
}

Task<void> While(std::function<bool()> pred, Resumed& at) {
  co_await Tasks::WaitWhile(std::move(pred));
  at.Mark();
}

Task<void> DelayMsThenMark(int ms, Resumed& at) {
  co_await Tasks::DelayMs(ms);
  at.Mark();
}

Task<std::string> ObserveEnd(Task<void> inner) {
  try {
    co_await inner;
  } catch (const OperationCanceledException&) {
    co_return "canceled";
  } catch (const std::exception& e) {
    co_return std::string("fault: ") + e.what();
  }
  co_return "ok";
}

Task<void> WaitingLong(int& destroyed) {
  DestroyCounter guard(destroyed);
  co_await Tasks::Delay(100);
}

Task<void> WaitingAtEnd(int& destroyed) {
  DestroyCounter guard(destroyed);
  co_await Tasks::EndOfFrame();
  co_await Tasks::EndOfFrame();
}

// Holds its own completion source, as a flow waiting for a callback does.
Task<void> WaitingOnOwnSource(int& destroyed) {
  DestroyCounter guard(destroyed);
  CompletionSource<> source;
  co_await source.GetTask();
}

Task<void> NextFrames(int count, int& resumes) {
  for (int i = 0; i < count; ++i) {
    co_await Tasks::NextFrame();
    ++resumes;
  }
}

}  // namespace

struct DelayCase {
  float seconds;
  float dt;
  int frame;
};

class DelayTiming : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayTiming, ResumesInTheFrameWhereGameTimeHasPassed) {
  const DelayCase c = GetParam();
  Runtime rt;
  Resumed at;
  Task<void> t = AfterDelay(c.seconds, DelayType::DeltaTime, at);
  for (int i = 0; i < 20 && !t.GetIsCompleted(); ++i) rt.Step(c.dt);
  EXPECT_TRUE(t.GetIsCompletedSuccessfully());
  EXPECT_EQ(at.frame, c.frame);
  EXPECT_EQ(at.phase, FramePhase::UpdateTasks);
}

INSTANTIATE_TEST_SUITE_P(Cases, DelayTiming,
                         ::testing::Values(DelayCase{0.0f, 0.1f, 1},    // a wait of 0 s is the next frame
                                           DelayCase{0.25f, 0.1f, 3},   // 0.1, 0.2, 0.3
                                           DelayCase{0.3f, 0.1f, 3},    // summed rounding still reaches 0.3
                                           DelayCase{0.1f, 0.1f, 1},
                                           DelayCase{1.0f, 0.25f, 4},
                                           DelayCase{-1.0f, 0.1f, 1}),
                         Testkit::NameBy([](const DelayCase& c) { return fmt::format("{}s_dt{}", c.seconds, c.dt); }));

TEST(Waits, DelayMadeDuringAFrameCountsFromTheNextFrame) {
  Runtime rt;
  Resumed at;
  Task<void> t;
  rt.AddPhaseHandler(FramePhase::Update, [&] {
    if (Time::FrameCount() == 2) t = AfterDelay(0.0f, DelayType::DeltaTime, at);
  });
  rt.StepFrames(2, 0.1f);
  EXPECT_FALSE(t.GetIsCompleted());
  rt.Step(0.1f);
  EXPECT_EQ(at.frame, 3);
}

TEST(Waits, ScaledDelayStopsWithTheGameClockAndUnscaledDoesNot) {
  Runtime rt;
  Time::SetTimeScale(0);
  Resumed scaled, unscaled;
  Task<void> a = AfterDelay(0.2f, DelayType::DeltaTime, scaled);
  Task<void> b = AfterDelay(0.2f, DelayType::UnscaledDeltaTime, unscaled);
  rt.StepFrames(10, 0.1f);
  EXPECT_EQ(unscaled.frame, 2);
  EXPECT_FALSE(a.GetIsCompleted());
  Time::SetTimeScale(0.5f);
  rt.StepFrames(3, 0.1f);  // 0.05 s of game time per frame
  EXPECT_FALSE(a.GetIsCompleted());
  rt.Step(0.1f);
  EXPECT_EQ(scaled.frame, 14);
}

TEST(Waits, DelayMsIsMilliseconds) {
  Runtime rt;
  Resumed at;
  Task<void> t = DelayMsThenMark(250, at);
  rt.StepFrames(5, 0.1f);
  EXPECT_EQ(at.frame, 3);
}

TEST(Waits, NextFrameWaitsAFrameWhileYieldTakesTheNextUpdateTasksPhase) {
  Runtime rt;
  Resumed next, yielded, yieldedBetweenFrames;
  Task<void> a, b;
  rt.AddPhaseHandler(FramePhase::Update, [&] {
    if (Time::FrameCount() != 1) return;
    a = AfterNextFrame(next);
    b = AfterYield(yielded);
  });
  rt.Step(0.1f);
  EXPECT_EQ(yielded.frame, 1);
  EXPECT_EQ(yielded.phase, FramePhase::UpdateTasks);
  EXPECT_EQ(next.frame, -1);
  Task<void> c = AfterYield(yieldedBetweenFrames);
  rt.Step(0.1f);
  EXPECT_EQ(next.frame, 2);
  EXPECT_EQ(yieldedBetweenFrames.frame, 2);
}

TEST(Waits, EndOfFrameResumesAfterRenderingOfThatFrame) {
  Runtime rt;
  std::vector<std::string> log;
  rt.AddPhaseHandler(FramePhase::Update, [&] {
    log.push_back("update " + std::to_string(Time::FrameCount()));
    if (Time::FrameCount() == 2) AfterEndOfFrame(log).Forget();
  });
  rt.AddPhaseHandler(FramePhase::Render, [&] { log.push_back("render " + std::to_string(Time::FrameCount())); });
  AfterEndOfFrame(log).Forget();  // between frames: the next frame's end
  rt.StepFrames(3, 0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"update 1", "render 1", "end of frame 1", "update 2", "render 2",
                                           "end of frame 2", "update 3", "render 3"}));
}

TEST(Waits, DelayFramesCountsWholeFrames) {
  Runtime rt;
  Resumed three, zero;
  Task<void> a = AfterFrames(3, three);
  Task<void> b = AfterFrames(0, zero);
  rt.StepFrames(5, 0.1f);
  EXPECT_EQ(three.frame, 3);
  EXPECT_EQ(zero.frame, 1);
}

TEST(Waits, WaitUntilAndWhileCheckOncePerUpdateTasksPhase) {
  Runtime rt;
  bool open = false;
  int checks = 0;
  Resumed until, whileClosed;
  Task<void> a = Until(
      [&] {
        ++checks;
        return open;
      },
      until);
  Task<void> b = While([&] { return !open; }, whileClosed);
  rt.AddPhaseHandler(FramePhase::Update, [&] {
    if (Time::FrameCount() == 3) open = true;
  });
  rt.StepFrames(5, 0.1f);
  EXPECT_EQ(checks, 3);
  EXPECT_EQ(until.frame, 3);
  EXPECT_EQ(whileClosed.frame, 3);
}

TEST(Waits, APredicateThatThrowsFaultsTheWaitingTask) {
  Runtime rt;
  Resumed at;
  Task<void> t = Until([]() -> bool { throw std::runtime_error("no dialog"); }, at);
  Task<std::string> seen = ObserveEnd(t);
  rt.Step(0.1f);
  EXPECT_TRUE(t.GetIsFaulted());
  EXPECT_EQ(seen.Result(), "fault: no dialog");
}

TEST(Waits, CanceledTokenEndsTheWaitAsCanceled) {
  UnobservedCapture unobserved;
  Runtime rt;
  CancellationTokenSource cts;
  Resumed at;
  Task<void> t = AfterDelayWithToken(5, cts.Token(), at);
  Task<std::string> seen = ObserveEnd(t);
  rt.StepFrames(2, 0.1f);
  cts.Cancel();
  EXPECT_FALSE(t.GetIsCompleted());  // resumed by the loop, not inside Cancel
  rt.Step(0.1f);
  EXPECT_EQ(t.Status(), TaskStatus::Canceled);
  EXPECT_EQ(seen.Result(), "canceled");
  EXPECT_EQ(at.frame, -1);

  // Canceled before the wait: no suspension at all.
  Task<void> early = AfterDelayWithToken(5, cts.Token(), at);
  EXPECT_TRUE(early.GetIsCanceled());
  EXPECT_TRUE(unobserved.errors.empty());
}

TEST(Waits, TaskOnADestroyedOwnersTokenEndsCanceledNotFaulted) {
  UnobservedCapture unobserved;
  Runtime rt;
  SceneObject* obj = SceneObject::Create("dialog");
  auto* probe = obj->AddComponent<Probe>();
  Resumed at;
  Task<void> t = AfterDelayWithToken(10, GetDestroyCancellationToken(*probe), at);
  Task<std::string> seen = ObserveEnd(t);
  AfterDelayWithToken(10, GetDestroyCancellationToken(*obj), at).Forget();
  rt.Step(0.1f);
  SceneObject::Destroy(obj);  // takes effect at the end of the next frame
  rt.Step(0.1f);
  EXPECT_EQ(t.Status(), TaskStatus::Pending);
  rt.Step(0.1f);
  EXPECT_EQ(t.Status(), TaskStatus::Canceled);
  EXPECT_FALSE(t.GetIsFaulted());
  EXPECT_EQ(seen.Result(), "canceled");
  EXPECT_EQ(at.frame, -1);
  EXPECT_TRUE(unobserved.errors.empty());  // the forgotten one too: cancellation is no error
}

TEST(Waits, AwaitingWithoutARuntimeFaults) {
  Resumed at;
  Task<void> t = AfterNextFrame(at);
  EXPECT_TRUE(t.GetIsFaulted());
  EXPECT_THROW(t.Result(), std::logic_error);
}

TEST(Waits, EndingTheRuntimeTearsDownEveryWaitingTask) {
  UnobservedCapture unobserved;
  int destroyed = 0;
  Task<void> delayed, atEnd, onSource;
  Task<std::string> observer;
  {
    Runtime rt;
    delayed = WaitingLong(destroyed);
    atEnd = WaitingAtEnd(destroyed);
    onSource = WaitingOnOwnSource(destroyed);
    observer = ObserveEnd(onSource);
    rt.Step(0.1f);
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 3);
  EXPECT_TRUE(delayed.GetIsCanceled());
  EXPECT_TRUE(atEnd.GetIsCanceled());
  EXPECT_TRUE(onSource.GetIsCanceled());
  EXPECT_TRUE(observer.GetIsCanceled());  // torn down with what it awaited
  EXPECT_TRUE(unobserved.errors.empty());
}

TEST(Waits, SteadyWaitingReusesTheLists) {
  Runtime rt;
  int resumes = 0;
  std::vector<Task<void>> tasks;
  for (int i = 0; i < 100; ++i) tasks.push_back(NextFrames(5, resumes));
  EXPECT_EQ(rt.System<TaskScheduler>().WaitingCount(), 100u);
  rt.StepFrames(5, 0.1f);
  EXPECT_EQ(resumes, 500);
  EXPECT_EQ(rt.System<TaskScheduler>().WaitingCount(), 0u);
}
