#pragma once
// The base of the screen controllers: the services every screen needs, injected, and the sound
// shortcuts. A screen controller awaits App::Init before anything else.
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"

namespace Core {
class App;
class TransitionManager;
}  // namespace Core
namespace Game {
class GameManager;
}
namespace Player {
class PlayerProfiles;
class PlayerProgress;
class PlayerSettings;
}  // namespace Player
namespace Achievements {
class AchievementsManager;
}
namespace Monetization {
class IMonetizationAds;
class IMonetizationCore;
class IMonetizationEvents;
class IMonetizationStartup;
}  // namespace Monetization

namespace UI {

class ISfxPlayer;

class ControllerBase : public Engine::Component {
 public:
  void Inject(Engine::Di::Container& container) override;

  // Through the sound player when one is bound; nothing otherwise.
  void PlaySfx(const std::string& sfxId);
  void PlayOnly(const std::string& sfxId);
  void PlaySfx(const std::string& sfxId, float delay);
  // The run-long services' start-up in turn: the app, the game state, the publisher start-up and
  // the achievements, each bound one. A screen opened on its own reads nothing of them before.
  // Ends early when the controller is destroyed meanwhile: the caller checks it still exists.
  Engine::Task<void> AwaitStartUp();

 protected:
  Engine::Ref<Core::App> app;
  Engine::Ref<Core::TransitionManager> transitionManager;
  Engine::Ref<Game::GameManager> gameManager;
  ISfxPlayer* sfxPlayer = nullptr;
  Engine::Ref<Player::PlayerProfiles> playerProfiles;
  Player::PlayerProgress* playerProgress = nullptr;
  Player::PlayerSettings* playerSettings = nullptr;
  Engine::Ref<Achievements::AchievementsManager> achievementsManager;
  Engine::Di::Container* container = nullptr;
  Monetization::IMonetizationStartup* monetizationStartup = nullptr;
  Monetization::IMonetizationCore* monetizationCore = nullptr;
  Monetization::IMonetizationEvents* monetizationEvents = nullptr;
  Monetization::IMonetizationAds* monetizationAds = nullptr;
};

}  // namespace UI
