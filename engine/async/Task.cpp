#include "engine/async/Task.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/Report.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {
Tasks::UnobservedHandler& Handler() {
  static Tasks::UnobservedHandler handler;
  return handler;
}

Detail::TaskStateBase* g_waiting = nullptr;  // head of the states with waiters

bool IsCancellation(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const OperationCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}
}  // namespace

namespace Tasks {

UnobservedHandler SetUnobservedHandler(UnobservedHandler handler) {
  auto previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

void ReportUnobserved(std::exception_ptr e) noexcept {
  try {
    // A copy: the handler may replace itself.
    auto handler = Handler();
    if (handler) {
      handler(e);
    } else {
      Report::Exception(e, "a task or routine nobody awaited");
    }
  } catch (...) {
    // A failing handler has nowhere left to report to.
  }
}

}  // namespace Tasks

namespace Detail {

TaskStateBase::~TaskStateBase() {
  Unlink();
  if (status_ == TaskStatus::Faulted && !observed_) Tasks::ReportUnobserved(exception_);
}

void TaskStateBase::SetException(std::exception_ptr e) noexcept {
  outcome_ = IsCancellation(e) ? TaskStatus::Canceled : TaskStatus::Faulted;
  exception_ = std::move(e);
}

void TaskStateBase::SetCanceled(const CancellationToken& token) {
  exception_ = std::make_exception_ptr(OperationCanceledException(token));
  outcome_ = TaskStatus::Canceled;
}

void TaskStateBase::Run(Continuation& c) noexcept {
  if (c.handle) {
    c.handle.resume();
    return;
  }
  try {
    c.callback();
  } catch (...) {
    Report::Exception(std::current_exception(), "a task continuation");
  }
}

std::coroutine_handle<> TaskStateBase::Complete() noexcept {
  status_ = outcome_ == TaskStatus::Pending ? TaskStatus::Succeeded : outcome_;
  if (!hasFirst_) return std::noop_coroutine();
  hasFirst_ = false;
  Unlink();
  // Taken out first: what runs may drop the last other reference to this state's waiters.
  Continuation first = std::move(first_);
  first_ = {};
  std::vector<Continuation> more;
  more.swap(more_);
  Continuation* last = more.empty() ? &first : &more.back();
  if (!more.empty()) {
    Run(first);
    for (std::size_t i = 0; i + 1 < more.size(); ++i) Run(more[i]);
  }
  if (last->handle) return last->handle;
  Run(*last);
  return std::noop_coroutine();
}

void TaskStateBase::Abandon() noexcept {
  if (status_ != TaskStatus::Pending) return;
  try {
    exception_ = std::make_exception_ptr(OperationCanceledException());
  } catch (...) {
    exception_ = std::current_exception();
  }
  status_ = TaskStatus::Canceled;
  if (!hasFirst_) return;
  hasFirst_ = false;
  Unlink();
  Continuation first = std::move(first_);
  first_ = {};
  std::vector<Continuation> more;
  more.swap(more_);
  // Destroying a waiting frame abandons that frame's own task, and so on up the chain.
  if (first.handle) first.handle.destroy();
  for (auto& c : more)
    if (c.handle) c.handle.destroy();
}

void TaskStateBase::Link() {
  // The first waiter under a runtime makes sure its scheduler exists: the scheduler's end is
  // what tears the waiting frames down.
  if (!g_waiting && Runtime::HasCurrent()) {
    auto& runtime = Runtime::Current();
    if (!runtime.FindSystem<TaskScheduler>()) runtime.System<TaskScheduler>();
  }
  nextWaiting_ = g_waiting;
  if (g_waiting) g_waiting->prevWaiting_ = this;
  g_waiting = this;
}

void TaskStateBase::Unlink() noexcept {
  if (g_waiting != this && !prevWaiting_) return;  // not on the list
  if (prevWaiting_) prevWaiting_->nextWaiting_ = nextWaiting_;
  if (nextWaiting_) nextWaiting_->prevWaiting_ = prevWaiting_;
  if (g_waiting == this) g_waiting = nextWaiting_;
  prevWaiting_ = nextWaiting_ = nullptr;
}

void AbandonWaitingTasks() noexcept {
  while (g_waiting) {
    // Kept alive: the frames it destroys may hold the last references to it.
    auto keep = g_waiting->shared_from_this();
    keep->Unlink();
    keep->Abandon();
  }
}

void TaskStateBase::AddContinuation(std::coroutine_handle<> h) {
  if (!hasFirst_) {
    first_.handle = h;
    hasFirst_ = true;
    Link();
  } else {
    more_.push_back({h, {}});
  }
}

void TaskStateBase::AddCallback(std::function<void()> fn) {
  if (!hasFirst_) {
    first_.callback = std::move(fn);
    hasFirst_ = true;
    Link();
  } else {
    more_.push_back({{}, std::move(fn)});
  }
}

void TaskStateBase::ThrowIfFailed() {
  observed_ = true;
  if (status_ == TaskStatus::Pending) throw std::logic_error("the task has not completed");
  if (exception_ && status_ != TaskStatus::Succeeded) std::rethrow_exception(exception_);
}

}  // namespace Detail

}  // namespace Engine
