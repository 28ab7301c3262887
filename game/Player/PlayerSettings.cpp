/*
 * Holds the player's settings and moves them between memory, a JSON file and an authored asset.
 * Loading runs from Load through LoadFromJson and LoadFromJsonText to ReadJsonObject, which
 * Deserialize also uses, so files and assets follow the same rules; saving goes through
 * SaveSettings and ToJson. Reading changes only the fields it finds, so the values already in the
 * object serve as fallbacks. An empty version after Load triggers SetDefaults, which derives the
 * play modes from the difficulty, so the difficulty has to be in place first.
 */
#include "game/Player/PlayerSettings.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/StoredFiles.h"

SEEKSCAPE_REGISTER_ASSET(Player::PlayerSettings, "PlayerSettings");

namespace Player {

const std::shared_ptr<Loomlog::ILog> PlayerSettings::log = Loomlog::LogManager::GetLogger("PlayerSettings");

namespace {

// Lowest level ConvertToDb returns, and its answer for silence.
constexpr float kMixerFloorDb = -80.0f;
// ln(0.001) as a single-precision constant.
constexpr float kLnOfOneThousandth = -6.9077554f;

// Enums are stored as their numbers, which makes the enumerator values part of the file format:
// renumbering them would change the meaning of files already saved.
template <class E>
void WriteEnum(StoredFiles::JsonTextWriter& w, std::string_view key, E value) {
  w.Key(key);
  w.Int(static_cast<int>(value));
}
// These writers leave nothing out, so an empty string, false and 0 all appear in the file and
// overwrite the reader's values, unlike the progress file's writers.
void WriteString(StoredFiles::JsonTextWriter& w, std::string_view key, const std::string& value) {
  w.Key(key);
  w.String(value);
}
void WriteBool(StoredFiles::JsonTextWriter& w, std::string_view key, bool value) {
  w.Key(key);
  w.Bool(value);
}
void WriteFloat(StoredFiles::JsonTextWriter& w, std::string_view key, float value) {
  w.Key(key);
  w.Float(value);
}

// The number is cast without a range check, so a value with no matching enumerator is kept as it
// is. SetDefaults and the ToString functions below therefore have to cope with such values. On a
// failed read, out is unchanged.
template <class E>
void ReadEnum(const nlohmann::json& value, std::string_view key, StoredFiles::ReadProblems& problems, E& out) {
  int number = static_cast<int>(out);
  if (StoredFiles::ReadInt(value, key, problems, number)) out = static_cast<E>(number);
}

}  // namespace

PlayerSettings::~PlayerSettings() = default;

// Covers the same fields as ToJson and ReadJsonObject, and a new stored field has to be added in
// all three. The temporary copy and the write queue are not stored fields and are not carried
// over.
void PlayerSettings::CopyStoredFieldsFrom(const PlayerSettings& other) {
  version = other.version;
  languageCode = other.languageCode;
  difficulty = other.difficulty;
  timeMode = other.timeMode;
  hintMode = other.hintMode;
  superHintMode = other.superHintMode;
  missClickPenaltyMode = other.missClickPenaltyMode;
  defaultWordMode = other.defaultWordMode;
  helpAndTooltipsMode = other.helpAndTooltipsMode;
  sequenceDifficulty = other.sequenceDifficulty;
  isPinchZoomEnabled = other.isPinchZoomEnabled;
  isMusicMuted = other.isMusicMuted;
  isSfxMuted = other.isSfxMuted;
  maxVolume = other.maxVolume;
  minVolume = other.minVolume;
  musicVolume = other.musicVolume;
  sfxVolume = other.sfxVolume;
  currentOrthographicSize = other.currentOrthographicSize;
}

// Discards any earlier temporary copy and takes a new one from the current values. The copy is a
// separate object, so changing it does not alter these settings.
void PlayerSettings::CreateTemp() {
  temp_.reset();
  auto copy = std::make_unique<PlayerSettings>();
  copy->CopyStoredFieldsFrom(*this);
  temp_ = std::move(copy);
}

float PlayerSettings::ConvertToDb(float value) const {
  // Written as a negated comparison so that NaN lands here too, together with zero and negative
  // values, none of which has a usable logarithm.
  if (!(value > 0.0f)) return kMixerFloorDb;
  // Scales the logarithm so that 1 maps to 0 dB and 0.001 maps to minVolume. With minVolume at
  // -60, 0.1 gives -20, 0.001 gives -60, and 0.00001 would give -100 but is raised to -80. There
  // is no upper limit: with a negative minVolume, a value above 1 gives a positive level.
  return std::max(std::log(value) * (minVolume / kLnOfOneThousandth), kMixerFloorDb);
}

// Sets the play modes that belong to the current difficulty. Language, volumes, mute flags and
// zoom are not touched.
void PlayerSettings::SetDefaults() {
  struct Preset {
    TimeMode time;
    HintMode hint;
    SuperHintMode superHint;
    MissClickPenaltyMode missClick;
    HelpAndTooltipsMode help;
    DefaultWordMode word;
  };
  // Both help bits together, 1 for help and 2 for tooltips, as the ToString for this enum spells
  // out.
  static constexpr HelpAndTooltipsMode kBoth = static_cast<HelpAndTooltipsMode>(3);
  // The row is picked by the difficulty's number, so the rows must stay in the order of the
  // enumerator values. Difficulty number 2, for instance, selects timed play, one hint per level,
  // no super hint, the miss-click penalty, no help and riddles.
  static constexpr Preset kPresets[] = {
      {TimeMode::None, HintMode::Unlimited, SuperHintMode::On, MissClickPenaltyMode::Off, kBoth, DefaultWordMode::Word},
      {TimeMode::Relaxed, HintMode::Unlimited, SuperHintMode::Off, MissClickPenaltyMode::On, kBoth,
       DefaultWordMode::FiftyFifty},
      {TimeMode::Timed, HintMode::OnePerLevel, SuperHintMode::Off, MissClickPenaltyMode::On, HelpAndTooltipsMode::None,
       DefaultWordMode::Riddle},
      {TimeMode::Timed, HintMode::None, SuperHintMode::Off, MissClickPenaltyMode::On, HelpAndTooltipsMode::None,
       DefaultWordMode::Riddle},
  };
  const int index = static_cast<int>(difficulty);
  // A stored difficulty can be any integer, so the index is checked before it is used. Outside 0
  // to 3 the modes keep their values, and only the sequence difficulty below is still set.
  if (index >= 0 && index < 4) {
    const Preset& p = kPresets[index];
    SetCurrentTimeMode(p.time);
    SetCurrentHintMode(p.hint);
    SetCurrentSuperHintMode(p.superHint);
    SetCurrentMissClickPenaltyMode(p.missClick);
    SetCurrentHelpAndTooltipsMode(p.help);
    SetCurrentDefaultWordMode(p.word);
  }
  SetCurrentSequenceDifficulty(difficulty);
}

// Sets just the zoom flag, the difficulty and the version; the play modes follow the new
// difficulty only once SetDefaults is called.
void PlayerSettings::NewSettings() {
  // Current() is reached only when a platform exists, thanks to the short circuit; without one,
  // pinch zoom is off.
  isPinchZoomEnabled =
      Engine::Platform::GetHasCurrent() && Engine::Platform::Current().Application().GetIsMobilePlatform();
  difficulty = Difficulty::Relaxed;
  version = std::string(CurrentVersion);
}

// When there is no runtime or the resource is not found, the settings stay as they are. Otherwise
// the text from ToJson names each stored field, so all of them are replaced and not just some.
void PlayerSettings::LoadFromDefault() {
  if (!Engine::Runtime::HasCurrent()) {
    log->Warning("no resources to read the default settings from");
    return;
  }
  const PlayerSettings* defaults = Engine::Resources::Load<PlayerSettings>(std::string(DefaultResource));
  if (!defaults) return;
  // Through the file's text, so the copy shares nothing with the shipped asset and reads exactly as
  // a stored file would.
  StoredFiles::ReadProblems problems;
  LoadFromJsonText(defaults->ToJson(), problems);
}

StoredFiles::LoadOutcome PlayerSettings::Load(const std::filesystem::path& profilePath) {
  const auto outcome = LoadFromJson(profilePath / FileName);
  // The version is empty if neither the file nor the object supplied one, which marks settings
  // that were never initialised. The outcome returned is still that of the file, whether or not
  // defaults were applied.
  if (version.empty()) SetDefaults();
  return outcome;
}

std::string PlayerSettings::ToJson() const {
  StoredFiles::JsonTextWriter w(4);
  w.BeginObject();
  WriteString(w, "version", version);
  WriteString(w, "languageCode", languageCode);
  WriteEnum(w, "difficulty", difficulty);
  WriteEnum(w, "timeMode", timeMode);
  WriteEnum(w, "hintMode", hintMode);
  WriteEnum(w, "superHintMode", superHintMode);
  WriteEnum(w, "missClickPenaltyMode", missClickPenaltyMode);
  WriteEnum(w, "defaultWordMode", defaultWordMode);
  WriteEnum(w, "helpAndTooltipsMode", helpAndTooltipsMode);
  WriteEnum(w, "sequenceDifficulty", sequenceDifficulty);
  WriteBool(w, "isPinchZoomEnabled", isPinchZoomEnabled);
  WriteBool(w, "isMusicMuted", isMusicMuted);
  WriteBool(w, "isSfxMuted", isSfxMuted);
  WriteFloat(w, "maxVolume", maxVolume);
  WriteFloat(w, "minVolume", minVolume);
  WriteFloat(w, "musicVolume", musicVolume);
  WriteFloat(w, "sfxVolume", sfxVolume);
  WriteFloat(w, "currentOrthographicSize", currentOrthographicSize);
  w.EndObject();
  return w.Take();
}

// Writes straight into the fields, relying on the readers to leave a field alone when its value is
// unreadable. False is returned only for a non-object, before any field is changed; bad members
// are noted in problems and the result stays true.
bool PlayerSettings::ReadJsonObject(const nlohmann::json& root, StoredFiles::ReadProblems& problems) {
  if (!root.is_object()) return false;
  for (const auto& [key, item] : root.items()) {
    if (key == "version") {
      StoredFiles::ReadString(item, key, problems, version);
    } else if (key == "languageCode") {
      StoredFiles::ReadString(item, key, problems, languageCode);
    } else if (key == "difficulty") {
      ReadEnum(item, key, problems, difficulty);
    } else if (key == "timeMode") {
      ReadEnum(item, key, problems, timeMode);
    } else if (key == "hintMode") {
      ReadEnum(item, key, problems, hintMode);
    } else if (key == "superHintMode") {
      ReadEnum(item, key, problems, superHintMode);
    } else if (key == "missClickPenaltyMode") {
      ReadEnum(item, key, problems, missClickPenaltyMode);
    } else if (key == "defaultWordMode") {
      ReadEnum(item, key, problems, defaultWordMode);
    } else if (key == "helpAndTooltipsMode") {
      ReadEnum(item, key, problems, helpAndTooltipsMode);
    } else if (key == "sequenceDifficulty") {
      ReadEnum(item, key, problems, sequenceDifficulty);
    } else if (key == "isPinchZoomEnabled") {
      StoredFiles::ReadBool(item, key, problems, isPinchZoomEnabled);
    } else if (key == "isMusicMuted") {
      StoredFiles::ReadBool(item, key, problems, isMusicMuted);
    } else if (key == "isSfxMuted") {
      StoredFiles::ReadBool(item, key, problems, isSfxMuted);
    } else if (key == "maxVolume") {
      StoredFiles::ReadFloat(item, key, problems, maxVolume);
    } else if (key == "minVolume") {
      StoredFiles::ReadFloat(item, key, problems, minVolume);
    } else if (key == "musicVolume") {
      StoredFiles::ReadFloat(item, key, problems, musicVolume);
    } else if (key == "sfxVolume") {
      StoredFiles::ReadFloat(item, key, problems, sfxVolume);
    } else if (key == "currentOrthographicSize") {
      StoredFiles::ReadFloat(item, key, problems, currentOrthographicSize);
    }
  }
  return true;
}

bool PlayerSettings::LoadFromJsonText(std::string_view text, StoredFiles::ReadProblems& problems) {
  const auto root = StoredFiles::ParseStored<nlohmann::json>(text, FileName, problems);
  if (root.is_discarded()) return false;
  return ReadJsonObject(root, problems);
}

// Reads an authored asset by the same rules as a stored file. Unreadable values are gathered into
// one warning on the asset's data, and the remaining fields still take effect.
void PlayerSettings::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  StoredFiles::ReadProblems problems;
  ReadJsonObject(data, problems);
  if (!problems.empty()) ctx.Warning(data, {}, "values left out: " + problems.Summary());
}

