// A card's click: the levels-completed dialog of a location whose levels are done, otherwise the
// scene-entry dialog for the location's next level with skip and play; play sets the level up
// in the game state and the loading card takes over.
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/text/Unicode.h"
#include "engine/ui/EventSystem.h"
#include "game/Controllers/Dialogs/DialogSceneEnter.h"
#include "game/Controllers/Map.h"
#include "game/Core/BackKeyHandler.h"
#include "game/Core/TransitionManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Game/GameModeLevels.h"
#include "game/Game/SceneLevels.h"
#include "game/Game/SceneLevelsCache.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/BusyIndicator.h"
#include "game/UI/Localize.h"
#include "game/Views/Map.h"

namespace Controllers {

// Offers a finished location again. On acceptance the level count is reset before the map is
// updated and the entry opened, otherwise the entry would meet the old index and end the pass
// again. The captured copies live in the closure, so ShowSceneLevelsCompleted has to keep the
// callback until its task has ended.
void Map::OfferReplay(const Game::SceneInfo& sceneInfo, const std::string& sceneName, const std::string& localizedName) {
  ShowSceneLevelsCompleted(localizedName, true, [this, sceneInfo, sceneName, localizedName]() -> Engine::Task<void> {
    const Engine::Ref<Map> me(this);
    ResetSceneLevelCount(sceneName);
    Engine::Task<void> update = UpdateMap();
    co_await update;
    if (!me) co_return;
    Engine::Task<void> open = OnSceneCardButtonClicked(sceneInfo, sceneName, localizedName);
    co_await open;
  });
}

// The entry point of a click. It decides between the replay offer and the entry dialog; the
// overload with the names does the opening and is also used by the replay and by skip, which must
// not repeat the click's sound and deselection.
Engine::Task<void> Map::OnSceneCardButtonClicked(Game::SceneInfo sceneInfo) {
  const Engine::Ref<Map> self(this);
  PlaySfx("click");
  // Clears the event system's selection, so the card does not stay selected under a dialog.
  if (Engine::Runtime::HasCurrent()) Engine::UI::EventSystem::Current().SetSelectedGameObject(nullptr);
  const std::string sceneName = sceneInfo.name;
  const std::string localizedName = UI::Localize::GetText(sceneInfo.textId);
  if (playerProgress && sceneLevelsCache_ && playerProgress->GetIsSceneLevelsCompleted(sceneName, isUnlimitedMode_)) {
    const int levelIndex = playerProgress->GetLevelIndex(sceneName, isUnlimitedMode_);
    Engine::Task<Game::SceneLevels*> get = sceneLevelsCache_->GetSceneLevelsAsync(sceneName);
    Game::SceneLevels* levels = co_await get;
    if (!self) co_return;
    // The completed mark alone is not enough, because it can be set while a later pass is under
    // way. With a last index of 10, a marked location at index 10 gets the replay offer, while one
    // at index 4 goes on to its next level.
    if (levels && levelIndex >= levels->GetLastLevelIndex(isUnlimitedMode_)) {
      OfferReplay(sceneInfo, sceneName, localizedName);
      co_return;
    }
  }
  Engine::Task<void> open = OnSceneCardButtonClicked(sceneInfo, sceneName, localizedName);
  co_await open;
}

// Locks the map first and opens the entry once the levels are there. Each path that shows no
// dialog has to unlock the map again, or no card could be clicked any more.
Engine::Task<void> Map::OnSceneCardButtonClicked(Game::SceneInfo sceneInfo, std::string sceneName,
                                                 std::string localizedName) {
  const Engine::Ref<Map> self(this);
  SetInteractable(false);
  Game::SceneLevels* levels = nullptr;
  if (sceneLevelsCache_) {
    Engine::Task<Game::SceneLevels*> get = sceneLevelsCache_->GetSceneLevelsAsync(sceneName);
    levels = co_await get;
  }
  if (!self) co_return;
  if (!levels || !playerProgress) {
    // Nothing to offer: the map stays usable.
    log->Error(std::runtime_error(sceneName + " has no level list"), "no level to enter");
    SetInteractable(true);
    co_return;
  }
  const int levelIndex = playerProgress->GetLevelIndex(sceneName, isUnlimitedMode_);
  // Indexes start at 0, so with 10 levels index 9 is the last one and index 10 is the end of the
  // pass.
  if (levelIndex >= levels->GetCount(isUnlimitedMode_)) {
    // The pass is over (its last level was skipped, or a run ended before the check): the index
    // would wrap onto another mode's levels, so the location's end of list is decided instead.
    log->Information("{SceneName} level {LevelIndex} is past the {LevelCount} levels: end of the pass", sceneName,
                     levelIndex, levels->GetCount(isUnlimitedMode_));
    // A location already marked gets the replay offer straight away. One not marked goes through
    // the completion check, which decides what follows.
    if (playerProgress->GetIsSceneLevelsCompleted(sceneName, isUnlimitedMode_)) {
      OfferReplay(sceneInfo, sceneName, localizedName);
      co_return;
    }
    Engine::Task<void> check = CheckIfSceneComplete(sceneName);
    co_await check;
    // An outcome of Nothing means that the check left the player with nothing to answer, so the
    // lock set at the top is lifted here. With another outcome the map is left as the check put
    // it.
    if (self && lastOutcome_ == Game::MapRules::Outcome::Nothing) ReEnableMap();
    co_return;
  }
  OpenSceneEnter(sceneInfo, sceneName, localizedName, *levels);
}

// Fills the entry dialog from the progress and the level, then opens it. The early returns unlock
// the map because the caller has locked it, and playerProgress must be set, which the caller has
// checked.
void Map::OpenSceneEnter(const Game::SceneInfo& sceneInfo, const std::string& sceneName,
                         const std::string& localizedName, Game::SceneLevels& sceneLevels) {
  if (!dialogSceneEnter || !gameManager) {
    SetInteractable(true);
    return;
  }
  // The text key is the state's name in capitals, so "Ohio" is looked up as "STATE_OHIO".
  const std::string stateName =
      UI::Localize::GetText("STATE_" + Engine::Text::ToUpperInvariant(sceneLevels.GetStateInfo().stateName));
  const int sceneIndex = GetSceneIndex(sceneName);
  int levelIndex = playerProgress->GetLevelIndex(sceneName, isUnlimitedMode_);
  // With this debug setting the index moves forward to a word level and is saved, so that the
  // dialog, the skip and the later record agree on the same level.
  if (!isUnlimitedMode_ && playerProgress->IsDebugWordOnlySceneLevels()) {
    const int w = sceneLevels.GetWordOnlySceneLevelIndex(levelIndex);
    // No word level at or after the index (-1): the level stays the one it was.
    if (w >= 0 && w != levelIndex) {
      levelIndex = w;
      playerProgress->SetLevelIndex(sceneName, levelIndex, isUnlimitedMode_);
      SaveProgress();
    }
  }
  const Game::SceneLevelInfo* levelInfo = sceneLevels.GetCurrentSceneLevelInfo(levelIndex, isUnlimitedMode_);
  if (!levelInfo) {
    SetInteractable(true);
    return;
  }
  const Game::SceneLevelInfo::SceneModeInfo& modeInfo = levelInfo->ModeInfo();
  const Game::GameMode* mode = levelInfo->GetGameMode();
  const int special = playerProgress->GetSpecialItemCount(sceneName);
  const int bonus = playerProgress->GetBonusItemCount(sceneName);
  const int hidden = playerProgress->GetHiddenItemCount(sceneName);
  log->Debug("specialItemCount {SpecialItemCount} bonusItemCount {BonusItemCount} hiddenItemCount {HiddenItemCount}",
             special, bonus, hidden);
  // The cast drops const so that the mode can be handed to the dialog's setter. Item rows and
  // availability are switched off in unlimited mode, whatever the level itself offers.
  auto* editable = const_cast<Game::GameMode*>(mode);
  dialogSceneEnter->Load()
      .SetAvailable((modeInfo.specialItem || modeInfo.bonusItem || modeInfo.hiddenItem) && !isUnlimitedMode_)
      .SetModeSelect(Game::GameModeEx::GetIsWord(mode))
      .SetGameMode(editable)
      .SetCollectorsEdition(false)
      .SetupLevelProgress(levelIndex, sceneLevels.GetCount(isUnlimitedMode_))
      .SetupSpecialItems(special, modeInfo.specialItem && !isUnlimitedMode_)
      .SetupBonusItems(bonus, modeInfo.bonusItem && !isUnlimitedMode_)
      .SetupHiddenItems(hidden, modeInfo.hiddenItem && !isUnlimitedMode_)
      .SetLocation(sceneName, localizedName, stateName, sceneInfo.thumbSprite);
  // This lifts the lock for the normal path, once the dialog has closed.
  dialogSceneEnter->OnAfterClose([this](DialogSceneEnter&) { SetInteractable(true); });
  const bool canSkip = !isUnlimitedMode_ && Game::GameManager::GetCanSkipLevel(mode, modeInfo);
  // The play handler keeps plain pointers to the list and the level, so both must outlive the open
  // dialog. The skip handler gets its own copy of the level, which its coroutine then takes by
  // value.
  Game::SceneLevels* levels = &sceneLevels;
  const Game::SceneLevelInfo level = *levelInfo;
  dialogSceneEnter
      ->SetupSkipButton(canSkip,
                        [this, sceneInfo, sceneName, localizedName, level, levelIndex] {
                          PlaySfx("click");
                          Run("Map.OnSkipButton", OnSkipButton(sceneInfo, sceneName, localizedName, level, levelIndex));
                        })
      .SetupPlayButton([this, sceneInfo, sceneName, levels, levelInfo, sceneIndex](Game::GameMode* selected) {
        Play(sceneInfo, sceneName, *levels, *levelInfo, sceneIndex, selected);
      })
      .Open(0);
}

// Hands the chosen level to the game. The game state is set up before loading starts, and input is
// held off with the back key disabled and the busy sign shown. Without a selected mode the level's
// own mode is played.
void Map::Play(const Game::SceneInfo&, const std::string& sceneName, Game::SceneLevels& sceneLevels,
               const Game::SceneLevelInfo& levelInfo, int sceneIndex, const Game::GameMode* selected) {
  if (!selected) selected = levelInfo.GetGameMode();
  log->Debug("starting selectedGameMode {GameMode}...", selected ? selected->Name() : std::string());
  PlaySfx("click");
  // The place of the level in the list, not the progress index, is what goes into the game state
  // and the log.
  const int index = sceneLevels.IndexOf(&levelInfo);
  SetupGameMode(selected, sceneName, sceneIndex, index);
  if (backKeyHandler) backKeyHandler->SetEnabled(false);
  if (UI::BusyIndicator* busy = busyIndicator.Get()) busy->ShowBusy(true);
  if (transitionManager) transitionManager->SetTransitionState(Core::TransitionManager::State::FromMap);
  log->Information("enter {SceneName} level {LevelIndex} ({GameMode})", sceneName, index,
                   selected ? selected->Name() : std::string());
  gameManager->LoadGreetings(sceneName, GetSceneLevelInfo(levelInfo, selected), sceneLevels.GetStateInfo());
}

// Records the level with zeros and a final true, the mark that sets it apart from a played one,
// and then opens the card again. After the last level that second opening finds the index past the
// list and takes the end-of-pass path.
Engine::Task<void> Map::OnSkipButton(Game::SceneInfo sceneInfo, std::string sceneName, std::string localizedName,
                                     Game::SceneLevelInfo sceneLevelInfo, int levelIndex) {
  if (!playerProgress || !playerProfiles) co_return;
  const Game::GameMode* mode = sceneLevelInfo.GetGameMode();
  log->Information("skip {SceneName} level {LevelIndex}", sceneName, levelIndex);
  playerProgress->OnGameModeComplete(sceneName, mode ? mode->Name() : std::string(), levelIndex,
                                     playerProfiles->GetPlayerProfileDataPath(), 0, 0, 0, isUnlimitedMode_, true);
  Engine::Task<void> open = OnSceneCardButtonClicked(std::move(sceneInfo), std::move(sceneName), std::move(localizedName));
  co_await open;
}

// Modes are compared by address. The level is returned unchanged for its own mode or for none; a
// different mode gives a new level info built around it.
Game::SceneLevelInfo Map::GetSceneLevelInfo(const Game::SceneLevelInfo& sceneLevelInfo, const Game::GameMode* gameMode) {
  if (!gameMode || gameMode == sceneLevelInfo.GetGameMode()) return sceneLevelInfo;
  return Game::SceneLevelInfo::WithGameMode(sceneLevelInfo, *gameMode);
}

// Both indexes are stored for each mode. Only a mode edited by resource path gets a path as well;
// for a scene mode or another editor type the previous path stays in the game manager.
void Map::SetupGameMode(const Game::GameMode* gameMode, const std::string& sceneName, int sceneIndex, int levelIndex) {
  if (!gameManager) return;
  gameManager->SetCurrentLevelIndex(levelIndex);
  gameManager->SetCurrentSceneIndex(sceneIndex);
  if (!gameMode || gameMode->GetGameModeType() == Game::GameModeType::Scene ||
      gameMode->EditorType() != Game::GameMode::EditorTypes::ResourcePathEditor || !playerProgress)
    return;
  // The mode's own level is looked up separately from the location's level index, and it selects
  // the puzzle in the mode's list.
  const int gameModeLevel = playerProgress->GetLevelForGameMode(sceneName, gameMode->Name(), levelIndex);
  gameManager->SetResourcePath(GetResourcePathForGameMode(gameMode, gameModeLevel));
  log->Information("puzzle level {ResourcePath}", gameManager->ResourcePath());
}

Game::GameModeLevels* Map::GetGameModeLevels(const Game::GameMode* gameMode) const {
  if (!gameMode || !gameManager) return nullptr;
  // With a levels folder "Levels" and a mode named "Word" the path is "Levels/Main/Word_levels".
  return Engine::Resources::Load<Game::GameModeLevels>(gameManager->LevelsFolder() + "/Main/" + gameMode->Name() + "_levels");
}

// An empty string stands for both a missing list and a level without a path.
std::string Map::GetResourcePathForGameMode(const Game::GameMode* gameMode, int gameModeLevel) const {
  const Game::GameModeLevels* levels = GetGameModeLevels(gameMode);
  if (!levels) return {};
  return levels->GetPathForLevel(gameModeLevel).value_or(std::string());
}

// The index counts in the available locations, not in the full list, and is -1 for a name that is
// not among them.
int Map::GetSceneIndex(const std::string& sceneName) const {
  for (std::size_t i = 0; i < availableSceneInfos_.size(); ++i)
    if (availableSceneInfos_[i].name == sceneName) return static_cast<int>(i);
  return -1;
}

int Map::GetWordLevelIndex(const Game::SceneLevels& sceneLevels, int levelIndex) const {
  return sceneLevels.GetWordOnlySceneLevelIndex(levelIndex);
}

}  // namespace Controllers
