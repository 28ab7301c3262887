#include "game/sdk-binding/Dispatcher.h"

#include <mutex>

#include "engine/core/SceneObject.h"
#include "engine/log/EngineLog.h"

namespace tmsdk {

namespace {

// The library's threads reach the dispatcher only through this pointer: it is set and cleared
// on the main thread, and read and used under the same lock, so no thread queues into a
// dispatcher that is going away.
struct Current {
  std::mutex mutex;
  Dispatcher* dispatcher = nullptr;
};

Current& TheCurrent() {
  static Current current;
  return current;
}

}  // namespace

Dispatcher::Dispatcher()
    : queue_([](std::exception_ptr e) {
        // A failing target ends only itself; the engine reports it and the next item runs.
        Engine::Debug::LogException(e);
      }) {}

Dispatcher::~Dispatcher() { Detach(); }

void Dispatcher::enqueueAction(std::function<void()> action) { queue_.Enqueue(std::move(action)); }

Dispatcher& Dispatcher::initializeDispatcher() {
  Current& current = TheCurrent();
  {
    std::lock_guard lock(current.mutex);
    if (current.dispatcher) return *current.dispatcher;
  }
  Engine::SceneObject* object = Engine::SceneObject::Create("New Game Object");
  auto* made = object->AddComponent<Dispatcher>();
  std::lock_guard lock(current.mutex);
  current.dispatcher = made;
  return *made;
}

void Dispatcher::dispatch(std::function<void()> action) {
  Current& current = TheCurrent();
  {
    std::lock_guard lock(current.mutex);
    if (current.dispatcher) {
      current.dispatcher->enqueueAction(std::move(action));
      return;
    }
  }
  Engine::Debug::LogWarning(
      "TMSDK: [tovimarsdk] Dispatcher instance is null. This action will not be dispatched. Ensure "
      "'TovimarSDK.initialize()' method is called first");
}

void Dispatcher::Awake() {
  if (Engine::SceneObject* object = Owner()) object->DontDestroyOnLoad();
  runtime_ = &Engine::Runtime::Current();
  runtime_->frameStarted.Add(this, [this] { frameMark_ = queue_.Mark(); });
}

void Dispatcher::Update() { queue_.RunPending(frameMark_); }

void Dispatcher::OnDestroy() { Detach(); }

void Dispatcher::Detach() {
  if (runtime_) runtime_->frameStarted.RemoveOwner(this);
  runtime_ = nullptr;
  Current& current = TheCurrent();
  std::lock_guard lock(current.mutex);
  if (current.dispatcher == this) current.dispatcher = nullptr;
}

}  // namespace tmsdk
