#pragma once
// Runs the library's notifications on the main thread: any thread queues, and the component's
// update runs what was queued before it began. An item queued while the queue runs (by a target,
// or by a library thread meanwhile) runs in the next frame's update, and nothing runs under the
// queue's lock, so a target may call into the library, whose threads may notify at once.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/threading/MainThreadQueue.h"

namespace tmsdk {

class Dispatcher : public Engine::Component {
 public:
  Dispatcher();
  ~Dispatcher() override;

  // Any thread.
  void enqueueAction(std::function<void()> action);

  // Main thread: the dispatcher, made on a new kept-alive object when there is none (or its
  // object is gone).
  static Dispatcher& initializeDispatcher();
  // Any thread: hands the action to the dispatcher, or drops it with a warning when there is none.
  static void dispatch(std::function<void()> action);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Detach();

  Engine::MainThreadQueue queue_;
};

}  // namespace tmsdk
