// "player_progress.json": indented two spaces, members at their default left out, collections
// always written (also when empty), floats in the files' float form; read back with any whitespace
// and member order, unknown members skipped.
#include <cmath>

#include "engine/platform/Files.h"
#include "game/Loomlog/ILog.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/StoredFiles.h"

namespace Player {

namespace {

using Json = nlohmann::ordered_json;
using StoredFiles::Join;
using StoredFiles::JoinIndex;
using StoredFiles::JsonTextWriter;
using StoredFiles::ReadProblems;

// --- writing ---

void WriteInt(JsonTextWriter& w, std::string_view key, int value) {
  // The loader touches a member only when its key is in the text, so leaving out a zero
  // round-trips only if the object being loaded already holds 0 there.
  if (value == 0) return;
  w.Key(key);
  w.Int(value);
}
// Only true ever reaches the file; a false flag is expressed by the key being absent.
void WriteBool(JsonTextWriter& w, std::string_view key, bool value) {
  if (!value) return;
  w.Key(key);
  w.Bool(true);
}
// Negative zero compares equal to 0.0f, so it is left out as well and its sign is not kept.
void WriteFloat(JsonTextWriter& w, std::string_view key, float value) {
  // A value JSON cannot hold is left out like the default, so the file stays readable.
  if (value == 0.0f || !std::isfinite(value)) return;
  w.Key(key);
  w.Float(value);
}
void WriteNonEmptyString(JsonTextWriter& w, std::string_view key, const std::string& value) {
  if (value.empty()) return;
  w.Key(key);
  w.String(value);
}
// The key and braces are written even for an empty map. writeValue must emit exactly one JSON
// value per call, because the entry's key is already out when it runs; writing nothing would leave
// a key without a value. Entries appear in the map's own iteration order.
template <class V, class WriteValue>
void WriteMap(JsonTextWriter& w, std::string_view key, const OrderedMap<V>& map, WriteValue writeValue) {
  w.Key(key);
  w.BeginObject();
  for (const auto& [k, v] : map) {
    w.Key(k);
    writeValue(v);
  }
  w.EndObject();
}
void WriteIntMap(JsonTextWriter& w, std::string_view key, const OrderedMap<int>& map) {
  WriteMap(w, key, map, [&](int v) { w.Int(v); });
}
void WriteBoolMap(JsonTextWriter& w, std::string_view key, const OrderedMap<bool>& map) {
  WriteMap(w, key, map, [&](bool v) { w.Bool(v); });
}

// Writes a bare object without a key, since its caller is inside an array. A result whose members
// are all at their defaults comes out as {}, which stays distinct from the null that WriteScene
// writes for a missing result.
void WriteLevel(JsonTextWriter& w, const PlayerProgress::PlayerLevelProgress& level) {
  w.BeginObject();
  WriteFloat(w, "time", level.Time());
  WriteInt(w, "score", level.Score());
  WriteInt(w, "gameModeLevel", level.GameModeLevel());
  // The test is for presence, not for text: a stored game mode that is an empty string is still
  // written, so "no mode" and "empty mode" remain different in the file.
  if (level.StoredGameMode()) {
    w.Key("gameMode");
    w.String(*level.StoredGameMode());
  }
  WriteBool(w, "isCollectorsEdition", level.IsCollectorsEdition());
  WriteBool(w, "isSkipped", level.IsSkipped());
  WriteInt(w, "hintCount", level.HintCount());
  w.EndObject();
}

// As with WriteLevel, the caller has already written the key. A scene in its default state still
// yields {}, so its name survives as a key under "scenes".
void WriteScene(JsonTextWriter& w, const PlayerProgress::PlayerSceneData& scene) {
  w.BeginObject();
  WriteBool(w, "isSpecialItemFound", scene.IsSpecialItemFound());
  WriteBool(w, "isBonusItemFound", scene.IsBonusItemFound());
  WriteBool(w, "isComplete", scene.IsComplete());
  WriteBool(w, "isUnlimitedModeComplete", scene.IsUnlimitedModeComplete());
  WriteInt(w, "passes", scene.Passes());
  WriteInt(w, "unlimitedModePasses", scene.UnlimitedModePasses());
  WriteInt(w, "levelIndex", scene.LevelIndex());
  WriteInt(w, "unlimitedModeLevelIndex", scene.UnlimitedModeLevelIndex());
  // The scene's own collections are optional: one that was never set gets no key, while one that
  // is set but empty is written as an empty object or array. The map nests two deep, for example
  // {"a": {"b": 2}}, where the inner object holds the counts by id.
  if (scene.ItemCounts())
    WriteMap(w, "itemCounts", *scene.ItemCounts(), [&](const PlayerItemCount& counts) {
      w.BeginObject();
      for (const auto& [id, count] : counts) {
        w.Key(id);
        w.Int(count);
      }
      w.EndObject();
    });
  if (scene.SpecialItemOrder()) {
    w.Key("specialItemOrder");
    w.BeginArray();
    // Zeros are written here, unlike in WriteInt, because dropping one would shift the numbers
    // after it to other positions.
    for (int number : *scene.SpecialItemOrder()) w.Int(number);
    w.EndArray();
  }
  WriteBool(w, "showSpecialItemHint", scene.ShowSpecialItemHint());
  if (scene.LevelProgress()) {
    w.Key("levelProgress");
    w.BeginArray();
    // The index in this array is the level's number, so a missing result has to take up a slot. A
    // list of result, nothing, result is written as three entries with null in the middle, and the
    // last one is still at index 2 when read back.
    for (const auto& level : *scene.LevelProgress()) {
      if (level)
        WriteLevel(w, *level);
      else
        w.Null();
    }
    w.EndArray();
  }
  w.EndObject();
}

// --- reading ---

template <class V, class ReadValue>
bool ReadMap(const Json& value, const std::string& where, ReadProblems& problems, OrderedMap<V>& out,
             ReadValue readValue) {
  // A null value is treated like a missing one: false is returned without a problem being noted,
  // and out keeps what it held. A value of another wrong type also returns false but is reported.
  if (value.is_null()) return false;
  if (!value.is_object()) {
    problems.Add(where, "not an object");
    return false;
  }
  // Entries are gathered in a local map and moved to out at the end, so a successful read replaces
  // the old contents instead of merging with them. An empty object counts as success and empties
  // out.
  OrderedMap<V> map;
  for (const auto& [key, item] : value.items()) {
    V v{};
    // One bad entry does not spoil the map: a null is dropped silently, and an entry for which
    // readValue returns false is dropped while the rest are still read. Join extends the path, so
    // a reported problem can point at the entry itself.
    if (item.is_null() || !readValue(item, Join(where, key), v)) continue;
    map.Set(key, std::move(v));
  }
  out = std::move(map);
  return true;
}

// Values go through ReadCount, the reader also used for passes and hint counts, not through the
// ReadInt used for scores. On false, out is unchanged, so callers may pass a member directly.
bool ReadCountMap(const Json& value, const std::string& where, ReadProblems& problems, OrderedMap<int>& out) {
  return ReadMap(value, where, problems, out, [&](const Json& item, const std::string& at, int& v) {
    return StoredFiles::ReadCount(item, at, problems, v);
  });
}

// Same contract as ReadCountMap: out is replaced as a whole on success and left alone on false.
bool ReadBoolMap(const Json& value, const std::string& where, ReadProblems& problems, OrderedMap<bool>& out) {
  return ReadMap(value, where, problems, out, [&](const Json& item, const std::string& at, bool& v) {
    return StoredFiles::ReadBool(item, at, problems, v);
  });
}

// Returns false only when the value is not an object, and then level has not been touched. An
// unreadable member does not fail the result; it is passed over and the other members are still
// applied.
bool ReadLevel(const Json& value, const std::string& where, ReadProblems& problems,
               PlayerProgress::PlayerLevelProgress& level) {
  if (!value.is_object()) {
    problems.Add(where, "not an object");
    return false;
  }
  for (const auto& [key, item] : value.items()) {
    const std::string at = Join(where, key);
    if (key == "time") {
      // Each branch reads into a local and calls the setter only on success, so a failed read
      // cannot overwrite what the level already holds.
      float v = 0;
      if (StoredFiles::ReadFloat(item, at, problems, v)) level.SetTime(v);
    } else if (key == "score") {
      int v = 0;
      if (StoredFiles::ReadInt(item, at, problems, v)) level.SetScore(v);
    } else if (key == "gameModeLevel") {
      int v = 0;
      if (StoredFiles::ReadCount(item, at, problems, v)) level.SetGameModeLevel(v);
    } else if (key == "gameMode") {
      // The optional lets the reader deliver "no mode" as well as a string, matching the presence
      // test in WriteLevel.
      std::optional<std::string> v;
      if (StoredFiles::ReadNullableString(item, at, problems, v)) level.SetGameMode(std::move(v));
    } else if (key == "isCollectorsEdition") {
      bool v = false;
      if (StoredFiles::ReadBool(item, at, problems, v)) level.SetIsCollectorsEdition(v);
    } else if (key == "isSkipped") {
      bool v = false;
      if (StoredFiles::ReadBool(item, at, problems, v)) level.SetIsSkipped(v);
    } else if (key == "hintCount") {
      int v = 0;
      if (StoredFiles::ReadCount(item, at, problems, v)) level.SetHintCount(v);
    }
  }
  return true;
}

// Follows the same rule as ReadLevel: false only for a non-object, in which case ReadMap drops the
// scene. A scene with some unreadable members is kept with the members that could be read.
bool ReadScene(const Json& value, const std::string& where, ReadProblems& problems,
               PlayerProgress::PlayerSceneData& scene) {
  if (!value.is_object()) {
    problems.Add(where, "not an object");
    return false;
  }
  for (const auto& [key, item] : value.items()) {
    const std::string at = Join(where, key);
    // Declared inside the loop so that each member starts from false and 0 and no value carries
    // over from the member before.
    bool flag = false;
    int number = 0;
    if (key == "isSpecialItemFound") {
      if (StoredFiles::ReadBool(item, at, problems, flag)) scene.SetIsSpecialItemFound(flag);
    } else if (key == "isBonusItemFound") {
      if (StoredFiles::ReadBool(item, at, problems, flag)) scene.SetIsBonusItemFound(flag);
    } else if (key == "isComplete") {
      if (StoredFiles::ReadBool(item, at, problems, flag)) scene.SetIsComplete(flag);
    } else if (key == "isUnlimitedModeComplete") {
      if (StoredFiles::ReadBool(item, at, problems, flag)) scene.SetIsUnlimitedModeComplete(flag);
    } else if (key == "passes") {
      if (StoredFiles::ReadCount(item, at, problems, number)) scene.SetPasses(number);
    } else if (key == "unlimitedModePasses") {
      if (StoredFiles::ReadCount(item, at, problems, number)) scene.SetUnlimitedModePasses(number);
    } else if (key == "levelIndex") {
      if (StoredFiles::ReadCount(item, at, problems, number)) scene.SetLevelIndex(number);
    } else if (key == "unlimitedModeLevelIndex") {
      if (StoredFiles::ReadCount(item, at, problems, number)) scene.SetUnlimitedModeLevelIndex(number);
    } else if (key == "showSpecialItemHint") {
      if (StoredFiles::ReadBool(item, at, problems, flag)) scene.SetShowSpecialItemHint(flag);
    } else if (key == "itemCounts") {
      // Two levels of ReadMap: the outer one walks the outer keys, and its callback reads each
      // inner object into a plain ordered map, then copies the pairs into the PlayerItemCount. An
      // inner value that is not an object makes the callback return false, which drops that key
      // alone.
      PlayerProgress::ItemCountMap counts;
      const bool read = ReadMap(item, at, problems, counts,
                                [&](const Json& entry, const std::string& entryAt, PlayerItemCount& out) {
                                  OrderedMap<int> ids;
                                  if (!ReadCountMap(entry, entryAt, problems, ids)) return false;
                                  for (const auto& [id, count] : ids) out.Set(id, count);
                                  return true;
                                });
      // An empty object reads successfully and is set as an empty map, whereas null or a wrong
      // type skips the setter and leaves the scene's counts as they were.
      if (read) scene.SetItemCounts(std::move(counts));
    } else if (key == "specialItemOrder") {
      if (item.is_null()) continue;
      if (!item.is_array()) {
        problems.Add(at, "not an array");
        continue;
      }
      // An entry that cannot be read keeps its place (as 0): the positions are the data.
      std::vector<int> order;
      // With [4, null, 7] the result is 4, 0, 7 and a problem is noted for index 1; skipping the
      // entry would have moved 7 from position 2 to position 1.
      for (std::size_t i = 0; i < item.size(); ++i) {
        int entry = 0;
        // Null is reported explicitly here, while ReadMap passes over null entries in silence: in
        // a list of numbers it is an entry that could not be read, not an absent one.
        if (item[i].is_null()) problems.Add(JoinIndex(at, i), "not an integer");
        else StoredFiles::ReadInt(item[i], JoinIndex(at, i), problems, entry);
        order.push_back(entry);
      }
      scene.SetSpecialItemOrder(std::move(order));
    } else if (key == "levelProgress") {
      if (item.is_null()) continue;
      if (!item.is_array()) {
        problems.Add(at, "not an array");
        continue;
      }
      // Slots are filled strictly by index. For [{"score": 5}, null, 7] slot 0 holds a result with
      // score 5, slot 1 holds a null pointer, and slot 2 holds a default result with a problem
      // noted for index 2.
      PlayerProgress::LevelProgressList levels;
      for (std::size_t i = 0; i < item.size(); ++i) {
        // A null stays null: the level counts as played, without a result.
        if (item[i].is_null()) {
          levels.push_back(nullptr);
          continue;
        }
        // A result that cannot be read stays in its slot, empty, so the later ones keep their
        // level numbers.
        auto level = std::make_shared<PlayerProgress::PlayerLevelProgress>();
        // ReadLevel fails only for a non-object, so a result with one bad member does not get
        // reset here and keeps its readable members.
        if (!ReadLevel(item[i], JoinIndex(at, i), problems, *level)) *level = {};
        levels.push_back(std::move(level));
      }
      scene.SetLevelProgress(std::move(levels));
    }
  }
  return true;
}

}  // namespace

// The calls fix the order of members in the file; the reader does not depend on it. A new member
// needs a line here and a branch with the same key in LoadFromJsonText, otherwise it is lost on
// the next save and load.
std::string PlayerProgress::ToJson() const {
  JsonTextWriter w(2);
  w.BeginObject();
  WriteMap(w, "scenes", scenes_, [&](const PlayerSceneData& scene) { WriteScene(w, scene); });
  WriteNonEmptyString(w, "currentSceneName", currentSceneName_);
  WriteNonEmptyString(w, "currentModeSelectMode", currentModeSelectMode_);
  WriteInt(w, "totalScore", totalScore_);
  WriteInt(w, "totalBonusScore", totalBonusScore_);
  WriteFloat(w, "totalTime", totalTime_);
  WriteInt(w, "bonusMapSeed", bonusMapSeed_);
  WriteInt(w, "bonusMapGroup", bonusMapGroup_);
  WriteInt(w, "mapGroup", mapGroup_);
  WriteInt(w, "unlimitedMapGroup", unlimitedMapGroup_);
  WriteBool(w, "isGameRestarted", isGameRestarted_);
  WriteBool(w, "isBonusMiniGamesUnlocked", isBonusMiniGamesUnlocked_);
  WriteBool(w, "isUnlimitedModeUnlocked", isUnlimitedModeUnlocked_);
  WriteBool(w, "isFinaleUnlocked", isFinaleUnlocked_);
  WriteBool(w, "isUnlimitedModeUnlockPending", isUnlimitedModeUnlockPending_);
  WriteBool(w, "isBonusMiniGamesUnlockPending", isBonusMiniGamesUnlockPending_);
  WriteBool(w, "isFinaleUnlockPending", isFinaleUnlockPending_);
  WriteBool(w, "isDebugItemsEnabled", isDebugItemsEnabled_);
  WriteBool(w, "isDebugWordOnlySceneLevels", isDebugWordOnlySceneLevels_);
  // The key is written even when nothing has been played, so loading the text replaces the set
  // with an empty one; without the key the loader would keep the old entries.
  w.Key("bonusMiniGamesPlayed");
  w.BeginArray();
  for (const auto& path : bonusMiniGamesPlayed_) w.String(path);
  w.EndArray();
  WriteIntMap(w, "gameModeLevel", gameModeLevel_);
  WriteIntMap(w, "openedDialogs", openedDialogs_);
  WriteIntMap(w, "openedHelp", openedHelp_);
  WriteIntMap(w, "tooltips", tooltips_);
  WriteBoolMap(w, "firstTimeFound", firstTimeFound_);
  WriteBoolMap(w, "achievements", achievements_);
  w.EndObject();
  return w.Take();
}

// Applies the text on top of the current object without clearing it first, so members absent from
// the text keep their values. False means that the text did not parse or its root is not an
// object, and in both cases nothing has been changed yet. Trouble with single members goes into
// problems and the result is still true.
bool PlayerProgress::LoadFromJsonText(std::string_view text, ReadProblems& problems) {
  const Json root = StoredFiles::ParseStored<Json>(text, FileName, problems);
  // A discarded value is how nlohmann's parser marks failed parsing when it does not throw.
  if (root.is_discarded() || !root.is_object()) return false;
  for (const auto& [key, item] : root.items()) {
    const std::string& at = key;
    // Fresh scratch values for each member; textValue in particular may have been moved from by
    // the branch that used it.
    bool flag = false;
    int number = 0;
    float real = 0;
    std::string textValue;
    if (key == "scenes") {
      OrderedMap<PlayerSceneData> scenes;
      const bool read = ReadMap(item, at, problems, scenes,
                                [&](const Json& entry, const std::string& entryAt, PlayerSceneData& out) {
                                  return ReadScene(entry, entryAt, problems, out);
                                });
      // The scene map is swapped as a whole, so scenes held before the load but absent from the
      // text are gone afterwards.
      if (read) scenes_ = std::move(scenes);
    } else if (key == "currentSceneName") {
      if (StoredFiles::ReadString(item, at, problems, textValue)) currentSceneName_ = std::move(textValue);
    } else if (key == "currentModeSelectMode") {
      if (StoredFiles::ReadString(item, at, problems, textValue)) currentModeSelectMode_ = std::move(textValue);
    } else if (key == "totalScore") {
      // The scores and the seed go through ReadInt, whereas the map groups below go through
      // ReadCount.
      if (StoredFiles::ReadInt(item, at, problems, number)) totalScore_ = number;
    } else if (key == "totalBonusScore") {
      if (StoredFiles::ReadInt(item, at, problems, number)) totalBonusScore_ = number;
    } else if (key == "totalTime") {
      if (StoredFiles::ReadFloat(item, at, problems, real)) totalTime_ = real;
    } else if (key == "bonusMapSeed") {
      if (StoredFiles::ReadInt(item, at, problems, number)) bonusMapSeed_ = number;
    } else if (key == "bonusMapGroup") {
      if (StoredFiles::ReadCount(item, at, problems, number)) bonusMapGroup_ = number;
    } else if (key == "mapGroup") {
      if (StoredFiles::ReadCount(item, at, problems, number)) mapGroup_ = number;
    } else if (key == "unlimitedMapGroup") {
      if (StoredFiles::ReadCount(item, at, problems, number)) unlimitedMapGroup_ = number;
    } else if (key == "isGameRestarted") {
      if (StoredFiles::ReadBool(item, at, problems, flag)) isGameRestarted_ = flag;
    } else if (key == "isBonusMiniGamesUnlocked") {
      if (StoredFiles::ReadBool(item, at, problems, flag)) isBonusMiniGamesUnlocked_ = flag;
    } else if (key == "isUnlimitedModeUnlocked") {
      if (StoredFiles::ReadBool(item, at, problems, flag)) isUnlimitedModeUnlocked_ = flag;
    } else if (key == "isFinaleUnlocked") {
      if (StoredFiles::ReadBool(item, at, problems, flag)) isFinaleUnlocked_ = flag;
    } else if (key == "isUnlimitedModeUnlockPending") {
      if (StoredFiles::ReadBool(item, at, problems, flag)) isUnlimitedModeUnlockPending_ = flag;
    } else if (key == "isBonusMiniGamesUnlockPending") {
      if (StoredFiles::ReadBool(item, at, problems, flag)) isBonusMiniGamesUnlockPending_ = flag;
    } else if (key == "isFinaleUnlockPending") {
      if (StoredFiles::ReadBool(item, at, problems, flag)) isFinaleUnlockPending_ = flag;
    } else if (key == "isDebugItemsEnabled") {
      if (StoredFiles::ReadBool(item, at, problems, flag)) isDebugItemsEnabled_ = flag;
    } else if (key == "isDebugWordOnlySceneLevels") {
      if (StoredFiles::ReadBool(item, at, problems, flag)) isDebugWordOnlySceneLevels_ = flag;
    } else if (key == "bonusMiniGamesPlayed") {
      if (item.is_null()) continue;
      if (!item.is_array()) {
        problems.Add(at, "not an array");
        continue;
      }
      // Unreadable entries are left out and the later ones close up, in contrast to
      // specialItemOrder, because here membership matters and not the index. The new set replaces
      // the old one once the whole array has been walked.
      OrderedSet played;
      for (std::size_t i = 0; i < item.size(); ++i)
        if (StoredFiles::ReadString(item[i], JoinIndex(at, i), problems, textValue)) played.Add(textValue);
      bonusMiniGamesPlayed_ = std::move(played);
    } else if (key == "gameModeLevel") {
      // The result can be ignored for these maps: ReadMap assigns to the member only on success,
      // so a null or a wrong type leaves the previous map in place.
      ReadCountMap(item, at, problems, gameModeLevel_);
    } else if (key == "openedDialogs") {
      ReadCountMap(item, at, problems, openedDialogs_);
    } else if (key == "openedHelp") {
      ReadCountMap(item, at, problems, openedHelp_);
    } else if (key == "tooltips") {
      ReadCountMap(item, at, problems, tooltips_);
    } else if (key == "firstTimeFound") {
      ReadBoolMap(item, at, problems, firstTimeFound_);
    } else if (key == "achievements") {
      ReadBoolMap(item, at, problems, achievements_);
    }
  }
  return true;
}

namespace {

// Shared by both save methods, which differ in the path and the queue they pass. The JSON is
// produced during this call, so even with a queue the text shows the progress as it is now and not
// as it is at the time of writing.
bool SaveProgress(const PlayerProgress& progress, const std::filesystem::path& fileName, Engine::FileWriteQueue* queue) {
  PlayerProgress::log->Debug("saving player progress... {FileName}", fileName.string());
  // The callback holds its own copy of the path, so it does not rely on the caller's path still
  // existing if it runs after this function has returned. It refers to neither the progress object
  // nor the queue for the same reason.
  return StoredFiles::SaveFile(fileName, progress.ToJson(), queue, [fileName](const std::string& error) {
    PlayerProgress::log->Error(std::runtime_error(error), "unable to save {FileName} {Message}", fileName.string(), error);
  });
}

}  // namespace

bool PlayerProgress::Save(const std::filesystem::path& profilePath) const {
  // Without a player there is no profile folder; an empty one would land in the working folder.
  if (profilePath.empty()) {
    log->Error(std::runtime_error("no profile folder"), "unable to save player progress: no profile folder");
    return false;
  }
  // The caller passes the profile folder and GetFileName turns it into the file's path. This is
  // the save that hands over writeQueue_.
  return SaveProgress(*this, GetFileName(profilePath), writeQueue_);
}

// Takes the complete file path instead of a profile folder and passes no queue, whatever
// writeQueue_ holds.
bool PlayerProgress::SaveToJson(const std::filesystem::path& fileName) const {
  return SaveProgress(*this, fileName, nullptr);
}

// LoadFile gets LoadFromJsonText as its parser, so the data is applied straight to this object and
// the parser's bool tells LoadFile whether the text was usable. To read a file without leftovers
// from earlier state, call this on a freshly constructed object.
StoredFiles::LoadOutcome PlayerProgress::LoadFromJson(const std::filesystem::path& fileName) {
  return StoredFiles::LoadFile(
      fileName, [this](std::string_view text, StoredFiles::ReadProblems& problems) { return LoadFromJsonText(text, problems); },
      *log);
}

}  // namespace Player
