#pragma once
// What the "main" scene needs of the music player: start the endless shuffled playlist. The music
// player implements it; the audio installer binds it.
namespace Core {

class IMusicPlayer {
 public:
  virtual ~IMusicPlayer() = default;
  virtual void PlayTracks() = 0;
};

}  // namespace Core
