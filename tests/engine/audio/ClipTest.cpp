#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "tests/engine/authoring/ContentFolder.h"

using namespace Engine;
using Bytes = std::vector<std::uint8_t>;

namespace {

void Put(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + std::strlen(tag)); }
void Put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A WAV file with the given format chunk fields and `dataBytes` of silence (the data chunk may
// claim more than it holds).
Bytes Wav(std::uint32_t tag, int channels, int rate, int blockAlign, std::uint32_t dataBytes, std::uint32_t claimed = 0,
          int factSamples = -1) {
  Bytes b;
  Put(b, "RIFF");
  Put32(b, 0);
  Put(b, "WAVE");
  Put(b, "LIST");  // a chunk readers skip
  Put32(b, 3);
  b.insert(b.end(), {1, 2, 3, 0});  // odd size: padded
  Put(b, "fmt ");
  Put32(b, 16);
  Put16(b, tag);
  Put16(b, static_cast<std::uint32_t>(channels));
  Put32(b, static_cast<std::uint32_t>(rate));
  Put32(b, static_cast<std::uint32_t>(rate * blockAlign));
  Put16(b, static_cast<std::uint32_t>(blockAlign));
  Put16(b, 16);
  if (factSamples >= 0) {
    Put(b, "fact");
    Put32(b, 4);
    Put32(b, static_cast<std::uint32_t>(factSamples));
  }
  Put(b, "data");
  Put32(b, claimed ? claimed : dataBytes);
  b.insert(b.end(), dataBytes, 0);
  return b;
}

// An Ogg page of one packet.
void OggPage(Bytes& b, std::uint64_t granule, std::uint32_t serial, const Bytes& packet) {
  Put(b, "OggS");
  b.push_back(0);
  b.push_back(0);
  Put32(b, static_cast<std::uint32_t>(granule));
  Put32(b, static_cast<std::uint32_t>(granule >> 32));
  Put32(b, serial);
  Put32(b, 0);
  Put32(b, 0);
  b.push_back(1);
  b.push_back(static_cast<std::uint8_t>(packet.size()));
  b.insert(b.end(), packet.begin(), packet.end());
}

Bytes VorbisHead(int channels, int rate) {
  Bytes p;
  Put(p, "\x01vorbis");
  Put32(p, 0);
  p.push_back(static_cast<std::uint8_t>(channels));
  Put32(p, static_cast<std::uint32_t>(rate));
  p.resize(30, 0);
  return p;
}

TEST(AudioFormat, ReadsWavHeaders) {
  struct Case {
    const char* name;
    Bytes bytes;
    bool ok;
    int frequency, channels;
    std::int64_t samples;
  };
  const Case cases[] = {
      {"pcm stereo", Wav(1, 2, 8000, 4, 8000 * 4), true, 8000, 2, 8000},
      {"float mono", Wav(3, 1, 1000, 4, 2000), true, 1000, 1, 500},
      {"cut short", Wav(1, 1, 1000, 2, 600, 2000), true, 1000, 1, 300},
      {"compressed with a sample count", Wav(0x11, 1, 22050, 512, 1024, 0, 2041), true, 22050, 1, 2041},
      {"no channels", Wav(1, 0, 1000, 2, 100), false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AudioFormat f;
    std::string why;
    ASSERT_EQ(ReadAudioFormat(c.bytes, f, why), c.ok) << why;
    if (!c.ok) {
      EXPECT_FALSE(why.empty());
      continue;
    }
    EXPECT_EQ(f.frequency, c.frequency);
    EXPECT_EQ(f.channels, c.channels);
    EXPECT_EQ(f.samples, c.samples);
  }
  auto made = AudioClip::Create("tone", 2205, 2, 22050);
  EXPECT_FLOAT_EQ(made->Length(), 0.1f);
  AudioFormat f;
  std::string why;
  ASSERT_TRUE(ReadAudioFormat(made->EncodedData(), f, why));
  EXPECT_EQ(f.samples, 2205);
}

TEST(AudioFormat, ReadsOggLengthsFromTheLastPage) {
  Bytes vorbis;
  OggPage(vorbis, 0, 7, VorbisHead(2, 22050));
  OggPage(vorbis, 22050, 7, Bytes(20, 1));
  OggPage(vorbis, 9999999, 8, Bytes(5, 1));  // another stream's page
  OggPage(vorbis, ~std::uint64_t{0}, 7, Bytes(5, 1));  // a page on which no packet ends
  AudioFormat f;
  std::string why;
  ASSERT_TRUE(ReadAudioFormat(vorbis, f, why)) << why;
  EXPECT_EQ(f.channels, 2);
  EXPECT_EQ(f.frequency, 22050);
  EXPECT_FLOAT_EQ(f.Length(), 1);

  Bytes opusHead;
  Put(opusHead, "OpusHead");
  opusHead.push_back(1);
  opusHead.push_back(1);
  Put16(opusHead, 312);
  Put32(opusHead, 44100);
  Bytes opus;
  OggPage(opus, 0, 1, opusHead);
  OggPage(opus, 96000 + 312, 1, Bytes(10, 1));
  ASSERT_TRUE(ReadAudioFormat(opus, f, why)) << why;
  EXPECT_EQ(f.frequency, 48000);
  EXPECT_FLOAT_EQ(f.Length(), 2);
}

TEST(AudioFormat, RefusesWhatIsNoSound) {
  Bytes noData = Wav(1, 1, 1000, 2, 0);
  noData.resize(noData.size() - 8);  // drop the data chunk's header
  Bytes speex;
  OggPage(speex, 0, 1, Bytes{'S', 'p', 'e', 'e', 'x', ' ', ' ', ' ', 0, 0, 0, 0});
  Bytes headerOnly;
  OggPage(headerOnly, 0, 1, VorbisHead(1, 8000));
  Bytes brokenPage{'O', 'g', 'g', 'S', 0};
  const Bytes cases[] = {{}, {'R', 'I', 'F', 'F'}, Bytes(64, 0x7f), noData, speex, headerOnly, brokenPage};
  for (const auto& bytes : cases) {
    AudioFormat f;
    std::string why;
    EXPECT_FALSE(ReadAudioFormat(bytes, f, why)) << bytes.size();
    EXPECT_FALSE(why.empty());
  }
}

TEST(AudioFormat, LargeFilesAreToldFromTheirFirstAndLastBytes) {
  // Each as big as several reads of the start and end; the header alone tells their length.
  Bytes longWav = Wav(1, 2, 44100, 4, 44100 * 4 * 3);
  Bytes bigListFirst;  // a 100 KB chunk before the format: the whole file is read to tell
  Put(bigListFirst, "RIFF");
  Put32(bigListFirst, 0);
  Put(bigListFirst, "WAVE");
  Put(bigListFirst, "LIST");
  Put32(bigListFirst, 100000);
  bigListFirst.insert(bigListFirst.end(), 100000, 7);
  const Bytes rest = Wav(1, 1, 8000, 2, 8000 * 2 * 20);
  bigListFirst.insert(bigListFirst.end(), rest.begin() + 12, rest.end());
  Bytes longOgg;
  OggPage(longOgg, 0, 5, VorbisHead(2, 48000));
  for (int i = 0; i < 1000; ++i) OggPage(longOgg, static_cast<std::uint64_t>(i) * 480, 5, Bytes(250, 3));
  OggPage(longOgg, 48000 * 9, 5, Bytes(30, 3));
  struct Case {
    const char* name;
    const Bytes* bytes;
    float seconds;
  };
  const Case cases[] = {{"long.wav", &longWav, 3}, {"listfirst.wav", &bigListFirst, 20}, {"long.ogg", &longOgg, 9}};
  AuthoringTest::ContentFolder content;
  for (const Case& c : cases) {
    ASSERT_GT(c.bytes->size(), 200000u) << c.name;
    content.Write(c.name, std::string(c.bytes->begin(), c.bytes->end()));
    AudioFormat f;
    std::string why;
    ASSERT_TRUE(ReadAudioFormat(content.Root() / c.name, f, why)) << c.name << ": " << why;
    EXPECT_FLOAT_EQ(f.Length(), c.seconds) << c.name;
  }
  AudioFormat f;
  std::string why;
  EXPECT_FALSE(ReadAudioFormat(content.Root() / "missing.wav", f, why));
  EXPECT_EQ(why, "the file can't be read");
}

TEST(AudioClipResources, LoadsWavAndOggFilesAsClips) {
  AuthoringTest::ContentFolder content;
  AuthoringTest::LogCapture log;
  Runtime rt;
  rt.System<ResourceSystem>().SetContentRoot(content.Root());
  const Bytes wav = AudioClip::Create("x", 300, 1, 1000)->EncodedData();
  content.Write("Resources/Audio/click.wav", std::string(wav.begin(), wav.end()));
  Bytes ogg;
  OggPage(ogg, 0, 3, VorbisHead(1, 8000));
  OggPage(ogg, 4000, 3, Bytes(8, 1));
  content.Write("Resources/Audio/theme.ogg", std::string(ogg.begin(), ogg.end()));
  content.Write("Resources/Audio/broken.wav", "RIFF....WAVEjunk");

  auto* click = Resources::Load<AudioClip>("Audio/click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->Name(), "click");
  EXPECT_FLOAT_EQ(click->Length(), 0.3f);
  // A content clip keeps only its file's name; the whole file is read when a backend plays it.
  EXPECT_TRUE(click->EncodedData().empty());
  EXPECT_EQ(click->File(), content.Root() / "Resources/Audio/click.wav");
  Bytes read;
  std::string why;
  ASSERT_TRUE(click->ReadEncoded(read, why)) << why;
  EXPECT_EQ(read, wav);
  auto* theme = Resources::Load<AudioClip>("Audio/theme");
  ASSERT_NE(theme, nullptr);
  EXPECT_FLOAT_EQ(theme->Length(), 0.5f);
  EXPECT_EQ(Resources::Load<AudioClip>("Audio/broken"), nullptr);
  EXPECT_TRUE(log.Has(LogType::Error, "broken.wav can't be read as a sound"));
  EXPECT_EQ(Resources::Load<AudioClip>("Audio/missing"), nullptr);
}

}  // namespace
