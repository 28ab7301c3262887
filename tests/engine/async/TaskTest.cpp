// Task mechanics that need no frame loop: completion sources drive the suspensions.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AsyncTestSupport.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"

using namespace Engine;
using AsyncTest::DestroyCounter;
using AsyncTest::UnobservedCapture;

namespace {

Task<int> AddOneAfter(CompletionSource<int> source, std::vector<std::string>& log) {
  log.push_back("body starts");
  const int v = co_await source.GetTask();
  log.push_back("resumed");
  co_return v + 1;
}

Task<int> Twice(Task<int> inner) {
  const int v = co_await inner;
  co_return v * 2;
}

Task<int> ThrowAfter(CompletionSource<> source) {
  co_await source.GetTask();
  throw std::runtime_error("broken level file");
}

Task<std::string> Observe(Task<int> inner) {
  try {
    co_await inner;
  } catch (const OperationCanceledException&) {
    co_return "canceled";
  } catch (const std::runtime_error& e) {
    co_return std::string("fault: ") + e.what();
  }
  co_return "ok";
}

Task<void> CancelAfterWait(CompletionSource<> source) {
  co_await source.GetTask();
  throw OperationCanceledException();
}

Task<void> ThrowAtOnce() {
  throw std::runtime_error("no profile");
  co_return;
}

Task<void> WaitHolding(Task<void> awaited, int& destroyed) {
  DestroyCounter guard(destroyed);
  co_await awaited;
}

Task<void> AwaitAndCount(Task<void> inner, int& destroyed) {
  DestroyCounter guard(destroyed);
  co_await inner;
}

Task<std::unique_ptr<int>> MakeBox(CompletionSource<> go) {
  co_await go.GetTask();
  co_return std::make_unique<int>(7);
}

Task<int> Unbox(Task<std::unique_ptr<int>> box) {
  std::unique_ptr<int> p = co_await std::move(box);
  co_return *p;
}

Task<void> Record(Task<void> inner, std::vector<int>& order, int id) {
  co_await inner;
  order.push_back(id);
}

}  // namespace

TEST(Task, BodyRunsAtOnceUntilItsFirstSuspension) {
  CompletionSource<int> source;
  std::vector<std::string> log;
  Task<int> task = AddOneAfter(source, log);
  EXPECT_EQ(log, (std::vector<std::string>{"body starts"}));
  EXPECT_EQ(task.Status(), TaskStatus::Pending);
  EXPECT_THROW((void)task.Result(), std::logic_error);

  source.SetResult(41);
  EXPECT_EQ(log, (std::vector<std::string>{"body starts", "resumed"}));
  EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(task.Result(), 42);
}

TEST(Task, AwaitsChainAndResultsFlowBack) {
  CompletionSource<int> source;
  std::vector<std::string> log;
  Task<int> outer = Twice(AddOneAfter(source, log));
  EXPECT_FALSE(outer.GetIsCompleted());
  source.SetResult(4);
  EXPECT_TRUE(outer.GetIsCompletedSuccessfully());
  EXPECT_EQ(outer.Result(), 10);
}

TEST(Task, CompletedTasksDoNotSuspendTheirAwaiter) {
  Task<int> outer = Twice(Tasks::FromResult(5));
  EXPECT_EQ(outer.Result(), 10);
  Task<int> fromDefault = Twice(Task<int>{});
  EXPECT_EQ(fromDefault.Result(), 0);
  EXPECT_TRUE(Tasks::CompletedTask().GetIsCompletedSuccessfully());
}

