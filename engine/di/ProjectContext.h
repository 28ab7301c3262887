#pragma once
// The run-long context and the contexts of scenes. Before the first scene loads the app installs the
// project context: the template "ProjectContext" of the content pack is instantiated and kept alive,
// the installers on its root run in order, the queued objects are injected, then every component of
// the context's tree, and the tree wakes. From then on every scene that is built is injected before
// any of its objects wakes: with its own container when it carries a SceneContext (whose parent is
// the project's), with the project's otherwise.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/di/Container.h"

namespace Engine {
class Scene;
}

namespace Engine::Di {

class ProjectContext final : public IRuntimeSystem {
 public:
  static constexpr const char* TemplatePath = "ProjectContext";

  explicit ProjectContext(Runtime& runtime);
  ~ProjectContext() override;

  // Installs the project context of `runtime` once (later calls return it as it is). A missing
  // template is reported by the resources and leaves an empty project container.
  static ProjectContext& Install(Runtime& runtime, const std::string& templatePath = TemplatePath);
  // The same with a context tree the caller built: detached, not woken (tests, code-built apps).
  static ProjectContext& Install(Runtime& runtime, SceneObject* detachedRoot);

  Di::Container& Container() { return container_; }
  // The context's object (none when there was no template).
  SceneObject* Root() const { return root_.Get(); }
  bool GetIsInstalled() const { return installed_; }

  // The container of a scene with a scene context, else the project's.
  Di::Container& ContainerOf(const Scene* scene);

 private:
  void InstallTree(SceneObject* detachedRoot);
  void OnSceneBuilt(Scene& scene);
  void OnSceneUnloaded(Scene& scene);

  Runtime& runtime_;
  Di::Container container_;
  Ref<SceneObject> root_;
  std::map<int, std::unique_ptr<Di::Container>> sceneContainers_;  // by scene handle
  bool installed_ = false;
};

// The container a component should use: its scene's, or the project's (objects kept alive across
// loads use the project's). Throws DiError when no project context is installed.
Container& ContainerFor(const SceneObject& object);

}  // namespace Engine::Di
