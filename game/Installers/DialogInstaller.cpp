#include "game/Installers/DialogInstaller.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Controllers/BadgeAchievementUnlocked.h"

SEEKSCAPE_REGISTER_ASSET(Installers::DialogInstaller, "Installers.DialogInstaller");

namespace Installers {

void DialogInstaller::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadAsset(data, "badgeAchievementUnlocked", badgeAchievementUnlocked);
}

void DialogInstaller::InstallBindings(Engine::Di::Container& container) {
  log->Method("InstallBindings");
  // Extension point: the dialog controllers' fields, in their order, before the badge.
  BindInstance(container, badgeAchievementUnlocked);
}

}  // namespace Installers
