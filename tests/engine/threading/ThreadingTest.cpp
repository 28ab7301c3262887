/*
 * Checks three tools for moving work between threads: a worker with a cooperative stop, a queue
 * whose items run on the thread that calls RunPending, and a pool with a fixed number of workers.
 * Latches and gates hold the other thread at a known point, so states such as "running" or
 * "queued" are certain when they are checked. Where only polling is possible it is bounded. Values
 * written on another thread are atomic, or are read only after a join or a future has ordered the
 * two threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <latch>
#include <numeric>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/threading/MainThreadQueue.h"
#include "engine/threading/ThreadPool.h"
#include "engine/threading/WorkerThread.h"
#include "engine/threading/Gate.h"

using namespace Engine;
using namespace std::chrono_literals;
using ThreadingTest::Gate;

namespace {

// Polls like a frame-stepped routine does; gives up after a generous limit instead of hanging.
template <class Predicate>
bool Eventually(Predicate done) {
  // The predicate is tried before the time is looked at, so a condition that already holds returns
  // true at once. The steady clock keeps the limit free of changes to the system time.
  const auto giveUp = std::chrono::steady_clock::now() + 5s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace

TEST(WorkerThread, RunsOnceStartedAndIsAliveUntilTheActionReturns) {
  // Keeps the action from returning, so the worker is sure to be alive when it is asked.
  std::latch release(1);
  std::atomic<bool> ran{false};
  std::thread::id workerId;
  WorkerThread worker([&] {
    workerId = std::this_thread::get_id();
    release.wait();
    ran = true;
  });
  EXPECT_FALSE(worker.GetIsAlive()) << "made, not started";
  worker.Start();
  EXPECT_TRUE(worker.GetIsAlive());
  release.count_down();
  ASSERT_TRUE(Eventually([&] { return !worker.GetIsAlive(); }));
  EXPECT_TRUE(ran);
  // workerId is a plain variable; the join is what makes it valid to read on this thread.
  worker.Join();
  EXPECT_NE(workerId, std::this_thread::get_id());
  EXPECT_EQ(worker.Error(), nullptr);
  // A worker runs once: it cannot be started again even after its action has ended.
  EXPECT_THROW(worker.Start(), std::logic_error);
}

TEST(WorkerThread, AbortIsACooperativeStop) {
  std::atomic<int> steps{0};
  std::atomic<bool> sawStop{false};
  WorkerThread search([&](std::stop_token token) {
    // A solver's search loop: checks the token between steps, never ends by itself.
    while (!token.stop_requested()) {
      ++steps;
      std::this_thread::sleep_for(100us);
    }
    sawStop = true;
  });
  search.Start();
  // Waits until the loop has gone round a few times, so the abort reaches a search that is under
  // way.
  ASSERT_TRUE(Eventually([&] { return steps.load() > 3; }));
  EXPECT_TRUE(search.GetIsAlive());
  // Only sets the stop request. The thread ends when its loop next looks at the token, hence the
  // bounded wait below.
  search.Abort();
  EXPECT_TRUE(search.GetIsAbortRequested());
  ASSERT_TRUE(Eventually([&] { return !search.GetIsAlive(); }));
  EXPECT_TRUE(sawStop);
}

TEST(WorkerThread, DestructionStopsAndJoins) {
  // Outside the block because the action still writes to it while the worker's destructor is
  // waiting.
  std::atomic<bool> ended{false};
  {
    WorkerThread worker([&](std::stop_token token) {
      while (!token.stop_requested()) std::this_thread::sleep_for(100us);
      ended = true;
    });
    worker.Start();
  }
  EXPECT_TRUE(ended) << "the action had ended before the destructor returned";
  WorkerThread neverStarted([] {});  // destroying an unstarted worker is fine
}

TEST(WorkerThread, AnExceptionEndsTheThreadAndIsKept) {
  WorkerThread worker([] { throw std::runtime_error("solver failed"); });
  worker.Start();
  // Join returns normally although the action threw; the exception has to be fetched through
  // Error.
  worker.Join();
  EXPECT_FALSE(worker.GetIsAlive());
  // An ASSERT, since rethrowing a null exception pointer in the next line would be undefined.
  ASSERT_NE(worker.Error(), nullptr);
  EXPECT_THROW(std::rethrow_exception(worker.Error()), std::runtime_error);
}

TEST(MainThreadQueue, RunsInOrderAndLaterItemsWaitForTheNextRun) {
  MainThreadQueue queue;
  std::vector<std::string> log;
  queue.Enqueue([&] { log.push_back("a"); });
  queue.Enqueue([&] {
    log.push_back("b");
    queue.Enqueue([&] { log.push_back("from b"); });  // e.g. a result that schedules a follow-up
  });
  queue.Enqueue([&] { log.push_back("c"); });
  // A run takes only the items present when it began. The one added by b stays behind, so an item
  // that keeps enqueueing itself cannot hold a run forever.
  EXPECT_EQ(queue.RunPending(), 3u);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(queue.PendingCount(), 1u);
  EXPECT_EQ(queue.RunPending(), 1u);
  EXPECT_EQ(log.back(), "from b");
  EXPECT_EQ(queue.RunPending(), 0u);
}

TEST(MainThreadQueue, ItemsFromOtherThreadsRunOnTheMainThreadInEachThreadsOrder) {
  MainThreadQueue queue;
  constexpr int threads = 4, perThread = 250;
  // This list and the set of runners need no lock: only the items touch them, and those run on
  // this thread. The producers touch nothing but the queue.
  std::vector<std::pair<int, int>> ran;
  std::set<std::thread::id> runners;
  {
    std::vector<std::jthread> producers;
    for (int t = 0; t < threads; ++t)
      producers.emplace_back([&, t] {
        for (int i = 0; i < perThread; ++i)
          queue.Enqueue([&, t, i] {
            ran.emplace_back(t, i);
            runners.insert(std::this_thread::get_id());
          });
      });
    // Frames go on while the producers run.
    while (ran.size() < threads * perThread / 2) queue.RunPending();
  }
  // The jthreads joined at the end of the block, so all 1000 items are in the queue by now and one
  // run takes the rest.
  queue.RunPending();
  ASSERT_EQ(ran.size(), static_cast<std::size_t>(threads * perThread));
  EXPECT_EQ(runners, std::set<std::thread::id>{std::this_thread::get_id()});
  // The next number expected from each thread. Items of different threads may mix freely; only the
  // order within one thread is promised.
  std::vector<int> next(threads, 0);
  for (auto [t, i] : ran) {
    ASSERT_EQ(i, next[static_cast<std::size_t>(t)]) << "thread " << t;
    ++next[static_cast<std::size_t>(t)];
  }
}

TEST(MainThreadQueue, AThrowingItemLosesNothing) {
  std::vector<int> log;
  MainThreadQueue plain;
  plain.Enqueue([&] { log.push_back(1); });
  plain.Enqueue([] { throw std::runtime_error("boom"); });
  plain.Enqueue([&] { log.push_back(3); });
  // With no handler the exception leaves RunPending. The item that threw is used up, while 3 stays
  // queued ahead of the 4 added next.
  EXPECT_THROW(plain.RunPending(), std::runtime_error);
  EXPECT_EQ(log, std::vector<int>{1});
  plain.Enqueue([&] { log.push_back(4); });
  plain.RunPending();
  EXPECT_EQ(log, (std::vector<int>{1, 3, 4})) << "the rest ran next time, still in order";

  std::vector<std::string> errors;
  MainThreadQueue handled([&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      errors.push_back(ex.what());
    }
  });
  log.clear();
  handled.Enqueue([] { throw std::runtime_error("boom"); });
  handled.Enqueue([&] { log.push_back(2); });
  // With a handler the run goes on past the error, and the item that threw counts as run: 2, not
  // 1.
  EXPECT_EQ(handled.RunPending(), 2u);
  EXPECT_EQ(errors, std::vector<std::string>{"boom"});
  EXPECT_EQ(log, std::vector<int>{2});
}

TEST(MainThreadQueue, AMarkedRunTakesOnlyWhatCameBeforeTheMark) {
  std::vector<int> log;
  MainThreadQueue queue;
  queue.Enqueue([&] { log.push_back(1); });
  queue.Enqueue([&] { log.push_back(2); });
  const std::uint64_t frame = queue.Mark();  // a frame begins
  queue.Enqueue([&] { log.push_back(3); });  // an answer that came while it ran
  // The mark stands between items 2 and 3, so 3 stays queued although it was there when the run
  // began.
  EXPECT_EQ(queue.RunPending(frame), 2u);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  EXPECT_EQ(queue.RunPending(frame), 0u) << "a mark is spent once its items ran";

  // A cleared queue moves its marks on: an old mark runs nothing that came after the clear.
  queue.Clear();
  queue.Enqueue([&] { log.push_back(4); });
  // Item 4 is the only one queued, but it came after the old mark, so a stale mark must not reach
  // it.
  EXPECT_EQ(queue.RunPending(frame), 0u);
  const std::uint64_t next = queue.Mark();
  queue.Enqueue([&] { log.push_back(5); });

  // An item that throws without a handler puts the rest back under the same marks.
  queue.Enqueue([] { throw std::runtime_error("boom"); });
  queue.Enqueue([&] { log.push_back(6); });
  // Covers 5, the throwing item and 6, but not 7. The runs below take 4, then 5 up to the throw,
  // then 6, and leave 7 pending.
  const std::uint64_t all = queue.Mark();
  queue.Enqueue([&] { log.push_back(7); });
  EXPECT_EQ(queue.RunPending(next), 1u);
  EXPECT_THROW(queue.RunPending(all), std::runtime_error);
  EXPECT_EQ(queue.RunPending(all), 1u) << "the item after the throw, not the one after the mark";
  EXPECT_EQ(log, (std::vector<int>{1, 2, 4, 5, 6}));
  EXPECT_EQ(queue.PendingCount(), 1u);
}

TEST(ThreadPool, SubmittedWorkReturnsItsResults) {
  ThreadPool pool(3);
  EXPECT_EQ(pool.WorkerCount(), 3u);
  std::vector<std::future<long>> sums;
  for (long n = 0; n < 40; ++n)
    sums.push_back(pool.Submit([n] {
      long s = 0;
      for (long i = 1; i <= n; ++i) s += i;
      return s;
    }));
  // The sum of 1 to n in closed form, such as 780 for n = 39. The futures are read in the order of
  // submission, whatever order the workers finished in.
  for (long n = 0; n < 40; ++n) EXPECT_EQ(sums[static_cast<std::size_t>(n)].get(), n * (n + 1) / 2);

  auto failing = pool.Submit([]() -> int { throw std::runtime_error("unsolvable"); });
  // The worker outlives the exception: it is stored in the future, and get throws it here.
  EXPECT_THROW(failing.get(), std::runtime_error);
  auto nothing = pool.Submit([] {});
  nothing.get();
}

TEST(ThreadPool, UsesItsWorkersTogether) {
  ThreadPool pool(3);
  // Each task waits for all three: this only finishes when three run at once.
  std::latch together(3);
  std::vector<std::future<std::thread::id>> ids;
  // With fewer than three workers the first tasks would wait at the latch for one that can never
  // start.
  for (int i = 0; i < 3; ++i)
    ids.push_back(pool.Submit([&] {
      together.arrive_and_wait();
      return std::this_thread::get_id();
    }));
  std::set<std::thread::id> distinct;
  for (auto& id : ids) distinct.insert(id.get());
  EXPECT_EQ(distinct.size(), 3u);
  EXPECT_EQ(distinct.count(std::this_thread::get_id()), 0u);
}


TEST(ThreadPool, ShutdownDropsQueuedWorkAndStopsTheRunningJob) {
  Gate gate;  // never opened: only a stop ends the running job
  std::latch started(1);
  std::atomic<int> queuedRuns{0};
  // A single worker, so the gated job keeps the five that follow in the queue.
  ThreadPool pool(1);
  std::future<bool> running = pool.Submit([&](std::stop_token stop) {
    started.count_down();
    return !gate.Wait(stop) && stop.stop_requested();
  });
  std::vector<std::future<void>> queued;
  for (int i = 0; i < 5; ++i) queued.push_back(pool.Submit([&] { ++queuedRuns; }));
  // Shutdown may only come once the first job is running. Still queued, it would be dropped too,
  // and its future would throw instead of answering.
  started.wait();
  pool.Shutdown();
  EXPECT_TRUE(running.get()) << "stopped, not waited out";
  EXPECT_EQ(queuedRuns.load(), 0);
  for (auto& f : queued) {
    try {
      f.get();
      // Reaching this line means get returned normally, which a dropped job must not allow.
      ADD_FAILURE() << "a dropped job gave a result";
    } catch (const std::future_error& e) {
      // The job was destroyed without having run, so its promise went away unfulfilled. A caller
      // waiting on the future gets this error and does not hang.
      EXPECT_EQ(e.code(), std::future_errc::broken_promise);
    }
  }
  EXPECT_THROW(pool.Post([](std::stop_token) {}), std::logic_error);
  pool.Shutdown();  // again: nothing left to do
  // A pool without workers could never run a job, so the constructor refuses a count of 0.
  EXPECT_THROW(ThreadPool(0), std::invalid_argument);
}

TEST(ThreadPool, ItsStopSourceDropsAQueuedJobAndStopsARunningOne) {
  Gate gate;
  std::latch started(1);
  std::atomic<bool> sawStop{false};
  std::atomic<int> queuedRuns{0};
  ThreadPool pool(1);
  std::stop_source busy = pool.Post([&](std::stop_token stop) {
    started.count_down();
    sawStop = !gate.Wait(stop) && stop.stop_requested();
  });
  std::stop_source waiting = pool.Post([&](std::stop_token) { ++queuedRuns; });
  started.wait();
  // The queued job is stopped first, while the worker is surely still busy. The other way round,
  // the freed worker could pick it up before its stop request came.
  waiting.request_stop();
  busy.request_stop();
  ASSERT_TRUE(pool.WaitIdle(30s));
  EXPECT_TRUE(sawStop);
  EXPECT_EQ(queuedRuns.load(), 0);
  EXPECT_EQ(pool.QueuedCount(), 0u);
}
