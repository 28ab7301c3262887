// The music and the sound effects as the content pack wires them into the project context: the
// mixer asset, one source per generated track and effect, the players bound for the game, the
// playlist of "main", effects heard through their sources and volumes reaching the mixer in dB.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "PackRun.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "game/Audio/MusicPlayer.h"
#include "game/Audio/SfxPlayer.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/ISfxPlayer.h"

namespace {

using PackTest::CapturedLog;

// The effects the game plays by id.
const std::vector<std::string> kGameSoundIds = {
    "click", "button_click", "tab_click", "item_found", "QEV_item_found", "item_missclick", "hint", "QEV_hint",
    "rewards", "timer_low", "shield_found", "bonusitem_found", "zubbo_found", "ninja1_found", "bear1_found",
    "unlock", "card_flip", "card_move", "card_remove", "card_win", "jigsaw_click", "jigsaw_group",
    "mahjong_matched", "mahjong_placed", "match3_match_single", "match3_match_line", "match3_match_shockblast",
    "match3_match_blastwave", "match3_powerup", "match3_swap_back", "match3_no_more_moves",
    "match3_clear_barrier", "match3_clear_oilslick", "tileslide_move", "tileslide_complete"};

// "Audio/<folder>/<id>" ids of the generator's description of the sounds.
std::vector<std::string> GeneratedIds(const std::string& folder) {
  // Looks at each string value of an entry whatever its key is, and keeps what follows the prefix:
  // for the folder "Sfx", "Audio/Sfx/click" gives "click". Repeated ids are not merged.
  const nlohmann::json sounds = PackTest::ReadDescriptions(PackTest::SourceTree() / "content" / "gen" / "audio.json");
  const std::string prefix = "Audio/" + folder + "/";
  std::vector<std::string> ids;
  for (const nlohmann::json& entry : sounds)
    for (const auto& [kind, value] : entry.items())
      if (value.is_string() && value.get<std::string>().rfind(prefix, 0) == 0)
        ids.push_back(value.get<std::string>().substr(prefix.size()));
  return ids;
}

// Sound ids that the pack's templates, data assets and scenes name (dialog sounds, button sounds).
void CollectAuthoredSoundIds(const nlohmann::json& node, std::set<std::string>& ids) {
  // Walks the whole JSON tree and collects into one shared set, so an id used in many places is
  // kept once.
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      // Accepts "sfxId" and longer keys ending in "Sfx", such as "openSfx", but not "Sfx" alone.
      // The size check comes first because size() - 3 would wrap around for a shorter key.
      const bool soundKey = key == "sfxId" || (key.size() > 3 && key.compare(key.size() - 3, 3, "Sfx") == 0);
      if (soundKey && value.is_string() && !value.get<std::string>().empty()) ids.insert(value.get<std::string>());
      // Goes into each value, including those just collected; strings and numbers match neither
      // branch and end the recursion.
      CollectAuthoredSoundIds(value, ids);
    }
  } else if (node.is_array()) {
    for (const nlohmann::json& item : node) CollectAuthoredSoundIds(item, ids);
  }
}

std::set<std::string> AuthoredSoundIds() {
  std::set<std::string> ids;
  for (const char* folder : {"Resources", "Scenes"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PackTest::BuiltPack() / folder)) {
      const std::string name = entry.path().filename().string();
      // A name such as "a.png.json" also has the extension ".json", so those files need a test of
      // the full ending to be left out.
      if (!entry.is_regular_file() || entry.path().extension() != ".json" || name.ends_with(".png.json")) continue;
      // A file that can't be read is reported with its path and the scan goes on, so one run shows
      // all the bad files. The failure is still charged to the calling test.
      try {
        CollectAuthoredSoundIds(PackTest::ReadDescriptions(entry.path()), ids);
      } catch (const std::exception& e) {
        ADD_FAILURE() << entry.path() << ": " << e.what();
      }
    }
  }
  return ids;
}

