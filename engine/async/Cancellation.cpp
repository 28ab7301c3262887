#include "engine/async/Cancellation.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/Object.h"
#include "engine/core/Report.h"

namespace Engine {

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& o) noexcept {
  if (this != &o) {
    Dispose();
    state_ = std::move(o.state_);
    id_ = std::exchange(o.id_, 0);
  }
  return *this;
}

void CancellationRegistration::Dispose() {
  if (id_ == 0) return;
  if (auto s = state_.lock()) s->Unregister(id_);
  state_.reset();
  id_ = 0;
}

namespace Detail {

void CancelState::Cancel() {
  if (canceled) return;
  canceled = true;
  timerGeneration++;
  links.clear();
  // Taken out first: a callback may register, unregister or drop the last token.
  auto run = std::move(callbacks);
  callbacks.clear();
  for (auto& [id, fn] : run) {
    try {
      fn();
    } catch (...) {
      Report::Exception(std::current_exception(), "a cancellation callback");
    }
  }
}

void CancelState::Unregister(std::uint64_t id) {
  std::erase_if(callbacks, [id](const auto& c) { return c.first == id; });
}

}  // namespace Detail

CancellationToken CancellationToken::Canceled() {
  auto s = std::make_shared<Detail::CancelState>();
  s->canceled = true;
  return CancellationToken(std::move(s));
}

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException(*this);
}

CancellationRegistration CancellationToken::Register(std::function<void()> fn) const {
  if (!state_ || !fn) return {};
  if (state_->canceled) {
    fn();
    return {};
  }
  const std::uint64_t id = state_->nextId++;
  state_->callbacks.emplace_back(id, std::move(fn));
  return CancellationRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<Detail::CancelState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
  CancellationTokenSource source;
  for (const auto& t : tokens) {
    if (t.IsCancellationRequested()) {
      source.Cancel();
      break;
    }
    // Weak: the tokens followed must not keep the linked source alive.
    std::weak_ptr<Detail::CancelState> weak = source.state_;
    auto registration = t.Register([weak] {
      if (auto s = weak.lock()) s->Cancel();
    });
    source.state_->links.push_back(std::move(registration));
  }
  return source;
}

void CancellationTokenSource::CancelAfter(float seconds, DelayType type) {
  if (state_->canceled) return;
  if (seconds <= 0) {
    Cancel();
    return;
  }
  TaskScheduler::Current().AddCancelTimer(state_, seconds, type);
}

void CancellationTokenSource::Dispose() {
  state_->timerGeneration++;
  state_->links.clear();
}

namespace {
// The destroy listener that carries an object's token; found again by its type.
struct DestroyCancel {
  std::shared_ptr<Detail::CancelState> state;
  void operator()() const { state->Cancel(); }
};
}  // namespace

CancellationToken GetDestroyCancellationToken(Object& object) {
  if (!object.GetIsAlive()) return CancellationToken::Canceled();
  for (auto& fn : object.Life()->onDestroyed)
    if (auto* d = fn.target<DestroyCancel>()) return CancellationToken(d->state);
  auto state = std::make_shared<Detail::CancelState>();
  object.AddDestroyListener(DestroyCancel{state});
  return CancellationToken(std::move(state));
}

}  // namespace Engine
