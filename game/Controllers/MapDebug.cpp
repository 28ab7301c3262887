// The developer commands of the map: shields, robots and hidden characters added, levels recorded
// as played, locations completed, a level index moved, the player reset. Nothing in the game calls
// them; tools and tests drive the map's rules with them.
#include "engine/platform/Random.h"
#include "engine/text/Format.h"
#include "game/Controllers/Map.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Game/SceneLevels.h"
#include "game/Game/SceneLevelsCache.h"
#include "game/Player/PlayerItemCount.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Playkit/Random.h"
#include "game/Playkit/Saturating.h"

namespace Controllers {

namespace {

// Each name ends a hidden item's id: for a location "park", "bear" gives
// "sc_park_hiddenitem_bear". AddHiddenItem compares these ids with the recorded finds, so a
// changed name counts as an item not found yet.
constexpr const char* HiddenCharacters[] = {"zubbo", "bear", "ninja"};

// The list must hold at least one id, because the index is not checked here. Both kinds of caller,
// bonus and hidden, test for an empty list first.
std::string PickAtRandom(const std::vector<std::string>& ids) {
  return ids[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(ids.size())))];
}

}  // namespace

// Records the first item in the location's special item order that has not been found yet. True
// means that the location was below maxSpecialItems, not that an item was recorded: when each
// number in the order is already found, nothing is saved and the result is still true.
bool Map::AddSpecialItemTo(const std::string& sceneName, int maxSpecialItems) {
  if (!playerProgress || !gameManager || playerProgress->GetSpecialItemCount(sceneName) >= maxSpecialItems) return false;
  Playkit::Random random;
  // The order covers the full number of items of a location, whatever limit the caller passed;
  // maxSpecialItems decides only whether another one may be added.
  const std::vector<int> order =
      playerProgress->GetSpecialItemOrder(sceneName, gameManager->MaxSpecialItemsInScene(), random);
  Player::PlayerItemCount& found = playerProgress->GePlayerItemCountForSpecialItems(sceneName);
  for (int number : order) {
    const std::string id = Engine::Text::Format("sc_{0}_specialitem{1}", sceneName, number);
    if (found.GetIsPreviouslyFound(id)) continue;
    found.OnFound(id);
    SaveProgress();
    // One item a call. Without the break a single command would find the whole order.
    break;
  }
  return true;
}

void Map::AddSpecialItem(const std::string& sceneName, int maxSpecialItems, bool isChecked) {
  // A location at its limit is left alone: no item and no check, so no dialog of a real find.
  if (AddSpecialItemTo(sceneName, maxSpecialItems) && isChecked)
    Run("Map.CheckIfSceneComplete", CheckIfSceneComplete(sceneName));
}

// Uses the game's own limit and asks for the completion check. Without a game manager the limit is
// 0 and nothing is added, but the map is still refreshed.
void Map::AddSpecialItem(const std::string& sceneName) {
  AddSpecialItem(sceneName, gameManager ? gameManager->MaxSpecialItemsInScene() : 0, true);
  Run("Map.UpdateMap", UpdateMap());
}

// Walks the available locations in their order and gives an item to the first one below the limit,
// so repeated calls fill one location before they reach the next.
void Map::AddSpecialItem() {
  if (!playerProgress || !gameManager) return;
  for (const Game::SceneInfo& info : availableSceneInfos_) {
    if (playerProgress->GetSpecialItemCount(info.name) >= gameManager->MaxSpecialItemsInScene()) continue;
    AddSpecialItem(info.name, gameManager->MaxSpecialItemsInScene(), true);
    break;
  }
  Run("Map.UpdateMap", UpdateMap());
}

