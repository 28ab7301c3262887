#pragma once
// One exposed volume parameter of the audio mixer ("musicVol", "sfxVol"), in decibels, with the
// mute that holds it at the mixer's floor. The last volume set is kept while muted and comes back
// on unmute. Without a mixer only the stored values change.
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Object.h"

namespace Audio {

class MixerVolume {
 public:
  // The level both players mute at: the bottom of the mixer's range.
  static constexpr float MuteLevel = Engine::AudioMixer::kMinDb;

  explicit MixerVolume(std::string parameter) : parameter_(std::move(parameter)) {}

  // Into the mixer's range. A linear volume of 0 converts to minus infinity decibels, and a
  // negative one to not-a-number: both mean silence, so both give the floor.
  static float ClampDb(float db);

  const std::string& Parameter() const { return parameter_; }
  Engine::AudioMixer* Mixer() const { return mixer_.Get(); }
  void SetMixer(Engine::AudioMixer* mixer) { mixer_ = mixer; }

  // Stores the level; the mixer hears it at once unless muted.
  void SetVolume(float db);
  void Mute(bool muted);
  // The mixer's value of the parameter; 0 without a mixer.
  float GetVolume() const;

  float CurrentVolume() const { return currentVolume_; }
  bool IsMuted() const { return isMuted_; }

 private:
  std::string parameter_;
  Engine::Ref<Engine::AudioMixer> mixer_;
  float currentVolume_ = 0;
  bool isMuted_ = false;
};

}  // namespace Audio
