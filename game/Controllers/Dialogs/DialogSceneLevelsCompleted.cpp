/*
 * Shows the end of a location and records whether the player wants to replay it. Two Setup
 * overloads share the work: the public one, called after Load, fills the view from the caller's
 * numbers and the unlock state, while the protected one wires the replay button. The answer
 * travels through isReplaySelected_, which both overloads clear and the replay click sets.
 */
#include "game/Controllers/Dialogs/DialogSceneLevelsCompleted.h"

#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Game/GameManager.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogSceneLevelsCompleted, "Controllers.DialogSceneLevelsCompleted");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogSceneLevelsCompleted::log =
    Loomlog::LogManager::GetLogger("DialogSceneLevelsCompleted");

namespace {

void SetShown(Engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void DialogSceneLevelsCompleted::Inject(Engine::Di::Container& container) {
  log->Method("Inject");
  DialogBase::Inject(container);
  gameManager_ = container.TryResolve<Game::GameManager>();
}

DialogSceneLevelsCompleted& DialogSceneLevelsCompleted::SetSceneName(const std::string& localizedSceneName,
                                                                     bool isUnlimitedMode) {
  log->Method("SetSceneName");
  if (Views::DialogSceneLevelsCompleted* view = DialogView()) view->SetSceneName(localizedSceneName, isUnlimitedMode);
  return *this;
}

DialogSceneLevelsCompleted& DialogSceneLevelsCompleted::Setup(int unlimitedModeScenesCompleted, int totalScenes,
                                                              bool isReplayEnabled, bool isUnlimitedMode) {
  log->Method("Setup");
  // Cleared ahead of the view check, so an old answer is dropped even when no view is loaded.
  isReplaySelected_ = false;
  const Game::GameManager* game = gameManager_.Get();
  // Each unlock counts as soon as the progress or the game reports it, and an unlocked mode hides
  // its notice below.
  const bool unlimitedUnlocked = (playerProgress && playerProgress->IsUnlimitedModeUnlocked()) ||
                                 (game && game->GetIsUnlimitedModeUnlocked());
  const bool bonusUnlocked = (playerProgress && playerProgress->IsBonusMiniGamesUnlocked()) ||
                             (game && game->GetIsBonusGamesModeUnlocked());
  Views::DialogSceneLevelsCompleted* view = DialogView();
  if (!view) return *this;
  if (UI::UIButtonContainer* replay = view->replayButtonContainer.Get()) replay->SetActive(isReplayEnabled);
  if (UI::Localize* text = view->bonusGamesMode.Get()) {
    text->Owner()->SetActive(!bonusUnlocked);
    text->SetParameterValue("VALUE", std::to_string(game ? game->MaxTotalBonusItems() : 0));
  }
  if (UI::Localize* text = view->unlimitedMode.Get()) {
    text->Owner()->SetActive(!unlimitedUnlocked);
    text->SetParameterValue("VALUE", std::to_string(game ? game->MaxTotalSpecialItems() : 0));
  }
  // The two item panels and the unlimited panel exclude each other. The finale numbers below are
  // written in both cases: 4 completed of 12 gives VALUE 4 and TOTAL 12.
  SetShown(view->panelSpecialItems.Get(), !isUnlimitedMode);
  SetShown(view->panelBonusItems.Get(), !isUnlimitedMode);
  SetShown(view->panelUnlimited.Get(), isUnlimitedMode);
  if (UI::Localize* text = view->finale.Get()) {
    text->SetParameterValue("VALUE", std::to_string(unlimitedModeScenesCompleted));
    text->SetParameterValue("TOTAL", std::to_string(totalScenes));
  }
  return *this;
}

void DialogSceneLevelsCompleted::Setup() {
  log->Method("Setup");
  // Also here, so a caller that skipped the filling Setup never reads the last use's choice.
  isReplaySelected_ = false;
  Views::DialogSceneLevelsCompleted* view = DialogView();
  if (!view) return;
  if (UI::UIButton* replay = view->ReplayButton()) {
    // Replacing the listeners keeps one handler on the button however often the view is set up.
    replay->onClick.ReplaceListeners(this, &DialogSceneLevelsCompleted::OnReplayClicked);
  }
}

void DialogSceneLevelsCompleted::OnReplayClicked() {
  log->Method("OnReplayClicked");
  // Set before Close so that a before-close callback already reads the answer.
  isReplaySelected_ = true;
  Close(false);
}

}  // namespace Controllers
