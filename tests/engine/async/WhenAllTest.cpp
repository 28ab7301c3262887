#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AsyncTestSupport.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace Engine;
using AsyncTest::UnobservedCapture;

namespace {

Task<int> ValueAfter(float seconds, int value) {
  co_await Tasks::Delay(seconds);
  co_return value;
}

Task<void> FailAfter(float seconds, std::string message) {
  co_await Tasks::Delay(seconds);
  throw std::runtime_error(message);
}

Task<void> Unload(float seconds, std::vector<std::string>& log, std::string name) {
  co_await Tasks::Delay(seconds);
  log.push_back(name);
}

Task<void> UnloadAll(std::vector<std::string>& log, int& doneFrame) {
  std::vector<Task<void>> unloads;
  unloads.push_back(Unload(0.3f, log, "title"));
  unloads.push_back(Unload(0.1f, log, "splash"));
  unloads.push_back(Unload(0.2f, log, "map"));
  co_await Tasks::WhenAll(unloads);
  doneFrame = Time::FrameCount();
}

Task<std::string> Describe(Task<void> t) {
  try {
    co_await t;
  } catch (const OperationCanceledException&) {
    co_return "canceled";
  } catch (const std::exception& e) {
    co_return e.what();
  }
  co_return "ok";
}

Task<int> IndexOf(Task<int> any) {
  const int i = co_await any;
  co_return i;
}

}  // namespace

TEST(WhenAll, CompletesWhenTheLastTaskDoes) {
  Runtime rt;
  std::vector<std::string> log;
  int doneFrame = -1;
  Task<void> all = UnloadAll(log, doneFrame);
  rt.StepFrames(2, 0.1f);
  EXPECT_FALSE(all.GetIsCompleted());
  rt.Step(0.1f);
  EXPECT_TRUE(all.GetIsCompletedSuccessfully());
  EXPECT_EQ(doneFrame, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"splash", "map", "title"}));
}

TEST(WhenAll, GathersResultsInArgumentOrder) {
  Runtime rt;
  std::vector<Task<int>> tasks{ValueAfter(0.2f, 1), ValueAfter(0.1f, 2), Tasks::FromResult(3)};
  Task<std::vector<int>> all = Tasks::WhenAll(tasks);
  rt.StepFrames(2, 0.1f);
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
}

TEST(WhenAll, OfNothingIsCompleteAtOnce) {
  EXPECT_TRUE(Tasks::WhenAll(std::vector<Task<void>>{}).GetIsCompletedSuccessfully());
  EXPECT_TRUE(Tasks::WhenAll().GetIsCompletedSuccessfully());
}

TEST(WhenAll, WaitsForAllThenFailsWithTheFirstFaultAndLeavesTheRestUnobserved) {
  UnobservedCapture unobserved;
  Runtime rt;
  CompletionSource<> canceled;
  Task<void> all =
      Tasks::WhenAll(FailAfter(0.2f, "first argument"), canceled.GetTask(), FailAfter(0.1f, "first in time"), ValueAfter(0.3f, 0));
  Task<std::string> seen = Describe(all);
  canceled.SetCanceled();
  rt.StepFrames(2, 0.1f);
  EXPECT_FALSE(all.GetIsCompleted());  // still waits for the last one
  rt.Step(0.1f);
  EXPECT_TRUE(all.GetIsFaulted());
  EXPECT_EQ(seen.Result(), "first argument");
  EXPECT_EQ(unobserved.errors, (std::vector<std::string>{"first in time"}));
}

TEST(WhenAll, CancellationWithoutFaultsCancels) {
  CompletionSource<> a, b;
  Task<void> all = Tasks::WhenAll(a.GetTask(), b.GetTask());
  a.SetCanceled();
  b.SetResult();
  EXPECT_TRUE(all.GetIsCanceled());
}

TEST(WhenAny, GivesTheIndexOfTheFirstToFinish) {
  UnobservedCapture unobserved;
  Runtime rt;
  Task<int> slow = ValueAfter(0.5f, 10);
  Task<int> any = IndexOf(Tasks::WhenAny(slow, ValueAfter(0.2f, 20), ValueAfter(0.3f, 30)));
  rt.Step(0.1f);
  EXPECT_FALSE(any.GetIsCompleted());
  rt.Step(0.1f);
  EXPECT_EQ(any.Result(), 1);
  rt.StepFrames(3, 0.1f);
  EXPECT_EQ(slow.Result(), 10);  // the others run on
  EXPECT_TRUE(unobserved.errors.empty());
}

TEST(WhenAny, ACompletedTaskWinsAtOnceInArgumentOrder) {
  CompletionSource<int> pending;
  Task<int> any = Tasks::WhenAny(std::vector<Task<int>>{pending.GetTask(), Tasks::FromResult(1), Tasks::FromResult(2)});
  EXPECT_EQ(any.Result(), 1);
}

TEST(WhenAny, TheWinnersFailureIsRethrown) {
  UnobservedCapture unobserved;
  CompletionSource<> first, second;
  Task<int> any = Tasks::WhenAny(first.GetTask(), second.GetTask());
  first.SetException(std::make_exception_ptr(std::runtime_error("load failed")));
  second.SetResult();
  EXPECT_TRUE(any.GetIsFaulted());
  EXPECT_THROW((void)any.Result(), std::runtime_error);
  EXPECT_TRUE(unobserved.errors.empty());  // rethrown to the awaiter, so observed
}

TEST(WhenAny, NeedsAtLeastOneTask) { EXPECT_THROW((void)Tasks::WhenAny(std::vector<Task<int>>{}), std::invalid_argument); }
