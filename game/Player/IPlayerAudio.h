#pragma once
// What the player profiles need of the music player and of the sound-effects player when the
// current player changes: take that player's volume from the settings, and mute or unmute.
namespace Player {

class IPlayerAudio {
 public:
  virtual ~IPlayerAudio() = default;
  virtual void SetVolumeFromUserSettings() = 0;
  virtual void Mute(bool isMuted) = 0;
};

}  // namespace Player
