// The three stored formats: written, read back and compared with the checked-in files in
// tests/data/player/ (SEEKSCAPE_UPDATE_GOLDEN=1 rewrites them after a deliberate change).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/Player/StoredFiles.h"
#include "tests/game/player/PlayerTestSupport.h"

using namespace Player;
using PlayerTest::MatchesGolden;

namespace {

// Every kind of member with a value, and the edge forms: an empty play-mode id, a skipped level
// without a time, a null level slot, a location only asked for a flag, floats needing 9 digits.
PlayerProgress RichProgress() {
  PlayerProgress p;
  p.Clear();
  p.SetBonusMapSeed(1234567);
  p.GetScene("harbour");
  p.SetIsSpecialItemFound("lighthouse", true);
  p.SetIsBonusItemFound("lighthouse", true);
  p.SetSceneLevelsCompleted("lighthouse", false);
  p.SetSceneLevelsCompleted("lighthouse", true);
  p.SetPasses("lighthouse", 2, false);
  p.SetPasses("lighthouse", 1, true);
  p.SetLevelIndex("lighthouse", 4, false);
  p.SetLevelIndex("lighthouse", 3, true);
  p.GetPlayerItemCount("lighthouse", "items").OnFound("anchor");
  p.GetPlayerItemCount("lighthouse", "items").OnFound("anchor");
  p.GetPlayerItemCount("lighthouse", "items").OnFound("rope");
  p.GePlayerItemCountForSpecialItems("lighthouse").OnFound("sc_lighthouse_specialitem2");
  p.GetPlayerItemCountForBonusItems("lighthouse");
  p.GetPlayerItemCountForHiddenItems("lighthouse").OnFound("zubbo_roof");
  p.GetScene("lighthouse").SetSpecialItemOrder(std::vector<int>{2, 3, 1});
  p.SetShowSpecialItemHint("lighthouse", true);
  p.SetPlayerLevelProgress("lighthouse", 0, "word", 61.25f, 12400, 2, 0, false);
  p.SetPlayerLevelProgress("lighthouse", 1, "5050", 0.1f, 9800, 0, 3, false);
  p.SetPlayerLevelProgress("lighthouse", 2, "riddle", 0.0f, 0, 1, 1, true);
  p.SetPlayerLevelProgress("lighthouse", 3, "", 1.00000012f, 1, 0, 0, false);
  p.GetScene("lighthouse").LevelProgress()->push_back(nullptr);
  p.GetScene("garden").SetLevelProgress(PlayerProgress::LevelProgressList{});
  p.SetCurrentSceneName("lighthouse");
  p.SetCurrentModeSelectMode("5050");
  p.SetTotalScore(22200);
  p.SetTotalBonusScore(3100);
  p.SetTotalTime(3723.5f);
  p.SetBonusMapGroup(1);
  p.SetMapGroup(false, 2);
  p.SetMapGroup(true, 1);
  p.SetIsGameRestarted(true);
  p.SetIsBonusMiniGamesUnlocked(true);
  p.SetIsUnlimitedModeUnlocked(true);
  p.SetIsFinaleUnlocked(true);
  p.SetHasBonusMiniGameBeenPlayed("Levels/SE/Bonus/match3_01");
  p.SetHasBonusMiniGameBeenPlayed("Levels/SE/Bonus/jigsaw_02");
  p.SetLevelForGameMode("word", 1);
  p.SetLevelForGameMode("5050", 4);
  p.SetDialogOpenedCount("DialogMenu", 3);
  p.SetDialogOpenedCount("DialogOutOfHints", 0);
  p.SetHelpOpenedCount("map", 1);
  p.SetTooltipCount("hint", 2);
  p.SetIsFirstTimeFound("specialitem");
  p.GetIsFirstTimeFound("bonusitem");
  p.SetIsAchievementUnlocked("speedy", false);
  p.SetIsAchievementUnlocked("sharp_eye", true);
  return p;
}

void FillSampleSettings(PlayerSettings& s) {
  s.version = "V2";
  s.languageCode = "de";
  s.difficulty = PlayerSettings::Difficulty::Timed;
  s.SetDefaults();
  s.isPinchZoomEnabled = true;
  s.isMusicMuted = true;
  s.isSfxMuted = false;
  s.maxVolume = 0.0f;
  s.minVolume = -80.0f;
  s.musicVolume = 0.7f;
  s.sfxVolume = 1.0f;
  s.currentOrthographicSize = 2.75f;
}

PlayerProfiles::ProfileList SampleProfiles() {
  auto first = std::make_shared<PlayerProfile>();
  first->SetIdFromFile("5f0c2a9e-3b1d-4e7a-9c44-0a1b2c3d4e5f");
  first->SetName("Zoë \"Z\" Quinn");
  first->SetAvatar("zubbo");
  auto second = std::make_shared<PlayerProfile>();
  second->SetIdFromFile("c3d2e1f0-aaaa-4bbb-8ccc-123456789abc");
  second->SetAvatar("ninja");  // the name stays null
  return {first, second};
}

TEST(GoldenFiles, ProgressIsIndentedTwoSpacesWithDefaultsLeftOut) {
  const PlayerProgress progress = RichProgress();
  const std::string text = progress.ToJson();
  EXPECT_TRUE(MatchesGolden("player_progress.json", text));
  EXPECT_EQ(text.find("isCollectorsEdition"), std::string::npos);
  EXPECT_EQ(text.find('\t'), std::string::npos);

  PlayerProgress back;
  Player::StoredFiles::ReadProblems problems;
  ASSERT_TRUE(back.LoadFromJsonText(PlayerTest::ReadText(PlayerTest::GoldenPath("player_progress.json")), problems));
  EXPECT_TRUE(problems.empty()) << problems.Summary();
  EXPECT_EQ(back.ToJson(), text);
  EXPECT_EQ(back.GetPlayerLevelProgress("lighthouse", 1)->Time(), 0.1f);
  EXPECT_EQ(back.GetPlayerLevelProgress("lighthouse", 3)->Time(), 1.00000012f);
  EXPECT_EQ(back.GetPlayerLevelProgress("lighthouse", 4), nullptr);
  EXPECT_TRUE(back.GetHasPlayerLevelPreviouslyBeenPlayed("lighthouse", 4));
}

TEST(GoldenFiles, AClearedProgressHoldsOnlyItsCollectionsAndTheSeed) {
  PlayerProgress progress;
  progress.Clear();
  EXPECT_NE(progress.BonusMapSeed(), 0);
  progress.SetBonusMapSeed(987654321);
  EXPECT_TRUE(MatchesGolden("player_progress_cleared.json", progress.ToJson()));
  const auto json = nlohmann::ordered_json::parse(progress.ToJson());
  std::vector<std::string> members;
  for (const auto& [key, value] : json.items()) members.push_back(key);
  EXPECT_EQ(members, (std::vector<std::string>{"scenes", "bonusMapSeed", "bonusMiniGamesPlayed", "gameModeLevel",
                                               "openedDialogs", "openedHelp", "tooltips", "firstTimeFound",
                                               "achievements"}));
}

TEST(GoldenFiles, SettingsArePrettyPrintedWithEveryFieldAndEnumerationsAsNumbers) {
  PlayerSettings settings;
  FillSampleSettings(settings);
  const std::string text = settings.ToJson();
  EXPECT_TRUE(MatchesGolden("player_settings.json", text));
  const auto json = nlohmann::ordered_json::parse(text);
  EXPECT_EQ(json.size(), 18u);
  EXPECT_EQ(json["difficulty"], 2);

  PlayerSettings back;
  Player::StoredFiles::ReadProblems problems;
  ASSERT_TRUE(back.LoadFromJsonText(PlayerTest::ReadText(PlayerTest::GoldenPath("player_settings.json")), problems));
  EXPECT_TRUE(problems.empty()) << problems.Summary();
  EXPECT_EQ(back.ToJson(), text);
  EXPECT_EQ(back.CurrentHintMode(), PlayerSettings::HintMode::OnePerLevel);
  EXPECT_EQ(back.MusicVolume(), 0.7f);
}

TEST(GoldenFiles, ProfilesAreOneLineWithoutWhitespaceAndWithNulls) {
  const auto profiles = SampleProfiles();
  const std::string text = PlayerProfiles::ToJson(profiles);
  EXPECT_TRUE(MatchesGolden("profiles.json", text));
  EXPECT_EQ(text.front(), '[');
  EXPECT_EQ(text.back(), ']');
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_NE(text.find("\"name\":null"), std::string::npos);

  Player::StoredFiles::ReadProblems problems;
  const auto back = PlayerProfiles::ReadProfiles(PlayerTest::ReadText(PlayerTest::GoldenPath("profiles.json")), problems);
  ASSERT_TRUE(back);
  EXPECT_TRUE(problems.empty()) << problems.Summary();
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ((*back)[0]->Name(), "Zoë \"Z\" Quinn");
  EXPECT_FALSE((*back)[1]->StoredName().has_value());
  EXPECT_EQ(PlayerProfiles::ToJson(*back), text);
}

TEST(GoldenFiles, ReadersTakeAnyWhitespaceAndOrderAndSkipUnknownMembers) {
  // The golden progress, re-indented by another writer, members reversed, an unknown one added.
  auto json = nlohmann::ordered_json::parse(RichProgress().ToJson());
  nlohmann::ordered_json reordered = nlohmann::ordered_json::object();
  reordered["comesFromANewerVersion"] = {{"x", 1}};
  for (auto it = json.end(); it != json.begin();) {
    --it;
    reordered[it.key()] = it.value();
  }
  PlayerProgress progress;
  Player::StoredFiles::ReadProblems problems;
  ASSERT_TRUE(progress.LoadFromJsonText(reordered.dump(7), problems));
  EXPECT_TRUE(problems.empty()) << problems.Summary();
  EXPECT_EQ(progress.ToJson(), RichProgress().ToJson());

  PlayerSettings settings;
  ASSERT_TRUE(settings.LoadFromJsonText("\t{\"sfxVolume\":1.0,\r\n\"unknown\":[1,2],  \"languageCode\" : \"de\"}\n", problems));
  EXPECT_EQ(settings.LanguageCode(), "de");
  EXPECT_EQ(settings.SfxVolume(), 1.0f);

  const auto profiles = PlayerProfiles::ReadProfiles(
      "\n[ { \"avatar\" : \"bear\", \"extra\": true,\n \"id\": \"5f0c2a9e-3b1d-4e7a-9c44-0a1b2c3d4e5f\" } ]\n", problems);
  ASSERT_TRUE(profiles);
  ASSERT_EQ(profiles->size(), 1u);
  EXPECT_EQ((*profiles)[0]->Avatar(), "bear");
  EXPECT_EQ((*profiles)[0]->Id(), "5f0c2a9e-3b1d-4e7a-9c44-0a1b2c3d4e5f");
  EXPECT_TRUE(problems.empty()) << problems.Summary();
}

TEST(GoldenFiles, ReadingReplacesCollectionsAndKeepsAbsentMembers) {
  PlayerProgress progress;
  progress.Clear();
  const int seed = progress.BonusMapSeed();
  progress.SetDialogOpenedCount("old", 1);
  progress.GetScene("old");
  progress.SetTotalScore(77);
  Player::StoredFiles::ReadProblems problems;
  ASSERT_TRUE(progress.LoadFromJsonText(R"({"openedDialogs": {"new": 2}, "scenes": {"fresh": {"passes": 1}}})", problems));
  EXPECT_FALSE(progress.OpenedDialogs().Contains("old"));
  EXPECT_EQ(progress.GetDialogOpenedCount("new"), 2);
  EXPECT_EQ(progress.Scenes().size(), 1u);
  EXPECT_EQ(progress.GetPasses("fresh", false), 1);
  EXPECT_EQ(progress.TotalScore(), 77);
  EXPECT_EQ(progress.BonusMapSeed(), seed);  // a file without "bonusMapSeed" keeps the drawn seed
}

}  // namespace
