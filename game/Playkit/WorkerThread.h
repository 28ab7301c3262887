#pragma once
// One background thread that runs one action, for the puzzle solvers: they start it, poll
// IsAlive from a frame-stepped routine and abort it when their screen closes before the search
// ends. Abort is cooperative: the action receives a stop token and checks it between its steps
// (a forced stop would leave its locks held and its results half-written); the caller ignores
// whatever an aborted action leaves. Results pass under the caller's own lock.
//   Playkit::WorkerThread worker([&](std::stop_token stop) { while (!stop.stop_requested() && Step()) {} });
// Destroying the worker aborts it and waits for the action to end.
#include <stop_token>
#include <type_traits>
#include <utility>

#include "engine/threading/WorkerThread.h"

namespace Playkit {

class WorkerThread {
 public:
  // Made, not started. The action takes a std::stop_token, or nothing (then Abort cannot end it
  // early).
  template <class F>
    requires std::is_invocable_v<F&, std::stop_token> || std::is_invocable_v<F&>
  explicit WorkerThread(F action) : thread(std::move(action)) {}

  // Starts the thread; starting it twice throws std::logic_error.
  void Start() { thread.Start(); }
  // True from Start until the action has returned, or has ended after an abort.
  bool IsAlive() const { return thread.GetIsAlive(); }
  // Asks a running action to stop; does not wait for it. Nothing happens before Start.
  void Abort() { thread.Abort(); }
  bool GetIsAbortRequested() const { return thread.GetIsAbortRequested(); }

 private:
  Engine::WorkerThread thread;
};

}  // namespace Playkit
