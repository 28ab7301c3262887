#include "game/Player/PlayerProgress.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/platform/Random.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/StoredFiles.h"
#include "game/Playkit/EnumerableEx.h"
#include "game/Playkit/Random.h"
#include "game/Playkit/Saturating.h"

namespace Player {

const std::shared_ptr<Loomlog::ILog> PlayerProgress::log = Loomlog::LogManager::GetLogger("PlayerProgress");

namespace {
const std::string kNoText;

int PlusOne(int value) { return Playkit::Saturating::Add(value, 1); }
}  // namespace

const std::string& PlayerProgress::PlayerLevelProgress::GameMode() const { return gameMode_ ? *gameMode_ : kNoText; }

// --- PlayerSceneData ---

PlayerItemCount& PlayerProgress::PlayerSceneData::GetPlayerItemCount(std::string_view itemType) {
  if (!itemCounts_) itemCounts_.emplace();
  if (PlayerItemCount* counts = itemCounts_->Find(itemType)) return *counts;
  return itemCounts_->Set(itemType, PlayerItemCount(std::string(itemType)));
}

void PlayerProgress::PlayerSceneData::SetPlayerItemCount(const PlayerItemCount& playerItemCount) {
  if (playerItemCount.ItemType().empty()) {
    log->Warning("SetPlayerItemCount: item counts without an item type are not stored");
    return;
  }
  if (!itemCounts_) itemCounts_.emplace();
  itemCounts_->Set(playerItemCount.ItemType(), playerItemCount);
}

bool PlayerProgress::PlayerSceneData::GetHasPlayerLevelPreviouslyBeenPlayed(int level) const {
  return levelProgress_ && level >= 0 && static_cast<std::size_t>(level) < levelProgress_->size();
}

// --- per location ---

bool PlayerProgress::GetIsSceneLevelsCompleted(std::string_view sceneName, bool isUnlimitedMode) {
  const PlayerSceneData& scene = GetScene(sceneName);
  return isUnlimitedMode ? scene.IsUnlimitedModeComplete() : scene.IsComplete();
}

void PlayerProgress::SetSceneLevelsCompleted(std::string_view sceneName, bool isUnlimitedMode) {
  PlayerSceneData& scene = GetScene(sceneName);
  if (isUnlimitedMode)
    scene.SetIsUnlimitedModeComplete(true);
  else
    scene.SetIsComplete(true);
}

int PlayerProgress::GetPasses(std::string_view sceneName, bool isUnlimitedMode) {
  const PlayerSceneData& scene = GetScene(sceneName);
  return isUnlimitedMode ? scene.UnlimitedModePasses() : scene.Passes();
}

void PlayerProgress::SetPasses(std::string_view sceneName, int passes, bool isUnlimitedMode) {
  PlayerSceneData& scene = GetScene(sceneName);
  if (isUnlimitedMode)
    scene.SetUnlimitedModePasses(passes);
  else
    scene.SetPasses(passes);
}

int PlayerProgress::GetLevelIndex(std::string_view sceneName, bool isUnlimitedMode) {
  const PlayerSceneData& scene = GetScene(sceneName);
  return isUnlimitedMode ? scene.UnlimitedModeLevelIndex() : scene.LevelIndex();
}

void PlayerProgress::SetLevelIndex(std::string_view sceneName, int index, bool isUnlimitedMode) {
  PlayerSceneData& scene = GetScene(sceneName);
  if (isUnlimitedMode)
    scene.SetUnlimitedModeLevelIndex(index);
  else
    scene.SetLevelIndex(index);
}

bool PlayerProgress::GetIsSpecialItemFound(std::string_view sceneName) { return GetScene(sceneName).IsSpecialItemFound(); }
void PlayerProgress::SetIsSpecialItemFound(std::string_view sceneName, bool isFound) {
  GetScene(sceneName).SetIsSpecialItemFound(isFound);
}
bool PlayerProgress::GetIsBonusItemFound(std::string_view sceneName) { return GetScene(sceneName).IsBonusItemFound(); }
void PlayerProgress::SetIsBonusItemFound(std::string_view sceneName, bool isFound) {
  GetScene(sceneName).SetIsBonusItemFound(isFound);
}
bool PlayerProgress::GetShowSpecialItemHint(std::string_view sceneName) { return GetScene(sceneName).ShowSpecialItemHint(); }
void PlayerProgress::SetShowSpecialItemHint(std::string_view sceneName, bool showSpecialItemHint) {
  GetScene(sceneName).SetShowSpecialItemHint(showSpecialItemHint);
}

bool PlayerProgress::GetIsAchievementUnlocked(std::string_view achievementId, bool& isRewarded) const {
  const bool* flag = achievements_.Find(achievementId);
  isRewarded = flag && *flag;
  return flag != nullptr;
}

// --- item counts ---

void PlayerProgress::ClearPlayerItemCount(std::string_view sceneName, std::string_view itemType) {
  PlayerSceneData* scene = scenes_.Find(sceneName);
  if (!scene || !scene->ItemCounts()) return;
  if (PlayerItemCount* counts = scene->ItemCounts()->Find(itemType)) counts->Clear();
}

int PlayerProgress::CountAll(std::string_view itemType) {
  int total = 0;
  for (auto& [name, scene] : scenes_) total += static_cast<int>(scene.GetPlayerItemCount(itemType).size());
  return total;
}

int PlayerProgress::CountIn(std::string_view sceneName, std::string_view itemType) {
  return static_cast<int>(GetScene(sceneName).GetPlayerItemCount(itemType).size());
}

std::vector<std::string> PlayerProgress::GetHiddenItemsWithId(std::string_view id) {
  std::vector<std::string> found;
  for (auto& [name, scene] : scenes_)
    for (const auto& [itemId, count] : scene.GetPlayerItemCountForHiddenItems())
      if (itemId.find(id) != std::string::npos) found.push_back(itemId);
  return found;
}

int PlayerProgress::GetSceneLevelsCompleteCount(bool isUnlimitedMode) const {
  int count = 0;
  for (const auto& [name, scene] : scenes_)
    if (isUnlimitedMode ? scene.IsUnlimitedModeComplete() : scene.IsComplete()) ++count;
  return count;
}

int PlayerProgress::GetTotalLevelsCount(bool isUnlimitedMode) const {
  long long total = 0;
  for (const auto& [name, scene] : scenes_) total += isUnlimitedMode ? scene.UnlimitedModeLevelIndex() : scene.LevelIndex();
  return static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool PlayerProgress::GetAnyLevelsSkipped() const {
  for (const auto& [name, scene] : scenes_) {
    if (!scene.LevelProgress()) continue;
    for (const auto& result : *scene.LevelProgress())
      if (result && result->IsSkipped()) return true;
  }
  return false;
}

// --- level results ---

std::shared_ptr<PlayerProgress::PlayerLevelProgress> PlayerProgress::GetPlayerLevelProgress(std::string_view sceneName,
                                                                                             int level) {
  PlayerSceneData& scene = GetScene(sceneName);
  if (!scene.LevelProgress()) scene.LevelProgress().emplace();
  const LevelProgressList& list = *scene.LevelProgress();
  if (level < 0 || static_cast<std::size_t>(level) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(level)];
}

int PlayerProgress::GetHintCountForLevel(std::string_view sceneName, int levelIndex) {
  const auto result = GetPlayerLevelProgress(sceneName, levelIndex);
  return result ? result->HintCount() : 0;
}

bool PlayerProgress::GetHasPlayerLevelPreviouslyBeenPlayed(std::string_view sceneName, int level) const {
  const PlayerSceneData* scene = scenes_.Find(sceneName);
  return scene && scene->GetHasPlayerLevelPreviouslyBeenPlayed(level);
}

int PlayerProgress::GetLevelForGameMode(std::string_view sceneName, std::string_view gameMode, int levelIndex) {
  if (const auto result = GetPlayerLevelProgress(sceneName, levelIndex)) return result->GameModeLevel();
  return GetLevelForGameMode(gameMode);
}

void PlayerProgress::SetPlayerLevelProgress(std::string_view sceneName, int level,
                                            std::shared_ptr<PlayerLevelProgress> levelProgress) {
  if (level < 0) return;
  PlayerSceneData& scene = GetScene(sceneName);
  if (!scene.LevelProgress()) scene.LevelProgress().emplace();
  LevelProgressList& list = *scene.LevelProgress();
  const auto index = static_cast<std::size_t>(level);
  // The padded levels count as played with this result's values. Each gets its own copy, so a
  // later result of one of them changes that level alone.
  while (list.size() < index)
    list.push_back(levelProgress ? std::make_shared<PlayerLevelProgress>(*levelProgress) : nullptr);
  if (list.size() == index)
    list.push_back(std::move(levelProgress));
  else
    list[index] = std::move(levelProgress);
}

void PlayerProgress::SetPlayerLevelProgress(std::string_view sceneName, int level, std::string_view gameMode, float time,
                                            int score, int hintCount, int gameModeLevel, bool isSkipped) {
  SetPlayerLevelProgress(sceneName, level,
                         std::make_shared<PlayerLevelProgress>(std::string(gameMode), time, score, hintCount,
                                                               gameModeLevel, isSkipped));
}

bool PlayerProgress::OnGameModeComplete(std::string_view sceneName, std::string_view gameMode, int levelIndex,
                                        const std::filesystem::path& profilePath, float time, int score, int hintCount,
                                        bool isUnlimitedMode, bool isSkipped) {
  log->Method("sceneName {SceneName} gameMode {GameMode} levelIndex {LevelIndex} isSkipped {IsSkipped}",
              std::string(sceneName), std::string(gameMode), levelIndex, isSkipped, "OnGameModeComplete");
  if (!isUnlimitedMode) {
    if (const auto result = GetPlayerLevelProgress(sceneName, levelIndex)) {
      result->SetIsSkipped(isSkipped);
      // A skip (or a level recorded without playing) reports no time: it must not become a best
      // time that no play can beat. A stored 0 is a level without a played time yet, so the first
      // real play sets it.
      if (!isSkipped && time > 0) result->SetTime(result->Time() > 0 ? std::min(result->Time(), time) : time);
      result->SetScore(std::max(result->Score(), score));
      result->SetHintCount(hintCount);
      SetPlayerLevelProgress(sceneName, levelIndex, result);
    } else {
      const int modeLevel = GetLevelForGameMode(gameMode);
      SetLevelForGameMode(gameMode, PlusOne(modeLevel));
      SetPlayerLevelProgress(sceneName, levelIndex, gameMode, isSkipped ? 0.0f : time, score, hintCount, modeLevel,
                             isSkipped);
    }
  }
  SetLevelIndex(sceneName, PlusOne(GetLevelIndex(sceneName, isUnlimitedMode)), isUnlimitedMode);
  return Save(profilePath);
}

std::vector<int> PlayerProgress::GetSpecialItemOrder(std::string_view sceneName, int count, Playkit::Random& random) {
  PlayerSceneData& scene = GetScene(sceneName);
  auto& order = scene.SpecialItemOrder();
  if (order && static_cast<int>(order->size()) >= count) return *order;
  std::vector<int> numbers(static_cast<std::size_t>(std::max(count, 0)));
  std::iota(numbers.begin(), numbers.end(), 1);
  order = Playkit::EnumerableEx::Shuffle(numbers, random).ToVector();
  return *order;
}

// --- resets ---

void PlayerProgress::Clear() {
  openedDialogs_.Clear();
  openedHelp_.Clear();
  tooltips_.Clear();
  scenes_.Clear();
  firstTimeFound_.Clear();
  gameModeLevel_.Clear();
  achievements_.Clear();
  bonusMiniGamesPlayed_.Clear();
  bonusMapSeed_ = Engine::Random::Range(1, std::numeric_limits<int>::max());
  totalTime_ = 0;
  totalScore_ = 0;
  totalBonusScore_ = 0;
  bonusMapGroup_ = 0;
  mapGroup_ = 0;
  unlimitedMapGroup_ = 0;
  isGameRestarted_ = false;
  isBonusMiniGamesUnlocked_ = false;
  isUnlimitedModeUnlocked_ = false;
  isFinaleUnlocked_ = false;
  isUnlimitedModeUnlockPending_ = false;
  isBonusMiniGamesUnlockPending_ = false;
  isFinaleUnlockPending_ = false;
  isDebugItemsEnabled_ = false;
  isDebugWordOnlySceneLevels_ = false;
  currentSceneName_.clear();
  currentModeSelectMode_.clear();
}

namespace {
void EmptyItemCounts(PlayerProgress::PlayerSceneData& scene) {
  if (!scene.ItemCounts()) return;
  for (auto& [type, counts] : *scene.ItemCounts()) counts.Clear();
}
}  // namespace

void PlayerProgress::ClearMainGame() {
  for (auto& [name, scene] : scenes_) {
    EmptyItemCounts(scene);
    scene.SetIsSpecialItemFound(false);
    scene.SetIsBonusItemFound(false);
    scene.SetIsComplete(false);
    scene.SetShowSpecialItemHint(false);
    scene.SetPasses(0);
    scene.SetLevelIndex(0);
    if (scene.SpecialItemOrder()) scene.SpecialItemOrder()->clear();
  }
  mapGroup_ = 0;
  unlimitedMapGroup_ = 0;
  totalScore_ = 0;
  currentSceneName_.clear();
}

void PlayerProgress::ClearUnlimitedMode() {
  // The shields and robots found belong to the main game, which this restart keeps.
  for (auto& [name, scene] : scenes_) {
    scene.SetIsUnlimitedModeComplete(false);
    scene.SetUnlimitedModePasses(0);
    scene.SetUnlimitedModeLevelIndex(0);
  }
}

}  // namespace Player