// Unlike special items, bonus items have no order: the ids not found yet are gathered and one is
// drawn at random. With items 1 to 3 and item 2 found, the draw is between 1 and 3. As in
// AddSpecialItemTo, true means that the location was below the limit.
bool Map::AddBonusItemTo(const std::string& sceneName, int maxBonusItems) {
  if (!playerProgress || !gameManager || playerProgress->GetBonusItemCount(sceneName) >= maxBonusItems) return false;
  Player::PlayerItemCount& found = playerProgress->GetPlayerItemCountForBonusItems(sceneName);
  std::vector<std::string> missing;
  // Item numbers start at 1, so the upper bound is included.
  for (int i = 1; i <= gameManager->MaxBonusItemsInScene(); ++i) {
    const std::string id = Engine::Text::Format("sc_{0}_bonusitem{1}", sceneName, i);
    if (!found.GetIsPreviouslyFound(id)) missing.push_back(id);
  }
  if (!missing.empty()) {
    found.OnFound(PickAtRandom(missing));
    SaveProgress();
  }
  return true;
}

// Passes on the result of AddBonusItemTo, which lets AddBonusItem() walk the locations until one
// accepts. The completion check runs only after an accepted call.
bool Map::AddBonusItem(const std::string& sceneName, int maxBonusItems, bool isChecked) {
  if (!AddBonusItemTo(sceneName, maxBonusItems)) return false;
  if (isChecked) Run("Map.CheckIfSceneComplete", CheckIfSceneComplete(sceneName));
  return true;
}

void Map::AddBonusItem(const std::string& sceneName) {
  AddBonusItem(sceneName, gameManager ? gameManager->MaxBonusItemsInScene() : 0, true);
  Run("Map.UpdateMap", UpdateMap());
}

// A location at its limit answers false and the walk goes on to the next one. With no game manager
// the limit is 0 and each location refuses.
void Map::AddBonusItem() {
  const int max = gameManager ? gameManager->MaxBonusItemsInScene() : 0;
  for (const Game::SceneInfo& info : availableSceneInfos_)
    if (AddBonusItem(info.name, max, true)) break;
  Run("Map.UpdateMap", UpdateMap());
}

// Works as AddBonusItemTo does, with ids built from character names in place of numbers. It takes
// its limit from the game manager, and it neither checks the location for completion nor refreshes
// the map; AddHiddenItem() does the refresh.
bool Map::AddHiddenItem(const std::string& sceneName) {
  if (!playerProgress || !gameManager || playerProgress->GetHiddenItemCount(sceneName) >= gameManager->MaxHiddenItemsInScene())
    return false;
  Player::PlayerItemCount& found = playerProgress->GetPlayerItemCountForHiddenItems(sceneName);
  std::vector<std::string> missing;
  for (const char* character : HiddenCharacters) {
    const std::string id = "sc_" + sceneName + "_hiddenitem_" + character;
    if (!found.GetIsPreviouslyFound(id)) missing.push_back(id);
  }
  // PickAtRandom cannot take an empty list. The answer stays true because the location was below
  // its limit, and that ends the walk in AddHiddenItem().
  if (missing.empty()) return true;
  found.OnFound(PickAtRandom(missing));
  SaveProgress();
  return true;
}

void Map::AddHiddenItem() {
  for (const Game::SceneInfo& info : availableSceneInfos_)
    if (AddHiddenItem(info.name)) break;
  Run("Map.UpdateMap", UpdateMap());
}

// Records a level as played with three zeros for its results. The last argument is false here,
// where OnSkipButton passes true for a skipped level. Nothing is recorded when the index leads to
// no level.
void Map::RecordLevelPlayed(const std::string& sceneName, const Game::SceneLevels& sceneLevels, int levelIndex) {
  const Game::SceneLevelInfo* level = sceneLevels.GetCurrentSceneLevelInfo(levelIndex, isUnlimitedMode_);
  if (!level || !playerProgress || !playerProfiles) return;
  const Game::GameMode* mode = level->GetGameMode();
  // The index stored is the level's own place in the list, which need not equal levelIndex, since
  // the lookup also depends on unlimited mode. A level without a mode is recorded under an empty
  // name.
  playerProgress->OnGameModeComplete(sceneName, mode ? mode->Name() : std::string(), sceneLevels.IndexOf(level),
                                     playerProfiles->GetPlayerProfileDataPath(), 0, 0, 0, isUnlimitedMode_, false);
}