class PackAudio : public PackTest::PackRun {
 protected:
  // The tests compare this pointer with the players' mixers, so they count on Load giving the same
  // object for the same path each time.
  Engine::AudioMixer* Mixer() { return Engine::Resources::Load<Engine::AudioMixer>("Audio/Mixer"); }
  float Parameter(const char* name) {
    // 1000 is far above any level expected here, so a parameter that isn't found also fails the
    // comparisons that follow.
    float db = 1000;
    EXPECT_TRUE(Mixer()->GetFloat(name, db)) << name;
    return db;
  }
};

// Installs the context without loading a scene, so the sources are seen as authored, before
// anything has asked for a sound.
TEST_F(PackAudio, EverySoundHasASourceWithItsClipInItsGroup) {
  InstallContext();
  auto* music = Project().TryResolve<Audio::MusicPlayer>();
  auto* sfx = Project().TryResolve<Audio::SfxPlayer>();
  ASSERT_NE(music, nullptr) << "the audio installer's musicPlayer is set";
  ASSERT_NE(sfx, nullptr) << "the audio installer's sfxPlayer is set";
  // The interface the UI resolves must lead to this same player, not to a second instance.
  EXPECT_EQ(Project().TryResolve<UI::ISfxPlayer>(), sfx);
  ASSERT_NE(Mixer(), nullptr);
  EXPECT_EQ(music->AudioMixer(), Mixer());
  EXPECT_EQ(sfx->AudioMixer(), Mixer());

  // Lets one loop check both players, each with its ids and the name of the mixer group its
  // sources must feed.
  struct Case {
    Audio::AudioPlayerBase* player;
    std::vector<std::string> ids;
    const char* group;
  };
  // Joins three lists: the generated effects, those the game plays by id and those named in the
  // pack's data. An id in several lists is simply checked again.
  std::vector<std::string> sfxIds = GeneratedIds("Sfx");
  sfxIds.insert(sfxIds.end(), kGameSoundIds.begin(), kGameSoundIds.end());
  for (const std::string& id : AuthoredSoundIds()) sfxIds.push_back(id);
  const std::vector<Case> cases = {{music, GeneratedIds("Music"), "Music"}, {sfx, sfxIds, "Sfx"}};
  for (const Case& c : cases) {
    ASSERT_FALSE(c.ids.empty()) << c.group;
    for (const std::string& id : c.ids) {
      SCOPED_TRACE(std::string(c.group) + " " + id);
      Engine::AudioSource* source = c.player->FindSource(id);
      // Ends the whole test at the first missing source, since the lines below use the pointer;
      // the trace above names the id.
      ASSERT_NE(source, nullptr) << "no source named after the id";
      ASSERT_NE(source->Clip(), nullptr) << "its clip is not in the pack";
      EXPECT_GT(source->Clip()->Length(), 0.0f);
      EXPECT_EQ(source->OutputAudioMixerGroup(), Mixer()->FindGroup(c.group));
      EXPECT_FALSE(source->PlayOnAwake());
      EXPECT_FALSE(source->Loop()) << "the playlist and the effects end on their own";
      EXPECT_FALSE(source->GetIsPlaying());
    }
  }
  // Nothing beyond the generated sounds: a source without its sound would play silence.
  EXPECT_EQ(music->AudioSources().size(), GeneratedIds("Music").size());
  // The loop has found a source for each generated id, so with distinct ids an equal count leaves
  // no room for extra sources. It follows that the ids from the other two lists must be among the
  // generated ones.
  EXPECT_EQ(sfx->AudioSources().size(), GeneratedIds("Sfx").size());
}

