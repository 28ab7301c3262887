// Level completion, the end-of-level bonuses, the stored result and the ways back. Every way back
// carries how the level ended (completed, skipped, failed): only a completed level is stored,
// counted ("currentLevel") and reported as completed.
#include <algorithm>

#include "engine/async/Routine.h"
#include "game/Achievements/AchievementsManager.h"
#include "game/Controllers/Dialogs/DialogFirstTimeItemFound.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/Dialogs/DialogSceneComplete.h"
#include "game/Controllers/Scene.h"
#include "game/Controllers/ScreenSwitch.h"
#include "game/Controllers/ScenePlayDisplay.h"
#include "game/Core/BackKeyHandler.h"
#include "game/Core/TransitionManager.h"
#include "game/Game/FindScoring.h"
#include "game/Game/GameManager.h"
#include "game/Game/ItemList.h"
#include "game/Game/LevelEnd.h"
#include "game/Game/Scene.h"
#include "game/Game/Set.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/Playkit/Saturating.h"
#include "game/UI/Localize.h"

namespace Controllers {

namespace {

using TimeMode = Player::PlayerSettings::TimeMode;

// A timed-out set counts as done beside a completed one, so a level can complete with items
// unfound. With five sets, four completed and one timed out, the result is 5. The pointers are
// dereferenced unchecked, so the list must hold no null.
int CountDone(const std::vector<Game::Set*>& sets) {
  return static_cast<int>(
      std::count_if(sets.begin(), sets.end(), [](const Game::Set* s) { return s->IsCompleted() || s->IsTimedOut(); }));
}

// The way out of a level, shared by every path; the controller hands in its services.
struct LevelExit {
  // A reference, not a copy: score, counts and the enabled state are read as they stand at the
  // moment of use. The pointers below may be null, and the methods test them before use.
  Scene& s;
  Game::GameManager* gameManager;
  Player::PlayerProgress* progress;
  Player::PlayerSettings* settings;
  Player::PlayerProfiles* profiles;
  Core::TransitionManager* transitions;
  ScreenSwitch::Services screen;

  // An empty path stands for "no profile"; Leave tests for it before it saves the settings.
  std::filesystem::path ProfilePath() const { return profiles ? profiles->GetPlayerProfileDataPath() : std::filesystem::path(); }
  std::string Location() const { return s.GetScene() ? s.GetScene()->Owner()->Name() : std::string(); }
  int LevelIndex() const { return gameManager ? gameManager->CurrentLevelIndex() : 0; }
  bool IsUnlimited() const { return gameManager && gameManager->IsUnlimitedMode(); }
  bool IsTimed() const { return s.LevelTimeMode() == TimeMode::Timed; }

  // Whether this location level had a result before this play recorded its own.
  bool GetIsAlreadyPlayed() const {
    // Ask this before OnGameModeComplete runs for the current play, otherwise the answer may
    // describe the play that is just ending. Unlimited mode and a missing progress object both
    // give false.
    return !IsUnlimited() && progress && progress->GetHasPlayerLevelPreviouslyBeenPlayed(Location(), LevelIndex());
  }
  // A second way out (a result dialog closing under a back key, say) does nothing: the first one
  // switches the controller off, and the postcard unloads it.
  bool GetIsLeaving() const { return !s.Enabled(); }

  // The common start of every return: the skip recorded, the lens size kept.
  void Leave(Game::LevelOutcome outcome) const {
    // This is the mark that GetIsLeaving reads, so it comes first: a second call arriving during
    // the steps below then finds the level already leaving.
    s.SetEnabled(false);
    s.ResetPinchZoom();
    // The last argument marks the entry as a skip, and the time is stored as 0. A completed level
    // passes false there and its played seconds, from OnSceneComplete, so the two records stay
    // distinct.
    if (progress && Game::PlanReturn(outcome).recordSkip)
      progress->OnGameModeComplete(Location(), s.gameMode ? s.gameMode->Name() : std::string(), LevelIndex(),
                                   ProfilePath(), 0, s.score, s.hintCount, IsUnlimited(), true);
    if (settings) {
      // The mobile display has no lens and reports 0: the stored size stays.
      const float lens = PlayDisplay::CurrentMagnifyOrthographicSize(s);
      if (lens > 0) settings->SetCurrentOrthographicSize(lens);
      if (!ProfilePath().empty()) settings->Save(ProfilePath());
    }
  }

