#pragma once
// Sound through SDL_mixer: one mixer channel per voice, clips decoded on first play (WAV and Ogg
// through Mix_LoadWAV_RW from the file read in one go) and kept until the clip or the backend goes.
// Music (a clip of a file at least StreamSeconds long) is streamed from its file as the mixer's one
// Mix_Music; a second music clip starting while one plays is decoded whole as a sound, so
// cross-fades still work. It opens the audio device itself when asked (Open), so the window backend
// need not know about sound.
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace Engine {

class SdlMixerAudio final : public IAudioBackend {
 public:
  static constexpr float StreamSeconds = 20;

  SdlMixerAudio();
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  // Opens the device (SDL's audio subsystem, then the mixer); false and why when it can't.
  bool Open(std::string& error, int frequency = 44100, int channels = 32);
  void Close();
  bool GetIsOpen() const;

  const char* Name() const override { return "sdl_mixer"; }
  VoiceId Start(const AudioClip& clip, bool loop, float volume) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetVolume(VoiceId voice, float volume) override;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace Engine