// Plays a location forward without checking for completion or refreshing the map; the callers do
// that. The name is taken by value because the coroutine may resume after the caller's string is
// gone.
Engine::Task<void> Map::RecordLevels(std::string sceneName, int maxSpecialItems, int maxBonusItems, bool stopsBeforeLast) {
  const Engine::Ref<Map> self(this);
  if (!playerProgress) co_return;
  Game::SceneLevels* levels = nullptr;
  if (sceneLevelsCache_) {
    Engine::Task<Game::SceneLevels*> get = sceneLevelsCache_->GetSceneLevelsAsync(sceneName);
    levels = co_await get;
  }
  // The map can be destroyed while the levels load. The Ref then tests false, and no member may be
  // touched after that.
  if (!self) co_return;
  if (levels) {
    // The end is exclusive. With a last level index of 10 and a current index of 7, levels 7 to 9
    // are recorded, or 7 and 8 when stopsBeforeLast is set. An index already at the end records
    // nothing.
    const int end = levels->GetLastLevelIndex(isUnlimitedMode_) - (stopsBeforeLast ? 1 : 0);
    // Each record advances the location's index by one.
    for (int i = playerProgress->GetLevelIndex(sceneName, isUnlimitedMode_); i < end; ++i)
      RecordLevelPlayed(sceneName, *levels, i);
  }
  // Each call adds at most one item, so the count is an upper bound: a location with 2 of 3 items
  // is filled by the first pass and refuses the other two. A limit of zero or less adds nothing.
  for (int i = 0; i < maxSpecialItems; ++i) AddSpecialItemTo(sceneName, maxSpecialItems);
  for (int i = 0; i < maxBonusItems; ++i) AddBonusItemTo(sceneName, maxBonusItems);
}

Engine::Task<bool> Map::CompleteSceneCheat(std::string sceneName, int maxSpecialItems, int maxBonusItems,
                                           bool isSetSceneLevelsCompleted) {
  const Engine::Ref<Map> self(this);
  Engine::Task<void> record = RecordLevels(sceneName, maxSpecialItems, maxBonusItems, false);
  co_await record;
  if (!self) co_return true;
  // The completed mark is separate from the recorded levels. DoEndOfLevel leaves it unset, so that
  // the check afterwards meets a location that is played through but not marked.
  if (isSetSceneLevelsCompleted && playerProgress) {
    playerProgress->SetSceneLevelsCompleted(sceneName, isUnlimitedMode_);
    SaveProgress();
  }
  co_return true;
}

Engine::Task<void> Map::CompleteSceneCheat() {
  if (availableSceneInfos_.empty() || !gameManager) co_return;
  // The command's result is always true: only the first location is completed.
  Engine::Task<bool> complete = CompleteSceneCheat(availableSceneInfos_.front().name, gameManager->MaxSpecialItemsInScene(),
                                                   gameManager->MaxBonusItemsInScene(), true);
  co_await complete;
}

void Map::CompleteSceneCheatAny() {
  // The map is passed as a parameter rather than captured. A coroutine copies its parameters into
  // its own frame, while captures stay in the lambda object, which is gone once this statement
  // ends.
  Run("Map.CompleteSceneCheatAny", [](Map* map) -> Engine::Task<void> {
    const Engine::Ref<Map> self(map);
    Engine::Task<void> complete = map->CompleteSceneCheat();
    co_await complete;
    if (!self) co_return;
    Engine::Task<void> update = map->UpdateMap();
    co_await update;
  }(this));
}

// Leaves the location one level earlier than CompleteSceneCheat does and never sets the completed
// mark.
Engine::Task<void> Map::LastLevelSceneCheat(std::string sceneName, int maxSpecialItems, int maxBonusItems) {
  Engine::Task<void> record = RecordLevels(std::move(sceneName), maxSpecialItems, maxBonusItems, true);
  co_await record;
}

