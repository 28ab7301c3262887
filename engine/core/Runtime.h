#pragma once
// The engine's one main loop. A frame runs these phases in order:
//   FixedStep (as many 0.02 s steps as game time needs), Input, SceneOperations, Start, Update,
//   UpdateTasks, Tweens, LateUpdate, Render, EndOfFrame, Destroy.
// Facilities outside the core (tasks, tweens, UI events, physics, audio) are systems owned by the
// runtime that hook into phases; tests make a fresh runtime and get fresh systems.
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

class Component;
class SceneObject;
class SceneManager;
class IBackend;

enum class FramePhase {
  FixedStep,
  Input,
  SceneOperations,
  Start,
  Update,
  UpdateTasks,
  Tweens,
  LateUpdate,
  Render,
  EndOfFrame,
  Destroy,
  Count
};

// A facility owned by the runtime. Made on first request, destroyed with the runtime (in reverse
// order of creation).
class IRuntimeSystem {
 public:
  virtual ~IRuntimeSystem() = default;
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime of this process (the last one made). Game code reads engine state statically.
  static Runtime& Current();
  static bool HasCurrent();

  // Runs one frame of `dt` seconds of unscaled time.
  void Step(float dt);
  // Steps `frames` frames of `dt`.
  void StepFrames(int frames, float dt);
  // Steps until `seconds` of unscaled time have passed.
  void StepSeconds(float seconds, float dt);

  // Handlers run in the order they were added, within their phase.
  void AddPhaseHandler(FramePhase phase, std::function<void()> fn);

  template <class T>
  T& System() {
    auto it = systems_.find(typeid(T));
    if (it != systems_.end()) return static_cast<T&>(*it->second);
    auto sys = std::make_unique<T>(*this);
    T& ref = *sys;
    systems_.emplace(typeid(T), sys.get());
    systemOrder_.push_back(std::move(sys));
    return ref;
  }
  template <class T>
  T* FindSystem() {
    auto it = systems_.find(typeid(T));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second);
  }

  SceneManager& Scenes() { return *scenes_; }
  void SetBackend(IBackend* backend) { backend_ = backend; }
  IBackend* Backend() const { return backend_; }

  // The application's pause/focus/quit, delivered to every active component.
  void SetApplicationPaused(bool paused);
  void SetApplicationFocused(bool focused);
  void NotifyApplicationQuit();
  bool GetIsPaused() const { return paused_; }
  bool GetIsFocused() const { return focused_; }

  // A quit request (Application.Quit or the window closing); the app's loop ends on it.
  void RequestQuit() { quitRequested_ = true; }
  bool GetIsQuitRequested() const { return quitRequested_; }

  FramePhase CurrentPhase() const { return phase_; }
  bool GetIsInFrame() const { return inFrame_; }

  // --- for the core's own use ---
  void RegisterComponent(Component* c);
  void UnregisterComponent(Component* c);
  void QueueStart(Component* c);
  void QueueDestroy(class Object* o);
  void RunDestroyQueue();

  Event<> frameStarted;

 private:
  void RunPhase(FramePhase p);
  void RunStarts();
  template <class Fn>
  void ForEachLiveComponent(Fn&& fn);

  // A deque: a handler may add handlers to its own phase without moving itself.
  std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(FramePhase::Count)> handlers_;
  std::unordered_map<std::type_index, IRuntimeSystem*> systems_;
  std::vector<std::unique_ptr<IRuntimeSystem>> systemOrder_;
  std::unique_ptr<SceneManager> scenes_;
  IBackend* backend_ = nullptr;

  std::vector<Component*> components_;  // every live component, in creation order
  std::size_t deadComponents_ = 0;
  std::vector<Component*> pendingStart_;
  // With each object its life, so one already freed (with its parent, or at once) is skipped.
  std::vector<std::pair<class Object*, std::shared_ptr<struct ObjectLife>>> destroyQueue_;
  FramePhase phase_ = FramePhase::Destroy;
  bool inFrame_ = false;
  bool paused_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
  Runtime* previous_ = nullptr;
};

}  // namespace Engine