namespace {

// The text is made before SaveFile is called, so later changes to the settings do not reach a
// queued write. The callback copies the path because it may outlive the caller's argument.
bool SaveSettings(const PlayerSettings& settings, const std::filesystem::path& fileName, Engine::FileWriteQueue* queue) {
  PlayerSettings::log->Debug("saving player settings... {FileName}", fileName.string());
  return StoredFiles::SaveFile(fileName, settings.ToJson(), queue, [fileName](const std::string& error) {
    PlayerSettings::log->Warning("unable to save {FileName} {Message}", fileName.string(), error);
  });
}

}  // namespace

// Returns nothing, so a failed write shows up in the log through the callback in SaveSettings.
void PlayerSettings::Save(const std::filesystem::path& profilePath) const { SaveSettings(*this, profilePath / FileName, writeQueue_); }

// Expects the full file path, not a profile folder, and bypasses the write queue.
bool PlayerSettings::SaveToJson(const std::filesystem::path& fileName) const { return SaveSettings(*this, fileName, nullptr); }

// Applies the file on top of the current values and, unlike Load, does not fall back to
// SetDefaults when the version is empty.
StoredFiles::LoadOutcome PlayerSettings::LoadFromJson(const std::filesystem::path& fileName) {
  return StoredFiles::LoadFile(
      fileName, [this](std::string_view text, StoredFiles::ReadProblems& problems) { return LoadFromJsonText(text, problems); },
      *log);
}

