/*
 * Binds the authored music and sound-effects players into the container, each under its own class,
 * a game-facing interface and the shared player audio interface. Deserialize has to fill the
 * references before InstallBindings reads them. Each player is handled separately, so one can be
 * missing without affecting the other.
 */
#include "game/Installers/AudioInstaller.h"

#include <string>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "game/Audio/MusicPlayer.h"
#include "game/Audio/SfxPlayer.h"
#include "game/Core/IMusicPlayer.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/IPlayerAudio.h"
#include "game/Player/PlayerProfiles.h"
#include "game/UI/ISfxPlayer.h"

SEEKSCAPE_REGISTER_COMPONENT(Installers::AudioInstaller, "Installers.AudioInstaller");

namespace Installers {

const std::shared_ptr<Loomlog::ILog> AudioInstaller::log = Loomlog::LogManager::GetLogger("AudioInstaller");

void AudioInstaller::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "musicPlayer", musicPlayer);
  ctx.ReadRef(data, "sfxPlayer", sfxPlayer);
}

void AudioInstaller::InstallBindings(Engine::Di::Container& container) {
  log->Method("InstallBindings");
  if (Audio::MusicPlayer* music = musicPlayer.Get()) {
    container.Bind<Audio::MusicPlayer>().FromInstance(music);
    container.Bind<Core::IMusicPlayer>().FromInstance(music);
    // Both players are bound as IPlayerAudio, so the id is what tells them apart. A request has to
    // name the same id to get the right player.
    container.Bind<Player::IPlayerAudio>()
        .WithId(std::string(Player::PlayerProfiles::MusicPlayerId))
        .FromInstance(music);
  }
  if (Audio::SfxPlayer* sfx = sfxPlayer.Get()) {
    container.Bind<Audio::SfxPlayer>().FromInstance(sfx);
    container.Bind<UI::ISfxPlayer>().FromInstance(sfx);
    container.Bind<Player::IPlayerAudio>().WithId(std::string(Player::PlayerProfiles::SfxPlayerId)).FromInstance(sfx);
  }
}

}  // namespace Installers