TEST(Task, FaultsReachTheAwaiterAndCancellationsStayDistinct) {
  UnobservedCapture unobserved;
  {
    CompletionSource<> go;
    Task<int> failing = ThrowAfter(go);
    Task<std::string> seen = Observe(failing);
    go.SetResult();
    EXPECT_EQ(failing.Status(), TaskStatus::Faulted);
    EXPECT_EQ(seen.Result(), "fault: broken level file");
  }
  {
    CompletionSource<int> source;
    Task<std::string> seen = Observe(source.GetTask());
    source.SetCanceled();
    EXPECT_TRUE(source.GetTask().GetIsCanceled());
    EXPECT_EQ(seen.Result(), "canceled");
  }
  {
    // A body that ends by OperationCanceledException is Canceled, not Faulted.
    CompletionSource<> go;
    Task<void> canceled = CancelAfterWait(go);
    go.SetResult();
    EXPECT_EQ(canceled.Status(), TaskStatus::Canceled);
    EXPECT_THROW(canceled.Result(), OperationCanceledException);
  }
  EXPECT_TRUE(unobserved.errors.empty());
}

TEST(Task, SynchronousThrowFaultsTheTaskInsteadOfTheCaller) {
  UnobservedCapture unobserved;
  Task<void> t = ThrowAtOnce();
  EXPECT_TRUE(t.GetIsFaulted());
  EXPECT_THROW(t.Result(), std::runtime_error);
}

TEST(Task, UnobservedFaultsReachTheHandlerOnce) {
  UnobservedCapture unobserved;
  CompletionSource<> go;
  ThrowAfter(go).Forget();
  EXPECT_TRUE(unobserved.errors.empty());
  go.SetResult();
  EXPECT_EQ(unobserved.errors, (std::vector<std::string>{"broken level file"}));

  // Observed faults and cancellations are not reported.
  {
    Task<void> observed = ThrowAtOnce();
    EXPECT_TRUE(observed.Exception() != nullptr);
    Tasks::FromCanceled().Forget();
  }
  EXPECT_EQ(unobserved.errors.size(), 1u);

  // A handle dropped without Forget is the same: nobody saw the fault.
  { Task<void> dropped = ThrowAtOnce(); }
  EXPECT_EQ(unobserved.errors.size(), 2u);
}

TEST(Task, MultipleAwaitersResumeInTheOrderTheyAwaited) {
  CompletionSource<> source;
  std::vector<int> order;
  Task<void> a = Record(source.GetTask(), order, 1);
  Task<void> b = Record(source.GetTask(), order, 2);
  Task<void> c = Record(source.GetTask(), order, 3);
  source.SetResult();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(c.GetIsCompletedSuccessfully());
}

TEST(Task, MoveOnlyResultsPassThroughAwait) {
  CompletionSource<> go;
  Task<int> t = Unbox(MakeBox(go));
  go.SetResult();
  EXPECT_EQ(t.Result(), 7);
}

TEST(CompletionSource, CompletesOnceOnly) {
  CompletionSource<int> source;
  EXPECT_TRUE(source.TrySetResult(1));
  EXPECT_FALSE(source.TrySetResult(2));
  EXPECT_FALSE(source.TrySetCanceled());
  EXPECT_THROW(source.SetResult(3), std::logic_error);
  EXPECT_EQ(source.GetTask().Result(), 1);

  CompletionSource<> failing;
  failing.SetException(std::make_exception_ptr(std::runtime_error("tween killed")));
  EXPECT_TRUE(failing.GetTask().GetIsFaulted());
  EXPECT_THROW(failing.GetTask().Result(), std::runtime_error);
}

TEST(CompletionSource, DroppedUncompletedCancelsAndTearsDownItsAwaiters) {
  UnobservedCapture unobserved;
  int destroyed = 0;
  Task<void> waiting;
  Task<void> outer;
  Task<void> task;
  {
    CompletionSource<> source;
    task = source.GetTask();
    waiting = WaitHolding(source.GetTask(), destroyed);
    outer = AwaitAndCount(waiting, destroyed);
    EXPECT_EQ(destroyed, 0);
  }
  // Nothing can resume the waiters any more: their frames are gone, their tasks Canceled.
  EXPECT_EQ(destroyed, 2);
  EXPECT_TRUE(task.GetIsCanceled());
  EXPECT_TRUE(waiting.GetIsCanceled());
  EXPECT_TRUE(outer.GetIsCanceled());
  EXPECT_TRUE(unobserved.errors.empty());
}
