#pragma once
// Runs the library's notifications on the main thread: any thread queues, and the component's
// update runs what was queued before it began. An item queued while the queue runs (by a target,
// or by a library thread meanwhile) runs in the next frame's update, and nothing runs under the
// queue's lock, so a target may call into the library, whose threads may notify at once.
// A frame runs only what was queued before it began, so a notification is seen in a frame that
// depends on when it was asked for (see the binding's awaited answers), not on when a library
// thread happened to send it.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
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
  std::uint64_t frameMark_ = 0;
  Engine::Runtime* runtime_ = nullptr;  // whose frames mark the queue
};

}  // namespace tmsdk
