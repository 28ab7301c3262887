#pragma once
// Named scenes, loaded alone (single) or beside the others (additive), as operations that finish in
// a later frame. The engine never changes the active scene on its own, except when the active scene
// is unloaded (the first remaining one becomes active).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

namespace Engine {

class Runtime;

enum class LoadSceneMode { Single, Additive };

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  bool GetIsLoaded() const { return loaded_; }
  int RootCount() const { return static_cast<int>(roots_.size()); }
  SceneObject* GetRoot(int i) const { return roots_.at(static_cast<std::size_t>(i)).get(); }
  std::vector<SceneObject*> GetRootObjects() const;
  // A root by name, or a path below it ("Canvas/Panel").
  SceneObject* Find(std::string_view path) const;
  int Handle() const { return handle_; }

  // --- for the engine's own use ---
  void AddRoot(std::unique_ptr<SceneObject> o);
  std::unique_ptr<SceneObject> TakeRoot(SceneObject* o);
  int RootIndex(const SceneObject* o) const;
  void MoveRoot(const SceneObject* o, int index);
  void DestroyAll();
  void SetLoaded(bool loaded) { loaded_ = loaded; }

 private:
  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  bool loaded_ = false;
  int handle_ = NextHandle();
  static int NextHandle() {
    static int next = 0;
    return ++next;
  }
};

// A scene load or unload under way. Awaitable through the task library.
class SceneOperation {
 public:
  float Progress() const { return progress_; }
  bool GetIsDone() const { return done_; }
  bool GetHasFailed() const { return failed_; }
  const std::string& Error() const { return error_; }
  const std::string& SceneName() const { return sceneName_; }
  int DoneFrame() const { return doneFrame_; }
  // Runs once when the operation finishes (at once if it already has).
  void OnCompleted(std::function<void()> fn);

 private:
  friend class SceneManager;
  void Finish(bool failed, std::string error);
  std::string sceneName_;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  std::string error_;
  int requestFrame_ = 0;
  int doneFrame_ = -1;
  bool isLoad_ = true;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  std::function<float()> prepared_;  // how far the scene's pictures have decoded, 0..1
  std::vector<std::function<void()>> completed_;
};

class SceneManager {
 public:
  // Builds the objects of a named scene as detached roots; false and an error when it can't.
  using Builder = std::function<bool(const std::string& name, std::vector<std::unique_ptr<SceneObject>>& roots,
                                     std::string& error)>;
  // Starts what a scene's build will need (its pictures decoding on worker threads) when its load is
  // asked for; returns how far that has come, 0..1.
  using Preparer = std::function<std::function<float()>(const std::string& name)>;

  explicit SceneManager(Runtime& runtime);
  ~SceneManager();

  std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // None when no scene of that name is loaded.
  std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name);

  Scene* GetActiveScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  Scene* GetSceneByName(const std::string& name) const;
  int SceneCount() const { return static_cast<int>(scenes_.size()); }
  Scene* GetSceneAt(int i) const { return scenes_.at(static_cast<std::size_t>(i)).get(); }
  bool GetIsSceneLoaded(const std::string& name) const { return GetSceneByName(name) != nullptr; }
  // Objects kept across loads live here; it is not among the loaded scenes.
  Scene& KeepAliveScene() { return *keepAlive_; }
  // An empty loaded scene made at once (tests and code-built screens).
  Scene& CreateScene(const std::string& name);
  // Where objects made without a parent go: the scene being built, else the active scene (an
  // untitled one is made when there is none).
  Scene& TargetScene();

  void SetBuilder(Builder builder) { builder_ = std::move(builder); }
  void SetPreparer(Preparer preparer) { preparer_ = std::move(preparer); }
  // Whether asynchronous loads decode their pictures on worker threads while frames go on: for
  // windowed runs (the host sets it). Off, they are done in the next frame, so tests and scripted
  // runs stay frame-exact.
  void SetDecodesAhead(bool on) { decodesAhead_ = on; }
  bool GetDecodesAhead() const { return decodesAhead_; }
  // The scene whose objects are being made: by its load, or an instance for it; none otherwise.
  Scene* SceneBeingLoaded() const { return loading_ ? loading_ : building_; }
  // While it lives, objects being made are for `scene` (none: as before), so what they load
  // belongs to it.
  class MakingFor {
   public:
    MakingFor(SceneManager& scenes, Scene* scene) : scenes_(scenes), previous_(scenes.loading_) {
      if (scene) scenes.loading_ = scene;
    }
    ~MakingFor() { scenes_.loading_ = previous_; }
    MakingFor(const MakingFor&) = delete;
    MakingFor& operator=(const MakingFor&) = delete;

   private:
    SceneManager& scenes_;
    Scene* previous_;
  };

  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;
  Event<Scene*, Scene*> activeSceneChanged;
  // After a scene's objects are made and before any of them wakes: injection happens here.
  Event<Scene&> sceneBuilt;
  // The handle of a scene that is gone: unloaded, or its load failed. What it held can go.
  Event<int> sceneReleased;

  // --- for the runtime ---
  void ProcessOperations();
  void UnloadAll();

 private:
  void RunLoad(SceneOperation& op);
  // Whether a load may run now: one decoding ahead waits for its pictures without stopping frames.
  bool GetIsReady(SceneOperation& op) const;
  void RunUnload(SceneOperation& op);
  std::unique_ptr<Scene> UnloadNow(Scene* scene, bool announceActive);

  Runtime& runtime_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> keepAlive_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  Scene* loading_ = nullptr;  // the scene a builder is making, before it is added
  std::vector<std::shared_ptr<SceneOperation>> pending_;
  Builder builder_;
  Preparer preparer_;
  bool decodesAhead_ = false;
};

}  // namespace Engine
