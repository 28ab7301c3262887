#include "engine/di/SceneContext.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Report.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/core/Scene.h"

namespace Engine::Di {

void RunInstallers(const std::vector<Installer*>& installers, Container& container, const std::string& where) {
  std::vector<Ref<Installer>> list(installers.begin(), installers.end());
  for (auto& i : list) {
    if (!i) continue;
    Installer& installer = *i;
    try {
      installer.InstallBindings(container);
    } catch (...) {
      Report::Exception(std::current_exception(), "installer " + TypeName(typeid(installer)) + " of " + where);
    }
  }
}

std::vector<Installer*> SceneContext::Installers() const {
  std::vector<Installer*> out;
  if (!installers.empty()) {
    // An unset entry is skipped.
    for (auto& i : installers)
      if (i) out.push_back(i.Get());
    return out;
  }
  if (Owner()) Owner()->GetComponents<Installer>(out);
  return out;
}

void SceneContext::InstallBindings(Container& container) const {
  const std::string where = "the scene context of " + (Owner() && Owner()->GetScene() ? "scene '" + Owner()->GetScene()->Name() + "'" : std::string("a scene"));
  RunInstallers(Installers(), container, where);
}

void SceneContext::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  ctx.ReadRefList(data, "installers", installers);
}

}  // namespace Engine::Di

SEEKSCAPE_REGISTER_COMPONENT(Engine::Di::SceneContext, Engine::Di::SceneContext::TypeNameText);
