#pragma once
// Combinators over tasks.
//   WhenAll: completes when every task has; then it fails with the first fault in argument order
//   (else the first cancellation) and observes only that one, so further faults still reach the
//   unobserved handler unless their own handles observe them.
//   WhenAny: completes when the first task does, with that task's index, or with its fault or
//   cancellation. The others run on.
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/async/Task.h"

namespace Engine {

namespace Detail {

using StateList = std::vector<std::shared_ptr<TaskStateBase>>;

// Waits for a state to finish without taking its outcome.
struct DoneAwaiter {
  TaskStateBase* state;
  bool await_ready() const noexcept { return state->GetIsDone(); }
  void await_suspend(std::coroutine_handle<> h) { state->AddContinuation(h); }
  void await_resume() const noexcept {}
};

Task<void> WhenAllStates(StateList states);
Task<int> WhenAnyStates(const StateList& states);

// A default task (no state) is a completed one.
std::shared_ptr<TaskStateBase> CompletedState();

template <class T>
std::shared_ptr<TaskStateBase> StateOf(const Task<T>& t) {
  if (t.State()) return t.State();
  return CompletedState();
}

}  // namespace Detail

namespace Tasks {

Task<void> WhenAll(const std::vector<Task<void>>& tasks);

template <class... Ts>
Task<void> WhenAll(const Task<Ts>&... tasks) {
  return Detail::WhenAllStates(Detail::StateList{Detail::StateOf(tasks)...});
}

// The results in the order of the tasks.
template <class T>
  requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  Detail::StateList states;
  states.reserve(tasks.size());
  for (const auto& t : tasks) states.push_back(Detail::StateOf(t));
  Task<void> all = Detail::WhenAllStates(std::move(states));
  co_await all;
  std::vector<T> results;
  results.reserve(tasks.size());
  for (const auto& t : tasks) results.push_back(t.Result());
  co_return results;
}

// Throws std::invalid_argument for no tasks: nothing could ever finish first.
template <class T>
Task<int> WhenAny(const std::vector<Task<T>>& tasks) {
  Detail::StateList states;
  states.reserve(tasks.size());
  for (const auto& t : tasks) states.push_back(Detail::StateOf(t));
  return Detail::WhenAnyStates(states);
}

template <class... Ts>
Task<int> WhenAny(const Task<Ts>&... tasks) {
  return Detail::WhenAnyStates(Detail::StateList{Detail::StateOf(tasks)...});
}

}  // namespace Tasks

}  // namespace Engine
