#pragma once
// Cooperative cancellation: a source cancels, its tokens report it and run their callbacks.
// Sources and tokens are shared handles (copies see the same state); everything is main-thread.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/DelayType.h"

namespace Engine {

class Object;

namespace Detail {
struct CancelState;
}

// Keeps a callback registered on a token; unregisters it when destroyed or disposed.
class [[nodiscard]] CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(std::weak_ptr<Detail::CancelState> state, std::uint64_t id)
      : state_(std::move(state)), id_(id) {}
  CancellationRegistration(CancellationRegistration&& o) noexcept
      : state_(std::move(o.state_)), id_(std::exchange(o.id_, 0)) {}
  CancellationRegistration& operator=(CancellationRegistration&& o) noexcept;
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;
  ~CancellationRegistration() { Dispose(); }

  void Dispose();

 private:
  std::weak_ptr<Detail::CancelState> state_;
  std::uint64_t id_ = 0;
};

namespace Detail {
struct CancelState {
  bool canceled = false;
  std::uint64_t nextId = 1;
  std::uint32_t timerGeneration = 0;  // a new CancelAfter (or Dispose) outdates the pending timer
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
  std::vector<CancellationRegistration> links;  // on the tokens a linked source follows

  // Runs the callbacks in registration order; an exception from one is reported and the rest
  // still run (cancellation often comes from a destroy, which must not throw).
  void Cancel();
  void Unregister(std::uint64_t id);
};
}  // namespace Detail

class CancellationToken {
 public:
  // The token that is never canceled.
  CancellationToken() = default;
  explicit CancellationToken(std::shared_ptr<Detail::CancelState> state) : state_(std::move(state)) {}

  static CancellationToken None() { return {}; }
  // A token that is canceled already.
  static CancellationToken Canceled();

  bool IsCancellationRequested() const { return state_ && state_->canceled; }
  bool GetCanBeCanceled() const { return state_ != nullptr; }
  // Throws OperationCanceledException when canceled.
  void ThrowIfCancellationRequested() const;
  // `fn` runs when the token is canceled, at once when it already is; never for None.
  CancellationRegistration Register(std::function<void()> fn) const;

  bool operator==(const CancellationToken& o) const { return state_ == o.state_; }

 private:
  friend class CancellationTokenSource;
  std::shared_ptr<Detail::CancelState> state_;
};

// Ends an operation that was canceled. A task that ends with it is Canceled, not Faulted.
class OperationCanceledException : public std::exception {
 public:
  OperationCanceledException() = default;
  explicit OperationCanceledException(CancellationToken token) : token_(std::move(token)) {}
  const char* what() const noexcept override { return "The operation was canceled."; }
  const CancellationToken& Token() const { return token_; }

 private:
  CancellationToken token_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource();

  // Canceled when any of `tokens` is (at once when one already is), or by its own Cancel.
  static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);
  template <class... More>
  static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& first, const More&... more) {
    return CreateLinkedTokenSource(std::vector<CancellationToken>{first, more...});
  }

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const { return state_->canceled; }
  void Cancel() { state_->Cancel(); }
  // Cancels after `seconds` of game time (or unscaled time), counted per frame like a delay; a
  // later call replaces the pending one; zero or less cancels at once. Needs a running engine.
  void CancelAfter(float seconds, DelayType type = DelayType::DeltaTime);
  // Drops the pending CancelAfter and the links to other tokens; the tokens stay as they are.
  void Dispose();

 private:
  std::shared_ptr<Detail::CancelState> state_;
};

// A token canceled when `object` is destroyed (canceled already when it is). Repeated calls for
// one object share one token.
CancellationToken GetDestroyCancellationToken(Object& object);

}  // namespace Engine
