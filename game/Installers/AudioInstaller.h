#pragma once
// The music player and the sound-effects player, each an authored object bound as an existing
// instance only when its reference is set: as its own class, by what the game asks of it (the
// music player's playlist for the "main" scene, the sound player's effects for the views) and as
// the player audio the profiles set volume and mute through, under the id they ask for.
#include <memory>

#include "engine/di/Installer.h"
#include "game/Loomlog/ILogFwd.h"

namespace Audio {
class MusicPlayer;
class SfxPlayer;
}  // namespace Audio

namespace Installers {

class AudioInstaller : public Engine::Di::Installer {
 public:
  Engine::Ref<Audio::MusicPlayer> musicPlayer;
  Engine::Ref<Audio::SfxPlayer> sfxPlayer;

  void InstallBindings(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Installers
