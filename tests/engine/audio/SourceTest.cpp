#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/core/Time.h"
#include "tests/engine/authoring/ContentFolder.h"

using namespace Engine;
using Calls = std::vector<std::string>;

namespace {

class SourceTest : public AudioTest::AudioFixture {};

TEST_F(SourceTest, PlaysForTheClipsLengthOfGameTime) {
  AudioSource* s = MakeSource("Sfx", clip.get());
  EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
  s->Play();
  EXPECT_TRUE(s->GetIsPlaying());
  EXPECT_EQ(backend->Take(), (Calls{"start 1 beep"}));
  Frames(2);
  EXPECT_NEAR(s->Time(), 0.2f, 1e-5f);
  Frames(2);
  EXPECT_TRUE(s->GetIsPlaying());
  Frames(1);
  EXPECT_FALSE(s->GetIsPlaying());
  EXPECT_EQ(s->Time(), 0);
  EXPECT_EQ(backend->Take(), (Calls{"stop 1"}));
  // Playing again starts it from the beginning; playing while it plays restarts it.
  s->Play();
  Frames(3);
  s->Play();
  EXPECT_EQ(backend->Take(), (Calls{"start 2 beep", "stop 2", "start 3 beep"}));
  EXPECT_EQ(s->Time(), 0);
}

TEST_F(SourceTest, PlayDelayedCountsAsPlayingWhileItWaits) {
  AudioSource* s = MakeSource("Sfx", clip.get());
  s->PlayDelayed(0.25f);
  EXPECT_TRUE(s->GetIsPlaying());
  Frames(2);
  EXPECT_TRUE(backend->Take().empty());
  EXPECT_EQ(s->Time(), 0);
  Frames(1);  // 0.3 s: started 0.05 s ago
  EXPECT_EQ(backend->Take(), (Calls{"start 1 beep"}));
  EXPECT_NEAR(s->Time(), 0.05f, 1e-5f);
  Frames(4);  // 0.7 s
  EXPECT_TRUE(s->GetIsPlaying());
  Frames(1);  // 0.8 s: past 0.25 + 0.5
  EXPECT_FALSE(s->GetIsPlaying());
}

TEST_F(SourceTest, PauseHoldsTheTime) {
  AudioSource* s = MakeSource("Sfx", clip.get());
  s->Play();
  Frames(2);
  s->Pause();
  EXPECT_FALSE(s->GetIsPlaying());
  Frames(10);
  EXPECT_NEAR(s->Time(), 0.2f, 1e-5f);
  s->UnPause();
  Frames(2);
  EXPECT_TRUE(s->GetIsPlaying());
  Frames(1);
  EXPECT_FALSE(s->GetIsPlaying());
  EXPECT_EQ(backend->Take(), (Calls{"start 1 beep", "pause 1", "resume 1", "stop 1"}));
}

TEST_F(SourceTest, LoopsPitchAndTheUnscaledClock) {
  AudioSource* loop = MakeSource("Music", clip.get());
  loop->SetLoop(true);
  loop->Play();
  AudioSource* fast = MakeSource("Fast", clip.get());
  fast->SetPitch(2);
  fast->Play();
  Time::SetTimeScale(0);  // sound goes on while the game's time stands still
  Frames(2);
  EXPECT_TRUE(fast->GetIsPlaying());
  Frames(1);
  EXPECT_FALSE(fast->GetIsPlaying());
  Frames(9);
  EXPECT_TRUE(loop->GetIsPlaying());
  EXPECT_NEAR(loop->Time(), 0.2f, 1e-4f);
  EXPECT_EQ(backend->Take(), (Calls{"start 1 beep loop", "start 2 beep", "stop 2"}));
}

TEST_F(SourceTest, OneShotsPlayBesideTheClip) {
  auto chime = AudioClip::Create("chime", 200, 2, 1000);
  AudioSource* s = MakeSource("Sfx", clip.get());
  s->SetVolume(0.8f);
  s->PlayOneShot(chime.get(), 0.5f);
  EXPECT_TRUE(s->GetIsPlaying());
  EXPECT_FLOAT_EQ(backend->volumes[1], 0.4f);
  Frames(2);
  EXPECT_FALSE(s->GetIsPlaying());
  s->Play();
  s->PlayOneShot(chime.get());
  s->Stop();
  EXPECT_FALSE(s->GetIsPlaying());
  EXPECT_EQ(backend->Take(), (Calls{"start 1 chime", "stop 1", "start 2 beep", "start 3 chime", "stop 2", "stop 3"}));
}

TEST_F(SourceTest, DisabledSourcesDoNotPlay) {
  AuthoringTest::LogCapture log;
  AudioSource* s = MakeSource("Sfx", clip.get());
  s->SetPlayOnAwake(false);
  s->Play();
  s->SetEnabled(false);  // stops it
  EXPECT_FALSE(s->GetIsPlaying());
  s->Play();
  EXPECT_FALSE(s->GetIsPlaying());
  EXPECT_TRUE(log.Has(LogType::Warning, "Can not play a disabled audio source on 'Sfx'"));
  s->SetEnabled(true);
  s->SetClip(nullptr);
  s->Play();
  EXPECT_FALSE(s->GetIsPlaying());
  EXPECT_EQ(backend->Take(), (Calls{"start 1 beep", "stop 1"}));
}

TEST_F(SourceTest, DestroyedClipsEndTheirVoices) {
  auto shortLived = AudioClip::Create("gone", 1000, 1, 1000);
  AudioSource* s = MakeSource("Sfx", shortLived.get());
  s->Play();
  shortLived.reset();
  Frames(1);
  EXPECT_FALSE(s->GetIsPlaying());
}

}  // namespace
