#include "engine/di/ProjectContext.h"

#include "engine/authoring/Instantiate.h"
#include "engine/core/Report.h"
#include "engine/di/SceneContext.h"
#include "engine/core/Scene.h"

namespace Engine::Di {

ProjectContext::ProjectContext(Runtime& runtime) : runtime_(runtime) {
  container_.SetScene(&runtime.Scenes().KeepAliveScene());
  runtime.Scenes().sceneBuilt.Add(this, &ProjectContext::OnSceneBuilt);
  runtime.Scenes().sceneUnloaded.Add(this, &ProjectContext::OnSceneUnloaded);
}

ProjectContext::~ProjectContext() {
  runtime_.Scenes().sceneBuilt.Remove(this, &ProjectContext::OnSceneBuilt);
  runtime_.Scenes().sceneUnloaded.Remove(this, &ProjectContext::OnSceneUnloaded);
}

ProjectContext& ProjectContext::Install(Runtime& runtime, const std::string& templatePath) {
  ProjectContext& self = runtime.System<ProjectContext>();
  if (self.installed_) return self;
  SceneObject* root = nullptr;
  if (const Template* t = Resources::Load<Template>(templatePath)) root = Engine::InstantiateDetached(*t);
  self.InstallTree(root);
  return self;
}

ProjectContext& ProjectContext::Install(Runtime& runtime, SceneObject* detachedRoot) {
  ProjectContext& self = runtime.System<ProjectContext>();
  if (self.installed_) {
    if (detachedRoot) SceneObject::DestroyImmediate(detachedRoot);
    return self;
  }
  self.InstallTree(detachedRoot);
  return self;
}

void ProjectContext::InstallTree(SceneObject* root) {
  installed_ = true;
  if (root) {
    // Kept alive from the start: it never belongs to a loadable scene.
    root->AttachTo(runtime_.Scenes().KeepAliveScene());
    root_ = root;
    std::vector<Installer*> installers;
    root->GetComponents<Installer>(installers);
    RunInstallers(installers, container_, "the project context");
  }
  container_.FinishInstall();
  if (root_) container_.InjectGameObject(*root_);
  if (root_) root_->Wake();
}

Container& ProjectContext::ContainerOf(const Scene* scene) {
  if (scene) {
    auto it = sceneContainers_.find(scene->Handle());
    if (it != sceneContainers_.end()) return *it->second;
  }
  return container_;
}

void ProjectContext::OnSceneBuilt(Scene& scene) {
  std::vector<Ref<SceneObject>> roots;
  std::vector<SceneContext*> contexts;
  for (SceneObject* r : scene.GetRootObjects()) {
    roots.emplace_back(r);
    r->GetComponentsInChildren<SceneContext>(contexts, true);
  }
  Di::Container* container = &container_;
  if (!contexts.empty()) {
    if (contexts.size() > 1)
      Report::Warning("scene '" + scene.Name() + "' has " + std::to_string(contexts.size()) +
                      " scene contexts; the first one installs");
    auto own = std::make_unique<Di::Container>(&container_);
    own->SetScene(&scene);
    container = own.get();
    sceneContainers_[scene.Handle()] = std::move(own);
    contexts.front()->InstallBindings(*container);
    container->FinishInstall();
  }
  for (auto& r : roots)
    if (r) container->InjectGameObject(*r);
}

void ProjectContext::OnSceneUnloaded(Scene& scene) {
  // Raised after the scene's objects are gone, so nothing of the scene still uses its services.
  sceneContainers_.erase(scene.Handle());
}

Container& ContainerFor(const SceneObject& object) {
  auto* project = Runtime::HasCurrent() ? Runtime::Current().FindSystem<ProjectContext>() : nullptr;
  if (!project) throw DiError("no project context is installed");
  return project->ContainerOf(object.GetScene());
}

}  // namespace Engine::Di
