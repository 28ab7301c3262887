#pragma once
// The current player's choices: difficulty and the play rules derived from it, pinch zoom, music
// and sound mutes and volumes, language and the last size of the magnifier lens. A data asset: the
// resource "player_settings" carries the defaults ({"$type": "PlayerSettings", ...}) and the main
// installer binds one copy as the run's settings object, which the profiles refill whenever the
// current player changes. Stored as "player_settings.json" in the profile's folder: a flat
// pretty-printed object of every field, enumerations as integers.
//
// Settings dialogs edit a working copy (Temp) and write the chosen values back.
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/resources/DataAsset.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/Player/StoredFilesFwd.h"

namespace Player {

class PlayerSettings : public Engine::DataAsset {
 public:
  enum class Difficulty { Easy = 0, Relaxed = 1, Timed = 2, Hard = 3 };
  enum class TimeMode { None = 0, Relaxed = 1, Timed = 2 };
  enum class HintMode { None = 0, OnePerLevel = 1, Unlimited = 2 };
  enum class SuperHintMode { Off = 0, On = 1 };
  enum class MissClickPenaltyMode { Off = 0, On = 1 };
  enum class DefaultWordMode { Word = 0, FiftyFifty = 1, Riddle = 2 };
  // Bit flags: 3 is both.
  enum class HelpAndTooltipsMode { None = 0, ShowHelp = 1, ShowTooltips = 2 };

  static const std::shared_ptr<Loomlog::ILog> log;
  static constexpr std::string_view FileName = "player_settings.json";
  static constexpr std::string_view DefaultResource = "player_settings";
  // The format marker of every settings object made for a new profile.
  static constexpr std::string_view CurrentVersion = "V2";

  PlayerSettings() = default;
  ~PlayerSettings() override;

  // A new settings object with the type's zero values, for a profile being created.
  static std::unique_ptr<PlayerSettings> CreateNew() { return std::make_unique<PlayerSettings>(); }

  // --- properties (a setter assigns only a value that differs) ---
  const std::string& LanguageCode() const { return languageCode; }
  void SetLanguageCode(std::string_view value) {
    if (languageCode != value) languageCode = std::string(value);
  }
  Difficulty CurrentDifficulty() const { return difficulty; }
  void SetCurrentDifficulty(Difficulty value) { Assign(difficulty, value); }
  PlayerSettings::TimeMode CurrentTimeMode() const { return timeMode; }
  void SetCurrentTimeMode(PlayerSettings::TimeMode value) { Assign(timeMode, value); }
  PlayerSettings::HintMode CurrentHintMode() const { return hintMode; }
  void SetCurrentHintMode(PlayerSettings::HintMode value) { Assign(hintMode, value); }
  PlayerSettings::SuperHintMode CurrentSuperHintMode() const { return superHintMode; }
  void SetCurrentSuperHintMode(PlayerSettings::SuperHintMode value) { Assign(superHintMode, value); }
  PlayerSettings::MissClickPenaltyMode CurrentMissClickPenaltyMode() const { return missClickPenaltyMode; }
  void SetCurrentMissClickPenaltyMode(PlayerSettings::MissClickPenaltyMode value) { Assign(missClickPenaltyMode, value); }
  PlayerSettings::DefaultWordMode CurrentDefaultWordMode() const { return defaultWordMode; }
  void SetCurrentDefaultWordMode(PlayerSettings::DefaultWordMode value) { Assign(defaultWordMode, value); }
  PlayerSettings::HelpAndTooltipsMode CurrentHelpAndTooltipsMode() const { return helpAndTooltipsMode; }
  void SetCurrentHelpAndTooltipsMode(PlayerSettings::HelpAndTooltipsMode value) { Assign(helpAndTooltipsMode, value); }
  Difficulty CurrentSequenceDifficulty() const { return sequenceDifficulty; }
  void SetCurrentSequenceDifficulty(Difficulty value) { Assign(sequenceDifficulty, value); }
  bool IsPinchZoomEnabled() const { return isPinchZoomEnabled; }
  void SetIsPinchZoomEnabled(bool value) { Assign(isPinchZoomEnabled, value); }
  bool IsMusicMuted() const { return isMusicMuted; }
  void SetIsMusicMuted(bool value) { Assign(isMusicMuted, value); }
  bool IsSfxMuted() const { return isSfxMuted; }
  void SetIsSfxMuted(bool value) { Assign(isSfxMuted, value); }
  float MusicVolume() const { return musicVolume; }
  void SetMusicVolume(float value) { Assign(musicVolume, value); }
  float SfxVolume() const { return sfxVolume; }
  void SetSfxVolume(float value) { Assign(sfxVolume, value); }
  float CurrentOrthographicSize() const { return currentOrthographicSize; }
  void SetCurrentOrthographicSize(float value) { Assign(currentOrthographicSize, value); }

