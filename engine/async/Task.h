#pragma once
// Task<T>: a C++20 coroutine that starts at once (its body runs synchronously up to its first
// suspension), can be awaited by other tasks, and ends Succeeded, Faulted or Canceled.
//
// A task's frame frees itself when the body ends; the outcome lives in a shared state that the
// Task handles (and awaiters) keep. Tasks are hot: dropping every handle does not stop one. The
// waiting lists that resume tasks (the frame loop's scheduler, completion sources) own the
// suspended frames; one that goes away without resuming destroys them, and the tasks end Canceled.
//
// A fault that nobody observes (by awaiting, Result or Exception) is reported through
// Tasks::SetUnobservedHandler once its last handle is gone; Forget() drops a handle on purpose.
// Everything runs on the main thread; continuations resume synchronously when what they await
// completes, which is always on the main loop (work finished on another thread comes back
// through the main-thread queue). A move-only result goes to the awaiter that takes it.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Cancellation.h"

namespace Engine {

enum class TaskStatus { Pending = 0, Succeeded = 1, Faulted = 2, Canceled = 3 };

template <class T = void>
class Task;

namespace Tasks {
using UnobservedHandler = std::function<void(std::exception_ptr)>;
// Replaces the handler of unobserved faults and returns the previous one; an empty handler
// restores the default (the engine's error report).
UnobservedHandler SetUnobservedHandler(UnobservedHandler handler);
// Hands a fault to the handler (used for tasks and for routines nobody waits on).
void ReportUnobserved(std::exception_ptr e) noexcept;
}  // namespace Tasks

namespace Detail {

class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  virtual ~TaskStateBase();

  TaskStatus Status() const { return status_; }
  bool GetIsDone() const { return status_ != TaskStatus::Pending; }

  // The outcome, recorded before Complete publishes it. OperationCanceledException cancels.
  void SetException(std::exception_ptr e) noexcept;
  void SetCanceled(const CancellationToken& token = {});
  // Publishes the outcome and runs what waits on it, in the order it was added. The last waiting
  // coroutine is returned instead of resumed, so a finishing task can transfer to it directly.
  [[nodiscard]] std::coroutine_handle<> Complete() noexcept;
  void CompleteAndResume() noexcept { Complete().resume(); }
  // Ends a pending state as Canceled without resuming anything: waiting frames are destroyed
  // (their own tasks end Canceled in turn), waiting callbacks are dropped.
  void Abandon() noexcept;

  void AddContinuation(std::coroutine_handle<> h);
  // Runs when the state completes (not when it is abandoned).
  void AddCallback(std::function<void()> fn);

  // Rethrows a failure (and counts it as observed); throws std::logic_error while pending.
  void ThrowIfFailed();
  // The failure, if any; reading it counts as observing it.
  std::exception_ptr Exception() {
    observed_ = true;
    return exception_;
  }

 protected:
  TaskStatus outcome_ = TaskStatus::Pending;

 private:
  struct Continuation {
    std::coroutine_handle<> handle;
    std::function<void()> callback;
  };
  static void Run(Continuation& c) noexcept;
  void Link();
  void Unlink() noexcept;
  friend void AbandonWaitingTasks() noexcept;

  TaskStatus status_ = TaskStatus::Pending;
  std::exception_ptr exception_;
  bool observed_ = false;
  bool hasFirst_ = false;
  Continuation first_;  // most states have one awaiter: no vector for it
  std::vector<Continuation> more_;
  // States that something waits on form a list, so a runtime that ends can tear down the
  // waiting frames that hold their own completion source (nothing else would ever free them).
  TaskStateBase* prevWaiting_ = nullptr;
  TaskStateBase* nextWaiting_ = nullptr;
};

// Abandons every pending state that something waits on; the scheduler calls it when the runtime
// ends. Main thread only, as every task is.
void AbandonWaitingTasks() noexcept;

template <class T>
class TaskState final : public TaskStateBase {
 public:
  template <class U>
  void SetValue(U&& v) {
    value_.emplace(std::forward<U>(v));
    outcome_ = TaskStatus::Succeeded;
  }
  T Copy() {
    ThrowIfFailed();
    return *value_;
  }
  T Take() {
    ThrowIfFailed();
    return std::move(*value_);
  }

 private:
  std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {
 public:
  void SetValue() { outcome_ = TaskStatus::Succeeded; }
  void Copy() { ThrowIfFailed(); }
  void Take() { ThrowIfFailed(); }
};

// Resumes the frame's awaiter after the frame is gone, so a finished task holds no frame.
struct TaskFinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
    auto state = std::move(h.promise().state_);
    h.destroy();
    return state->Complete();
  }
  void await_resume() const noexcept {}
};

