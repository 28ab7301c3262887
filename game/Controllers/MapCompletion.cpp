// After a level: what it changed for its location (next pass, completed, the unlocks) and the
// dialog or notice that says so. The decisions are Game::MapRules'; this file opens the dialogs
// and writes the progress.
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/Dialogs/DialogRestartSceneLevels.h"
#include "game/Controllers/Dialogs/DialogSceneAllBonusItemsFound.h"
#include "game/Controllers/Dialogs/DialogSceneAllSpecialItemsFound.h"
#include "game/Controllers/Dialogs/DialogSceneLevelsCompleted.h"
#include "game/Achievements/AchievementsManager.h"
#include "game/Controllers/Map.h"
#include "game/Core/App.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Game/SceneLevelsCache.h"
#include "game/Player/PlayerProgress.h"
#include "game/Playkit/Saturating.h"
#include "game/UI/Localize.h"
#include "game/Views/Map.h"

namespace Controllers {

namespace MR = Game::MapRules;

// Gives 0 when there is no scene list, which GetGameState must not take for a finished game.
int Map::TotalScenes() const { return sceneInfos_ ? sceneInfos_->Count(Core::App::IsCollectorsEdition) : 0; }

// The common way back from a dialog to the map. The refresh runs as its own task, so input returns
// without waiting for it.
void Map::ReEnableMap() {
  SetInteractable(true);
  Run("Map.UpdateMap", UpdateMap());
}

// Takes the name by value because a coroutine's reference parameter could dangle after a
// suspension. An empty name or a missing dependency counts as not complete.
Engine::Task<bool> Map::GetIsSceneLevelsComplete(std::string sceneName) {
  if (sceneName.empty() || !sceneLevelsCache_ || !playerProgress) co_return false;
  // Read before the call below, which moves the name away.
  const int levelIndex = playerProgress->GetLevelIndex(sceneName, isUnlimitedMode_);
  Engine::Task<bool> test = sceneLevelsCache_->GetIsSceneLevelsComplete(std::move(sceneName), isUnlimitedMode_, levelIndex);
  const bool complete = co_await test;
  co_return complete;
}

// Falls back to the raw name when the location is not among the available ones, so a dialog title
// is not left blank.
std::string Map::GetLocalizedSceneName(const std::string& sceneName) const {
  for (const Game::SceneInfo& info : availableSceneInfos_)
    if (info.name == sceneName) return UI::Localize::GetText(info.textId);
  return sceneName;
}

// True while either kind of item is short of its maximum: with one kind full and the other missing
// a single item, a restart is still offered.
bool Map::GetCanShowRestartSceneLevels(const std::string& sceneName) {
  if (!playerProgress || !gameManager) return false;
  return playerProgress->GetSpecialItemCount(sceneName) < gameManager->MaxSpecialItemsInScene() ||
         playerProgress->GetBonusItemCount(sceneName) < gameManager->MaxBonusItemsInScene();
}

// Begins another pass over the location in the current mode: one more pass, level index back to 0,
// then a save. Item counts are not touched. Going from 0 passes to 1 also stops
// InstantiateSceneCard from giving a new card the completed mark.
void Map::ResetSceneLevelCount(const std::string& sceneName) {
  if (!playerProgress) return;
  // A saturating add, since a count that wrapped to a negative would fail the test for passes of 1
  // or more.
  playerProgress->SetPasses(sceneName, Playkit::Saturating::Add(playerProgress->GetPasses(sceneName, isUnlimitedMode_), 1),
                            isUnlimitedMode_);
  playerProgress->SetLevelIndex(sceneName, 0, isUnlimitedMode_);
  log->Information("{SceneName} starts pass {Passes}", sceneName, playerProgress->GetPasses(sceneName, isUnlimitedMode_));
  SaveProgress();
}

// Collects the location's state, lets MR::Decide pick one outcome and carries it out. The outcome
// is kept in lastOutcome_, which is reset first so that an early return leaves Nothing rather than
// the result of an earlier check.
Engine::Task<void> Map::CheckIfSceneComplete(std::string sceneName) {
  const Engine::Ref<Map> self(this);
  lastOutcome_ = MR::Outcome::Nothing;
  if (!playerProgress || !gameManager) co_return;
  MR::LocationState state;
  state.isUnlimitedMode = isUnlimitedMode_;
  state.specialItems = playerProgress->GetSpecialItemCount(sceneName);
  state.bonusItems = playerProgress->GetBonusItemCount(sceneName);
  log->Method("sceneName {SceneName} specialItemCount {SpecialItemCount} bonusItemCount {BonusItemCount}", sceneName,
              state.specialItems, state.bonusItems, "CheckIfSceneComplete");
  // Passes a copy of the name, which is still needed after the wait.
  Engine::Task<bool> exhausted = GetIsSceneLevelsComplete(sceneName);
  state.isLevelsExhausted = co_await exhausted;
  if (!self) co_return;
  // These are read after the await, so the decision works with the progress as it stands on
  // resuming. The map must be known to be alive before its members are touched.
  state.maxSpecialItems = gameManager->MaxSpecialItemsInScene();
  state.maxBonusItems = gameManager->MaxBonusItemsInScene();
  state.isCompleted = playerProgress->GetIsSceneLevelsCompleted(sceneName, isUnlimitedMode_);
  state.passes = playerProgress->GetPasses(sceneName, isUnlimitedMode_);
  state.isSpecialItemFound = playerProgress->GetIsSpecialItemFound(sceneName);
  state.isBonusItemFound = playerProgress->GetIsBonusItemFound(sceneName);
  state.isUnlimitedModeNewlyReached = gameManager->GetIsUnlimitedModeUnlocked();
  state.isBonusGamesNewlyReached = gameManager->GetIsBonusGamesModeUnlocked();
  state.isUnlimitedModeHeld = playerProgress->IsUnlimitedModeUnlocked();
  state.isBonusGamesHeld = playerProgress->IsBonusMiniGamesUnlocked();
  // The level last started counts only on the way back from it: a visit from the main menu would
  // otherwise repeat the word-mode notice of a level played long ago.
  const auto& current = gameManager->CurrentSceneLevelInfo();
  state.hasCurrentLevel = current.has_value() && !isFromMainMenu_;
  // The has_value test comes first because the optional may not be dereferenced when empty.
  state.isWordLevel = current.has_value() && Game::GameModeEx::GetIsWord(current->GetGameMode());

  const MR::Decision decision = MR::Decide(state);
  lastOutcome_ = decision.outcome;
  if (!state.isLevelsExhausted && state.passes >= 1)
    log->Information("{SceneName} passes {Passes} outcome {Outcome}", sceneName, state.passes, MR::ToString(decision.outcome));
  else
    log->Information("{SceneName} outcome {Outcome}", sceneName, MR::ToString(decision.outcome));
  // Stored before any dialog opens, because GetGameState later counts the completed locations to
  // choose where the dialog leads.
  if (decision.marksCompleted) {
    playerProgress->SetSceneLevelsCompleted(sceneName, isUnlimitedMode_);
    SaveProgress();
  }
  const std::string localizedName = GetLocalizedSceneName(sceneName);
  switch (decision.outcome) {
    case MR::Outcome::Nothing:
      break;
    case MR::Outcome::LevelsCompleted:
      // No replay is offered from here, hence the empty action.
      ShowSceneLevelsCompleted(localizedName, false, nullptr);
      break;
    case MR::Outcome::RestartSceneLevels:
      ShowRestartSceneLevelsDialog(localizedName, sceneName);
      break;
    case MR::Outcome::AllSpecialItemsFound:
      ShowAllSpecialItemsFoundDialog(localizedName, sceneName);
      break;
    case MR::Outcome::AllBonusItemsFound:
      ShowAllBonusItemsFoundDialog(localizedName, sceneName);
      break;
    case MR::Outcome::UnlockBoth:
      // Input is blocked while the achievement notices play, given back once they end, and blocked
      // again by ShowUnlockNotice.
      SetInteractable(false);
      if (achievementsManager) {
        achievementsManager->CheckAchievementRules();
        achievementsManager->SetAchievements();
        if (Core::App::IsAchievementsSupported && achievementsManager->GetIsAchievementUnlocked()) {
          Engine::Task<void> notices = ShowAchievements();
          co_await notices;
          // The map may have been destroyed while the notices were showing.
          if (!self) co_return;
          SetInteractable(true);
        }
      }
      ShowUnlimitedModeAndBonusMiniGamesUnlocked();
      break;
    case MR::Outcome::UnlockUnlimitedMode:
      SetInteractable(false);
      ShowUnlimitedModeUnlocked();
      break;
    case MR::Outcome::UnlockBonusMiniGames:
      SetInteractable(false);
      ShowBonusMiniGamesUnlocked();
      break;
    case MR::Outcome::FindItemsNotice:
      // Leaves before input is blocked, since without a dialog no close callback would give it
      // back.
      if (!dialogNotification) break;
      SetInteractable(false);
      dialogNotification->Load().SetTitle(localizedName).SetBody(UI::Localize::GetText(decision.noticeTerm));
      dialogNotification->OnAfterClose([this](DialogNotification&) { ReEnableMap(); });
      dialogNotification->Open(0.5f);
      break;
  }
}

// The new pass is stored before the dialog opens, so the restart holds even when there is no
// dialog and the map is simply enabled again.
void Map::ShowRestartSceneLevelsDialog(const std::string& localizedName, const std::string& sceneName) {
  ResetSceneLevelCount(sceneName);
  SetInteractable(false);
  if (!dialogRestartSceneLevels) return ReEnableMap();
  dialogRestartSceneLevels->Load().SetSceneName(localizedName);
  dialogRestartSceneLevels->OnAfterClose([this](DialogRestartSceneLevels&) { ReEnableMap(); });
  dialogRestartSceneLevels->Open(0);
}

// Starts the next pass like the restart dialog, but its closing may lead on to the unlimited mode
// notice.
void Map::ShowAllSpecialItemsFoundDialog(const std::string& localizedName, const std::string& sceneName) {
  ResetSceneLevelCount(sceneName);
  SetInteractable(false);
  if (!dialogSceneAllSpecialItemsFound) return ReEnableMap();
  dialogSceneAllSpecialItemsFound->Load().SetSceneName(localizedName);
  dialogSceneAllSpecialItemsFound->OnAfterClose([this](DialogSceneAllSpecialItemsFound&) {
    // Asked at closing time, so the answer reflects the state at that moment. The notice leaves
    // for the main menu, so only the other branch enables the map.
    if (gameManager && gameManager->GetIsUnlimitedModeUnlocked())
      ShowUnlimitedModeUnlocked();
    else
      ReEnableMap();
  });
  dialogSceneAllSpecialItemsFound->Open(0);
}

// The bonus item counterpart: the pass is stored first, and closing leads either to the bonus
// mini-games notice or back to the map.
void Map::ShowAllBonusItemsFoundDialog(const std::string& localizedName, const std::string& sceneName) {
  ResetSceneLevelCount(sceneName);
  SetInteractable(false);
  if (!dialogSceneAllBonusItemsFound) return ReEnableMap();
  dialogSceneAllBonusItemsFound->Load().SetSceneName(localizedName);
  dialogSceneAllBonusItemsFound->OnAfterClose([this](DialogSceneAllBonusItemsFound&) {
    if (gameManager && gameManager->GetIsBonusGamesModeUnlocked())
      ShowBonusMiniGamesUnlocked();
    else
      ReEnableMap();
  });
  dialogSceneAllBonusItemsFound->Open(0);
}

// A snapshot for the routing rules, taken anew at each call. With no manager or progress, only the
// mode and the replay choice are filled in and the other fields keep their defaults.
MR::GameState Map::GetGameState(bool isReplaySelected) const {
  MR::GameState g;
  g.isUnlimitedMode = isUnlimitedMode_;
  g.isReplaySelected = isReplaySelected;
  if (!gameManager || !playerProgress) return g;
  const int totalScenes = TotalScenes();
  // The same question is asked twice: the true argument feeds the newly reached field, the false
  // one the plain reached field.
  g.isFinaleNewlyReached = gameManager->GetIsFinaleUnlocked(totalScenes, true);
  g.isFinaleReached = gameManager->GetIsFinaleUnlocked(totalScenes, false);
  g.isUnlimitedModeNewlyReached = gameManager->GetIsUnlimitedModeUnlocked();
  g.isBonusGamesNewlyReached = gameManager->GetIsBonusGamesModeUnlocked();
  // Without the test for a positive total, 0 completed of 0 scenes would count as all completed.
  // With 20 scenes, 19 completed gives false and 20 gives true. The count is taken with false
  // whatever the current mode is.
  g.isAllScenesCompleted = totalScenes > 0 && playerProgress->GetSceneLevelsCompleteCount(false) >= totalScenes;
  g.isUnlimitedModeHeld = playerProgress->IsUnlimitedModeUnlocked();
  g.isBonusGamesHeld = playerProgress->IsBonusMiniGamesUnlocked();
  return g;
}

// Opens the levels completed dialog and, once it closes, follows the route that MR picks from the
// game state and the player's replay choice. With no dialog or no progress the map is enabled
// again at once.
void Map::ShowSceneLevelsCompleted(const std::string& localizedName, bool isReplayEnabled,
                                   std::function<Engine::Task<void>()> onReplayAction) {
  SetInteractable(false);
  if (!dialogSceneLevelsCompleted || !playerProgress) return ReEnableMap();
  const int unlimitedCompleted = playerProgress->GetSceneLevelsCompleteCount(true);
  dialogSceneLevelsCompleted->Load()
      .SetSceneName(localizedName, isUnlimitedMode_)
      .Setup(unlimitedCompleted, TotalScenes(), isReplayEnabled, isUnlimitedMode_);
  // Runs before the closing, when it can still be settled whether the blur panel goes with the
  // dialog. A notice that keeps the backdrop opens no panel of its own and relies on this one.
  dialogSceneLevelsCompleted->OnBeforeClose([this](DialogSceneLevelsCompleted& dialog) {
    dialog.SetCanCloseBlurPanel(true);
    dialog.SetCanCloseBlurPanel(MR::GetCanCloseBlurPanelAfterLevelsCompleted(GetGameState(dialog.IsReplaySelected())));
  });
  // The action is captured by value because the callback runs long after this call has returned.
  dialogSceneLevelsCompleted->OnAfterClose([this, onReplayAction](DialogSceneLevelsCompleted& dialog) {
    const MR::Route route = MR::RouteAfterLevelsCompleted(GetGameState(dialog.IsReplaySelected()));
    log->Information("levels completed closed: {Route}", MR::ToString(route));
    switch (route) {
      case MR::Route::Replay:
        // Calling an empty std::function would throw, and the LevelsCompleted outcome passes none.
        if (onReplayAction) Run("Map.Replay", onReplayAction());
        break;
      case MR::Route::FinaleUnlocked: ShowFinaleUnlocked(); break;
      case MR::Route::MainMenu: Run("Map.LoadMainMenu", LoadMainMenu()); break;
      case MR::Route::UnlockBoth: ShowUnlimitedModeAndBonusMiniGamesUnlocked(); break;
      case MR::Route::UnlockUnlimitedMode: ShowUnlimitedModeUnlocked(); break;
      case MR::Route::UnlockBonusMiniGames: ShowBonusMiniGamesUnlocked(); break;
      case MR::Route::ReturnToMainMenu: ShowReturnToMainMenu(); break;
      case MR::Route::ReEnableMap: ReEnableMap(); break;
    }
  });
  dialogSceneLevelsCompleted->Open(0);
}

// Shared by the unlock notices and the return notice, which differ in text, in the flags raised on
// closing and in whether the backdrop of the previous dialog is kept. Each of them ends in the
// main menu.
void Map::ShowUnlockNotice(const char* bodyTerm, bool isUnlimitedMode, bool isBonusMiniGames, bool isFinale,
                           bool keepsBackdrop) {
  // A notice that keeps the backdrop follows the levels completed dialog, which has already
  // blocked input.
  if (!keepsBackdrop) SetInteractable(false);
  log->Information("notice {Term}", std::string(bodyTerm));
  // With no dialog to show, the map goes straight to the main menu. The unlock flags stay as they
  // are, since only the close callback sets them.
  if (!dialogNotification) {
    Run("Map.LoadMainMenu", LoadMainMenu());
    return;
  }
  dialogNotification->Load()
      .SetTitle(UI::Localize::GetText("CONGRATULATIONS"))
      .SetBody(UI::Localize::GetText(bodyTerm));
  if (keepsBackdrop) dialogNotification->SetCanOpenBlurPanel(false);
  // The flags are raised when the notice closes and before the main menu starts loading, so they
  // are already set when that load begins.
  dialogNotification->OnAfterClose([this, isUnlimitedMode, isBonusMiniGames, isFinale](DialogNotification&) {
    if (gameManager) {
      if (isUnlimitedMode) gameManager->SetIsUnlockUnlimitedMode(true);
      if (isBonusMiniGames) gameManager->SetIsUnlockBonusMiniGames(true);
      if (isFinale) gameManager->SetIsUnlockFinale(true);
    }
    Run("Map.LoadMainMenu", LoadMainMenu());
  });
  dialogNotification->Open(keepsBackdrop ? 0.f : 0.5f);
}

// One notice raises both flags, so the player does not have to pass through the main menu between
// two separate ones.
void Map::ShowUnlimitedModeAndBonusMiniGamesUnlocked() {
  ShowUnlockNotice("UNLOCKED_UNLIMITED_MODE_AND_BONUS_MINIGAMES", true, true, false, false);
}
void Map::ShowUnlimitedModeUnlocked() { ShowUnlockNotice("UNLOCKED_UNLIMITED_MODE", true, false, false, false); }
void Map::ShowBonusMiniGamesUnlocked() { ShowUnlockNotice("UNLOCKED_BONUS_MINIGAMES", false, true, false, false); }
// Reached from the levels completed dialog, so it keeps that dialog's backdrop.
void Map::ShowFinaleUnlocked() { ShowUnlockNotice("UNLOCKED_FINALE", false, false, true, true); }
// Raises no flag: it only tells the player and leaves for the main menu.
void Map::ShowReturnToMainMenu() { ShowUnlockNotice("RESTART_GAME_MAIN_MENU", false, false, false, true); }

}  // namespace Controllers
