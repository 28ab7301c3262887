#include "game/Audio/AudioPlayerBase.h"

#include "engine/audio/AudioMixer.h"
#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Player/PlayerSettings.h"

namespace Audio {

namespace {

// By the objects' own active flags: while a loaded tree wakes, the children further down are not
// active in the hierarchy yet.
void CollectSources(const Engine::SceneObject& o, std::vector<Engine::AudioSource*>& out) {
  if (!o.ActiveSelf()) return;
  o.GetComponents<Engine::AudioSource>(out);
  for (int i = 0; i < o.ChildCount(); ++i) CollectSources(*o.GetChild(i), out);
}

}  // namespace

void AudioPlayerBase::Inject(Engine::Di::Container& container) {
  playerSettings_ = container.TryResolve<Player::PlayerSettings>();
}

void AudioPlayerBase::Awake() {
  audioSources_.clear();
  if (!Owner()) return;
  std::vector<Engine::AudioSource*> sources;
  CollectSources(*Owner(), sources);
  for (Engine::AudioSource* source : sources) {
    const std::string& id = source->Owner()->Name();
    if (FindSource(id)) {
      // Two sounds under one name: only the first can be asked for.
      log_->Warning("two audio sources named {Id}; the second is not used", id);
      continue;
    }
    audioSources_.emplace_back(id, source);
  }
  if (const Engine::AudioMixer* mixer = volume_.Mixer()) {
    float db = 0;
    if (!mixer->GetFloat(volume_.Parameter(), db))
      log_->Warning("the audio mixer exposes no parameter {Parameter}", volume_.Parameter());
  }
}

void AudioPlayerBase::Start() { SetVolumeFromUserSettings(); }

Engine::AudioSource* AudioPlayerBase::FindSource(std::string_view id) const {
  for (const auto& [name, source] : audioSources_)
    if (name == id) return source.Get();
  return nullptr;
}

void AudioPlayerBase::SetVolumeFromUserSettings() {
  if (playerSettings_) SetVolume(playerSettings_->ConvertToDb(UserVolume(*playerSettings_)));
}

void AudioPlayerBase::SetVolume(float volume) { volume_.SetVolume(volume); }

void AudioPlayerBase::Mute(bool muted) { volume_.Mute(muted); }

void AudioPlayerBase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Engine::AudioMixer* mixer = nullptr;
  if (ctx.ReadAsset(data, "audioMixer", mixer)) volume_.SetMixer(mixer);
}

}  // namespace Audio
