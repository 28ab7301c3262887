#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "engine/audio/SdlMixerAudio.h"
#include "tests/engine/authoring/ContentFolder.h"

using namespace Engine;

namespace {

// The real mixer on SDL's silent "dummy" device, so the test needs no sound card.
class SdlMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    if (!mixer.Open(error, 22050, 2)) GTEST_SKIP() << error;
  }
  SdlMixerAudio mixer;
};

TEST_F(SdlMixerTest, PlaysStopsAndFindsMoreChannels) {
  auto clip = AudioClip::Create("tone", 22050, 1, 22050);
  const VoiceId a = mixer.Start(*clip, true, 0.5f);
  const VoiceId b = mixer.Start(*clip, false, 1);
  const VoiceId c = mixer.Start(*clip, false, 1);  // two channels were open: a third is made
  EXPECT_NE(a, 0u);
  EXPECT_NE(b, 0u);
  EXPECT_NE(c, 0u);
  EXPECT_NE(a, b);
  mixer.SetVolume(a, 0.25f);
  mixer.SetPaused(a, true);
  mixer.SetPaused(a, false);
  mixer.Stop(b);
  mixer.Stop(b);      // already stopped
  mixer.Stop(12345);  // never was
  // A clip that goes away stops its voices and frees what was decoded from it.
  clip.reset();
  mixer.Stop(a);
  mixer.Close();
  EXPECT_FALSE(mixer.GetIsOpen());
  auto late = AudioClip::Create("late", 10, 1, 22050);
  EXPECT_EQ(mixer.Start(*late, false, 1), 0u);
}

TEST_F(SdlMixerTest, UndecodableSoundsWarnOnceAndStaySilent) {
  AuthoringTest::LogCapture log;
  // A valid header of a format the mixer can't decode.
  std::vector<std::uint8_t> bytes = AudioClip::Create("x", 100, 1, 22050)->EncodedData();
  bytes[20] = 0x55;  // an MPEG layer 3 format tag
  std::string why;
  auto clip = AudioClip::FromEncoded("odd", bytes, why);
  ASSERT_NE(clip, nullptr) << why;
  EXPECT_EQ(mixer.Start(*clip, false, 1), 0u);
  EXPECT_EQ(mixer.Start(*clip, false, 1), 0u);
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  EXPECT_TRUE(log.Has(LogType::Warning, "sound 'odd' can't be decoded"));
}

TEST_F(SdlMixerTest, LongClipsOfFilesStreamAsTheMusicOneAtATime) {
  AuthoringTest::ContentFolder content;
  std::vector<std::unique_ptr<AudioClip>> tracks;
  for (const char* name : {"a.wav", "b.wav"}) {
    const auto bytes = AudioClip::Create("t", 22050 * 21, 1, 22050)->EncodedData();
    content.Write(name, std::string(bytes.begin(), bytes.end()));
    std::string why;
    tracks.push_back(AudioClip::FromFile(name, content.Root() / name, why));
    ASSERT_TRUE(tracks.back()) << why;
    ASSERT_GE(tracks.back()->Length(), SdlMixerAudio::StreamSeconds);
  }
  const VoiceId music = mixer.Start(*tracks[0], true, 1);
  ASSERT_NE(music, 0u);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_Playing(-1), 0);
  // A cross-fade: the second track plays beside it, decoded as a sound.
  const VoiceId second = mixer.Start(*tracks[1], false, 0.5f);
  ASSERT_NE(second, 0u);
  EXPECT_EQ(Mix_Playing(-1), 1);
  mixer.SetPaused(music, true);
  EXPECT_EQ(Mix_PausedMusic(), 1);
  mixer.SetPaused(music, false);
  EXPECT_EQ(Mix_PausedMusic(), 0);
  mixer.SetVolume(music, 0.5f);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  mixer.Stop(music);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  tracks[1].reset();  // a clip that goes stops its voices
  EXPECT_EQ(Mix_Playing(-1), 0);
  // With the music free again, a track streams once more.
  EXPECT_NE(mixer.Start(*tracks[0], false, 1), 0u);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(SdlMixerTest, SourcesPlayThroughIt) {
  mixer.Close();  // one device at a time
  Runtime rt;
  auto owned = std::make_unique<SdlMixerAudio>();
  std::string error;
  ASSERT_TRUE(owned->Open(error)) << error;
  rt.System<AudioSystem>().SetBackend(std::move(owned));
  auto clip = AudioClip::Create("tone", 2205, 1, 22050);
  auto* s = SceneObject::Create("Sfx")->AddComponent<AudioSource>();
  s->SetClip(clip.get());
  s->Play();
  EXPECT_TRUE(s->GetIsPlaying());
  rt.StepFrames(2, 0.1f);
  EXPECT_FALSE(s->GetIsPlaying());
}

}  // namespace
