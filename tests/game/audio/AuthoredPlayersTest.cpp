// The players as a content pack carries them: a mixer asset, track and effect sources with clips
// sent to the mixer's groups, the players' authored fields, and a view's dialog sounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AudioPlayersFixture.h"
#include "engine/authoring/Instantiate.h"
#include "engine/authoring/SceneBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/Audio/DialogAudio.h"
#include "game/Audio/MusicPlayer.h"
#include "game/Audio/SfxPlayer.h"
#include "tests/engine/authoring/ContentFolder.h"

namespace {

// A mono 16-bit WAV file of silence.
std::string Wav(int frames, int rate) {
  std::string out;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
  };
  const std::uint32_t bytes = static_cast<std::uint32_t>(frames) * 2;
  out += "RIFF";
  u32(36 + bytes);
  out += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(bytes);
  out.append(bytes, '\0');
  return out;
}

class AuthoredPlayers : public AudioTest::AudioPlayersFixture {
 protected:
  void SetUp() override {
    AudioPlayersFixture::SetUp();
    Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), content.Root());
    content.Write("Resources/Audio/Mixer.json", R"({"$type": "AudioMixer",
      "groups": [{"name": "Master"}, {"name": "Music"}, {"name": "Sfx"}],
      "exposed": {"musicVol": "Music", "sfxVol": "Sfx"}})");
    content.Write("Resources/Audio/Music/theme.wav", Wav(4000, 8000));
    content.Write("Resources/Audio/Sfx/click.wav", Wav(800, 8000));
    content.Write("Resources/Audio/Players.json", R"({"$template": {"name": "Audio", "children": [
      {"name": "MusicPlayer",
       "components": [{"type": "MusicPlayer", "audioMixer": "Audio/Mixer", "crossFadeTime": 12, "maxVolume": 0.6}],
       "children": [{"name": "theme", "components": [{"type": "AudioSource", "clip": "Audio/Music/theme",
         "playOnAwake": false, "output": {"$asset": "Audio/Mixer", "sub": "Music"}}]}]},
      {"name": "SfxPlayer", "components": [{"type": "SfxPlayer", "audioMixer": "Audio/Mixer"}],
       "children": [{"name": "click", "components": [{"type": "AudioSource", "clip": "Audio/Sfx/click",
         "playOnAwake": false, "output": {"$asset": "Audio/Mixer", "sub": "Sfx"}}]}]},
      {"name": "Notice", "components": [{"type": "DialogAudio", "openSfx": "click", "closeSfx": "rewards"}]}]}})");
  }

  AuthoringTest::ContentFolder content;
};

TEST_F(AuthoredPlayers, ThePlayersReadTheirFieldsAndAreHeardThroughTheMixer) {
  const auto* t = Engine::Resources::Load<Engine::Template>("Audio/Players");
  ASSERT_NE(t, nullptr);
  Engine::SceneObject* root = Engine::Instantiate(*t);
  ASSERT_NE(root, nullptr);
  auto* music = root->Find("MusicPlayer")->GetComponent<Audio::MusicPlayer>();
  auto* sfx = root->Find("SfxPlayer")->GetComponent<Audio::SfxPlayer>();
  ASSERT_NE(music, nullptr);
  ASSERT_NE(sfx, nullptr);
  EXPECT_EQ(music->CrossFadeTime(), 10) << "the authored range ends at 10 s";
  EXPECT_FLOAT_EQ(music->MaxVolume(), 0.6f);
  ASSERT_NE(music->AudioMixer(), nullptr);
  EXPECT_EQ(music->AudioMixer(), sfx->AudioMixer()) << "one mixer asset for the run";

  settings.musicVolume = 0.1f;
  settings.sfxVolume = 1;
  music->Inject(container);
  sfx->Inject(container);
  stepper.Frames(1);
  float db = 0;
  ASSERT_TRUE(music->AudioMixer()->GetFloat("musicVol", db));
  EXPECT_NEAR(db, -26.6667f, 1e-3f);

  music->PlayTracks();
  sfx->Play("click");
  Engine::AudioSource* theme = root->Find("MusicPlayer/theme")->GetComponent<Engine::AudioSource>();
  Engine::AudioSource* click = root->Find("SfxPlayer/click")->GetComponent<Engine::AudioSource>();
  EXPECT_EQ(music->GetTrackName(), "theme");
  EXPECT_FLOAT_EQ(theme->Clip()->Length(), 0.5f);
  EXPECT_NEAR(theme->EffectiveVolume(), 0.0464f, 1e-4f) << "10^(-26.67/20)";
  EXPECT_NEAR(click->EffectiveVolume(), 1.0f, 1e-6f);
  music->Mute(true);
  EXPECT_NEAR(theme->EffectiveVolume(), 0.0001f, 1e-6f) << "-80 dB";
  EXPECT_NEAR(click->EffectiveVolume(), 1.0f, 1e-6f);

  const auto* audio = root->Find("Notice")->GetComponent<UI::IDialogAudio>();
  ASSERT_NE(audio, nullptr) << "the views find the dialog sounds by their interface";
  EXPECT_EQ(audio->OpenSfxId(), "click");
  EXPECT_EQ(audio->CloseSfxId(), "rewards");
  EXPECT_EQ(root->Find("Notice")->GetComponent<Audio::DialogAudio>()->OpenSfx(), "click");
}

}  // namespace
