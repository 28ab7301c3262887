#pragma once
// What the music player and the sound-effects player share: their audio sources by id (a source's
// object name is its id), found on this object and its active children when the component is
// created, and one exposed mixer volume driven from the player's settings, muted at the floor.
// The player profiles reach both through Player::IPlayerAudio.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/Audio/MixerVolume.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/IPlayerAudio.h"

namespace Player {
class PlayerSettings;
}

namespace Audio {

class AudioPlayerBase : public Engine::Component, public Player::IPlayerAudio {
 public:
  using SourceList = std::vector<std::pair<std::string, Engine::Ref<Engine::AudioSource>>>;

  void Inject(Engine::Di::Container& container) override;

  // SetVolume with the settings' linear volume of this player in decibels.
  void SetVolumeFromUserSettings() override;
  // Decibels; kept while muted.
  void SetVolume(float volume);
  void Mute(bool muted) override;
  float GetVolume() const { return volume_.GetVolume(); }
  float CurrentVolume() const { return volume_.CurrentVolume(); }
  bool IsMuted() const { return volume_.IsMuted(); }

  Engine::AudioMixer* AudioMixer() const { return volume_.Mixer(); }
  void SetAudioMixer(Engine::AudioMixer* mixer) { volume_.SetMixer(mixer); }

  // The sources by id in hierarchy order (the object itself first, then its children depth first).
  const SourceList& AudioSources() const { return audioSources_; }
  // None for an id that is not there (or whose object is gone).
  Engine::AudioSource* FindSource(std::string_view id) const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  AudioPlayerBase(std::string parameter, std::shared_ptr<Loomlog::ILog> log)
      : volume_(std::move(parameter)), log_(std::move(log)) {}

  // The settings' linear volume of this player.
  virtual float UserVolume(const Player::PlayerSettings& settings) const = 0;

  void Awake() override;
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

  Loomlog::ILog& Log() const { return *log_; }

 private:
  MixerVolume volume_;
  std::shared_ptr<Loomlog::ILog> log_;
  SourceList audioSources_;
  Player::PlayerSettings* playerSettings_ = nullptr;
};

}  // namespace Audio
