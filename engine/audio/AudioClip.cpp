#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>

#include "engine/core/Report.h"
#include "engine/resources/Resources.h"

namespace Engine {

namespace {

std::uint32_t Le16(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0] | (p[1] << 8)); }
std::uint32_t Le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint64_t Le64(const std::uint8_t* p) {
  return static_cast<std::uint64_t>(Le32(p)) | (static_cast<std::uint64_t>(Le32(p + 4)) << 32);
}
bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  const std::size_t n = std::strlen(tag);
  return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

// `b` is the file's start, `total` its size: a header need not be read past its data chunk's start.
bool ReadWav(std::span<const std::uint8_t> b, std::uint64_t total, AudioFormat& out, std::string& why) {
  constexpr std::uint32_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
  bool haveFormat = false, haveData = false;
  std::uint32_t tag = 0, blockAlign = 0, byteRate = 0;
  std::uint64_t dataBytes = 0, factSamples = 0;
  std::size_t pos = 12;
  while (pos + 8 <= b.size()) {
    const std::uint64_t len = Le32(b.data() + pos + 4);
    const std::size_t body = pos + 8;
    const std::uint64_t available = total - body;
    const std::uint64_t read = b.size() - body;
    if (Tag(b, pos, "fmt ")) {
      if (len < 16 || read < 16) break;
      const std::uint8_t* f = b.data() + body;
      tag = Le16(f);
      out.channels = static_cast<int>(Le16(f + 2));
      out.frequency = static_cast<int>(Le32(f + 4));
      byteRate = Le32(f + 8);
      blockAlign = Le16(f + 12);
      if (tag == kExtensible && len >= 40 && read >= 40) tag = Le16(f + 24);
      haveFormat = true;
    } else if (Tag(b, pos, "fact") && len >= 4 && read >= 4) {
      factSamples = Le32(b.data() + body);
    } else if (Tag(b, pos, "data")) {
      dataBytes = std::min(len, available);  // a file cut short plays what it has
      haveData = true;
    }
    if (len > available) break;
    pos = body + static_cast<std::size_t>(len) + static_cast<std::size_t>(len & 1);
  }
  if (!haveFormat) {
    why = "a WAV file without its format chunk";
    return false;
  }
  if (!haveData) {
    why = "a WAV file without its data chunk";
    return false;
  }
  if (out.channels <= 0 || out.frequency <= 0) {
    why = "a WAV file with no channels or no sample rate";
    return false;
  }
  if ((tag == kPcm || tag == kFloat) && blockAlign > 0) {
    out.samples = static_cast<std::int64_t>(dataBytes / blockAlign);
  } else if (factSamples > 0) {
    out.samples = static_cast<std::int64_t>(factSamples);
  } else if (byteRate > 0) {
    out.samples = static_cast<std::int64_t>(dataBytes * static_cast<std::uint64_t>(out.frequency) / byteRate);
  } else {
    why = "a WAV file whose length can't be told";
    return false;
  }
  return true;
}

// An Ogg page header at `at`: its granule position, serial and where its data starts.
struct OggPage {
  std::uint64_t granule = 0;
  std::uint32_t serial = 0;
  std::size_t data = 0;
};
bool ReadPage(std::span<const std::uint8_t> b, std::size_t at, OggPage& page) {
  if (!Tag(b, at, "OggS") || at + 27 > b.size() || b[at + 4] != 0) return false;
  const std::size_t segments = b[at + 26];
  if (at + 27 + segments > b.size()) return false;
  page.granule = Le64(b.data() + at + 6);
  page.serial = Le32(b.data() + at + 14);
  page.data = at + 27 + segments;
  return true;
}

// `b` is the file's start, `tail` its end: the stream's first page opens it, its total is on the last.
bool ReadOgg(std::span<const std::uint8_t> b, std::span<const std::uint8_t> tail, AudioFormat& out, std::string& why) {
  OggPage first;
  if (!ReadPage(b, 0, first)) {
    why = "an Ogg file with a broken first page";
    return false;
  }
  std::uint64_t preSkip = 0;
  int granuleRate = 0;
  if (Tag(b, first.data, "\x01vorbis") && first.data + 16 <= b.size()) {
    out.channels = b[first.data + 11];
    out.frequency = static_cast<int>(Le32(b.data() + first.data + 12));
    granuleRate = out.frequency;
  } else if (Tag(b, first.data, "OpusHead") && first.data + 12 <= b.size()) {
    out.channels = b[first.data + 9];
    preSkip = Le16(b.data() + first.data + 10);
    out.frequency = 48000;  // Opus counts its granules at 48 kHz whatever it was made from
    granuleRate = 48000;
  } else {
    why = "an Ogg file that is neither Vorbis nor Opus";
    return false;
  }
  if (out.channels <= 0 || granuleRate <= 0) {
    why = "an Ogg file with no channels or no sample rate";
    return false;
  }
  // The last page of the stream that ends a packet holds the total.
  constexpr std::uint64_t kNoPacketEnds = ~std::uint64_t{0};
  for (std::size_t at = tail.size() >= 27 ? tail.size() - 27 : 0;; --at) {
    OggPage page;
    if (ReadPage(tail, at, page) && page.serial == first.serial && page.granule != kNoPacketEnds && page.granule > 0) {
      out.samples = static_cast<std::int64_t>(page.granule > preSkip ? page.granule - preSkip : 0);
      return true;
    }
    if (at == 0) break;
  }
  why = "an Ogg file without an end position";
  return false;
}

