#pragma once
// A sound: WAV, or Ogg Vorbis or Opus, and its length from the file's own header, so every backend
// (the silent one too) knows how long it plays. A clip of the content pack ("<path>.wav" and
// "<path>.ogg") holds only its file's name and header: loading reads the file's start (and, for Ogg,
// its end) and decodes nothing. A backend that makes sound reads the file when it first plays the
// clip; clips made in code hold their encoded bytes.
#include <cstdint>
#include <filesystem>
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
// The same from a file, reading its first and last bytes only (the whole file when its header
// reaches further); false and why when it can't be read or is no sound.
bool ReadAudioFormat(const std::filesystem::path& file, AudioFormat& out, std::string& why);

class AudioClip final : public Object {
 public:
  AudioClip(std::vector<std::uint8_t> encoded, AudioFormat format);
  AudioClip(std::filesystem::path file, AudioFormat format);

  // A clip from a file's bytes; none (and why) when they are not a sound.
  static std::unique_ptr<AudioClip> FromEncoded(std::string name, std::vector<std::uint8_t> encoded, std::string& why);
  // A clip of a sound file, its header read; none (and why) when it is not a sound.
  static std::unique_ptr<AudioClip> FromFile(std::string name, const std::filesystem::path& file, std::string& why);
  // Silence of `samples` frames as 16-bit PCM: sounds made in code and tests.
  static std::unique_ptr<AudioClip> Create(std::string name, int samples, int channels, int frequency);

  // Seconds.
  float Length() const { return format_.Length(); }
  std::int64_t Samples() const { return format_.samples; }
  int Channels() const { return format_.channels; }
  int Frequency() const { return format_.frequency; }
  // The bytes held (clips made in code); empty for a clip of a file.
  const std::vector<std::uint8_t>& EncodedData() const { return encoded_; }
  // The file a content clip plays; empty for clips made in code.
  const std::filesystem::path& File() const { return file_; }
  // The encoded sound: the bytes held, else the whole file in one read. False and why when the
  // file can't be read.
  bool ReadEncoded(std::vector<std::uint8_t>& out, std::string& why) const;

 private:
  std::vector<std::uint8_t> encoded_;
  std::filesystem::path file_;
  AudioFormat format_;
};

}  // namespace Engine
