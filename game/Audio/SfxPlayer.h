#pragma once
// Plays the sound effects by string id: one audio source per effect under this object, its object
// name the id. Drives the mixer's "sfxVol" from the player's sound volume. An id that is not
// there plays nothing (a debug entry names it).
//
// Authored fields: audioMixer (the mixer asset). The effect sources should not play on awake.
#include <memory>
#include <string>

#include "game/Audio/AudioPlayerBase.h"
#include "game/UI/ISfxPlayer.h"

namespace Audio {

class SfxPlayer final : public AudioPlayerBase, public UI::ISfxPlayer {
 public:
  static constexpr const char* VolumeParameter = "sfxVol";
  static const std::shared_ptr<Loomlog::ILog> log;

  SfxPlayer() : AudioPlayerBase(VolumeParameter, log) {}

  // From the effect's start, restarting it when it plays.
  void Play(const std::string& sfxId) override;
  // Only when the effect is not playing already.
  void PlayOnly(const std::string& sfxId) override;
  // After `delay` seconds; the effect counts as playing meanwhile.
  void PlayDelayed(const std::string& sfxId, float delay) override;
  void Stop(const std::string& sfxId);

 protected:
  float UserVolume(const Player::PlayerSettings& settings) const override;

 private:
  Engine::AudioSource* Find(const std::string& sfxId) const;
};

}  // namespace Audio
