/*
 * Waits by polling: the condition is tested once at once, then by the engine's wait until it holds
 * or the unscaled deadline passes. The task form is the same wait with the task's completion as
 * condition.
 */
#include "game/Monetization/Impl/Tovimar/NoticeWait.h"

#include "engine/async/Waits.h"
#include "engine/core/Time.h"

namespace Monetization::Impl::Tovimar {

Engine::Task<bool> WaitForNotice(std::function<bool()> isNotified, float timeoutSeconds) {
  if (isNotified()) co_return true;
  const double deadline = Engine::Time::UnscaledTimeAsDouble() + timeoutSeconds;
  std::function<bool()> done = [&isNotified, deadline] {
    return isNotified() || Engine::Time::UnscaledTimeAsDouble() >= deadline;
  };
  // Named, not a temporary of the co_await expression (g++ 12 destroys those twice).
  auto wait = Engine::Tasks::WaitUntil(done);
  co_await wait;
  // Asked again, so a notice that arrives together with the deadline still counts as true.
  co_return isNotified();
}

Engine::Task<bool> WaitForTask(Engine::Task<void> task, float timeoutSeconds) {
  return WaitForNotice([task] { return task.GetIsCompleted(); }, timeoutSeconds);
}

}  // namespace Monetization::Impl::Tovimar
