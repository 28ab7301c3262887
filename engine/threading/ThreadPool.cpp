#include "engine/threading/ThreadPool.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

std::size_t ThreadPool::DefaultWorkerCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::max(1u, cores > 1 ? cores - 1 : 1u);
}

ThreadPool::ThreadPool(std::size_t workerCount) {
  if (workerCount == 0) throw std::invalid_argument("ThreadPool needs at least one worker");
  workers_.reserve(workerCount);
  for (std::size_t i = 0; i < workerCount; ++i) workers_.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_all();
  workers_.clear();  // joins
}

void ThreadPool::Push(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void ThreadPool::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // closing and drained
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();  // a packaged task keeps its own exceptions
  }
}

}  // namespace Engine
