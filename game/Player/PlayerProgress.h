#pragma once
// Everything the game remembers about one player's play: per-location data (found flags, passes,
// next level, item find counts, the order of the shields, the result of each level), totals, map
// pages, unlock flags, how often dialogs, help pages and tooltips were shown, which first finds
// were announced and which achievements were earned. Stored as "player_progress.json" in the
// profile's folder.
//
// Reading creates what it is asked for: an operation given a location name adds an empty entry
// for it, and a counter getter adds its key at 0 (or false), so reading changes what the next
// save writes (GetHasPlayerLevelPreviouslyBeenPlayed and GetIsAchievementUnlocked are the two
// that add nothing). No operation saves except OnGameModeComplete; the screens save after their
// changes.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Loomlog/ILogFwd.h"
#include "game/Player/OrderedMap.h"
#include "game/Player/PlayerItemCount.h"
#include "game/Player/StoredFilesFwd.h"

namespace Playkit {
class Random;
}

namespace Player {

class PlayerProgress {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;
  static constexpr std::string_view FileName = "player_progress.json";
  static constexpr std::string_view SpecialItems = PlayerItemCount::SpecialItems;
  static constexpr std::string_view BonusItems = PlayerItemCount::BonusItems;
  static constexpr std::string_view HiddenItems = PlayerItemCount::HiddenItems;

  // The result of one level.
  class PlayerLevelProgress {
   public:
    PlayerLevelProgress() = default;
    PlayerLevelProgress(std::string gameMode, float time, int score, int hintCount, int gameModeLevel, bool isSkipped)
        : time_(time), score_(score), gameModeLevel_(gameModeLevel), gameMode_(std::move(gameMode)),
          isSkipped_(isSkipped), hintCount_(hintCount) {}

    // Best (lowest) completion time in seconds; 0 while the level has no played time.
    float Time() const { return time_; }
    void SetTime(float value) { time_ = value; }
    // Best (highest) score.
    int Score() const { return score_; }
    void SetScore(int value) { score_ = value; }
    // The level of the play mode's own level list this location level was played with.
    int GameModeLevel() const { return gameModeLevel_; }
    void SetGameModeLevel(int value) { gameModeLevel_ = value; }
    // The play-mode id; empty when none.
    const std::string& GameMode() const;
    void SetGameMode(std::optional<std::string> value) { gameMode_ = std::move(value); }
    const std::optional<std::string>& StoredGameMode() const { return gameMode_; }
    bool IsCollectorsEdition() const { return isCollectorsEdition_; }
    void SetIsCollectorsEdition(bool value) { isCollectorsEdition_ = value; }
    // The last result of the level was a skip.
    bool IsSkipped() const { return isSkipped_; }
    void SetIsSkipped(bool value) { isSkipped_ = value; }
    // Hints used in the last result.
    int HintCount() const { return hintCount_; }
    void SetHintCount(int value) { hintCount_ = value; }

    bool operator==(const PlayerLevelProgress&) const = default;

   private:
    float time_ = 0;
    int score_ = 0;
    int gameModeLevel_ = 0;
    std::optional<std::string> gameMode_;
    bool isCollectorsEdition_ = false;
    bool isSkipped_ = false;
    int hintCount_ = 0;
  };

  using ItemCountMap = OrderedMap<PlayerItemCount>;
  // A slot may be none (a null in the file): such a level counts as played without a result.
  using LevelProgressList = std::vector<std::shared_ptr<PlayerLevelProgress>>;

