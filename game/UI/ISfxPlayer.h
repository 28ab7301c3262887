#pragma once
// What the views and controllers ask of the sound-effects player: sounds by string id. The
// sound-effects player serves it (the audio installer binds it as this interface); without one
// bound, views play nothing.
#include <string>

namespace UI {

class ISfxPlayer {
 public:
  virtual ~ISfxPlayer() = default;
  virtual void Play(const std::string& sfxId) = 0;
  // Does not restart the sound while it still plays.
  virtual void PlayOnly(const std::string& sfxId) = 0;
  virtual void PlayDelayed(const std::string& sfxId, float delay) = 0;
};

}  // namespace UI
