#pragma once
// A fixed set of threads for work off the main thread (solvers, generators). Each job gets a
// std::stop_token and is stopped cooperatively: the stop source Post returns cancels it (a job
// not yet started is dropped, a running one sees its token stopped). Shutdown (and the
// destructor) drops the queued jobs, stops the running ones and joins, so it waits only as long
// as a running job takes to notice its token; a job that never looks holds it up.
// Submit wraps Post for callers that block on the result: its future carries the result or the
// exception, and std::future_error (broken promise) for a job dropped before it ran.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <vector>

namespace Engine {

class ThreadPool {
 public:
  using Work = std::function<void(std::stop_token)>;

  // At least one worker; the default leaves a core for the main thread.
  explicit ThreadPool(std::size_t workerCount = DefaultWorkerCount());
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // Queues `work`; the returned source cancels it. An exception escaping the work is reported as
  // an engine error. Posting after Shutdown throws std::logic_error.
  std::stop_source Post(Work work);

  // The task may take a std::stop_token or nothing.
  template <class F>
    requires std::is_invocable_v<F&, std::stop_token> || std::is_invocable_v<F&>
  auto Submit(F task) {
    if constexpr (std::is_invocable_v<F&, std::stop_token>) {
      using R = std::invoke_result_t<F&, std::stop_token>;
      // packaged_task is move-only and std::function wants copies: share it.
      auto packaged = std::make_shared<std::packaged_task<R(std::stop_token)>>(std::move(task));
      std::future<R> result = packaged->get_future();
      Post([packaged](std::stop_token stop) { (*packaged)(std::move(stop)); });
      return result;
    } else {
      return Submit([t = std::move(task)](std::stop_token) mutable { return t(); });
    }
  }

  // Drops the queued jobs, asks the running ones to stop and joins the threads. Idempotent.
  void Shutdown();
  // Blocks until no job is queued or running; false when `timeout` passed first.
  bool WaitIdle(std::chrono::milliseconds timeout);

  std::size_t WorkerCount() const { return workers_.size(); }
  std::size_t QueuedCount() const;
  static std::size_t DefaultWorkerCount();

 private:
  struct Job {
    std::stop_source stop{std::nostopstate};
    Work work;
  };
  void RunWorker(std::size_t index);
  // Takes the next job that was not cancelled; cancelled ones go to `dropped`. Under the lock.
  bool TakeNext(Job& job, std::vector<Job>& dropped);

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  std::vector<std::stop_source> running_;  // per worker; a source without state when idle
  std::size_t busy_ = 0;
  bool closing_ = false;
  std::vector<std::jthread> workers_;
};

}  // namespace Engine
