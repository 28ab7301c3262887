#pragma once
// The frame loop's side of tasks: the waiting lists that the awaitables of Waits.h put suspended
// tasks on, resumed in FramePhase::UpdateTasks (end-of-frame waits in FramePhase::EndOfFrame),
// and the timers of CancellationTokenSource::CancelAfter.
//
// Frame rules: a wait made in frame N (or between frame N and N+1) counts time and frames from
// frame N+1 on, so a wait of 0 s resumes in the next frame. Lists are vectors reused from frame
// to frame, scanned in the order the waits were made.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/DelayType.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace Detail {

enum class WaitKind : std::uint8_t { Yield, NextFrame, Frames, Delay, Until, While };

// What a suspended task waits for; it lives in the awaiter, inside the task's frame.
struct WaitState {
  WaitKind kind = WaitKind::Yield;
  bool unscaled = false;
  bool canceled = false;
  int frame = 0;   // the frame the wait was made in
  int frames = 0;  // Frames: how many frames to wait
  double seconds = 0;
  double elapsed = 0;
  std::function<bool()> predicate;
  CancellationToken token;
  std::exception_ptr error;  // thrown by the predicate
};

}  // namespace Detail

class TaskScheduler final : public IRuntimeSystem {
 public:
  explicit TaskScheduler(Runtime& runtime);
  ~TaskScheduler() override;
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // The scheduler of the current runtime; throws std::logic_error when there is no runtime.
  static TaskScheduler& Current();

  void AddWait(std::coroutine_handle<> h, Detail::WaitState& state);
  void AddEndOfFrame(std::coroutine_handle<> h);
  void AddCancelTimer(std::weak_ptr<Detail::CancelState> state, float seconds, DelayType type);

  // Suspended tasks on the lists (for tests and diagnostics).
  std::size_t WaitingCount() const;

 private:
  struct Waiter {
    std::coroutine_handle<> handle;
    Detail::WaitState* state;
  };
  struct Timer {
    std::weak_ptr<Detail::CancelState> state;
    std::uint32_t generation;
    int frame;
    bool unscaled;
    double seconds;
    double elapsed;
  };

  void RunUpdate();
  void RunEndOfFrame();
  void RunTimers(int frame);
  static bool GetIsReady(Detail::WaitState& s, int frame);

  std::vector<Waiter> waiters_;
  std::vector<std::coroutine_handle<>> endOfFrame_;
  std::vector<Timer> timers_;
};

}  // namespace Engine
