#pragma once
// The run-long game-state services, each an authored object bound as an existing instance: the
// achievements, the transition state between screens and the game-state service. The developer
// cheats are referenced but never bound.
#include <memory>

#include "engine/di/Installer.h"
#include "game/Loomlog/ILogFwd.h"

namespace Achievements {
class AchievementsManager;
}
namespace Core {
class TransitionManager;
}
namespace Game {
class GameManager;
}
namespace Player {
class DebugCheats;
}

namespace Installers {

class GameInstaller : public Engine::Di::Installer {
 public:
  // Authored references; an unset one is bound empty.
  Engine::Ref<Achievements::AchievementsManager> achievementsManager;
  Engine::Ref<Core::TransitionManager> transitionManager;
  Engine::Ref<Game::GameManager> gameManager;
  Engine::Ref<Player::DebugCheats> debugCheats;  // not bound

  void InstallBindings(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Installers
