/*
 * Binds the authored achievements, transition and game-state objects into the container as
 * existing instances. Deserialize resolves the references, and InstallBindings takes the raw
 * pointers from them, so it has to run second.
 */
#include "game/Installers/GameInstaller.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "game/Achievements/AchievementsManager.h"
#include "game/Core/TransitionManager.h"
#include "game/Game/GameManager.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/DebugCheats.h"

SEEKSCAPE_REGISTER_COMPONENT(Installers::GameInstaller, "Installers.GameInstaller");

namespace Installers {

const std::shared_ptr<Loomlog::ILog> GameInstaller::log = Loomlog::LogManager::GetLogger("GameInstaller");

void GameInstaller::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "achievementsManager", achievementsManager);
  ctx.ReadRef(data, "transitionManager", transitionManager);
  ctx.ReadRef(data, "gameManager", gameManager);
  ctx.ReadRef(data, "debugCheats", debugCheats);
}

void GameInstaller::InstallBindings(Engine::Di::Container& container) {
  log->Method("InstallBindings");
  // There is no test for an unset reference here: the binding is made either way, and an unset one
  // carries no object.
  container.Bind<Achievements::AchievementsManager>().FromInstance(achievementsManager.Get());
  container.Bind<Core::TransitionManager>().FromInstance(transitionManager.Get());
  // This pointer is bound a second time below as the played-levels counter, so both requests reach
  // the same object and its count.
  container.Bind<Game::GameManager>().FromInstance(gameManager.Get());
  // The review prompt counts the levels played on the device through it.
  container.Bind<Core::IPlayedLevelsCounter>().FromInstance(gameManager.Get());
}

}  // namespace Installers