TEST_F(PackAudio, MainStartsThePlaylistAndTheVolumesReachTheMixerInDecibels) {
  // Coarse steps of 0.05 s keep the run short: a track of 60 s passes in 1200 frames.
  stepper.SetDeltaTime(0.05f);
  Boot();
  auto* music = Project().TryResolve<Audio::MusicPlayer>();
  auto* sfx = Project().TryResolve<Audio::SfxPlayer>();
  ASSERT_NE(music, nullptr);
  ASSERT_NE(sfx, nullptr);
  ASSERT_TRUE(StepUntil([&] { return GetIsSceneLoaded("splash"); }));
  EXPECT_EQ(music->GetTrackName(), "") << "the music waits for \"main\"";

  // Waits for any track name, because the test doesn't fix which track the playlist begins with;
  // the name is then read and used for the checks below.
  ASSERT_TRUE(StepUntil([&] { return !music->GetTrackName().empty(); }));
  EXPECT_TRUE(GetIsSceneLoaded("main"));
  const std::string first = music->GetTrackName();
  Engine::AudioSource* firstSource = music->FindSource(first);
  ASSERT_NE(firstSource, nullptr);
  EXPECT_TRUE(firstSource->GetIsPlaying());
  // Kept for the end of the test, where the whole clip is played out.
  const float length = firstSource->Clip()->Length();
  EXPECT_EQ(CapturedLog::Count("MusicPlayer", "playing " + first + " length"), 1);

  // The first profile's settings reached both parameters when the profile was applied.
  const auto* settings = Project().TryResolve<Player::PlayerSettings>();
  ASSERT_NE(settings, nullptr);
  // The settings hold the volume on their own scale and the mixer holds decibels, so the expected
  // value goes through the settings' own conversion.
  EXPECT_NEAR(Parameter("musicVol"), settings->ConvertToDb(settings->MusicVolume()), 1e-4f);
  EXPECT_NEAR(Parameter("sfxVol"), settings->ConvertToDb(settings->SfxVolume()), 1e-4f);
  EXPECT_LT(Parameter("musicVol"), 0.0f) << "a volume below full is below 0 dB";
  // A level in dB scales the amplitude by 10^(dB / 20): at -6 dB a source of volume 1 is heard at
  // about 0.5.
  EXPECT_NEAR(firstSource->EffectiveVolume(),
              firstSource->Volume() * std::pow(10.0f, Parameter("musicVol") / 20), 1e-4f);

  // An effect plays through its own source, at the effects' level.
  sfx->Play("item_found");
  Engine::AudioSource* found = sfx->FindSource("item_found");
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(found->GetIsPlaying());
  // Each id has its own source, so playing one effect must leave the others silent.
  EXPECT_FALSE(sfx->FindSource("click")->GetIsPlaying());
  EXPECT_NEAR(found->EffectiveVolume(), found->Volume() * std::pow(10.0f, Parameter("sfxVol") / 20), 1e-4f);

  // Muting the music is the mixer's floor; the effects keep their level.
  Project().TryResolve<Player::PlayerProfiles>()->MuteAudio(true, false);
  // The first flag of MuteAudio stands for the music and the second for the effects, so only
  // musicVol may move.
  EXPECT_FLOAT_EQ(Parameter("musicVol"), Engine::AudioMixer::kMinDb);
  EXPECT_NEAR(Parameter("sfxVol"), settings->ConvertToDb(settings->SfxVolume()), 1e-4f);
  // The floor is a very small factor and not zero: 10^(-80 / 20) = 1e-4. The tolerance is a
  // hundred times finer, to tell the two apart.
  EXPECT_NEAR(firstSource->EffectiveVolume(), firstSource->Volume() * 1e-4f, 1e-6f);
  Project().TryResolve<Player::PlayerProfiles>()->MuteAudio(false, false);
  // Muting must leave the stored music volume alone, since unmuting takes the level from it again.
  EXPECT_NEAR(Parameter("musicVol"), settings->ConvertToDb(settings->MusicVolume()), 1e-4f);

  // When the first clip has run out the playlist goes on with another track.
  stepper.Seconds(length + 0.2f);
  // No frame was stepped between noticing the first track and this wait, so nearly the whole clip
  // was still ahead. The extra 0.2 s, four steps, let the playlist see the end and start the next
  // track.
  const std::string second = music->GetTrackName();
  EXPECT_NE(second, "");
  EXPECT_NE(second, first);
  // The tracks follow each other on separate sources, so the first one must have stopped and not
  // play on under the second.
  EXPECT_FALSE(firstSource->GetIsPlaying());
  EXPECT_EQ(CapturedLog::Count("MusicPlayer", "playing " + second + " length"), 1);
}

}  // namespace