// The steps run strictly in turn: the progress is written, the map is redrawn from it, and then
// the location is checked. After each wait the map is tested again, since it may have been
// destroyed meanwhile.
Engine::Task<void> Map::CompleteAndCheck(std::string sceneName, int maxSpecialItems, int maxBonusItems, bool isMarked) {
  const Engine::Ref<Map> self(this);
  Engine::Task<bool> complete = CompleteSceneCheat(sceneName, maxSpecialItems, maxBonusItems, isMarked);
  co_await complete;
  if (!self) co_return;
  Engine::Task<void> update = UpdateMap();
  co_await update;
  if (!self) co_return;
  Engine::Task<void> check = CheckIfSceneComplete(sceneName);
  co_await check;
}

void Map::DoCompleteScene(const std::string& sceneName) {
  if (!gameManager) return;
  Run("Map.DoCompleteScene",
      CompleteAndCheck(sceneName, gameManager->MaxSpecialItemsInScene(), gameManager->MaxBonusItemsInScene(), true));
}

void Map::DoEndOfLevel(const std::string& sceneName) {
  if (!gameManager) return;
  // One item short of each limit and without the completed mark: where a location holds 3 special
  // items, 2 are filled in.
  Run("Map.DoEndOfLevel",
      CompleteAndCheck(sceneName, gameManager->MaxSpecialItemsInScene() - 1, gameManager->MaxBonusItemsInScene() - 1, false));
}

void Map::DoLastLevel(const std::string& sceneName) {
  // No completion check follows here, unlike in CompleteAndCheck: the location is left with its
  // last level still to play.
  Run("Map.DoLastLevel", [](Map* map, std::string name) -> Engine::Task<void> {
    const Engine::Ref<Map> self(map);
    Engine::Task<void> last = map->LastLevelSceneCheat(name, map->gameManager->MaxSpecialItemsInScene() - 1,
                                                       map->gameManager->MaxBonusItemsInScene() - 1);
    co_await last;
    if (!self) co_return;
    Engine::Task<void> update = map->UpdateMap();
    co_await update;
  }(this, sceneName));
}

// Plays one level of a location. False means that nothing was recorded or that the map went away
// during a wait; a location whose levels are already complete is refused before anything is
// recorded.
Engine::Task<bool> Map::IncrementLevelForScene(std::string sceneName) {
  const Engine::Ref<Map> self(this);
  Engine::Task<bool> before = GetIsSceneLevelsComplete(sceneName);
  const bool isExhausted = co_await before;
  if (!self || isExhausted || !sceneLevelsCache_ || !playerProgress) co_return false;
  Engine::Task<Game::SceneLevels*> get = sceneLevelsCache_->GetSceneLevelsAsync(sceneName);
  Game::SceneLevels* levels = co_await get;
  if (!self || !levels) co_return false;
  RecordLevelPlayed(sceneName, *levels, playerProgress->GetLevelIndex(sceneName, isUnlimitedMode_));
  Engine::Task<bool> after = GetIsSceneLevelsComplete(sceneName);
  const bool isNowExhausted = co_await after;
  if (!self) co_return false;
  // Completeness is asked again after the record because that level may have been the last. The
  // index then returns to 0 and the location starts over.
  if (isNowExhausted) playerProgress->SetLevelIndex(sceneName, 0, isUnlimitedMode_);
  SaveProgress();
  if (gameManager) gameManager->IncrementPlayedLevelsCount();
  co_return true;
}

