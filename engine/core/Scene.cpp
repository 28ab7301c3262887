#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Report.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

Scene::~Scene() { DestroyAll(); }

std::vector<SceneObject*> Scene::GetRootObjects() const {
  std::vector<SceneObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_)
    if (!r->GetIsDestroying()) out.push_back(r.get());
  return out;
}

SceneObject* Scene::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->Name() != head || r->GetIsDestroying()) continue;
    if (slash == std::string_view::npos) return r.get();
    if (auto* found = r->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Scene::AddRoot(std::unique_ptr<SceneObject> o) { roots_.push_back(std::move(o)); }

std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject* o) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it)
    if (it->get() == o) {
      auto self = std::move(*it);
      roots_.erase(it);
      return self;
    }
  return nullptr;
}

int Scene::RootIndex(const SceneObject* o) const {
  for (std::size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i].get() == o) return static_cast<int>(i);
  return -1;
}

void Scene::MoveRoot(const SceneObject* o, int index) {
  const int from = RootIndex(o);
  if (from < 0) return;
  const int to = std::clamp(index, 0, static_cast<int>(roots_.size()) - 1);
  auto self = std::move(roots_[static_cast<std::size_t>(from)]);
  roots_.erase(roots_.begin() + from);
  roots_.insert(roots_.begin() + to, std::move(self));
}

void Scene::DestroyAll() {
  // Last root first: each DestroyNow removes its root from the list.
  while (!roots_.empty()) roots_.back()->DestroyNow();
}

void SceneOperation::OnCompleted(std::function<void()> fn) {
  if (done_) {
    fn();
    return;
  }
  completed_.push_back(std::move(fn));
}

void SceneOperation::Finish(bool failed, std::string error) {
  done_ = true;
  failed_ = failed;
  error_ = std::move(error);
  progress_ = 1;
  doneFrame_ = Time::FrameCount();
  auto callbacks = std::move(completed_);
  completed_.clear();
  for (auto& fn : callbacks) fn();
}

SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime), keepAlive_(std::make_unique<Scene>("DontDestroyOnLoad")) {
  keepAlive_->SetLoaded(true);
}

SceneManager::~SceneManager() = default;

void SceneManager::UnloadAll() {
  while (!scenes_.empty()) {
    std::unique_ptr<Scene> s = std::move(scenes_.back());
    scenes_.pop_back();
    s->DestroyAll();
  }
  active_ = nullptr;
  keepAlive_->DestroyAll();
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<SceneOperation>();
  op->sceneName_ = name;
  op->mode_ = mode;
  op->isLoad_ = true;
  op->requestFrame_ = Time::FrameCount();
  if (preparer_ && decodesAhead_) op->prepared_ = preparer_(name);
  pending_.push_back(op);
  return op;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  if (!GetSceneByName(name)) return nullptr;
  auto op = std::make_shared<SceneOperation>();
  op->sceneName_ = name;
  op->isLoad_ = false;
  op->requestFrame_ = Time::FrameCount();
  pending_.push_back(op);
  return op;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (auto& s : scenes_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->GetIsLoaded() || scene == keepAlive_.get()) return false;
  bool known = false;
  for (auto& s : scenes_) known = known || s.get() == scene;
  if (!known) return false;
  if (scene == active_) return true;
  Scene* previous = active_;
  active_ = scene;
  activeSceneChanged.Invoke(previous, scene);
  return true;
}

Scene& SceneManager::CreateScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(name));
  Scene& s = *scenes_.back();
  s.SetLoaded(true);
  if (!active_) {
    active_ = &s;
    activeSceneChanged.Invoke(nullptr, &s);
  }
  return s;
}

Scene& SceneManager::TargetScene() {
  if (building_) return *building_;
  if (active_) return *active_;
  if (!scenes_.empty()) return *scenes_.front();
  return CreateScene("Untitled");
}

