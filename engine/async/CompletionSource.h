#pragma once
// A task completed by hand: from a tween's completion callback, an event handler, a button.
// Copies share one task. Completing resumes its awaiters at once, in the caller's stack, so it is
// main-thread only (another thread posts the completion to the main-thread queue). When the
// last copy goes away with the task still pending, the task ends Canceled and the coroutines
// awaiting it are destroyed (nothing can resume them any more).
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/async/Task.h"

namespace Engine {

namespace Detail {
template <class T>
struct SourceCore {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  SourceCore() = default;
  SourceCore(const SourceCore&) = delete;
  SourceCore& operator=(const SourceCore&) = delete;
  ~SourceCore() { state->Abandon(); }
};
}  // namespace Detail

template <class T = void>
class CompletionSource {
 public:
  CompletionSource() : core_(std::make_shared<Detail::SourceCore<T>>()) {}

  Task<T> GetTask() const { return Task<T>(core_->state); }
  bool GetIsCompleted() const { return core_->state->GetIsDone(); }

  template <class U = T>
    requires(!std::is_void_v<T> && std::is_convertible_v<U &&, T>)
  bool TrySetResult(U&& value) {
    auto s = core_->state;
    if (s->GetIsDone()) return false;
    s->SetValue(std::forward<U>(value));
    s->CompleteAndResume();
    return true;
  }
  bool TrySetResult()
    requires std::is_void_v<T>
  {
    auto s = core_->state;
    if (s->GetIsDone()) return false;
    s->SetValue();
    s->CompleteAndResume();
    return true;
  }
  // An OperationCanceledException cancels instead of faulting.
  bool TrySetException(std::exception_ptr e) {
    auto s = core_->state;
    if (s->GetIsDone()) return false;
    s->SetException(std::move(e));
    s->CompleteAndResume();
    return true;
  }
  bool TrySetCanceled(const CancellationToken& token = {}) {
    auto s = core_->state;
    if (s->GetIsDone()) return false;
    s->SetCanceled(token);
    s->CompleteAndResume();
    return true;
  }

  // As the Try forms, but completing twice is a programming error.
  template <class U = T>
    requires(!std::is_void_v<T> && std::is_convertible_v<U &&, T>)
  void SetResult(U&& value) {
    if (!TrySetResult(std::forward<U>(value))) throw std::logic_error("the completion source is already completed");
  }
  void SetResult()
    requires std::is_void_v<T>
  {
    if (!TrySetResult()) throw std::logic_error("the completion source is already completed");
  }
  void SetException(std::exception_ptr e) {
    if (!TrySetException(std::move(e))) throw std::logic_error("the completion source is already completed");
  }
  void SetCanceled(const CancellationToken& token = {}) {
    if (!TrySetCanceled(token)) throw std::logic_error("the completion source is already completed");
  }

 private:
  std::shared_ptr<Detail::SourceCore<T>> core_;
};

}  // namespace Engine
