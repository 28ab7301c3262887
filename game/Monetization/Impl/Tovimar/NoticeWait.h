#pragma once
// Waits for a notification of the publisher's SDK, for a bounded time: a lost notification must
// not leave its caller waiting (with the game's audio muted, for an ad) for the rest of the run.
// The time is the unscaled clock, so a paused game still gets its answer.
#include <functional>

#include "engine/async/Task.h"

namespace Monetization::Impl::Tovimar {

// How long each kind of notification is waited for, in seconds.
struct NoticeTimeouts {
  static constexpr float Promotion = 300;  // a web view the player reads
  static constexpr float Ad = 120;
  static constexpr float Startup = 30;
  static constexpr float PrivacyForm = 300;
};

// True when `isNotified` held at a per-frame check within `timeoutSeconds`; false on the time-out.
Engine::Task<bool> WaitForNotice(std::function<bool()> isNotified, float timeoutSeconds);

// True when `task` ended within `timeoutSeconds`; false on the time-out (the task runs on).
Engine::Task<bool> WaitForTask(Engine::Task<void> task, float timeoutSeconds);
template <class T>
Engine::Task<bool> WaitForTask(Engine::Task<T> task, float timeoutSeconds) {
  return WaitForNotice([task] { return task.GetIsCompleted(); }, timeoutSeconds);
}

}  // namespace Monetization::Impl::Tovimar