  // Reports the play to the game manager and changes nothing in the scene. The caller supplies
  // alreadyPlayed because the stored progress may have changed by the time this runs.
  void SendLevelPlayed(Game::LevelOutcome outcome, bool alreadyPlayed) const {
    if (!gameManager) return;
    const Game::ReturnPlan plan = Game::PlanReturn(outcome);
    // These three are the sizes of the special, bonus and hidden item counts, in that order; the
    // local names differ from the members they come from.
    const int shields = static_cast<int>(s.playerSpecialItemCount.size());
    const int robots = static_cast<int>(s.playerBonusItemCount.size());
    const int characters = static_cast<int>(s.playerHiddenItemCount.size());
    const auto& mode = s.sceneModeInfo;
    // An untimed level sends -1 as its time limit. The three flags are true when the mode offers
    // such an item, it was not found and there was still room for it: with 3 shields of at most 5
    // and none found here the flag is true, with 5 of 5 it is false.
    gameManager->OnLevelCompletedForScene(
        s.gameMode ? s.gameMode->Name() : std::string(), IsUnlimited(), Location(), gameManager->CurrentSceneIndex(),
        LevelIndex(), s.score, progress ? progress->TotalScore() : 0, s.GetLevelTime(), IsTimed() ? mode.timeLimit : -1.0f,
        Game::EventAccuracy(s.numItemClicks, s.numMissClicks), s.hintCount,
        shields < gameManager->MaxSpecialItemsInScene() && mode.specialItem && !s.isSpecialItemFound,
        characters < gameManager->MaxHiddenItemsInScene() && mode.hiddenItem && s.hiddenItemFound.empty(),
        robots < gameManager->MaxBonusItemsInScene() && mode.bonusItem && !s.isBonusItemFound, shields, characters, robots,
        alreadyPlayed, plan.isCompleted);
  }

  // The outcome goes into the log and nowhere else; what the level's end means must already have
  // been recorded and reported by the caller.
  void RequestPostcard(Game::LevelOutcome outcome) const {
    Scene::log->Information("postcard requested after the level ({Outcome})", Game::ToString(outcome));
    ScreenSwitch::LeaveLevel(screen, Core::TransitionManager::State::ReturnToMap);
  }


