#include "engine/async/EngineAwaits.h"

#include "engine/async/CompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/core/Time.h"

namespace Engine::Tasks {

Task<void> ToTask(std::shared_ptr<SceneOperation> op) {
  if (!op) co_return;
  while (!op->GetIsDone()) co_await NextFrame();
  if (Time::FrameCount() <= op->DoneFrame()) co_await NextFrame();
}

namespace {
template <class T>
Task<bool> Finished(const T& t) {
  CompletionSource<bool> source;
  t.AddFinishedListener([source](bool completed) mutable { source.TrySetResult(completed); });
  return source.GetTask();
}
}  // namespace

Task<bool> ToTask(const Tweening::Tween& tween) { return Finished(tween); }
Task<bool> ToTask(const Tweening::Sequence& sequence) { return Finished(sequence); }

}  // namespace Engine::Tasks
