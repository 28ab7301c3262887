#pragma once
// Plays the background music: an endless shuffled playlist of the tracks under this object (one
// audio source each, its object name the track's id), single tracks with a fade-in, and
// cross-fades between tracks. Drives the mixer's "musicVol" from the player's music volume.
//
// Authored fields: audioMixer (the mixer asset), crossFadeTime (0..10 s), maxVolume (0..1: the
// source volume fades go up to). The track sources should not play on awake.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "game/Audio/AudioPlayerBase.h"
#include "game/Core/IMusicPlayer.h"

namespace Playkit {
class Random;
}

namespace Audio {

class MusicPlayer final : public AudioPlayerBase, public Core::IMusicPlayer {
 public:
  static constexpr const char* VolumeParameter = "musicVol";
  static const std::shared_ptr<Loomlog::ILog> log;

  MusicPlayer() : AudioPlayerBase(VolumeParameter, log) {}

  // The tracks in an order drawn anew on each call, repeated without end; each track starts when
  // the previous clip's length of game time has passed. Replaces a playlist already running.
  void PlayTracks() override;
  // The same with the order drawn from `random`.
  void PlayTracks(Playkit::Random& random);
  // The next track in id order, faded in over `duration` seconds (none for 0).
  void Play(float duration);
  // One track from its start, faded in over `duration` seconds (none for 0). Another track that
  // plays goes on playing.
  void Play(const std::string& musicId, float duration);
  // Fades the current track out (and stops it) while `musicId` fades in, over crossFadeTime.
  void CrossFade(const std::string& musicId);
  void Stop();
  // The current track's id while it plays; otherwise empty.
  std::string GetTrackName() const;

  int TrackIndex() const { return trackIndex_; }
  float CrossFadeTime() const { return crossFadeTime_; }
  void SetCrossFadeTime(float seconds);
  float MaxVolume() const { return maxVolume_; }
  void SetMaxVolume(float volume);

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  float UserVolume(const Player::PlayerSettings& settings) const override;

 private:
  Engine::Routine Playlist(std::vector<Engine::Ref<Engine::AudioSource>> tracks);
  void StartTrack(Engine::AudioSource& track);
  void FadeIn(Engine::AudioSource& track, float duration);

  Engine::Ref<Engine::AudioSource> audioSource_;
  int trackIndex_ = 0;
  float crossFadeTime_ = 1;
  float maxVolume_ = 1;
  Engine::RoutineHandle playlist_;
};

}  // namespace Audio