  // One location.
  class PlayerSceneData {
   public:
    // The location's shield / robot was found in the last level played there.
    bool IsSpecialItemFound() const { return isSpecialItemFound_; }
    void SetIsSpecialItemFound(bool value) { isSpecialItemFound_ = value; }
    bool IsBonusItemFound() const { return isBonusItemFound_; }
    void SetIsBonusItemFound(bool value) { isBonusItemFound_ = value; }
    // Every level of the location is completed (main game / unlimited mode).
    bool IsComplete() const { return isComplete_; }
    void SetIsComplete(bool value) { isComplete_ = value; }
    bool IsUnlimitedModeComplete() const { return isUnlimitedModeComplete_; }
    void SetIsUnlimitedModeComplete(bool value) { isUnlimitedModeComplete_ = value; }
    // How often the location's level list was gone through.
    int Passes() const { return passes_; }
    void SetPasses(int value) { passes_ = value; }
    int UnlimitedModePasses() const { return unlimitedModePasses_; }
    void SetUnlimitedModePasses(int value) { unlimitedModePasses_ = value; }
    // Index of the next level to play.
    int LevelIndex() const { return levelIndex_; }
    void SetLevelIndex(int value) { levelIndex_ = value; }
    int UnlimitedModeLevelIndex() const { return unlimitedModeLevelIndex_; }
    void SetUnlimitedModeLevelIndex(int value) { unlimitedModeLevelIndex_ = value; }
    // Find counts per item type ("items", "specialItems", "bonusItems", "hiddenItems"); none until
    // first asked for.
    std::optional<ItemCountMap>& ItemCounts() { return itemCounts_; }
    const std::optional<ItemCountMap>& ItemCounts() const { return itemCounts_; }
    void SetItemCounts(std::optional<ItemCountMap> value) { itemCounts_ = std::move(value); }
    // The order (1-based numbers) in which the location's shields are offered; none until drawn.
    std::optional<std::vector<int>>& SpecialItemOrder() { return specialItemOrder_; }
    const std::optional<std::vector<int>>& SpecialItemOrder() const { return specialItemOrder_; }
    void SetSpecialItemOrder(std::optional<std::vector<int>> value) { specialItemOrder_ = std::move(value); }
    bool ShowSpecialItemHint() const { return showSpecialItemHint_; }
    void SetShowSpecialItemHint(bool value) { showSpecialItemHint_ = value; }
    // The stored result of each level, by level index; none until first asked for.
    std::optional<LevelProgressList>& LevelProgress() { return levelProgress_; }
    const std::optional<LevelProgressList>& LevelProgress() const { return levelProgress_; }
    void SetLevelProgress(std::optional<LevelProgressList> value) { levelProgress_ = std::move(value); }

    // The stored map of one item type, made (with the ItemCounts map) when missing. Callers change
    // it in place.
    PlayerItemCount& GetPlayerItemCount(std::string_view itemType);
    PlayerItemCount& GePlayerItemCountForSpecialItems() { return GetPlayerItemCount(SpecialItems); }
    PlayerItemCount& GetPlayerItemCountForBonusItems() { return GetPlayerItemCount(BonusItems); }
    PlayerItemCount& GetPlayerItemCountForHiddenItems() { return GetPlayerItemCount(HiddenItems); }
    // Stores a copy under the object's own item type, replacing the entry. An object without a
    // type (one read from the file) is refused with a warning: it has no key to go under.
    void SetPlayerItemCount(const PlayerItemCount& playerItemCount);
    bool GetHasPlayerLevelPreviouslyBeenPlayed(int level) const;

   private:
    bool isSpecialItemFound_ = false;
    bool isBonusItemFound_ = false;
    bool isComplete_ = false;
    bool isUnlimitedModeComplete_ = false;
    int passes_ = 0;
    int unlimitedModePasses_ = 0;
    int levelIndex_ = 0;
    int unlimitedModeLevelIndex_ = 0;
    std::optional<ItemCountMap> itemCounts_;
    std::optional<std::vector<int>> specialItemOrder_;
    bool showSpecialItemHint_ = false;
    std::optional<LevelProgressList> levelProgress_;
  };

  PlayerProgress() = default;

  // --- per location (each adds an empty entry for an unknown location) ---
  PlayerSceneData& GetScene(std::string_view sceneName) { return scenes_.GetOrAdd(sceneName); }
  bool GetIsSceneLevelsCompleted(std::string_view sceneName, bool isUnlimitedMode);
  void SetSceneLevelsCompleted(std::string_view sceneName, bool isUnlimitedMode);
  int GetPasses(std::string_view sceneName, bool isUnlimitedMode);
  void SetPasses(std::string_view sceneName, int passes, bool isUnlimitedMode);
  int GetLevelIndex(std::string_view sceneName, bool isUnlimitedMode);
  void SetLevelIndex(std::string_view sceneName, int index, bool isUnlimitedMode);
  bool GetIsSpecialItemFound(std::string_view sceneName);
  void SetIsSpecialItemFound(std::string_view sceneName, bool isFound);
  bool GetIsBonusItemFound(std::string_view sceneName);
  void SetIsBonusItemFound(std::string_view sceneName, bool isFound);
  bool GetShowSpecialItemHint(std::string_view sceneName);
  void SetShowSpecialItemHint(std::string_view sceneName, bool showSpecialItemHint);

