// The players' mixer volumes: the settings' linear volumes in decibels, the floor, and the mutes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AudioPlayersFixture.h"
#include "game/Audio/MixerVolume.h"
#include "game/Audio/MusicPlayer.h"
#include "game/Audio/SfxPlayer.h"

namespace {

using AudioTest::AudioPlayersFixture;

class Volumes : public AudioPlayersFixture {};

TEST_F(Volumes, LinearSettingsReachTheMixerInDecibels) {
  struct Case {
    float linear;
    float db;
  };
  // On the straight line in decibels from the settings' floor (-80 at 0.001) to 0 dB at 1; below
  // 0.001, and at 0 (minus infinity by the formula), the mixer's floor.
  const Case cases[] = {{1.0f, 0.0f},       {0.5f, -8.0276f}, {0.1f, -26.6667f}, {0.001f, -80.0f},
                        {0.0001f, -80.0f}, {0.0f, -80.0f},   {-0.5f, -80.0f}};
  auto* sfx = MakePlayer<Audio::SfxPlayer>({{"click"}});
  for (const Case& c : cases) {
    settings.sfxVolume = c.linear;
    sfx->SetVolumeFromUserSettings();
    EXPECT_NEAR(MixerDb("sfxVol"), c.db, 1e-3f) << "linear " << c.linear;
    EXPECT_NEAR(sfx->CurrentVolume(), c.db, 1e-3f) << "linear " << c.linear;
    EXPECT_TRUE(std::isfinite(sfx->GetVolume()));
  }
}

TEST_F(Volumes, LevelsOutsideTheMixersRangeAreClampedWhenStored) {
  struct Case {
    float db;
    float stored;
  };
  const Case cases[] = {{-10.0f, -10.0f},
                        {-std::numeric_limits<float>::infinity(), -80.0f},
                        {std::numeric_limits<float>::quiet_NaN(), -80.0f},
                        {-200.0f, -80.0f},
                        {35.0f, 20.0f}};
  Audio::MixerVolume volume("musicVol");
  volume.SetMixer(&mixer);
  for (const Case& c : cases) {
    volume.SetVolume(c.db);
    EXPECT_EQ(volume.CurrentVolume(), c.stored) << c.db;
    EXPECT_EQ(MixerDb("musicVol"), c.stored) << c.db;
    // Unmuting brings back the stored level, never minus infinity.
    volume.Mute(true);
    volume.Mute(false);
    EXPECT_EQ(MixerDb("musicVol"), c.stored) << c.db;
  }
}

TEST_F(Volumes, AVolumeSetWhileMutedIsHeardOnUnmute) {
  auto* music = MakePlayer<Audio::MusicPlayer>({{"theme"}});
  music->Mute(true);
  EXPECT_TRUE(music->IsMuted());
  EXPECT_EQ(MixerDb("musicVol"), -80);
  music->SetVolume(-10);
  EXPECT_EQ(MixerDb("musicVol"), -80) << "muted: only stored";
  EXPECT_EQ(music->GetVolume(), -80);
  music->Mute(false);
  EXPECT_EQ(MixerDb("musicVol"), -10);
  EXPECT_EQ(music->GetVolume(), -10);
}

TEST_F(Volumes, EachPlayerDrivesItsOwnParameterFromItsOwnSetting) {
  settings.musicVolume = 0.1f;
  settings.sfxVolume = 1;
  auto* music = MakePlayer<Audio::MusicPlayer>({{"theme"}});
  auto* sfx = MakePlayer<Audio::SfxPlayer>({{"click"}});
  stepper.Frames(1);  // both start: they take their volumes from the settings
  EXPECT_NEAR(MixerDb("musicVol"), -26.6667f, 1e-3f);
  EXPECT_EQ(MixerDb("sfxVol"), 0);

  sfx->Mute(true);
  EXPECT_EQ(MixerDb("sfxVol"), -80);
  EXPECT_NEAR(MixerDb("musicVol"), -26.6667f, 1e-3f) << "muting the effects leaves the music";
  EXPECT_FALSE(music->IsMuted());
}

TEST_F(Volumes, WithoutAMixerOnlyTheStoredValuesChange) {
  auto* sfx = MakePlayer<Audio::SfxPlayer>({{"click"}}, false);
  sfx->SetVolume(-12);
  sfx->Mute(true);
  EXPECT_EQ(sfx->CurrentVolume(), -12);
  EXPECT_TRUE(sfx->IsMuted());
  EXPECT_EQ(sfx->GetVolume(), 0);
  EXPECT_EQ(MixerDb("sfxVol"), 0) << "the mixer nobody set is untouched";
}

TEST_F(Volumes, WithoutSettingsTheVolumeStays) {
  Engine::Di::Container empty;
  auto* sfx = MakePlayer<Audio::SfxPlayer>({{"click"}});
  sfx->Inject(empty);
  sfx->SetVolume(-6);
  sfx->SetVolumeFromUserSettings();
  EXPECT_EQ(MixerDb("sfxVol"), -6);
}

}  // namespace