// Picks the current location, or the first of the full list when there is none yet, and does
// nothing if both are missing.
void Map::IncrementLevelForScene() {
  if (!playerProgress) return;
  std::string name = playerProgress->CurrentSceneName();
  if (name.empty() && sceneInfos_ && !sceneInfos_->Scenes().empty()) name = sceneInfos_->Scenes().front().name;
  if (name.empty()) return;
  log->Information("{CheatSceneName} +Level {LevelCount}", name, playerProgress->GetLevelIndex(name, isUnlimitedMode_));
  Run("Map.IncrementLevelForScene", [](Map* map, std::string scene) -> Engine::Task<void> {
    const Engine::Ref<Map> self(map);
    Engine::Task<bool> play = map->IncrementLevelForScene(scene);
    co_await play;
    if (!self) co_return;
    Engine::Task<void> update = map->UpdateMap();
    co_await update;
  }(this, name));
}

void Map::IncrementSceneLevel(const std::string& sceneName) {
  Run("Map.IncrementLevelForScene", [](Map* map, std::string scene) -> Engine::Task<void> {
    // The map is not used after this wait, so the lambda needs no Ref of its own.
    Engine::Task<bool> play = map->IncrementLevelForScene(scene);
    co_await play;
  }(this, sceneName));
  Run("Map.UpdateMap", UpdateMap());
}

// At index 0 the result is -1, which SetSceneLevel ignores, so the first level is the floor.
void Map::DecrementSceneLevel(const std::string& sceneName) {
  if (playerProgress)
    SetSceneLevel(sceneName, Playkit::Saturating::Subtract(playerProgress->GetLevelIndex(sceneName, isUnlimitedMode_), 1));
}

// Negative indexes are ignored, but there is no upper limit here. An index past the list is met
// when the card is clicked, where it counts as the end of the pass.
void Map::SetSceneLevel(const std::string& sceneName, int levelIndex) {
  if (levelIndex < 0 || !playerProgress) return;
  playerProgress->SetLevelIndex(sceneName, levelIndex, isUnlimitedMode_);
  SaveProgress();
  Run("Map.UpdateMap", UpdateMap());
}

void Map::FindLevel(const std::string& sceneName, const std::string& gameModeName) {
  Run("Map.FindLevel", [](Map* map, std::string scene, std::string mode) -> Engine::Task<void> {
    const Engine::Ref<Map> self(map);
    Engine::Task<void> find = map->FindLevelForSceneWithGameMode(scene, mode);
    co_await find;
    if (!self) co_return;
    Engine::Task<void> update = map->UpdateMap();
    co_await update;
  }(this, sceneName, gameModeName));
}

// Moves the location's index to a level with the named mode. When there is none (-1), the index
// keeps its value and nothing is saved; FindLevel refreshes the map either way.
Engine::Task<void> Map::FindLevelForSceneWithGameMode(std::string sceneName, std::string gameModeName) {
  const Engine::Ref<Map> self(this);
  if (!sceneLevelsCache_ || !playerProgress) co_return;
  Engine::Task<Game::SceneLevels*> get = sceneLevelsCache_->GetSceneLevelsAsync(sceneName);
  Game::SceneLevels* levels = co_await get;
  if (!self || !levels) co_return;
  const int index = levels->GetWithGameMode(gameModeName);
  if (index == -1) co_return;
  playerProgress->SetLevelIndex(sceneName, index, isUnlimitedMode_);
  SaveProgress();
}

std::vector<std::string> Map::GetSceneNames() const {
  std::vector<std::string> names;
  for (const Game::SceneInfo& info : availableSceneInfos_) names.push_back(info.name);
  return names;
}

int Map::TotalScore() const { return playerProgress ? playerProgress->TotalScore() : 0; }

void Map::SetTotalScore(int value) {
  if (!playerProgress) return;
  // The stored total comes first, so that the update after it works from the new value.
  playerProgress->SetTotalScore(value);
  UpdateTotalCount();
}

void Map::ResetPlayer() {
  if (gameManager) gameManager->ResetPlayerData(true);
  Run("Map.UpdateMap", UpdateMap());
}

void Map::SetCurrentLevel(int count) {
  if (gameManager) gameManager->SetPlayedLevelsCount(count);
}

int Map::GetCurrentLevel() const { return gameManager ? gameManager->GetPlayedLevelsCount() : 0; }

}  // namespace Controllers