void SceneManager::ProcessOperations() {
  // Operations asked for this frame wait for the next one: a load always takes a frame.
  const int frame = Time::FrameCount();
  std::size_t i = 0;
  while (i < pending_.size()) {
    if (pending_[i]->requestFrame_ >= frame) {
      ++i;
      continue;
    }
    if (!GetIsReady(*pending_[i])) break;  // later operations keep their order behind it
    auto op = pending_[i];
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    if (op->isLoad_) {
      RunLoad(*op);
      op->prepared_ = nullptr;
    } else {
      RunUnload(*op);
    }
  }
}

bool SceneManager::GetIsReady(SceneOperation& op) const {
  if (!op.isLoad_ || !op.prepared_) return true;
  const float done = op.prepared_();
  if (done >= 1) return true;
  op.progress_ = 0.9f * done;  // the build is the rest
  return false;
}

std::unique_ptr<Scene> SceneManager::UnloadNow(Scene* scene, bool announceActive) {
  std::unique_ptr<Scene> owned;
  for (auto it = scenes_.begin(); it != scenes_.end(); ++it)
    if (it->get() == scene) {
      owned = std::move(*it);
      scenes_.erase(it);
      break;
    }
  if (!owned) return nullptr;
  owned->DestroyAll();
  owned->SetLoaded(false);
  sceneUnloaded.Invoke(*owned);
  sceneReleased.Invoke(owned->Handle());
  if (active_ == scene) {
    active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    if (announceActive) activeSceneChanged.Invoke(scene, active_);
  }
  return owned;
}

void SceneManager::RunLoad(SceneOperation& op) {
  // Made first, so what the build loads is known to belong to it.
  auto made = std::make_unique<Scene>(op.sceneName_);
  std::vector<std::unique_ptr<SceneObject>> roots;
  std::string error;
  if (!builder_) error = "no scene builder is installed";
  {
    const MakingFor making(*this, made.get());
    if (builder_ && !builder_(op.sceneName_, roots, error)) {
      if (error.empty()) error = "scene '" + op.sceneName_ + "' could not be loaded";
    }
  }
  if (!error.empty()) {
    roots.clear();
    sceneReleased.Invoke(made->Handle());
    Report::Error("Scene '" + op.sceneName_ + "' couldn't be loaded: " + error);
    op.Finish(true, error);
    return;
  }
  Scene* previousActive = active_;
  const bool single = op.mode_ == LoadSceneMode::Single;
  // Unloaded scenes stay allocated until the active-scene change has been announced.
  std::vector<std::unique_ptr<Scene>> unloaded;
  if (single) {
    while (!scenes_.empty()) unloaded.push_back(UnloadNow(scenes_.back().get(), false));
  }
  scenes_.push_back(std::move(made));
  Scene& scene = *scenes_.back();
  if (single) {
    // Nothing else remains: the new scene is the first remaining one, hence active.
    active_ = &scene;
    activeSceneChanged.Invoke(previousActive, &scene);
  }
  std::vector<SceneObject*> raw;
  for (auto& r : roots) {
    raw.push_back(r.get());
    r->SetSceneRecursive(&scene);
    scene.AddRoot(std::move(r));
  }
  Scene* outer = building_;
  building_ = &scene;
  try {
    sceneBuilt.Invoke(scene);
  } catch (...) {
    Report::Exception(std::current_exception(), "injecting scene " + scene.Name());
  }
  for (auto* r : raw)
    if (IsAlive(r)) r->Wake();
  building_ = outer;
  scene.SetLoaded(true);
  sceneLoaded.Invoke(scene, op.mode_);
  op.Finish(false, {});
}

void SceneManager::RunUnload(SceneOperation& op) {
  Scene* scene = GetSceneByName(op.sceneName_);
  if (scene) UnloadNow(scene, true);
  op.Finish(scene == nullptr, scene ? std::string{} : "scene '" + op.sceneName_ + "' is not loaded");
}

}  // namespace Engine