// There is no default case, so compilers can warn when an enumerator is added but not handled. The
// "?" after the switch answers for numbers without an enumerator, which ReadEnum can let in.
std::string_view ToString(PlayerSettings::Difficulty value) {
  switch (value) {
    case PlayerSettings::Difficulty::Easy: return "Easy";
    case PlayerSettings::Difficulty::Relaxed: return "Relaxed";
    case PlayerSettings::Difficulty::Timed: return "Timed";
    case PlayerSettings::Difficulty::Hard: return "Hard";
  }
  return "?";
}

std::string_view ToString(PlayerSettings::TimeMode value) {
  switch (value) {
    case PlayerSettings::TimeMode::None: return "None";
    case PlayerSettings::TimeMode::Relaxed: return "Relaxed";
    case PlayerSettings::TimeMode::Timed: return "Timed";
  }
  return "?";
}

std::string_view ToString(PlayerSettings::HintMode value) {
  switch (value) {
    case PlayerSettings::HintMode::None: return "None";
    case PlayerSettings::HintMode::OnePerLevel: return "OnePerLevel";
    case PlayerSettings::HintMode::Unlimited: return "Unlimited";
  }
  return "?";
}

std::string_view ToString(PlayerSettings::SuperHintMode value) {
  switch (value) {
    case PlayerSettings::SuperHintMode::Off: return "Off";
    case PlayerSettings::SuperHintMode::On: return "On";
  }
  return "?";
}