bool ReadFormat(std::span<const std::uint8_t> head, std::span<const std::uint8_t> tail, std::uint64_t total,
                AudioFormat& out, std::string& why) {
  out = {};
  if (Tag(head, 0, "RIFF") && Tag(head, 8, "WAVE")) return ReadWav(head, total, out, why);
  if (Tag(head, 0, "OggS")) return ReadOgg(head, tail, out, why);
  why = total < 12 ? "too short for a sound file" : "neither a WAV nor an Ogg file";
  return false;
}

// `count` bytes from `offset` in one read.
bool ReadBytes(std::ifstream& in, std::uint64_t offset, std::uint64_t count, std::vector<std::uint8_t>& out) {
  out.resize(static_cast<std::size_t>(count));
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
  return static_cast<std::uint64_t>(in.gcount()) == count;
}

bool ReadWholeFile(const std::filesystem::path& file, std::vector<std::uint8_t>& out, std::string& why) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  const auto size = in ? static_cast<std::int64_t>(in.tellg()) : -1;
  if (size < 0 || !ReadBytes(in, 0, static_cast<std::uint64_t>(size), out)) {
    why = "the file can't be read";
    return false;
  }
  return true;
}

std::unique_ptr<Object> LoadClip(ResourceFile& f) {
  std::string why;
  auto clip = AudioClip::FromFile(f.name, f.file, why);
  if (!clip) Report::Error(f.displayName + " can't be read as a sound: " + why);
  return clip;
}

}  // namespace

bool ReadAudioFormat(std::span<const std::uint8_t> bytes, AudioFormat& out, std::string& why) {
  return ReadFormat(bytes, bytes, bytes.size(), out, why);
}

bool ReadAudioFormat(const std::filesystem::path& file, AudioFormat& out, std::string& why) {
  // Headers sit in the first few kilobytes; an Ogg page is at most 65,307 bytes, so the last one
  // starts within the final 64 KiB.
  constexpr std::uint64_t kHead = 64 * 1024, kTail = 64 * 1024;
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  const auto size = in ? static_cast<std::int64_t>(in.tellg()) : -1;
  if (size < 0) {
    why = "the file can't be read";
    return false;
  }
  const auto total = static_cast<std::uint64_t>(size);
  if (total > kHead + kTail) {
    std::vector<std::uint8_t> head, tail;
    if (!ReadBytes(in, 0, kHead, head) || !ReadBytes(in, total - kTail, kTail, tail)) {
      why = "the file can't be read";
      return false;
    }
    if (ReadFormat(head, tail, total, out, why)) return true;
    // A header reaching past the first bytes: the whole file tells.
  }
  std::vector<std::uint8_t> bytes;
  if (!ReadBytes(in, 0, total, bytes)) {
    why = "the file can't be read";
    return false;
  }
  return ReadAudioFormat(bytes, out, why);
}

AudioClip::AudioClip(std::vector<std::uint8_t> encoded, AudioFormat format)
    : encoded_(std::move(encoded)), format_(format) {}

AudioClip::AudioClip(std::filesystem::path file, AudioFormat format) : file_(std::move(file)), format_(format) {}

std::unique_ptr<AudioClip> AudioClip::FromFile(std::string name, const std::filesystem::path& file, std::string& why) {
  AudioFormat format;
  if (!ReadAudioFormat(file, format, why)) return nullptr;
  auto clip = std::make_unique<AudioClip>(file, format);
  clip->SetName(std::move(name));
  return clip;
}

bool AudioClip::ReadEncoded(std::vector<std::uint8_t>& out, std::string& why) const {
  if (file_.empty()) {
    out = encoded_;
    return true;
  }
  return ReadWholeFile(file_, out, why);
}

std::unique_ptr<AudioClip> AudioClip::FromEncoded(std::string name, std::vector<std::uint8_t> encoded, std::string& why) {
  AudioFormat format;
  if (!ReadAudioFormat(encoded, format, why)) return nullptr;
  auto clip = std::make_unique<AudioClip>(std::move(encoded), format);
  clip->SetName(std::move(name));
  return clip;
}

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency) {
  samples = std::max(0, samples);
  channels = std::max(1, channels);
  frequency = std::max(1, frequency);
  const std::uint32_t block = static_cast<std::uint32_t>(channels) * 2;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples) * block;
  std::vector<std::uint8_t> wav(44 + dataBytes, 0);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) wav[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  auto put16 = [&](std::size_t at, std::uint32_t v) {
    wav[at] = static_cast<std::uint8_t>(v);
    wav[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  std::memcpy(wav.data(), "RIFF", 4);
  put32(4, 36 + dataBytes);
  std::memcpy(wav.data() + 8, "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);
  put16(22, static_cast<std::uint32_t>(channels));
  put32(24, static_cast<std::uint32_t>(frequency));
  put32(28, static_cast<std::uint32_t>(frequency) * block);
  put16(32, block);
  put16(34, 16);
  std::memcpy(wav.data() + 36, "data", 4);
  put32(40, dataBytes);
  auto clip = std::make_unique<AudioClip>(std::move(wav), AudioFormat{frequency, channels, samples});
  clip->SetName(std::move(name));
  return clip;
}

SEEKSCAPE_REGISTER_RESOURCE_LOADER("wav", LoadClip, ResourceLife::Scenes);
SEEKSCAPE_REGISTER_RESOURCE_LOADER("ogg", LoadClip, ResourceLife::Scenes);

}  // namespace Engine
