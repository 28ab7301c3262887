#pragma once
// A scene's own context: authored on one object of a scene, it gives the scene a container whose
// parent is the project's. When the scene is built the context's installers run (the listed ones,
// or by default every Installer on its object, in order), the container finishes installing (the
// data assets its installers queue are injected again, now with this scene's services), and every
// component of the scene is injected, all before any of them wakes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/di/Installer.h"

namespace Engine::Di {

class Container;

class SceneContext final : public Component {
 public:
  static constexpr const char* TypeNameText = "SceneContext";

  // Authored: the installers to run, in order; empty means every Installer on this object.
  std::vector<Ref<Installer>> installers;

  std::vector<Installer*> Installers() const;
  // Runs the installers into `container`, each guarded: a failing one is reported and the next runs.
  void InstallBindings(Container& container) const;

  // "installers": a list of references to installer components.
  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }
};

// Runs installers in order, each guarded (shared by the project and scene contexts).
void RunInstallers(const std::vector<Installer*>& installers, Container& container, const std::string& where);

}  // namespace Engine::Di
