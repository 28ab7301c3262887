#include "game/Audio/SfxPlayer.h"

#include "engine/authoring/Registry.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerSettings.h"

SEEKSCAPE_REGISTER_COMPONENT(Audio::SfxPlayer, "SfxPlayer");

namespace Audio {

const std::shared_ptr<Loomlog::ILog> SfxPlayer::log = Loomlog::LogManager::GetLogger("SfxPlayer");

Engine::AudioSource* SfxPlayer::Find(const std::string& sfxId) const {
  Engine::AudioSource* source = FindSource(sfxId);
  // Ids come from authored buttons, views and items: name the one without a sound.
  if (!source && !sfxId.empty()) log->Debug("no sound effect {SfxId}", sfxId);
  return source;
}

void SfxPlayer::Play(const std::string& sfxId) {
  if (Engine::AudioSource* source = Find(sfxId)) source->Play();
}

void SfxPlayer::PlayOnly(const std::string& sfxId) {
  if (Engine::AudioSource* source = Find(sfxId); source && !source->GetIsPlaying()) source->Play();
}

void SfxPlayer::PlayDelayed(const std::string& sfxId, float delay) {
  if (Engine::AudioSource* source = Find(sfxId)) source->PlayDelayed(delay);
}

void SfxPlayer::Stop(const std::string& sfxId) {
  if (Engine::AudioSource* source = Find(sfxId); source && source->GetIsPlaying()) source->Stop();
}

float SfxPlayer::UserVolume(const Player::PlayerSettings& settings) const { return settings.SfxVolume(); }

}  // namespace Audio