std::string_view ToString(PlayerSettings::MissClickPenaltyMode value) {
  switch (value) {
    case PlayerSettings::MissClickPenaltyMode::Off: return "Off";
    case PlayerSettings::MissClickPenaltyMode::On: return "On";
  }
  return "?";
}

// Gives different spellings from the ToString below, such as "5050" for FiftyFifty, so the two are
// not interchangeable. An unknown value yields an empty view and not "?".
std::string_view ModeSelectName(PlayerSettings::DefaultWordMode value) {
  switch (value) {
    case PlayerSettings::DefaultWordMode::Word: return "word";
    case PlayerSettings::DefaultWordMode::FiftyFifty: return "5050";
    case PlayerSettings::DefaultWordMode::Riddle: return "riddle";
  }
  return {};
}

std::string_view ToString(PlayerSettings::DefaultWordMode value) {
  switch (value) {
    case PlayerSettings::DefaultWordMode::Word: return "Word";
    case PlayerSettings::DefaultWordMode::FiftyFifty: return "FiftyFifty";
    case PlayerSettings::DefaultWordMode::Riddle: return "Riddle";
  }
  return "?";
}

// Switches on the integer because the values are bits that can be combined, and 3 stands for both
// being set.
std::string_view ToString(PlayerSettings::HelpAndTooltipsMode value) {
  switch (static_cast<int>(value)) {
    case 0: return "None";
    case 1: return "ShowHelp";
    case 2: return "ShowTooltips";
    case 3: return "ShowHelp, ShowTooltips";
  }
  return "?";
}

}  // namespace Player
