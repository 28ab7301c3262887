#pragma once
// Where sources' sounds go. The audio system keeps the time of every voice on the game clock and
// tells the backend when a voice starts, stops, pauses and what its volume is; a backend only
// makes the sound (or, headless, nothing).
#include <cstdint>

namespace Engine {

class AudioClip;

// A playing sound of a backend; 0 is none.
using VoiceId = std::uint64_t;

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  virtual const char* Name() const = 0;
  // Starts the clip from its beginning at `volume` (linear, 0..1); 0 when it can't.
  virtual VoiceId Start(const AudioClip& clip, bool loop, float volume) = 0;
  // A voice that has already ended is ignored.
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
};

// Headless: voices exist and are timed by the audio system, nothing sounds.
class NullAudioBackend final : public IAudioBackend {
 public:
  const char* Name() const override { return "null"; }
  VoiceId Start(const AudioClip&, bool, float) override { return ++last_; }
  void Stop(VoiceId) override {}
  void SetPaused(VoiceId, bool) override {}
  void SetVolume(VoiceId, float) override {}

 private:
  VoiceId last_ = 0;
};

}  // namespace Engine