  // The order matters: the guard, then the common start, then the transition state and the report,
  // and the postcard last, since it unloads the controller whose members the earlier steps read.
  // The caller passes alreadyPlayed because a completed level has stored its own result by now.
  void ReturnToMap(Game::LevelOutcome outcome, bool alreadyPlayed) const {
    if (GetIsLeaving()) return;
    Scene::log->Information("ReturnToMap outcome {Outcome}", Game::ToString(outcome));
    Leave(outcome);
    if (transitions) transitions->SetTransitionState(Core::TransitionManager::State::ReturnToMap);
    // With the back key off, it can't start another way out while the screen changes.
    if (s.backKeyHandler) s.backKeyHandler->SetEnabled(false);
    SendLevelPlayed(outcome, alreadyPlayed);
    if (gameManager) gameManager->SetIsSceneOrMiniGameCompleted(Game::PlanReturn(outcome).isSceneOrMiniGameCompleted);
    RequestPostcard(outcome);
  }
};

// The menu can't produce Completed: that outcome comes from OnSceneComplete alone, through its
// tally or its direct return.
Game::LevelOutcome MenuOutcome(bool isSkipped) {
  // Leaving from the menu without a skip ends a level that was not completed.
  return isSkipped ? Game::LevelOutcome::Skipped : Game::LevelOutcome::Failed;
}

}  // namespace

// Builds a fresh LevelExit from the controller's members, so it works just inside Scene's own
// methods and the lambdas that capture this. In a dialog's closing callback it is expanded when
// the dialog closes and reads the members as they are then. Without a container the screen
// services are empty.
#define SEEKSCAPE_LEVEL_EXIT                                                                                   \
  LevelExit{*this, gameManager, playerProgress, playerSettings, playerProfiles.Get(), transitionManager.Get(), \
            container ? ScreenSwitch::Services::From(*container) : ScreenSwitch::Services{}}

// Runs after an item's find has finished. It waits while the first-time dialog is open or while an
// item is clicked but not yet found, since completing then would cut that find short; the next
// finished find asks again. A level already completed is not completed twice.
void Scene::CheckIsSceneComplete() {
  if ((dialogFirstTimeItemFound && dialogFirstTimeItemFound->IsOpen()) || IsCompleted() || GetIsActive()) return;
  const int done = CountDone(selectedSets);
  log->Information("CheckIsSceneComplete count {Count} totalSets {TotalSets}", done, selectedSets.size());
  // The two flags say that a shield or a robot is available in this level and still unfound. With
  // them the check can ask the player about it first instead of completing.
  switch (Game::CheckCompletion(done, static_cast<int>(selectedSets.size()), isSpecialItemAvailable && !isSpecialItemFound,
                                isBonusItemAvailable && !isBonusItemFound)) {
    case Game::CompletionStep::NotYet:
      return;
    case Game::CompletionStep::NoSets:
      // Nothing to find can never be found: the level stays open (the menu still leaves it).
      log->Error(std::runtime_error("no selected sets"), "the level of {SceneName} in mode {GameMode} selected no set: it cannot be completed",
                 SceneName(), gameMode ? gameMode->Name() : std::string());
      return;
    case Game::CompletionStep::AskForShield:
      // The task runs on by itself and this call returns at once, with the level still open and
      // not marked completed.
      ShowSpecialItemAvailable().Forget();
      return;
    case Game::CompletionStep::AskForRobot:
      ShowBonusItemAvailable().Forget();
      return;
    case Game::CompletionStep::Complete:
      // Set before the end sequence, so that a further check arriving during it stops at the
      // IsCompleted test and the bonuses are not added again.
      SetIsCompleted(true);
      OnSceneComplete(false);
      return;
  }
}

// Freezes play for both a completed level and a lost clock; it neither scores nor stores. It must
// not switch the controller off through SetEnabled, because the later ReturnToMap would take the
// level as already leaving and do nothing.
void Scene::SceneComplete() {
  if (itemList) itemList->StopSequence();
  ResetPinchZoom();
  EnableScene(false, true);
  // Ends the controller's endless routines, such as the miss-tap watcher, so no tap costs points
  // after the end. The two handles are then emptied because the routines they named no longer run.
  Engine::StopAllRoutines(*this);
  inactiveTimerRoutine = {};
  checkMissClicksRoutine = {};
  PlayDisplay::OnCompleted(*this);
  SetDisplayInteractable(false);
}

void Scene::ResetPinchZoom() { PlayDisplay::ResetPinchZoom(*this); }

// Works in a fixed order: bonuses into the score, score into the total, achievement rules, earlier
// result read, new result stored, tally shown. With isSequenceTimeOut true it leaves out the
// freeze by SceneComplete and keeps the tally's blur panel from opening; the rest is the same.
void Scene::OnSceneComplete(bool isSequenceTimeOut) {
  log->Method("isSequenceTimeOut {IsSequenceTimeOut}", isSequenceTimeOut, "OnSceneComplete");
  if (!isSequenceTimeOut) SceneComplete();
  const LevelExit exit = SEEKSCAPE_LEVEL_EXIT;
  const std::string location = exit.Location();
  const int levelIndex = exit.LevelIndex();
  // Without a game manager the maximum is 0, so even an empty count is full (0 >= 0) and no hint
  // about a shield is requested below.
  const bool isFullOfShields =
      static_cast<int>(playerSpecialItemCount.size()) >= (gameManager ? gameManager->MaxSpecialItemsInScene() : 0);
  const bool isFullOfRobots =
      static_cast<int>(playerBonusItemCount.size()) >= (gameManager ? gameManager->MaxBonusItemsInScene() : 0);

  if (playerProgress && sceneModeInfo.specialItem && !isSpecialItemFound && !isFullOfShields)
    playerProgress->SetShowSpecialItemHint(location, true);

  // A super hint counts as a used hint even when hintCount is 0.
  const bool isHintUsed = hintCount > 0 || isSuperHintUsed;
  // Missing settings are treated like hint mode None, which also makes the hint bonus unavailable
  // in the tally.
  const bool isHintModeNone = !playerSettings || playerSettings->CurrentHintMode() == Player::PlayerSettings::HintMode::None;
  // Just the three end-of-level values are filled in; the per-find values belong to ValuesOf on
  // the finding side.
  Game::ScoreValues values;
  values.hintBonusScore = hintBonusScore;
  values.timeBonusScore = timeBonusScore;
  values.accuracyBonusScore = accuracyBonusScore;
  Game::EndBonusInputs in;
  in.isHintModeNone = isHintModeNone;
  in.isTimeModeTimed = exit.IsTimed();
  in.isHintUsed = isHintUsed;
  in.numItemClicks = numItemClicks;
  in.numMissClicks = numMissClicks;
  in.numSelectedSets = static_cast<int>(selectedSets.size());
  // This is what the clock has left, not the seconds played, which come from GetLevelTime further
  // down.
  in.timeLeft = time;
  const Game::EndBonuses bonuses = Game::ComputeEndBonuses(in, values);
  accuracy = bonuses.accuracy;
  // The bonuses must be in the score before it joins the total and is stored. With a total of
  // 1000, a score of 300 and bonuses of 50, the score becomes 350 and the total 1350.
  score += bonuses.Total();
  if (playerProgress) playerProgress->SetTotalScore(Playkit::Saturating::Add(playerProgress->TotalScore(), score));
  log->Information("bonuses hint {HintBonus} time {TimeBonus} accuracy {AccuracyBonus} score {Score}",
                   {bonuses.hintBonus, bonuses.timeBonus, bonuses.accuracyBonus, score});

  // Checked once the total includes this level, so rules that look at the total see the new value.
  if (achievementsManager) achievementsManager->CheckAchievementRules();

  // Read before OnGameModeComplete below and kept for the report at the end, which is sent after
  // this play has been stored.
  const bool alreadyPlayed = exit.GetIsAlreadyPlayed();
  // Seconds really played in every time mode, so a level without a clock stores its time too.
  const float timeNow = GetLevelTime();
  Views::DialogSceneComplete::Values tally;
  if (playerProgress) {
    playerProgress->SetPlayerItemCount(location, playerItemCount);
    playerProgress->SetPlayerItemCount(location, playerSpecialItemCount);
    playerProgress->SetPlayerItemCount(location, playerHiddenItemCount);
    playerProgress->SetPlayerItemCount(location, playerBonusItemCount);
    playerProgress->SetIsSpecialItemFound(location, isSpecialItemFound);
    playerProgress->SetIsBonusItemFound(location, isBonusItemFound);
    // The earlier result has to be fetched before the new one is stored, or the tally could
    // compare this play with itself. On a first play there is none and the tally keeps its default
    // previous values.
    if (const auto previous = playerProgress->GetPlayerLevelProgress(location, levelIndex)) {
      tally.scorePreviousValue = previous->Score();
      tally.timePreviousValue = previous->Time();
    }
    if (achievementsManager) achievementsManager->SetAchievements();
    playerProgress->OnGameModeComplete(location, gameMode ? gameMode->Name() : std::string(), levelIndex,
                                       exit.ProfilePath(), timeNow, score, hintCount, exit.IsUnlimited(), false);
  }
  log->Information("level complete score {Score} time {Time} accuracy {Accuracy}", score, timeNow, accuracy);

  // Loaded before the view is asked for, since the test below depends on what loading provides.
  if (dialogSceneComplete) dialogSceneComplete->Load();
  // A screen without the tally's view could never close it: the level goes straight back.
  const bool showsTally = dialogSceneComplete && dialogSceneComplete->View();
  if (showsTally) {
    tally.hintBonusValue = bonuses.hintBonus;
    tally.timeBonusValue = bonuses.timeBonus;
    tally.accuracyBonusValue = bonuses.accuracyBonus;
    tally.timeNowValue = timeNow;
    tally.scoreNowValue = score;
    // Without stored progress the level's own score stands in for the total.
    tally.totalScoreValue = playerProgress ? playerProgress->TotalScore() : score;
    tally.specialItemCount = static_cast<int>(playerSpecialItemCount.size());
    tally.bonusItemCount = static_cast<int>(playerBonusItemCount.size());
    tally.isHintUsed = isHintUsed;
    tally.isHintBonusAvailable = !isHintModeNone;
    tally.isTimeBonusAvailable = exit.IsTimed();
    tally.isItemsAvailable = sceneModeInfo.specialItem || sceneModeInfo.bonusItem;
    tally.isSpecialItemFound = isSpecialItemFound;
    tally.isBonusItemFound = isBonusItemFound;
    tally.isSpecialItemAllFound = isFullOfShields;
    tally.isBonusItemAllFound = isFullOfRobots;
    dialogSceneComplete->Setup(tally);
    // Set before Open, so that no closing is missed. The captured alreadyPlayed is the value from
    // before the store; asking again at this point could count the present play as an earlier one.
    dialogSceneComplete->OnAfterClose([this, alreadyPlayed](DialogSceneComplete&) {
      SEEKSCAPE_LEVEL_EXIT.ReturnToMap(Game::LevelOutcome::Completed, alreadyPlayed);
    });
    dialogSceneComplete->SetCanOpenBlurPanel(!isSequenceTimeOut);
    dialogSceneComplete->Open(0);
  }
  // Comes after the tally has been opened, so the badges are queued for a screen that already
  // shows the result.
  if (achievementsManager)
    achievementsManager->ShowBadges([this](Achievements::AchievementsManager::BadgeQueue& queue) { ShowBadge(queue); });
  log->Information("special items {SpecialItemCount} bonus items {BonusItemCount} items {TotalItemCount}",
                   {playerProgress ? playerProgress->GetSpecialItemCount() : 0,
                    playerProgress ? playerProgress->GetBonusItemCount() : 0,
                    playerProgress ? playerProgress->GetTotalItemCount() : 0});
  // Kept as the last step because leaving unloads the controller, and the badges and the log above
  // still use its members.
  if (!showsTally) exit.ReturnToMap(Game::LevelOutcome::Completed, alreadyPlayed);
}

// Losing to the clock adds no bonuses and stores no result: the level ends as Failed. Without a
// usable notification it leaves directly, otherwise when the player closes the message.
void Scene::OnOutOfTime() {
  PlaySfx("timer_low");
  SceneComplete();
  const bool alreadyPlayed = SEEKSCAPE_LEVEL_EXIT.GetIsAlreadyPlayed();
  if (!dialogNotification) {
    SEEKSCAPE_LEVEL_EXIT.ReturnToMap(Game::LevelOutcome::Failed, alreadyPlayed);
    return;
  }
  dialogNotification->Load();
  if (!dialogNotification->View()) {
    // A screen without the dialog's view could never close it: go back at once.
    SEEKSCAPE_LEVEL_EXIT.ReturnToMap(Game::LevelOutcome::Failed, alreadyPlayed);
    return;
  }
  dialogNotification->SetTitle(UI::Localize::GetText("OUTOFTIME")).SetBody(UI::Localize::GetText("OUTOFTIME1"));
  // Registered before the dialog opens, as with the tally, since closing it is what takes the
  // player out of the level.
  dialogNotification->OnAfterClose([this, alreadyPlayed](DialogNotification&) {
    SEEKSCAPE_LEVEL_EXIT.ReturnToMap(Game::LevelOutcome::Failed, alreadyPlayed);
  });
  dialogNotification->Open(0);
}

void Scene::ReturnToMap(bool isSkipped) {
  const LevelExit exit = SEEKSCAPE_LEVEL_EXIT;
  // GetIsAlreadyPlayed is evaluated as an argument, so it is answered before Leave can record a
  // skip for this same level.
  exit.ReturnToMap(MenuOutcome(isSkipped), exit.GetIsAlreadyPlayed());
}

// Takes the same steps as the return to the map but sets the main menu as the transition state,
// and it does not touch the game manager's completed flag.
void Scene::ReturnToMainMenu(bool isSkipped) {
  const LevelExit exit = SEEKSCAPE_LEVEL_EXIT;
  if (exit.GetIsLeaving()) return;
  const Game::LevelOutcome outcome = MenuOutcome(isSkipped);
  // Must stay above Leave, which may store a skip for this level and so change the answer.
  const bool alreadyPlayed = exit.GetIsAlreadyPlayed();
  exit.Leave(outcome);
  if (transitionManager) transitionManager->SetTransitionState(Core::TransitionManager::State::ReturnToMainMenu);
  if (backKeyHandler) backKeyHandler->SetEnabled(false);
  exit.SendLevelPlayed(outcome, alreadyPlayed);
  exit.RequestPostcard(outcome);
}

// Sends the report alone: the controller stays enabled and no skip is recorded, so a caller that
// also wants to leave needs one of the return methods.
void Scene::SendLevelPlayedEvent(bool isSkipped) {
  const LevelExit exit = SEEKSCAPE_LEVEL_EXIT;
  exit.SendLevelPlayed(MenuOutcome(isSkipped), exit.GetIsAlreadyPlayed());
}

// Requests the postcard without the common start or the report; the outcome chosen here serves the
// log line.
void Scene::LoadPostcard() { SEEKSCAPE_LEVEL_EXIT.RequestPostcard(IsCompleted() ? Game::LevelOutcome::Completed : Game::LevelOutcome::Failed); }

#undef SEEKSCAPE_LEVEL_EXIT

}  // namespace Controllers
