#pragma once
// Background jobs that tasks await: a search or a generator runs on the runtime's worker pool
// while the frame loop goes on, and the awaiting task resumes on the main thread, in the update
// phase (FramePhase::Update) of a frame after the job ended, with its result or its exception:
// never the frame that asked for it, and on the virtual clock exactly the frame after it (each job
// is an awaited answer, see engine/core/AwaitedAnswers.h), however long the job takes.
//
//   auto path = co_await Tasks::RunInBackground(
//       [board](std::stop_token stop) { return Solve(board, stop); }, GetDestroyCancellationToken(owner));
//
// Cancellation: when the token is canceled (a screen closing fires its owner's destroy token) a
// job not yet started never runs, a running one sees its std::stop_token stopped, whatever it
// still returns is thrown away, and the awaiting task ends Canceled in the next update phase.
// A job that throws OperationCanceledException ends its task Canceled too.
// A job works on what it was given by value and returns its result; it touches no engine object
// and nothing else of the main thread. Its result may be destroyed on the worker thread.
// At the runtime's end the pool drops queued jobs, stops running ones and joins; the tasks still
// waiting end Canceled.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/async/Cancellation.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/core/AwaitedAnswers.h"
#include "engine/core/Runtime.h"
#include "engine/threading/MainThreadQueue.h"
#include "engine/threading/ThreadPool.h"

namespace Engine {

namespace Detail {

template <class F>
concept BackgroundWork = std::is_invocable_v<F&, std::stop_token> || std::is_invocable_v<F&>;

template <class F>
auto InvokeWork(F& work, std::stop_token stop) {
  if constexpr (std::is_invocable_v<F&, std::stop_token>) return work(std::move(stop));
  else return work();
}

template <class F>
using BackgroundResult = decltype(InvokeWork(std::declval<F&>(), std::stop_token()));

// Written by the worker before it queues its completion; read on the main thread after the queue
// hands the completion over (the queue's lock orders the two).
template <class R>
struct JobOutcome {
  std::optional<R> value;
  std::exception_ptr error;
};
template <>
struct JobOutcome<void> {
  std::exception_ptr error;
};

}  // namespace Detail

class BackgroundJobs final : public IRuntimeSystem {
 public:
  explicit BackgroundJobs(Runtime& runtime);
  ~BackgroundJobs() override;
  BackgroundJobs(const BackgroundJobs&) = delete;
  BackgroundJobs& operator=(const BackgroundJobs&) = delete;

  // The system of the current runtime; throws std::logic_error when there is none.
  static BackgroundJobs& Current();

  // The pool's threads are made at the first job (ThreadPool::DefaultWorkerCount unless set
  // before); setting a count once they run throws std::logic_error.
  void SetWorkerCount(std::size_t count);

  // Starts `work` (taking a std::stop_token or nothing) on the pool. Main thread only.
  template <Detail::BackgroundWork F>
  Task<Detail::BackgroundResult<F>> Run(F work, CancellationToken token = {}) {
    using R = Detail::BackgroundResult<F>;
    if (closing_ || token.IsCancellationRequested()) return Tasks::FromCanceled<R>(token);
    CompletionSource<R> source;
    auto outcome = std::make_shared<Detail::JobOutcome<R>>();
    // Shared, so a move-only job still fits in a std::function.
    auto body = std::make_shared<F>(std::move(work));
    ThreadPool::Work job = [body, outcome](std::stop_token stop) {
      try {
        if constexpr (std::is_void_v<R>) Detail::InvokeWork(*body, std::move(stop));
        else outcome->value.emplace(Detail::InvokeWork(*body, std::move(stop)));
      } catch (...) {
        outcome->error = std::current_exception();
      }
    };
    std::function<void()> complete = [source, outcome]() mutable {
      if (outcome->error) source.TrySetException(outcome->error);
      else if constexpr (std::is_void_v<R>) source.TrySetResult();
      else source.TrySetResult(std::move(*outcome->value));
    };
    std::function<void()> cancel = [source, token]() mutable { source.TrySetCanceled(token); };
    Start(std::move(job), std::move(complete), std::move(cancel), token);
    return source.GetTask();
  }

  // Work any thread hands to the main thread; it runs in the update phase of the first frame that
  // begins after it was queued. Threads other than the pool's must be done posting before the
  // runtime ends.
  MainThreadQueue& MainThread() { return queue_; }

  // Blocks until no job is queued or running (their completions still wait for the next update
  // phase); false when `timeout` passed first. For tests and tools, never for a frame.
  bool WaitIdle(std::chrono::milliseconds timeout);
  // Jobs whose tasks have not been completed or canceled yet.
  std::size_t PendingCount() const { return pending_.size(); }

 private:
  struct Pending {
    AwaitedAnswer answer;
    std::stop_source stop;
    std::function<void()> complete;
    std::function<void()> cancel;
    CancellationRegistration registration;
  };

  void Start(ThreadPool::Work job, std::function<void()> complete, std::function<void()> cancel,
             const CancellationToken& token);
  void Complete(std::uint64_t id);
  void Cancel(std::uint64_t id);
  ThreadPool& Pool();

  Runtime& runtime_;
  MainThreadQueue queue_;
  std::uint64_t frameMark_ = 0;  // what the queue held when this frame began
  std::unordered_map<std::uint64_t, Pending> pending_;
  std::uint64_t nextId_ = 1;
  std::size_t workerCount_ = ThreadPool::DefaultWorkerCount();
  bool closing_ = false;  // the runtime is ending: new jobs end Canceled at once
  // Last: it joins before the queue and the pending jobs its workers reach go.
  std::unique_ptr<ThreadPool> pool_;
};

namespace Tasks {

// BackgroundJobs::Current().Run(work, token).
template <Detail::BackgroundWork F>
Task<Detail::BackgroundResult<F>> RunInBackground(F work, CancellationToken token = {}) {
  return BackgroundJobs::Current().Run(std::move(work), std::move(token));
}

}  // namespace Tasks

}  // namespace Engine
