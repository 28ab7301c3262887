#pragma once
// Frame-stepped routines: coroutines that co_yield wait instructions, run per owner component.
//
//   Routine Blink(Image& image) {
//     for (;;) {
//       image.SetEnabled(!image.Enabled());
//       co_yield WaitForSeconds{0.5f};
//     }
//   }
//   RoutineHandle h = StartRoutine(*this, Blink(*image));
//
// Instructions: nullptr or WaitNextFrame{} (the next frame), WaitForSeconds{s} (game time),
// WaitForSecondsRealtime{s} (unscaled time), WaitForEndOfFrame{} (after rendering of this
// frame), WaitForFixedUpdate{} (after the next fixed step), WaitUntil{pred} / WaitWhile{pred} (checked at each step phase from the next on),
// another Routine (runs nested to its end, its first step at once), a Task (until it completes).
// A failure of a nested routine or a yielded task is rethrown at the co_yield.
//
// StartRoutine runs the first step at once. Later steps run in FramePhase::UpdateTasks (after
// tasks), end-of-frame ones in FramePhase::EndOfFrame, fixed-step ones in FramePhase::FixedStep.
// Before each step, and at each update
// phase, a routine whose owner is destroyed or inactive in the hierarchy stops. An exception
// escaping a routine stops it and is reported as unobserved (a cancellation only stops it).
// Routines cannot co_await; start a task for that and yield it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace Engine {

class Component;

struct WaitNextFrame {};
struct WaitForSeconds {
  float seconds = 0;
};
struct WaitForSecondsRealtime {
  float seconds = 0;
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

namespace Detail {
class RoutinePromise;
}

class [[nodiscard]] Routine {
 public:
  using promise_type = Detail::RoutinePromise;
  using Handle = std::coroutine_handle<Detail::RoutinePromise>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool GetIsValid() const { return static_cast<bool>(handle_); }
  Handle GetHandle() const { return handle_; }
  void Reset() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }

 private:
  Handle handle_;
};

namespace Detail {

enum class RoutineWait : std::uint8_t {
  None,
  NextFrame,
  Seconds,
  SecondsRealtime,
  EndOfFrame,
  FixedStep,
  Until,
  While,
  Nested,
  Task
};

class RoutinePromise {
 public:
  struct YieldAwaiter {
    RoutinePromise* promise;
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const {
      if (promise->resumeError) std::rethrow_exception(std::exchange(promise->resumeError, nullptr));
    }
  };

  Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }

  YieldAwaiter yield_value(std::nullptr_t) { return Wait(RoutineWait::NextFrame); }
  YieldAwaiter yield_value(WaitNextFrame) { return Wait(RoutineWait::NextFrame); }
  YieldAwaiter yield_value(WaitForSeconds w) {
    seconds = w.seconds;
    return Wait(RoutineWait::Seconds);
  }
  YieldAwaiter yield_value(WaitForSecondsRealtime w) {
    seconds = w.seconds;
    return Wait(RoutineWait::SecondsRealtime);
  }
  YieldAwaiter yield_value(WaitForEndOfFrame) { return Wait(RoutineWait::EndOfFrame); }
  YieldAwaiter yield_value(WaitForFixedUpdate) { return Wait(RoutineWait::FixedStep); }
  YieldAwaiter yield_value(WaitUntil w) {
    predicate = std::move(w.predicate);
    return Wait(RoutineWait::Until);
  }
  YieldAwaiter yield_value(WaitWhile w) {
    predicate = std::move(w.predicate);
    return Wait(RoutineWait::While);
  }
  YieldAwaiter yield_value(Routine&& nested) {
    if (!nested.GetIsValid()) return {this, true};
    child = std::move(nested);
    return Wait(RoutineWait::Nested);
  }
  template <class T>
  YieldAwaiter yield_value(const Task<T>& t) {
    if (!t.State() || t.State()->GetIsDone()) {
      TakeTaskOutcome(t.State().get());
      return {this, true};
    }
    task = t.State();
    return Wait(RoutineWait::Task);
  }

  // Routines are stepped by the frame loop, not resumed by awaitables.
  template <class U>
  std::suspend_never await_transform(U&&) = delete;

  // --- for the runner ---
  // A failed task is rethrown at the yield; reading it observes it.
  void TakeTaskOutcome(TaskStateBase* s) {
    if (s && s->Status() != TaskStatus::Succeeded) resumeError = s->Exception();
  }

  RoutineWait wait = RoutineWait::None;
  float seconds = 0;
  std::function<bool()> predicate;
  Routine child;
  std::shared_ptr<TaskStateBase> task;
  std::coroutine_handle<RoutinePromise> parent;
  std::exception_ptr error;        // escaped this routine's body
  std::exception_ptr resumeError;  // thrown into the body at its co_yield

 private:
  YieldAwaiter Wait(RoutineWait w) {
    wait = w;
    return {this, false};
  }
};

}  // namespace Detail

// Identifies a started routine; an empty or finished one refers to nothing.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// The runtime system that steps routines.
class RoutineRunner final : public IRuntimeSystem {
 public:
  explicit RoutineRunner(Runtime& runtime);
  ~RoutineRunner() override;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  bool GetIsRunning(RoutineHandle handle) const;

 private:
  struct Entry {
    std::uint64_t id = 0;  // 0: finished, removed at the next compaction
    Ref<Component> owner;
    const Component* ownerPtr = nullptr;
    Routine top;
    Routine::Handle leaf;  // the innermost nested routine, the one that steps
    int frame = 0;         // frame of the last yield
    double elapsed = 0;
    bool running = false;
    bool stopped = false;
  };

  enum class Pass { Update, EndOfFrame, FixedStep };
  void RunPass(Pass pass);
  static Pass PassOf(Detail::RoutineWait wait);
  bool GetIsOwnerLive(const Entry& e) const;
  bool GetIsReady(std::size_t i, int frame);
  void Step(std::size_t i);
  void Finish(std::size_t i);
  std::size_t Find(RoutineHandle handle) const;
  void Compact();

  std::vector<Entry> entries_;
  int depth_ = 0;  // passes and steps under way: entries keep their indices meanwhile
};

// Starts `routine` on `owner` and runs its first step at once. An owner that is destroyed or
// inactive in the hierarchy cannot run routines: the routine is dropped (an error is reported)
// and the handle is empty.
RoutineHandle StartRoutine(Component& owner, Routine routine);
// Stops a routine (a routine that stops itself does so at its next co_yield); stopping a
// finished one or an empty handle does nothing.
void StopRoutine(RoutineHandle handle);
void StopAllRoutines(Component& owner);
bool GetIsRoutineRunning(RoutineHandle handle);

}  // namespace Engine
