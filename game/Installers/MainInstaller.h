#pragma once
// The run-long core services: the player's progress, the player's settings (a copy of the
// resource "player_settings"), the configuration (a copy of "config"), and the authored App,
// ResolutionManager, BackKeyHandler and PlayerProfiles objects. Everything is made on its first
// request. A missing or damaged settings or configuration resource is logged and its defaults
// serve, so the game still starts.
#include <cstdint>
#include <memory>

#include "engine/di/Installer.h"
#include "game/Loomlog/ILogFwd.h"

namespace Core {
class App;
class BackKeyHandler;
class ResolutionManager;
}  // namespace Core
namespace Player {
class PlayerProfiles;
}

namespace Installers {

class MainInstaller : public Engine::Di::Installer {
 public:
  static constexpr const char* PlayerSettingsResource = "player_settings";
  static constexpr const char* ConfigResource = "config";

  // Authored references; an unset one is bound empty.
  Engine::Ref<Core::App> app;
  Engine::Ref<Player::PlayerProfiles> playerProfiles;
  Engine::Ref<Core::ResolutionManager> resolutionManager;
  Engine::Ref<Core::BackKeyHandler> backKeyHandler;

  void InstallBindings(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  // Bytes the process has allocated from the heap (0 where the C library does not tell).
  static std::int64_t TotalAllocatedMemory();

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Installers
