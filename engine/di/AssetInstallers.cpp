#include "engine/di/AssetInstallers.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Report.h"

namespace Engine::Di {

void AssetInstallers::InstallBindings(Container& container) {
  // Each guarded, as the context guards its installer components.
  for (AssetInstaller* i : installers) {
    if (!i) continue;
    try {
      i->InstallBindings(container);
    } catch (...) {
      Report::Exception(std::current_exception(), "installer asset '" + i->ResourcePath() + "'");
    }
  }
}

void AssetInstallers::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  ctx.ReadAssetList(data, "installers", installers);
}

}  // namespace Engine::Di

SEEKSCAPE_REGISTER_COMPONENT(Engine::Di::AssetInstallers, Engine::Di::AssetInstallers::TypeNameText);
