#include <gtest/gtest.h>

#include <cmath>

#include "AudioFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/authoring/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "tests/engine/authoring/ContentFolder.h"

using namespace Engine;

namespace {

TEST(MixerDecibels, ConvertBothWays) {
  struct Case {
    float db;
    float linear;
  };
  const Case cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {-80, 1e-4f}, {20, 10}};
  for (const auto& c : cases) {
    EXPECT_NEAR(AudioMixer::DbToLinear(c.db), c.linear, c.linear * 1e-4f) << c.db;
    EXPECT_NEAR(AudioMixer::LinearToDb(c.linear), c.db, 1e-3f) << c.linear;
  }
  EXPECT_EQ(AudioMixer::LinearToDb(0), -80);
  EXPECT_EQ(AudioMixer::LinearToDb(1e-9f), -80);
}

class MixerTest : public AudioTest::AudioFixture {
 protected:
  MixerTest() {
    master = mixer.AddGroup("Master");
    music = mixer.AddGroup("Music", master, -6.0206f);
    mixer.ExposeParameter("musicVol", music);
    mixer.ExposeParameter("masterVol", master);
  }
  AudioMixer mixer;
  AudioMixerGroup* master = nullptr;
  AudioMixerGroup* music = nullptr;
};

TEST_F(MixerTest, ExposedParametersSetTheirGroupsVolume) {
  float db = 1;
  EXPECT_TRUE(mixer.GetFloat("musicVol", db));
  EXPECT_NEAR(db, -6.0206f, 1e-4f);
  EXPECT_TRUE(mixer.SetFloat("musicVol", -20));
  EXPECT_FLOAT_EQ(music->VolumeDb(), -20);
  EXPECT_FALSE(mixer.SetFloat("sfxVol", -10));
  EXPECT_FALSE(mixer.GetFloat("sfxVol", db));
  // The mixer's range holds.
  mixer.SetFloat("musicVol", -200);
  EXPECT_TRUE(mixer.GetFloat("musicVol", db));
  EXPECT_EQ(db, -80);
  mixer.SetFloat("musicVol", 35);
  EXPECT_EQ(music->VolumeDb(), 20);
  EXPECT_TRUE(mixer.ClearFloat("musicVol"));
  EXPECT_NEAR(music->VolumeDb(), -6.0206f, 1e-4f);
  EXPECT_EQ(mixer.FindSubAsset("Music"), music);
}

TEST_F(MixerTest, ASourcePlaysThroughItsGroupChain) {
  AudioSource* s = MakeSource("Track", clip.get());
  s->SetVolume(0.8f);
  s->SetOutputAudioMixerGroup(music);
  mixer.SetFloat("masterVol", -20);
  EXPECT_NEAR(s->EffectiveVolume(), 0.8f * 0.5f * 0.1f, 1e-6f);
  s->SetMute(true);
  EXPECT_EQ(s->EffectiveVolume(), 0);
  s->SetMute(false);

  s->Play();
  EXPECT_NEAR(backend->volumes[1], 0.04f, 1e-6f);
  // A change during a frame reaches the sound at its end.
  mixer.SetFloat("musicVol", -80);
  Frames(1);
  EXPECT_NEAR(backend->volumes[1], 0.8f * 1e-4f * 0.1f, 1e-9f);
  mixer.SetFloat("musicVol", 0);
  mixer.SetFloat("masterVol", 0);
  Frames(1);
  EXPECT_NEAR(backend->volumes[1], 0.8f, 1e-6f);
}

class AuthoredMixerTest : public AudioTest::AudioFixture {
 protected:
  AuthoredMixerTest() { rt.System<ResourceSystem>().SetContentRoot(content.Root()); }
  AuthoringTest::ContentFolder content;
  AuthoringTest::LogCapture log;
};

TEST_F(AuthoredMixerTest, SourcesNameTheirGroupAsAPartOfTheMixer) {
  content.Write("Resources/Audio/Mixer.json", R"({"$type": "AudioMixer",
    "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master", "volume": -20},
               {"name": "Sfx", "parent": "Nowhere"}],
    "exposed": {"musicVol": "Music", "sfxVol": "Sfx", "voiceVol": "Voice"}})");
  const auto wav = AudioClip::Create("x", 100, 1, 1000)->EncodedData();
  content.Write("Resources/Audio/theme.wav", std::string(wav.begin(), wav.end()));
  content.Write("Resources/Audio/Player.json", R"({"$template": {"name": "Player", "components": [
    {"type": "AudioSource", "clip": "Audio/theme", "volume": 0.5, "loop": true,
     "output": {"$asset": "Audio/Mixer", "sub": "Music"}}]}})");

  auto* mixer = Resources::Load<AudioMixer>("Audio/Mixer");
  ASSERT_NE(mixer, nullptr);
  EXPECT_TRUE(log.Has(LogType::Warning, "no group 'Nowhere' before this one"));
  EXPECT_TRUE(log.Has(LogType::Warning, "names no group of this mixer"));
  ASSERT_NE(mixer->FindGroup("Sfx"), nullptr);
  EXPECT_EQ(mixer->FindGroup("Sfx")->Parent(), mixer->Master());  // a lost parent: under the master

  auto* tpl = Resources::Load<Template>("Audio/Player");
  ASSERT_NE(tpl, nullptr);
  auto* source = Instantiate(*tpl)->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->OutputAudioMixerGroup(), mixer->FindGroup("Music"));
  EXPECT_TRUE(source->Loop());
  EXPECT_TRUE(source->GetIsPlaying());  // it plays when enabled
  EXPECT_NEAR(backend->volumes[1], 0.05f, 1e-6f);
  EXPECT_EQ(backend->Take(), (std::vector<std::string>{"start 1 theme loop"}));
}

}  // namespace
