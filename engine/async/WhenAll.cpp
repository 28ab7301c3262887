#include "engine/async/WhenAll.h"

namespace Engine {

namespace Detail {

std::shared_ptr<TaskStateBase> CompletedState() {
  auto s = std::make_shared<TaskState<void>>();
  s->SetValue();
  s->CompleteAndResume();
  return s;
}

Task<void> WhenAllStates(StateList states) {
  for (const auto& s : states) co_await DoneAwaiter{s.get()};
  TaskStateBase* canceled = nullptr;
  for (const auto& s : states) {
    if (s->Status() == TaskStatus::Faulted) std::rethrow_exception(s->Exception());
    if (s->Status() == TaskStatus::Canceled && !canceled) canceled = s.get();
  }
  if (canceled) std::rethrow_exception(canceled->Exception());
}

namespace {
// Shared by the callbacks on the inputs; when the last goes (every input abandoned) with no
// winner, the result is abandoned too.
struct AnyCore {
  std::shared_ptr<TaskState<int>> result = std::make_shared<TaskState<int>>();
  AnyCore() = default;
  AnyCore(const AnyCore&) = delete;
  AnyCore& operator=(const AnyCore&) = delete;
  ~AnyCore() { result->Abandon(); }
};

void Settle(TaskState<int>& result, int index, TaskStateBase& input) {
  if (result.GetIsDone()) return;
  if (input.Status() == TaskStatus::Succeeded) {
    result.SetValue(index);
  } else {
    result.SetException(input.Exception());
  }
  result.CompleteAndResume();
}
}  // namespace

Task<int> WhenAnyStates(const StateList& states) {
  if (states.empty()) throw std::invalid_argument("WhenAny needs at least one task");
  auto core = std::make_shared<AnyCore>();
  Task<int> task(core->result);
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i]->GetIsDone()) {
      Settle(*core->result, static_cast<int>(i), *states[i]);
      return task;
    }
  }
  for (std::size_t i = 0; i < states.size(); ++i) {
    TaskStateBase* input = states[i].get();
    // The input runs its callbacks while it is alive, so a plain pointer to it is safe there.
    states[i]->AddCallback([core, input, index = static_cast<int>(i)] { Settle(*core->result, index, *input); });
  }
  return task;
}

}  // namespace Detail

namespace Tasks {

Task<void> WhenAll(const std::vector<Task<void>>& tasks) {
  Detail::StateList states;
  states.reserve(tasks.size());
  for (const auto& t : tasks) states.push_back(Detail::StateOf(t));
  return Detail::WhenAllStates(std::move(states));
}

}  // namespace Tasks

}  // namespace Engine
