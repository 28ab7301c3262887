#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "game/Player/PlayerSettings.h"
#include "game/Player/StoredFiles.h"
#include "tests/game/player/PlayerTestSupport.h"

using Player::PlayerSettings;
using D = PlayerSettings::Difficulty;
using T = PlayerSettings::TimeMode;
using H = PlayerSettings::HintMode;
using S = PlayerSettings::SuperHintMode;
using M = PlayerSettings::MissClickPenaltyMode;
using W = PlayerSettings::DefaultWordMode;
using HT = PlayerSettings::HelpAndTooltipsMode;

namespace {

struct PresetCase {
  D difficulty;
  T time;
  H hint;
  S superHint;
  M missClick;
  int help;
  W word;
};

TEST(PlayerSettingsPresets, EachDifficultySetsItsRulesAndTheSequenceDifficulty) {
  const PresetCase cases[] = {
      {D::Easy, T::None, H::Unlimited, S::On, M::Off, 3, W::Word},
      {D::Relaxed, T::Relaxed, H::Unlimited, S::Off, M::On, 3, W::FiftyFifty},
      {D::Timed, T::Timed, H::OnePerLevel, S::Off, M::On, 0, W::Riddle},
      {D::Hard, T::Timed, H::None, S::Off, M::On, 0, W::Riddle},
  };
  for (const auto& c : cases) {
    PlayerSettings s;
    // Rules that no preset has, so every one of them must be set.
    s.timeMode = static_cast<T>(9);
    s.hintMode = static_cast<H>(9);
    s.superHintMode = static_cast<S>(9);
    s.missClickPenaltyMode = static_cast<M>(9);
    s.helpAndTooltipsMode = static_cast<HT>(9);
    s.defaultWordMode = static_cast<W>(9);
    s.difficulty = c.difficulty;
    s.SetDefaults();
    const auto name = Player::ToString(c.difficulty);
    EXPECT_EQ(s.CurrentTimeMode(), c.time) << name;
    EXPECT_EQ(s.CurrentHintMode(), c.hint) << name;
    EXPECT_EQ(s.CurrentSuperHintMode(), c.superHint) << name;
    EXPECT_EQ(s.CurrentMissClickPenaltyMode(), c.missClick) << name;
    EXPECT_EQ(static_cast<int>(s.CurrentHelpAndTooltipsMode()), c.help) << name;
    EXPECT_EQ(s.CurrentDefaultWordMode(), c.word) << name;
    EXPECT_EQ(s.CurrentSequenceDifficulty(), c.difficulty) << name;
  }
}

TEST(PlayerSettingsPresets, AnUndefinedDifficultyOnlySetsTheSequenceDifficulty) {
  PlayerSettings s;
  s.difficulty = static_cast<D>(7);
  s.hintMode = H::OnePerLevel;
  s.SetDefaults();
  EXPECT_EQ(s.CurrentHintMode(), H::OnePerLevel);
  EXPECT_EQ(static_cast<int>(s.CurrentSequenceDifficulty()), 7);
}

TEST(PlayerSettingsRules, HelpFlagTooltipsAndDecibels) {
  PlayerSettings s;
  for (const auto& [mode, canShow] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}, {3, true}}) {
    s.SetCurrentHelpAndTooltipsMode(static_cast<HT>(mode));
    EXPECT_EQ(s.GetCanShowHelp(), canShow) << mode;
    EXPECT_FALSE(s.GetShowTooltips()) << mode;
  }
  s.minVolume = -60.0f;
  EXPECT_EQ(s.ConvertToDb(1.0f), 0.0f);
  EXPECT_NEAR(s.ConvertToDb(0.001f), -60.0f, 1e-4);
  EXPECT_NEAR(s.ConvertToDb(std::sqrt(0.001f)), -30.0f, 1e-3);  // the straight line in decibels
  EXPECT_EQ(s.ConvertToDb(0.0f), -80.0f);                       // the mixer's floor, not -infinity
  s.minVolume = -80.0f;
  EXPECT_EQ(s.ConvertToDb(0.00001f), -80.0f);
}

TEST(PlayerSettingsRules, SettersAssignOnlyAChangedValue) {
  PlayerSettings s;
  s.SetMusicVolume(0.5f);
  s.SetLanguageCode("de");
  s.SetCurrentDifficulty(D::Hard);
  s.SetIsMusicMuted(true);
  EXPECT_EQ(s.MusicVolume(), 0.5f);
  EXPECT_EQ(s.LanguageCode(), "de");
  EXPECT_EQ(s.CurrentDifficulty(), D::Hard);
  EXPECT_TRUE(s.IsMusicMuted());
  const std::string before = s.ToJson();
  s.SetMusicVolume(0.5f);
  s.SetLanguageCode("de");
  s.SetCurrentDifficulty(D::Hard);
  EXPECT_EQ(s.ToJson(), before);
}

TEST(PlayerSettingsTemp, TheWorkingCopyIsASeparateCloneUntilDestroyed) {
  PlayerSettings s;
  s.difficulty = D::Timed;
  s.languageCode = "fr";
  s.sfxVolume = 0.25f;
  EXPECT_EQ(s.Temp(), nullptr);
  s.CreateTemp();
  ASSERT_NE(s.Temp(), nullptr);
  EXPECT_EQ(s.Temp()->ToJson(), s.ToJson());
  EXPECT_EQ(s.Temp()->Temp(), nullptr);
  s.Temp()->SetCurrentDifficulty(D::Easy);
  EXPECT_EQ(s.CurrentDifficulty(), D::Timed);
  s.SetSfxVolume(0.5f);
  s.CreateTemp();  // a fresh clone replaces the old one
  EXPECT_EQ(s.Temp()->CurrentDifficulty(), D::Timed);
  EXPECT_EQ(s.Temp()->SfxVolume(), 0.5f);
  s.DestroyTemp();
  EXPECT_EQ(s.Temp(), nullptr);
  s.DestroyTemp();
}