template <class T>
class TaskPromiseBase {
 public:
  TaskPromiseBase() : state_(std::make_shared<TaskState<T>>()) {}
  TaskPromiseBase(const TaskPromiseBase&) = delete;
  TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
  // Still holding the state here means the frame was destroyed while suspended.
  ~TaskPromiseBase() {
    if (state_) state_->Abandon();
  }

  std::suspend_never initial_suspend() const noexcept { return {}; }
  TaskFinalAwaiter final_suspend() const noexcept { return {}; }
  void unhandled_exception() noexcept { state_->SetException(std::current_exception()); }

 protected:
  friend struct TaskFinalAwaiter;
  std::shared_ptr<TaskState<T>> state_;
};

template <class T>
class TaskPromise final : public TaskPromiseBase<T> {
 public:
  Task<T> get_return_object();
  template <class U = T>
    requires std::is_convertible_v<U&&, T>
  void return_value(U&& v) {
    this->state_->SetValue(std::forward<U>(v));
  }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
 public:
  Task<void> get_return_object();
  void return_void() { state_->SetValue(); }
};

// What a default task (no state) gives: a default value, as a completed task of one would.
template <class T>
T DefaultResult() {
  if constexpr (std::is_void_v<T>) {
    return;
  } else if constexpr (std::is_default_constructible_v<T>) {
    return T{};
  } else {
    throw std::logic_error("an empty task has no result");
  }
}

template <class T, bool Rvalue>
struct TaskAwaiter {
  std::shared_ptr<TaskState<T>> state;  // none: a default task, complete with a default result

  bool await_ready() const noexcept { return !state || state->GetIsDone(); }
  void await_suspend(std::coroutine_handle<> h) { state->AddContinuation(h); }
  T await_resume() {
    if (!state) return DefaultResult<T>();
    if constexpr (std::is_void_v<T>) {
      state->Copy();
    } else if constexpr (!std::is_copy_constructible_v<T>) {
      return state->Take();
    } else if constexpr (Rvalue) {
      // A task awaited as a temporary may give its result away unless someone else holds it.
      if (state.use_count() == 1) return state->Take();
      return state->Copy();
    } else {
      return state->Copy();
    }
  }
};

}  // namespace Detail

template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = Detail::TaskPromise<T>;

  // A default task is complete with a default result (as a completed task is).
  Task() = default;
  explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : state_(std::move(state)) {}

  TaskStatus Status() const { return state_ ? state_->Status() : TaskStatus::Succeeded; }
  bool GetIsCompleted() const { return Status() != TaskStatus::Pending; }
  bool GetIsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
  bool GetIsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool GetIsCanceled() const { return Status() == TaskStatus::Canceled; }

  // The result of a succeeded task. A failed task rethrows its exception (observing it); a
  // pending one throws std::logic_error.
  T Result() const {
    if (!state_) return Detail::DefaultResult<T>();
    return state_->Copy();
  }
  // The exception of a faulted or canceled task (none otherwise); observes it.
  std::exception_ptr Exception() const { return state_ ? state_->Exception() : nullptr; }

  // Fire and forget: the task runs on; a fault it ends with is reported as unobserved.
  void Forget() { state_.reset(); }

  Detail::TaskAwaiter<T, false> operator co_await() const& noexcept { return {state_}; }
  Detail::TaskAwaiter<T, true> operator co_await() && noexcept { return {std::move(state_)}; }

  // --- for the library ---
  const std::shared_ptr<Detail::TaskState<T>>& State() const { return state_; }

 private:
  std::shared_ptr<Detail::TaskState<T>> state_;
};

namespace Detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
  return Task<T>(this->state_);
}
inline Task<void> TaskPromise<void>::get_return_object() { return Task<void>(state_); }
}  // namespace Detail

namespace Tasks {

inline Task<void> CompletedTask() { return {}; }

template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
  auto s = std::make_shared<Detail::TaskState<std::decay_t<T>>>();
  s->SetValue(std::forward<T>(value));
  s->CompleteAndResume();
  return Task<std::decay_t<T>>(std::move(s));
}

template <class T = void>
Task<T> FromException(std::exception_ptr e) {
  auto s = std::make_shared<Detail::TaskState<T>>();
  s->SetException(std::move(e));
  s->CompleteAndResume();
  return Task<T>(std::move(s));
}

template <class T = void>
Task<T> FromCanceled(const CancellationToken& token = {}) {
  auto s = std::make_shared<Detail::TaskState<T>>();
  s->SetCanceled(token);
  s->CompleteAndResume();
  return Task<T>(std::move(s));
}

}  // namespace Tasks

}  // namespace Engine
