#pragma once
// A fixed set of threads for offline work (solvers, generators). Submit returns a future of the
// result; an exception of the task arrives through the future. Destroying the pool runs the tasks
// already submitted, then joins its threads.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace Engine {

class ThreadPool {
 public:
  // At least one worker; the default leaves a core for the main thread.
  explicit ThreadPool(std::size_t workerCount = DefaultWorkerCount());
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  template <class F>
  auto Submit(F task) -> std::future<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    // packaged_task is move-only and std::function wants copies: share it.
    auto packaged = std::make_shared<std::packaged_task<R()>>(std::move(task));
    std::future<R> result = packaged->get_future();
    Push([packaged] { (*packaged)(); });
    return result;
  }

  std::size_t WorkerCount() const { return workers_.size(); }
  static std::size_t DefaultWorkerCount();

 private:
  void Push(std::function<void()> job);
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool closing_ = false;
  std::vector<std::jthread> workers_;
};

}  // namespace Engine
