/*
 * Runs queued jobs on a fixed set of threads. Post queues a job with its own stop source, and
 * RunWorker takes jobs through TakeNext, runs them unlocked and reports what they throw. mutex_
 * guards the queue, busy_, closing_ and the running_ slots; wake_ tells workers of work or
 * closing, idle_ tells WaitIdle that the pool may have drained.
 */
#include "engine/threading/ThreadPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Report.h"

namespace Engine {

std::size_t ThreadPool::DefaultWorkerCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the count is unknown, which gives one worker, as a
  // single core does; 8 gives 7.
  return std::max(1u, cores > 1 ? cores - 1 : 1u);
}

ThreadPool::ThreadPool(std::size_t workerCount) {
  if (workerCount == 0) throw std::invalid_argument("ThreadPool needs at least one worker");
  // Sized before any thread starts, since each worker writes to its own slot by index. A source
  // without state ignores request_stop.
  running_.resize(workerCount, std::stop_source(std::nostopstate));
  workers_.reserve(workerCount);
  for (std::size_t i = 0; i < workerCount; ++i) workers_.emplace_back([this, i] { RunWorker(i); });
}

ThreadPool::~ThreadPool() { Shutdown(); }

void ThreadPool::Shutdown() {
  std::deque<Job> dropped;
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
    dropped.swap(jobs_);
    for (auto& stop : running_) stop.request_stop();
  }
  wake_.notify_all();
  idle_.notify_all();
  // The joinable check lets the destructor call this again after an explicit Shutdown.
  for (auto& worker : workers_)
    if (worker.joinable()) worker.join();
  // `dropped` goes here, outside the lock: a dropped Submit breaks its promise.
}

std::stop_source ThreadPool::Post(Work work) {
  if (!work) throw std::invalid_argument("ThreadPool::Post needs work");
  Job job{std::stop_source(), std::move(work)};
  // Copied before the job is moved away; both copies share one stop state, so the caller's handle
  // reaches the job whether queued or running.
  std::stop_source handle = job.stop;
  {
    std::lock_guard lock(mutex_);
    if (closing_) throw std::logic_error("ThreadPool::Post after Shutdown");
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
  return handle;
}

bool ThreadPool::WaitIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // Closing ends the wait too, and then the result is true.
  return idle_.wait_for(lock, timeout, [this] { return closing_ || (jobs_.empty() && busy_ == 0); });
}

std::size_t ThreadPool::QueuedCount() const {
  std::lock_guard lock(mutex_);
  return jobs_.size();
}

bool ThreadPool::TakeNext(Job& job, std::vector<Job>& dropped) {
  // Cancelled jobs anywhere in the queue go now, so they hold nothing while the workers are busy.
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (it->stop.stop_requested()) {
      dropped.push_back(std::move(*it));
      it = jobs_.erase(it);
    } else {
      ++it;
    }
  }
  if (jobs_.empty()) return false;
  job = std::move(jobs_.front());
  jobs_.pop_front();
  return true;
}

void ThreadPool::RunWorker(std::size_t index) {
  for (;;) {
    Job job;
    std::vector<Job> dropped;
    {
      std::unique_lock lock(mutex_);
      bool taken = false;
      while (!taken) {
        wake_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
        if (closing_) return;
        taken = TakeNext(job, dropped);
        // When the queue held only cancelled jobs, no job will finish and signal idle_, so a
        // WaitIdle caller has to be woken from here.
        if (!taken && busy_ == 0) idle_.notify_all();
      }
      // Set under the same lock that took the job, so Shutdown finds it either in jobs_ or in
      // running_ and never misses it.
      running_[index] = job.stop;
      ++busy_;
    }
    // Destroying captures can run code that calls back into the pool, so it happens with the lock
    // released.
    dropped.clear();
    try {
      job.work(job.stop.get_token());
    } catch (...) {
      Report::Exception(std::current_exception(), "a thread-pool job");
    }
    job = {};  // its captures go before the pool counts it as done
    std::lock_guard lock(mutex_);
    running_[index] = std::stop_source(std::nostopstate);
    --busy_;
    if (jobs_.empty() && busy_ == 0) idle_.notify_all();
  }
}

}  // namespace Engine
