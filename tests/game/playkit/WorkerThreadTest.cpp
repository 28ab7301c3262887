#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <stdexcept>
#include <stop_token>
#include <thread>

#include "game/Playkit/WorkerThread.h"

namespace {

// Polls the way a solver's routine does, with a deadline far beyond any real wait so that a
// broken stop fails the test instead of hanging it.
bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace

TEST(PlaykitWorkerThread, AliveFromStartUntilTheActionReturns) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> ran{false};
  Playkit::WorkerThread worker([released, &ran] {
    released.wait();
    ran = true;
  });
  EXPECT_FALSE(worker.IsAlive());  // made, not started
  worker.Start();
  EXPECT_TRUE(worker.IsAlive());
  EXPECT_FALSE(ran);
  release.set_value();
  EXPECT_TRUE(Eventually([&] { return !worker.IsAlive(); }));
  EXPECT_TRUE(ran);
  EXPECT_FALSE(worker.GetIsAbortRequested());
}

TEST(PlaykitWorkerThread, AbortAsksTheActionToStopAndTheThreadEnds) {
  // A search that only ends when it is told to, checking between its steps.
  std::atomic<int> steps{0};
  std::atomic<bool> sawStop{false};
  Playkit::WorkerThread worker([&](std::stop_token stop) {
    while (!stop.stop_requested()) {
      ++steps;
      std::this_thread::yield();
    }
    sawStop = true;
  });
  worker.Start();
  ASSERT_TRUE(Eventually([&] { return steps.load() > 10; }));
  EXPECT_TRUE(worker.IsAlive());
  worker.Abort();
  EXPECT_TRUE(worker.GetIsAbortRequested());
  EXPECT_TRUE(Eventually([&] { return !worker.IsAlive(); }));
  EXPECT_TRUE(sawStop);
}

TEST(PlaykitWorkerThread, AbortBeforeStartAndAfterTheEndDoNothing) {
  std::atomic<int> runs{0};
  Playkit::WorkerThread worker([&] { ++runs; });
  worker.Abort();
  EXPECT_FALSE(worker.GetIsAbortRequested());
  worker.Start();
  ASSERT_TRUE(Eventually([&] { return !worker.IsAlive(); }));
  worker.Abort();
  EXPECT_EQ(runs, 1);
  EXPECT_THROW(worker.Start(), std::logic_error);
}

TEST(PlaykitWorkerThread, AFailingActionEndsTheThread) {
  Playkit::WorkerThread worker([] { throw std::runtime_error("no solution"); });
  worker.Start();
  EXPECT_TRUE(Eventually([&] { return !worker.IsAlive(); }));
}

TEST(PlaykitWorkerThread, DestroyingARunningWorkerStopsItAndWaits) {
  std::atomic<bool> ended{false};
  {
    Playkit::WorkerThread worker([&](std::stop_token stop) {
      while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      ended = true;
    });
    worker.Start();
  }
  EXPECT_TRUE(ended);
}