  // --- the working copy ---
  // None when there is none.
  PlayerSettings* Temp() const { return temp_.get(); }
  // Replaces any working copy with a fresh clone of every stored field.
  void CreateTemp();
  void DestroyTemp() { temp_.reset(); }
  // Copies every stored field of `other` (not its working copy).
  void CopyStoredFieldsFrom(const PlayerSettings& other);

  // --- rules ---
  bool GetCanShowHelp() const { return (static_cast<int>(helpAndTooltipsMode) & 1) != 0; }
  // Every hover tooltip and tooltip nudge of the game stays off.
  bool GetShowTooltips() const { return false; }
  // A linear volume (0..1) in mixer decibels on the straight line from minVolume at 0.001 to 0 dB
  // at 1. The result never goes below the mixer's floor of -80 dB (0 gives -80, not -infinity).
  float ConvertToDb(float value) const;
  // Derives the play rules from the difficulty (every defined difficulty has its preset), then
  // sets the sequence difficulty to it.
  void SetDefaults();
  // The values of a new profile: pinch zoom on phones and tablets, difficulty Relaxed, version V2.
  void NewSettings();

  // --- loading and saving ---
  // Copies every stored field of the resource "player_settings" (a missing resource leaves the
  // fields as they are; the resources warn about it).
  void LoadFromDefault();
  // The profile's file over the current values (missing members keep theirs); then, when the
  // version is empty, the rules are derived from the difficulty. A file that does not parse is
  // logged and set aside, and the values stand.
  StoredFiles::LoadOutcome Load(const std::filesystem::path& profilePath);
  // Writes the file into the profile's folder, through the write queue when one is set.
  void Save(const std::filesystem::path& profilePath) const;
  // Writes the file atomically, now; a failure is logged as a warning and otherwise ignored (false).
  bool SaveToJson(const std::filesystem::path& fileName) const;
  // Saves go through `queue` from now on (none: written at once).
  void SetWriteQueue(Engine::FileWriteQueue* queue) { writeQueue_ = queue; }
  StoredFiles::LoadOutcome LoadFromJson(const std::filesystem::path& fileName);
  // The file's text, and reading from it: false when the text is not a JSON object (nothing
  // changes then); values of the wrong type are left out and listed in `problems`.
  std::string ToJson() const;
  bool LoadFromJsonText(std::string_view text, StoredFiles::ReadProblems& problems);

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  // --- stored fields, in the file's order ---
  std::string version;
  std::string languageCode;
  Difficulty difficulty = Difficulty::Easy;
  PlayerSettings::TimeMode timeMode = PlayerSettings::TimeMode::None;
  PlayerSettings::HintMode hintMode = PlayerSettings::HintMode::None;
  PlayerSettings::SuperHintMode superHintMode = PlayerSettings::SuperHintMode::Off;
  PlayerSettings::MissClickPenaltyMode missClickPenaltyMode = PlayerSettings::MissClickPenaltyMode::Off;
  PlayerSettings::DefaultWordMode defaultWordMode = PlayerSettings::DefaultWordMode::Word;
  PlayerSettings::HelpAndTooltipsMode helpAndTooltipsMode = PlayerSettings::HelpAndTooltipsMode::None;
  Difficulty sequenceDifficulty = Difficulty::Easy;
  bool isPinchZoomEnabled = false;
  bool isMusicMuted = false;
  bool isSfxMuted = false;
  float maxVolume = 0;  // dB; carried in the file, read by nothing
  float minVolume = 0;  // dB at a linear volume of 0.001
  float musicVolume = 0;
  float sfxVolume = 0;
  float currentOrthographicSize = 0;

 private:
  template <class T>
  static void Assign(T& field, T value) {
    if (field != value) field = value;
  }
  bool ReadJsonObject(const nlohmann::json& root, StoredFiles::ReadProblems& problems);

  std::unique_ptr<PlayerSettings> temp_;
  Engine::FileWriteQueue* writeQueue_ = nullptr;
};

std::string_view ToString(PlayerSettings::Difficulty value);
std::string_view ToString(PlayerSettings::TimeMode value);
std::string_view ToString(PlayerSettings::HintMode value);
std::string_view ToString(PlayerSettings::SuperHintMode value);
std::string_view ToString(PlayerSettings::MissClickPenaltyMode value);
std::string_view ToString(PlayerSettings::DefaultWordMode value);
std::string_view ToString(PlayerSettings::HelpAndTooltipsMode value);
// The word level's variant a default word mode plays ("word", "5050", "riddle"); empty for a
// value out of range.
std::string_view ModeSelectName(PlayerSettings::DefaultWordMode value);

}  // namespace Player
