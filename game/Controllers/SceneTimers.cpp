// The level clock on the session (relaxed count-up to 59:59, or the countdown with its low-time
// notices), the sequence labels that run out, the hint tip for an idle player, and the per-frame
// step.
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/Scene.h"
#include "game/Game/Item.h"
#include "game/Game/Set.h"
#include "game/Loomlog/ILog.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/Playkit/Saturating.h"
#include "game/UI/Localize.h"

namespace Controllers {

// Advances the session once per frame and passes the resulting step on to the display. A completed
// or paused scene does not advance at all, so clock and hint cool-downs stand still together.
void Scene::Update() {
  if (IsCompleted() || IsPaused()) return;
  // Play goes on past the relaxed clock's end; the hint cool-downs with it.
  if (IsTimedOut()) {
    ShowHintCooldowns(session.Advance(Engine::Time::DeltaTime()));
    return;
  }
  if (GetIsDisplayInteractable() && GetCanOpenOrCloseMagnify()) {
    if (GetIsMagnifyShowing())
      EnableMagnify(false, false).Forget();
    else
      OnMagnifyButtonClicked();
  }
  const Game::PlaySession::Step step = session.Advance(Engine::Time::DeltaTime());
  ShowHintCooldowns(step);
  if (step.countdownNotice) ShowCountdownNotice(*step.countdownNotice);
  if (step.outOfTime) OnOutOfTime();
  if (levelTimeMode_ != Player::PlayerSettings::TimeMode::None) ShowTime();
}

// Turns the level's time mode into session limits. Only Timed gets a time limit and notices, at
// 30, 15, 10 and 5 seconds left; Relaxed gets only an upper end; other modes keep the defaults for
// both.
Game::PlaySession::Settings Scene::SessionSettings(Player::PlayerSettings::TimeMode timeMode, float timeLimit,
                                                  float hintCooldown, float superHintCooldown) {
  using TimeMode = Player::PlayerSettings::TimeMode;
  Game::PlaySession::Settings settings;
  settings.hintCooldown = hintCooldown;
  settings.superHintCooldown = superHintCooldown;
  if (timeMode == TimeMode::Timed) {
    settings.timeLimit = timeLimit;
    settings.countdownNotices = {30, 15, 10, 5};
  }
  // 59 * 60 + 59 is 3599 seconds, which ShowTime displays as 59:59, the highest value its minutes
  // allow.
  if (timeMode == TimeMode::Relaxed) settings.maxTime = 59 * 60 + 59;
  return settings;
}

float Scene::GetLevelTime() const { return session.Elapsed(); }

// Gives 0 when the level has no time mode, while GetLevelTime still reports the elapsed time.
float Scene::ClockTime() const {
  return levelTimeMode_ == Player::PlayerSettings::TimeMode::None ? 0.0f : session.ClockTime();
}

// Setting the current state again does nothing, so the session gets one Pause or Resume per real
// change.
void Scene::SetIsPaused(bool value) {
  if (value == IsPaused()) return;
  if (value)
    session.Pause();
  else
    session.Resume();
}

void Scene::ShowCountdownNotice(int remaining) {
  log->Information("time low: {Remaining} s left", remaining);
  PlaySfx("timer_low");
  ShowTimerCountdown(remaining);
}

void Scene::ShowTime() {
  const float time = ClockTime();
  // Both parts are cut down, not rounded: 125.7 seconds gives 2 minutes and 5 seconds.
  const int minutes = static_cast<int>(time / 60);
  const int seconds = static_cast<int>(std::fmod(time, 60.0f));
  ShowClock(std::min(minutes, 59), seconds);
}

// Takes a timed-out label out of play, sets up the active items again and ends the level if no set
// is left. The item is removed from activeItems before SetupActiveItems runs.
void Scene::ItemListOnOnSequenceTimeOutEvent(Game::Item& item) {
  activeItems.erase(std::remove(activeItems.begin(), activeItems.end(), &item), activeItems.end());
  UpdateListAfterSequenceTimeOut(item);
  item.SetIsEnabled(false);
  item.SetDebugItem(false, Engine::Color{0, 1, 0, 1});
  item.ShowHintOutline(false, false);
  SetupActiveItems();
  ShowDebugItems();
  ShowDebugOutlines();
  // A set counts as done whether it was completed or timed out: with two completed and one timed
  // out of three, the count is 3 and the level ends.
  const int done = static_cast<int>(
      std::count_if(selectedSets.begin(), selectedSets.end(), [](const Game::Set* s) { return s->IsCompleted() || s->IsTimedOut(); }));
  log->Information("CheckIsSceneComplete count {Count} totalSets {TotalSets}", done, selectedSets.size());
  if (done == static_cast<int>(selectedSets.size()) && !IsCompleted()) {
    // Set before the ending starts, so a further time-out cannot start it twice; Update also stops
    // from here on.
    SetIsCompleted(true);
    OnSequenceOutOfTime();
  }
}

// The final step waits until the player closes the message, or follows at once when there is no
// dialog.
void Scene::OnSequenceOutOfTime() {
  SceneComplete();
  if (!dialogNotification) {
    OnSceneComplete(true);
    return;
  }
  dialogNotification->Load();
  dialogNotification->SetCanCloseBlurPanel(false);
  dialogNotification->SetTitle(UI::Localize::GetText("OUTOFTIME")).SetBody(UI::Localize::GetText("OUTOFTIME1"));
  dialogNotification->OnAfterClose([this](DialogNotification&) { OnSceneComplete(true); });
  dialogNotification->Open(0);
}

// Runs only with help on, unlimited hints and a tip not shown before; closing the tip raises the
// count that is tested here.
void Scene::StartInactiveTimer() {
  if (!playerSettings || !playerProgress) return;
  if (!playerSettings->GetCanShowHelp() || playerSettings->CurrentHintMode() != Player::PlayerSettings::HintMode::Unlimited ||
      playerProgress->GetDialogOpenedCount("dialog_hint") != 0)
    return;
  inactiveTimerRoutine = Engine::StartRoutine(*this, InactiveTimer());
}

Engine::Routine Scene::InactiveTimer() {
  float t = 0;
  // The floor keeps the division below from dividing by zero. With 20 seconds set, each frame adds
  // its share of 20, so t passes 1 after about 20 seconds.
  const float idle = std::max(inactiveTimer, 0.001f);
  while (t <= 1) {
    if (IsPaused()) co_yield Engine::WaitNextFrame{};
    t += Engine::Time::DeltaTime() / idle;
    co_yield Engine::WaitNextFrame{};
  }
  // The handle is cleared before the dialog, so ClearInactiveTimer does not try to stop a routine
  // that is already finishing.
  inactiveTimerRoutine = {};
  ShowInactiveDialog();
}

void Scene::ShowInactiveDialog() {
  if (GetIsActive() || !dialogNotification) return;
  SetDisplayInteractable(false);
  EnableScene(false, true);
  PauseSequence(true);
  dialogNotification->Load();
  dialogNotification->SetTitle(UI::Localize::GetText("HINT")).SetBody(UI::Localize::GetText("TIP_HINT"));
  dialogNotification->OnAfterClose([this](DialogNotification&) {
    // The saturating add keeps the count from overflowing, which matters because any value other
    // than 0 means the tip was shown.
    playerProgress->SetDialogOpenedCount("dialog_hint",
                                          Playkit::Saturating::Add(playerProgress->GetDialogOpenedCount("dialog_hint"), 1));
    SaveProgress();
    PauseSequence(false);
    SetDisplayInteractable(true);
    EnableScene(true, true);
  });
  dialogNotification->Open(0);
}

// Can be called at any time: without a running timer it does nothing, and the cleared handle makes
// a second call harmless.
void Scene::ClearInactiveTimer() {
  if (!inactiveTimerRoutine) return;
  Engine::StopRoutine(inactiveTimerRoutine);
  inactiveTimerRoutine = {};
}

}  // namespace Controllers