  // --- keyed counters (the getter adds a missing key with 0, or false) ---
  int GetDialogOpenedCount(std::string_view dialogName) { return openedDialogs_.GetOrAdd(dialogName, 0); }
  void SetDialogOpenedCount(std::string_view dialogName, int count) { openedDialogs_.Set(dialogName, count); }
  int GetHelpOpenedCount(std::string_view helpId) { return openedHelp_.GetOrAdd(helpId, 0); }
  void SetHelpOpenedCount(std::string_view helpId, int count) { openedHelp_.Set(helpId, count); }
  int GetTooltipCount(std::string_view tooltipId) { return tooltips_.GetOrAdd(tooltipId, 0); }
  void SetTooltipCount(std::string_view tooltipId, int count) { tooltips_.Set(tooltipId, count); }
  bool GetIsFirstTimeFound(std::string_view id) { return firstTimeFound_.GetOrAdd(id, false); }
  void SetIsFirstTimeFound(std::string_view id) { firstTimeFound_.Set(id, true); }
  // The next level of a play mode's own level list.
  int GetLevelForGameMode(std::string_view id) { return gameModeLevel_.GetOrAdd(id, 0); }
  void SetLevelForGameMode(std::string_view id, int level) { gameModeLevel_.Set(id, level); }

  // --- other values ---
  int GetMapGroup(bool isUnlimitedMode) const { return isUnlimitedMode ? unlimitedMapGroup_ : mapGroup_; }
  void SetMapGroup(bool isUnlimitedMode, int group) { (isUnlimitedMode ? unlimitedMapGroup_ : mapGroup_) = group; }
  bool GetHasBonusMiniGameBeenPlayed(std::string_view path) const { return bonusMiniGamesPlayed_.Contains(path); }
  void SetHasBonusMiniGameBeenPlayed(std::string_view path) { bonusMiniGamesPlayed_.Add(path); }
  void ClearHasBonusMiniGameBeenPlayed(std::string_view path) { bonusMiniGamesPlayed_.Erase(path); }
  // Whether the id is recorded; `isRewarded` its flag (false when not recorded). Adds nothing.
  bool GetIsAchievementUnlocked(std::string_view achievementId, bool& isRewarded) const;
  void SetIsAchievementUnlocked(std::string_view achievementId, bool isRewarded) {
    achievements_.Set(achievementId, isRewarded);
  }

  // --- item counts ---
  PlayerItemCount& GetPlayerItemCount(std::string_view sceneName, std::string_view itemType) {
    return GetScene(sceneName).GetPlayerItemCount(itemType);
  }
  PlayerItemCount& GePlayerItemCountForSpecialItems(std::string_view sceneName) {
    return GetPlayerItemCount(sceneName, SpecialItems);
  }
  PlayerItemCount& GetPlayerItemCountForBonusItems(std::string_view sceneName) {
    return GetPlayerItemCount(sceneName, BonusItems);
  }
  PlayerItemCount& GetPlayerItemCountForHiddenItems(std::string_view sceneName) {
    return GetPlayerItemCount(sceneName, HiddenItems);
  }
  void SetPlayerItemCount(std::string_view sceneName, const PlayerItemCount& playerItemCount) {
    GetScene(sceneName).SetPlayerItemCount(playerItemCount);
  }
  // Empties the location's map of that type; an unknown location or type is left as it is (and
  // not created).
  void ClearPlayerItemCount(std::string_view sceneName, std::string_view itemType);

  // --- counts over all locations (asking a location for a map creates it) ---
  int GetTotalItemCount() { return CountAll(PlayerItemCount::Items); }
  int GetSpecialItemCount() { return CountAll(SpecialItems); }
  int GetBonusItemCount() { return CountAll(BonusItems); }
  int GetHiddenItemCount() { return CountAll(HiddenItems); }
  int GetSpecialItemCount(std::string_view sceneName) { return CountIn(sceneName, SpecialItems); }
  int GetBonusItemCount(std::string_view sceneName) { return CountIn(sceneName, BonusItems); }
  int GetHiddenItemCount(std::string_view sceneName) { return CountIn(sceneName, HiddenItems); }
  int GetZubboCount() { return static_cast<int>(GetHiddenItemsWithId("zubbo").size()); }
  int GetBearCount() { return static_cast<int>(GetHiddenItemsWithId("bear").size()); }
  int GetNinjaCount() { return static_cast<int>(GetHiddenItemsWithId("ninja").size()); }
  // The hidden-character ids containing `id`, location by location in order.
  std::vector<std::string> GetHiddenItemsWithId(std::string_view id);
  int GetSceneLevelsCompleteCount(bool isUnlimitedMode) const;
  int GetTotalLevelsCount(bool isUnlimitedMode) const;
  bool GetAnyLevelsSkipped() const;