class PlayerSettingsFiles : public PlayerTest::Sandbox {};

TEST_F(PlayerSettingsFiles, LoadFromDefaultCopiesEveryFieldOfTheResourceAndLeavesItAsItIs) {
  PlayerSettings s;
  s.LoadFromDefault();
  const auto* resource = Engine::Resources::Load<PlayerSettings>("player_settings");
  ASSERT_NE(resource, nullptr);
  EXPECT_EQ(s.ToJson(), resource->ToJson());
  EXPECT_EQ(s.SfxVolume(), 0.75f);
  EXPECT_EQ(s.CurrentOrthographicSize(), 2.5f);
  s.SetSfxVolume(0.1f);
  EXPECT_EQ(resource->SfxVolume(), 0.75f);
}

TEST_F(PlayerSettingsFiles, AnEmptyVersionDerivesTheRulesAndAnyOtherKeepsThem) {
  struct Case {
    const char* version;
    H expectedHint;
  };
  // A Hard player's file whose rules say unlimited hints.
  for (const Case& c : {Case{"", H::None}, Case{"V1", H::Unlimited}, Case{"V2", H::Unlimited}}) {
    PlayerTest::WriteText(DataFolder() / "player_settings.json",
                          std::string(R"({"version": ")") + c.version + R"(", "difficulty": 3, "hintMode": 2})");
    PlayerSettings s;
    s.LoadFromDefault();
    EXPECT_EQ(s.Load(DataFolder()), Player::StoredFiles::LoadOutcome::Loaded);
    EXPECT_EQ(s.CurrentHintMode(), c.expectedHint) << "version '" << c.version << "'";
    EXPECT_EQ(s.CurrentDifficulty(), D::Hard);
    EXPECT_EQ(s.MusicVolume(), 0.5f);  // not in the file: the default stays
  }
}

TEST_F(PlayerSettingsFiles, SaveThenLoadGivesTheSameValues) {
  PlayerSettings s;
  s.LoadFromDefault();
  s.SetCurrentDifficulty(D::Timed);
  s.SetDefaults();
  s.SetIsSfxMuted(true);
  s.SetMusicVolume(0.3f);
  ASSERT_TRUE(s.SaveToJson(DataFolder() / "player_settings.json"));
  PlayerSettings back;
  EXPECT_EQ(back.Load(DataFolder()), Player::StoredFiles::LoadOutcome::Loaded);
  EXPECT_EQ(back.ToJson(), s.ToJson());
  EXPECT_EQ(PlayerTest::ReadText(DataFolder() / "player_settings.json"), s.ToJson());
}

TEST_F(PlayerSettingsFiles, AMissingFileLeavesTheDefaultsAndAFailedSaveIsAWarning) {
  PlayerSettings s;
  s.LoadFromDefault();
  const std::string defaults = s.ToJson();
  EXPECT_EQ(s.Load(DataFolder() / "nobody"), Player::StoredFiles::LoadOutcome::Missing);
  EXPECT_EQ(s.ToJson(), defaults);
  s.Save(DataFolder() / "nobody");  // the folder is not there
  EXPECT_EQ(PlayerTest::CapturedLog::Count("unable to save", Engine::Log::LogLevel::Warning), 1);
  EXPECT_EQ(PlayerTest::CapturedLog::Count("unable to save", Engine::Log::LogLevel::Error), 0);
}

TEST_F(PlayerSettingsFiles, NewSettingsTurnPinchZoomOnOnlyOnPhonesAndTablets) {
  for (const bool mobile : {false, true}) {
    Engine::Platform platform(std::make_unique<Engine::HeadlessPlatformBackend>(
        mobile ? Engine::HeadlessPlatformBackend::Config::Mobile() : Engine::HeadlessPlatformBackend::Config::Desktop()));
    Engine::Platform::SetCurrent(&platform);
    auto s = PlayerSettings::CreateNew();
    EXPECT_EQ(s->ToJson(), PlayerSettings().ToJson());  // the type's zero values
    s->LoadFromDefault();
    s->version.clear();
    s->NewSettings();
    EXPECT_EQ(s->IsPinchZoomEnabled(), mobile);
    EXPECT_EQ(s->CurrentDifficulty(), D::Relaxed);
    EXPECT_EQ(s->version, "V2");
    EXPECT_EQ(s->CurrentHintMode(), H::Unlimited);  // the rest as the resource has it
    Engine::Platform::SetCurrent(nullptr);
  }
}

TEST_F(PlayerSettingsFiles, TheShippedDefaultsAreACompleteSettingsAsset) {
  const std::filesystem::path shipped =
      std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "content" / "Resources" / "player_settings.json";
  WriteResource("player_settings", PlayerTest::ReadText(shipped));
  const auto* defaults = Engine::Resources::Load<PlayerSettings>("player_settings");
  ASSERT_NE(defaults, nullptr);
  const auto authored = nlohmann::json::parse(PlayerTest::ReadText(shipped));
  EXPECT_EQ(authored.size(), 19u);  // "$type" and the eighteen fields
  EXPECT_EQ(nlohmann::json::parse(defaults->ToJson()).size(), 18u);
  EXPECT_EQ(defaults->version, "V2");
  EXPECT_NEAR(defaults->ConvertToDb(0.001f), defaults->minVolume, 1e-4);
  EXPECT_GT(defaults->MusicVolume(), 0.0f);
  EXPECT_LE(defaults->MusicVolume(), 1.0f);
}

}  // namespace
