#pragma once
// Awaitables resumed by the frame loop, for use inside Task coroutines:
//   co_await Tasks::NextFrame();             the update-tasks phase of the next frame
//   co_await Tasks::Yield();                 the next update-tasks phase (later this frame when
//                                            awaited before it, else the next frame)
//   co_await Tasks::EndOfFrame();            after rendering of this frame (next frame's when
//                                            awaited at the end of a frame or between frames)
//   co_await Tasks::Delay(0.5f);             game time; DelayType::UnscaledDeltaTime for real time
//   co_await Tasks::DelayFrames(3);
//   co_await Tasks::WaitUntil([&] { return done; });   checked at each update-tasks phase
// A canceled token ends the wait with OperationCanceledException at the next update-tasks phase
// (at once when it is canceled before the wait starts).
#include <coroutine>
#include <functional>
#include <utility>

#include "engine/async/TaskScheduler.h"

namespace Engine {

namespace Detail {

class WaitAwaiter {
 public:
  explicit WaitAwaiter(WaitState state) : state_(std::move(state)) {}

  bool await_ready() {
    if (state_.token.IsCancellationRequested()) {
      state_.canceled = true;
      return true;
    }
    scheduler_ = &TaskScheduler::Current();
    return false;
  }
  void await_suspend(std::coroutine_handle<> h) { scheduler_->AddWait(h, state_); }
  void await_resume() {
    if (state_.error) std::rethrow_exception(state_.error);
    if (state_.canceled) throw OperationCanceledException(state_.token);
  }

 private:
  WaitState state_;
  TaskScheduler* scheduler_ = nullptr;
};

class EndOfFrameAwaiter {
 public:
  bool await_ready() {
    scheduler_ = &TaskScheduler::Current();
    return false;
  }
  void await_suspend(std::coroutine_handle<> h) { scheduler_->AddEndOfFrame(h); }
  void await_resume() const noexcept {}

 private:
  TaskScheduler* scheduler_ = nullptr;
};

inline WaitState MakeWait(WaitKind kind, CancellationToken token) {
  WaitState s;
  s.kind = kind;
  s.token = std::move(token);
  return s;
}

}  // namespace Detail

namespace Tasks {

inline Detail::WaitAwaiter NextFrame(CancellationToken token = {}) {
  return Detail::WaitAwaiter(Detail::MakeWait(Detail::WaitKind::NextFrame, std::move(token)));
}

inline Detail::WaitAwaiter Yield(CancellationToken token = {}) {
  return Detail::WaitAwaiter(Detail::MakeWait(Detail::WaitKind::Yield, std::move(token)));
}

inline Detail::EndOfFrameAwaiter EndOfFrame() { return {}; }

inline Detail::WaitAwaiter Delay(float seconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {}) {
  auto s = Detail::MakeWait(Detail::WaitKind::Delay, std::move(token));
  s.seconds = seconds < 0 ? 0 : seconds;
  s.unscaled = type == DelayType::UnscaledDeltaTime;
  return Detail::WaitAwaiter(std::move(s));
}

inline Detail::WaitAwaiter Delay(float seconds, CancellationToken token) {
  return Delay(seconds, DelayType::DeltaTime, std::move(token));
}

inline Detail::WaitAwaiter DelayMs(int milliseconds, DelayType type = DelayType::DeltaTime,
                                   CancellationToken token = {}) {
  return Delay(static_cast<float>(milliseconds) / 1000.0f, type, std::move(token));
}

inline Detail::WaitAwaiter DelayMs(int milliseconds, CancellationToken token) {
  return DelayMs(milliseconds, DelayType::DeltaTime, std::move(token));
}

// At least one frame: DelayFrames(0) is the next frame too.
inline Detail::WaitAwaiter DelayFrames(int frames, CancellationToken token = {}) {
  auto s = Detail::MakeWait(Detail::WaitKind::Frames, std::move(token));
  s.frames = frames < 1 ? 1 : frames;
  return Detail::WaitAwaiter(std::move(s));
}

// The predicate is first checked at the next update-tasks phase; an exception from it ends the
// wait with that exception.
inline Detail::WaitAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {}) {
  auto s = Detail::MakeWait(Detail::WaitKind::Until, std::move(token));
  s.predicate = std::move(predicate);
  return Detail::WaitAwaiter(std::move(s));
}

inline Detail::WaitAwaiter WaitWhile(std::function<bool()> predicate, CancellationToken token = {}) {
  auto s = Detail::MakeWait(Detail::WaitKind::While, std::move(token));
  s.predicate = std::move(predicate);
  return Detail::WaitAwaiter(std::move(s));
}

}  // namespace Tasks

}  // namespace Engine