  // --- level results ---
  // The result at `level` (creating the location and its list); none past the list's end.
  std::shared_ptr<PlayerLevelProgress> GetPlayerLevelProgress(std::string_view sceneName, int level);
  int GetHintCountForLevel(std::string_view sceneName, int levelIndex);
  // Adds nothing: false for an unknown location or one without results.
  bool GetHasPlayerLevelPreviouslyBeenPlayed(std::string_view sceneName, int level) const;
  // The mode level stored with that location level's result; without a result, the mode's next
  // level.
  int GetLevelForGameMode(std::string_view sceneName, std::string_view gameMode, int levelIndex);
  // Stores a result at `level`; a shorter list is padded up to it with copies of the result.
  void SetPlayerLevelProgress(std::string_view sceneName, int level, std::shared_ptr<PlayerLevelProgress> levelProgress);
  void SetPlayerLevelProgress(std::string_view sceneName, int level, std::string_view gameMode, float time, int score,
                              int hintCount, int gameModeLevel, bool isSkipped);
  // A level ended (played or skipped): records the result in the main game, advances the
  // location's level index in either mode and saves into `profilePath`. False when the save
  // failed (the failure is logged).
  bool OnGameModeComplete(std::string_view sceneName, std::string_view gameMode, int levelIndex,
                          const std::filesystem::path& profilePath, float time, int score, int hintCount,
                          bool isUnlimitedMode, bool isSkipped);
  // The location's shield order: the stored one when it has at least `count` numbers, otherwise
  // a new shuffle of 1..count drawn from `random`, stored and returned.
  std::vector<int> GetSpecialItemOrder(std::string_view sceneName, int count, Playkit::Random& random);

  // --- resets ---
  // A new player: every collection empty, numbers and flags zero, a new bonus-map seed.
  void Clear();
  // The main menu's restart of the main game (results, mode levels, unlocks, counters stay).
  void ClearMainGame();
  // The main menu's new unlimited run: only the unlimited-mode fields (the finds stay).
  void ClearUnlimitedMode();

  // --- the file ---
  static std::filesystem::path GetFileName(const std::filesystem::path& profilePath) {
    return profilePath / FileName;
  }
  // Writes the whole object into the profile's folder, through the write queue when one is set
  // (then a failure is logged when it is known, later). False when it failed at once (logged).
  bool Save(const std::filesystem::path& profilePath) const;
  // Writes the whole object, atomically, now. False when it failed (logged as an error).
  bool SaveToJson(const std::filesystem::path& fileName) const;
  // Saves go through `queue` from now on (none: written at once).
  void SetWriteQueue(Engine::FileWriteQueue* queue) { writeQueue_ = queue; }
  // Reads the file when it exists (members present overwrite, absent ones stay). A file that does
  // not parse is logged and set aside, and the values stand as they were.
  StoredFiles::LoadOutcome Load(const std::filesystem::path& profilePath) { return LoadFromJson(GetFileName(profilePath)); }
  StoredFiles::LoadOutcome LoadFromJson(const std::filesystem::path& fileName);
  // The text form, and reading from it: false when the text is not a JSON object (nothing is
  // changed then). Values of the wrong type are left out and listed in `problems`.
  std::string ToJson() const;
  bool LoadFromJsonText(std::string_view text, StoredFiles::ReadProblems& problems);

