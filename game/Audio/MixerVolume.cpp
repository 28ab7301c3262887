#include "game/Audio/MixerVolume.h"

#include <algorithm>
#include <cmath>

namespace Audio {

float MixerVolume::ClampDb(float db) {
  if (std::isnan(db)) return Engine::AudioMixer::kMinDb;
  return std::clamp(db, Engine::AudioMixer::kMinDb, Engine::AudioMixer::kMaxDb);
}

void MixerVolume::SetVolume(float db) {
  currentVolume_ = ClampDb(db);
  if (!isMuted_)
    if (Engine::AudioMixer* mixer = mixer_.Get()) mixer->SetFloat(parameter_, currentVolume_);
}

void MixerVolume::Mute(bool muted) {
  isMuted_ = muted;
  if (Engine::AudioMixer* mixer = mixer_.Get()) mixer->SetFloat(parameter_, muted ? MuteLevel : currentVolume_);
}

float MixerVolume::GetVolume() const {
  float db = 0;
  if (const Engine::AudioMixer* mixer = mixer_.Get()) mixer->GetFloat(parameter_, db);
  return db;
}

}  // namespace Audio
