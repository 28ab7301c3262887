// The level clock (relaxed count-up to 59:59, or the countdown with its low-time notices), the
// sequence labels that run out, the hint tip for an idle player, and the per-frame step.
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/Scene.h"
#include "game/Game/Item.h"
#include "game/Game/Set.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/Playkit/Saturating.h"
#include "game/UI/Localize.h"

namespace Controllers {

void Scene::Update() {
  if (IsCompleted() || IsPaused() || IsTimedOut()) return;
  if (GetIsDisplayInteractable() && GetCanOpenOrCloseMagnify()) {
    if (GetIsMagnifyShowing())
      EnableMagnify(false, false).Forget();
    else
      OnMagnifyButtonClicked();
  }
  elapsedPlayTime += Engine::Time::DeltaTime();
  if (updateTimerAction) (this->*updateTimerAction)();
  if (showTimerAction) (this->*showTimerAction)();
}

float Scene::GetLevelTime() const {
  using TimeMode = Player::PlayerSettings::TimeMode;
  switch (levelTimeMode_) {
    case TimeMode::Timed: return sceneModeInfo.timeLimit - time;
    case TimeMode::Relaxed: return time;
    case TimeMode::None: break;
  }
  return elapsedPlayTime;
}

void Scene::UpdateTimerRelaxed() { time += Engine::Time::DeltaTime(); }

void Scene::DecrementTime(float decr) { time = std::max(0.0f, time - decr); }

namespace {

int WholeSeconds(float time) { return static_cast<int>(std::trunc(time)); }

}  // namespace

void Scene::UpdateTimer30SecondCountdown() {
  time -= Engine::Time::DeltaTime();
  if (WholeSeconds(time) <= 30) SetNextCountdown(30, &Scene::UpdateTimer15SecondCountdown);
}

void Scene::UpdateTimer15SecondCountdown() {
  if (isCountDownTimerPaused) return;
  time -= Engine::Time::DeltaTime();
  if (WholeSeconds(time) <= 15) SetNextCountdown(15, &Scene::UpdateTimer10SecondCountdown);
}

void Scene::UpdateTimer10SecondCountdown() {
  if (isCountDownTimerPaused) return;
  time -= Engine::Time::DeltaTime();
  if (WholeSeconds(time) <= 10) SetNextCountdown(10, &Scene::UpdateTimer5SecondCountdown);
}

void Scene::UpdateTimer5SecondCountdown() {
  if (isCountDownTimerPaused) return;
  time -= Engine::Time::DeltaTime();
  if (WholeSeconds(time) <= 5) SetNextCountdown(5, &Scene::UpdateTimerCountdown);
}

void Scene::UpdateTimerCountdown() {
  if (isCountDownTimerPaused) return;
  time -= Engine::Time::DeltaTime();
  if (time < 0) {
    time = 0;
    SetIsCompleted(true);
    OnOutOfTime();
  }
}

void Scene::SetNextCountdown(int remaining, TimerAction updateAction) {
  log->Information("time low: {Remaining} s left", remaining);
  isCountDownTimerPaused = true;
  PlaySfx("timer_low");
  ShowTimerCountdown(remaining);
  updateTimerAction = updateAction;
}

void Scene::ShowTime() {
  const int minutes = static_cast<int>(time / 60);
  const int seconds = static_cast<int>(std::fmod(time, 60.0f));
  ShowClock(std::min(minutes, 59), seconds);
  if (minutes >= 59 && seconds == 59) SetIsTimedOut(true);
}

void Scene::ItemListOnOnSequenceTimeOutEvent(Game::Item& item) {
  activeItems.erase(std::remove(activeItems.begin(), activeItems.end(), &item), activeItems.end());
  UpdateListAfterSequenceTimeOut(item);
  item.SetIsEnabled(false);
  item.SetDebugItem(false, Engine::Color{0, 1, 0, 1});
  item.ShowHintOutline(false, false);
  SetupActiveItems();
  ShowDebugItems();
  ShowDebugOutlines();
  const int done = static_cast<int>(
      std::count_if(selectedSets.begin(), selectedSets.end(), [](const Game::Set* s) { return s->IsCompleted() || s->IsTimedOut(); }));
  log->Information("CheckIsSceneComplete count {Count} totalSets {TotalSets}", done, selectedSets.size());
  if (done == static_cast<int>(selectedSets.size()) && !IsCompleted()) {
    SetIsCompleted(true);
    OnSequenceOutOfTime();
  }
}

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

void Scene::StartInactiveTimer() {
  if (!playerSettings || !playerProgress) return;
  if (!playerSettings->GetCanShowHelp() || playerSettings->CurrentHintMode() != Player::PlayerSettings::HintMode::Unlimited ||
      playerProgress->GetDialogOpenedCount("dialog_hint") != 0)
    return;
  inactiveTimerRoutine = Engine::StartRoutine(*this, InactiveTimer());
}

Engine::Routine Scene::InactiveTimer() {
  float t = 0;
  const float idle = std::max(inactiveTimer, 0.001f);
  while (t <= 1) {
    if (IsPaused()) co_yield Engine::WaitNextFrame{};
    t += Engine::Time::DeltaTime() / idle;
    co_yield Engine::WaitNextFrame{};
  }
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
    playerProgress->SetDialogOpenedCount("dialog_hint",
                                          Playkit::Saturating::Add(playerProgress->GetDialogOpenedCount("dialog_hint"), 1));
    SaveProgress();
    PauseSequence(false);
    SetDisplayInteractable(true);
    EnableScene(true, true);
  });
  dialogNotification->Open(0);
}

void Scene::ClearInactiveTimer() {
  if (!inactiveTimerRoutine) return;
  Engine::StopRoutine(inactiveTimerRoutine);
  inactiveTimerRoutine = {};
}

}  // namespace Controllers