  // --- the stored fields ---
  OrderedMap<PlayerSceneData>& Scenes() { return scenes_; }
  const OrderedMap<PlayerSceneData>& Scenes() const { return scenes_; }
  void SetScenes(OrderedMap<PlayerSceneData> value) { scenes_ = std::move(value); }
  const std::string& CurrentSceneName() const { return currentSceneName_; }
  void SetCurrentSceneName(std::string value) { currentSceneName_ = std::move(value); }
  const std::string& CurrentModeSelectMode() const { return currentModeSelectMode_; }
  void SetCurrentModeSelectMode(std::string value) { currentModeSelectMode_ = std::move(value); }
  int TotalScore() const { return totalScore_; }
  void SetTotalScore(int value) { totalScore_ = value; }
  int TotalBonusScore() const { return totalBonusScore_; }
  void SetTotalBonusScore(int value) { totalBonusScore_ = value; }
  float TotalTime() const { return totalTime_; }
  void SetTotalTime(float value) { totalTime_ = value; }
  int BonusMapSeed() const { return bonusMapSeed_; }
  void SetBonusMapSeed(int value) { bonusMapSeed_ = value; }
  int BonusMapGroup() const { return bonusMapGroup_; }
  void SetBonusMapGroup(int value) { bonusMapGroup_ = value; }
  int MapGroup() const { return mapGroup_; }
  void SetMapGroup(int value) { mapGroup_ = value; }
  int UnlimitedMapGroup() const { return unlimitedMapGroup_; }
  void SetUnlimitedMapGroup(int value) { unlimitedMapGroup_ = value; }
  bool IsGameRestarted() const { return isGameRestarted_; }
  void SetIsGameRestarted(bool value) { isGameRestarted_ = value; }
  bool IsBonusMiniGamesUnlocked() const { return isBonusMiniGamesUnlocked_; }
  void SetIsBonusMiniGamesUnlocked(bool value) { isBonusMiniGamesUnlocked_ = value; }
  bool IsUnlimitedModeUnlocked() const { return isUnlimitedModeUnlocked_; }
  void SetIsUnlimitedModeUnlocked(bool value) { isUnlimitedModeUnlocked_ = value; }
  bool IsFinaleUnlocked() const { return isFinaleUnlocked_; }
  void SetIsFinaleUnlocked(bool value) { isFinaleUnlocked_ = value; }
  // An unlock announced by the world map whose notice opened but whose main-menu animation has
  // not played yet: saved, so a run killed in between still plays it and sets the unlock.
  bool IsUnlimitedModeUnlockPending() const { return isUnlimitedModeUnlockPending_; }
  void SetIsUnlimitedModeUnlockPending(bool value) { isUnlimitedModeUnlockPending_ = value; }
  bool IsBonusMiniGamesUnlockPending() const { return isBonusMiniGamesUnlockPending_; }
  void SetIsBonusMiniGamesUnlockPending(bool value) { isBonusMiniGamesUnlockPending_ = value; }
  bool IsFinaleUnlockPending() const { return isFinaleUnlockPending_; }
  void SetIsFinaleUnlockPending(bool value) { isFinaleUnlockPending_ = value; }
  bool IsDebugItemsEnabled() const { return isDebugItemsEnabled_; }
  void SetIsDebugItemsEnabled(bool value) { isDebugItemsEnabled_ = value; }
  bool IsDebugWordOnlySceneLevels() const { return isDebugWordOnlySceneLevels_; }
  void SetIsDebugWordOnlySceneLevels(bool value) { isDebugWordOnlySceneLevels_ = value; }
  OrderedSet& BonusMiniGamesPlayed() { return bonusMiniGamesPlayed_; }
  const OrderedSet& BonusMiniGamesPlayed() const { return bonusMiniGamesPlayed_; }
  OrderedMap<int>& GameModeLevel() { return gameModeLevel_; }
  const OrderedMap<int>& GameModeLevel() const { return gameModeLevel_; }
  OrderedMap<int>& OpenedDialogs() { return openedDialogs_; }
  const OrderedMap<int>& OpenedDialogs() const { return openedDialogs_; }
  OrderedMap<int>& OpenedHelp() { return openedHelp_; }
  const OrderedMap<int>& OpenedHelp() const { return openedHelp_; }
  OrderedMap<int>& Tooltips() { return tooltips_; }
  const OrderedMap<int>& Tooltips() const { return tooltips_; }
  OrderedMap<bool>& FirstTimeFound() { return firstTimeFound_; }
  const OrderedMap<bool>& FirstTimeFound() const { return firstTimeFound_; }
  OrderedMap<bool>& Achievements() { return achievements_; }
  const OrderedMap<bool>& Achievements() const { return achievements_; }

 private:
  int CountAll(std::string_view itemType);
  int CountIn(std::string_view sceneName, std::string_view itemType);

  OrderedMap<PlayerSceneData> scenes_;
  std::string currentSceneName_;
  std::string currentModeSelectMode_;
  int totalScore_ = 0;
  int totalBonusScore_ = 0;
  float totalTime_ = 0;
  int bonusMapSeed_ = 0;
  int bonusMapGroup_ = 0;
  int mapGroup_ = 0;
  int unlimitedMapGroup_ = 0;
  bool isGameRestarted_ = false;
  bool isBonusMiniGamesUnlocked_ = false;
  bool isUnlimitedModeUnlocked_ = false;
  bool isFinaleUnlocked_ = false;
  bool isUnlimitedModeUnlockPending_ = false;
  bool isBonusMiniGamesUnlockPending_ = false;
  bool isFinaleUnlockPending_ = false;
  bool isDebugItemsEnabled_ = false;
  bool isDebugWordOnlySceneLevels_ = false;
  OrderedSet bonusMiniGamesPlayed_;
  OrderedMap<int> gameModeLevel_;
  OrderedMap<int> openedDialogs_;
  Engine::FileWriteQueue* writeQueue_ = nullptr;
  OrderedMap<int> openedHelp_;
  OrderedMap<int> tooltips_;
  OrderedMap<bool> firstTimeFound_;
  OrderedMap<bool> achievements_;
};

}  // namespace Player
