#include "engine/async/TaskScheduler.h"


#include "engine/async/Task.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
// Summed frame times carry float rounding: 0.1 s frames must reach 0.3 s in three.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

TaskScheduler::TaskScheduler(Runtime& runtime) {
  waiters_.reserve(256);
  endOfFrame_.reserve(64);
  runtime.AddPhaseHandler(FramePhase::UpdateTasks, [this] { RunUpdate(); });
  runtime.AddPhaseHandler(FramePhase::EndOfFrame, [this] { RunEndOfFrame(); });
}

TaskScheduler::~TaskScheduler() {
  // Tasks still waiting can never resume: destroy their frames (their tasks end Canceled, and so
  // do the tasks that await them). Taken out first so nothing lands on a list being torn down.
  auto waiters = std::move(waiters_);
  auto endOfFrame = std::move(endOfFrame_);
  for (auto& w : waiters)
    if (w.handle) w.handle.destroy();
  for (auto& h : endOfFrame)
    if (h) h.destroy();
  Detail::AbandonWaitingTasks();
}

TaskScheduler& TaskScheduler::Current() { return Runtime::Current().System<TaskScheduler>(); }

void TaskScheduler::AddWait(std::coroutine_handle<> h, Detail::WaitState& state) {
  state.frame = Time::FrameCount();
  state.elapsed = 0;
  waiters_.push_back({h, &state});
}

void TaskScheduler::AddEndOfFrame(std::coroutine_handle<> h) { endOfFrame_.push_back(h); }

void TaskScheduler::AddCancelTimer(std::weak_ptr<Detail::CancelState> state, float seconds, DelayType type) {
  auto s = state.lock();
  if (!s) return;
  timers_.push_back({std::move(state), ++s->timerGeneration, Time::FrameCount(), type == DelayType::UnscaledDeltaTime,
                     seconds, 0.0});
}

std::size_t TaskScheduler::WaitingCount() const {
  std::size_t n = 0;
  for (auto& w : waiters_) n += w.handle ? 1 : 0;
  for (auto& h : endOfFrame_) n += h ? 1 : 0;
  return n;
}

bool TaskScheduler::GetIsReady(Detail::WaitState& s, int frame) {
  if (s.token.IsCancellationRequested()) {
    s.canceled = true;
    return true;
  }
  switch (s.kind) {
    case Detail::WaitKind::Yield:
      return true;
    case Detail::WaitKind::NextFrame:
      return frame > s.frame;
    case Detail::WaitKind::Frames:
      return frame >= s.frame + s.frames;
    case Detail::WaitKind::Delay:
      if (frame <= s.frame) return false;
      s.elapsed += s.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
      return s.elapsed + kTimeTolerance >= s.seconds;
    case Detail::WaitKind::Until:
    case Detail::WaitKind::While:
      try {
        const bool value = !s.predicate || s.predicate();
        return s.kind == Detail::WaitKind::Until ? value : !value;
      } catch (...) {
        s.error = std::current_exception();
        return true;
      }
  }
  return true;
}

void TaskScheduler::RunTimers(int frame) {
  if (timers_.empty()) return;
  // Cancel callbacks may add timers: only those present now are advanced.
  const std::size_t n = timers_.size();
  for (std::size_t i = 0; i < n; ++i) {
    auto s = timers_[i].state.lock();
    if (!s || s->canceled || s->timerGeneration != timers_[i].generation) {
      timers_[i].state.reset();
      continue;
    }
    if (frame <= timers_[i].frame) continue;
    timers_[i].elapsed += timers_[i].unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (timers_[i].elapsed + kTimeTolerance < timers_[i].seconds) continue;
    timers_[i].state.reset();
    s->Cancel();
  }
  std::erase_if(timers_, [](const Timer& t) { return t.state.expired(); });
}

void TaskScheduler::RunUpdate() {
  const int frame = Time::FrameCount();
  RunTimers(frame);
  // Tasks resumed here may wait again: those waits are appended and looked at next time.
  const std::size_t n = waiters_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Waiter w = waiters_[i];
    if (!w.handle || !GetIsReady(*w.state, frame)) continue;
    waiters_[i].handle = {};
    w.handle.resume();
  }
  std::erase_if(waiters_, [](const Waiter& w) { return !w.handle; });
}

void TaskScheduler::RunEndOfFrame() {
  const std::size_t n = endOfFrame_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto h = endOfFrame_[i];
    endOfFrame_[i] = {};
    if (h) h.resume();
  }
  std::erase_if(endOfFrame_, [](const std::coroutine_handle<>& h) { return !h; });
}

}  // namespace Engine
