#pragma once
// A sound of the content pack: the encoded file (WAV, or Ogg Vorbis or Opus) as it was read, and
// its length from the file's own header, so every backend (the silent one too) knows how long it
// plays. A backend that makes sound decodes the bytes itself when it first plays the clip.
// Resources load "<path>.wav" and "<path>.ogg" as clips.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

// What a sound file's header says.
struct AudioFormat {
  int frequency = 0;       // sample frames a second
  int channels = 0;
  std::int64_t samples = 0;  // sample frames
  float Length() const { return frequency > 0 ? static_cast<float>(static_cast<double>(samples) / frequency) : 0.0f; }
};

// The header of a WAV or Ogg file; false (and why) when it is neither or is cut short.
bool ReadAudioFormat(std::span<const std::uint8_t> bytes, AudioFormat& out, std::string& why);

class AudioClip final : public Object {
 public:
  AudioClip(std::vector<std::uint8_t> encoded, AudioFormat format);

  // A clip from a file's bytes; none (and why) when they are not a sound.
  static std::unique_ptr<AudioClip> FromEncoded(std::string name, std::vector<std::uint8_t> encoded, std::string& why);
  // Silence of `samples` frames as 16-bit PCM: sounds made in code and tests.
  static std::unique_ptr<AudioClip> Create(std::string name, int samples, int channels, int frequency);

  // Seconds.
  float Length() const { return format_.Length(); }
  std::int64_t Samples() const { return format_.samples; }
  int Channels() const { return format_.channels; }
  int Frequency() const { return format_.frequency; }
  const std::vector<std::uint8_t>& EncodedData() const { return encoded_; }

 private:
  std::vector<std::uint8_t> encoded_;
  AudioFormat format_;
};

}  // namespace Engine
