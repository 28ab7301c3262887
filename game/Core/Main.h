#pragma once
// The component of the persistent "main" scene: starts the music playlist, applies the current
// player's mute flags and adds the title screen, unless a menu or map screen is already there (a
// screen opened directly in development).
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "game/Loomlog/ILogFwd.h"

namespace Player {
class PlayerProfiles;
class PlayerSettings;
}  // namespace Player

namespace Core {

class App;
class IMusicPlayer;

class Main : public Engine::Component {
 public:
  static constexpr const char* TitleScene = "title";
  // Any of these loaded means the road to the title is not taken.
  static constexpr std::array<const char*, 5> ScreensPastTitle{"mainMenu", "map", "bonusMap", "mapBack", "finale"};

  void Inject(Engine::Di::Container& container) override;

 protected:
  void Awake() override;
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
  App* app_ = nullptr;
  IMusicPlayer* musicPlayer_ = nullptr;  // optional
  Player::PlayerProfiles* playerProfiles_ = nullptr;
  Player::PlayerSettings* playerSettings_ = nullptr;
};

}  // namespace Core
