/*
 * Opens seven menu dialogs from keys or buttons, with the screen's own buttons switched off while
 * one is showing. BindMore makes sure a game manager and the secondary dialogs are available, and
 * InjectMore then injects and starts them. Each opener follows the same order: check the pointer,
 * disable the buttons, load and fill the dialog, set the close callback, open. The close callbacks
 * log the outcome and enable the buttons again, so the two SetScreenInteractable calls must stay
 * paired.
 */
#include "showcase/Controllers/DialogsMenuShowcase.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Controllers/Dialogs/DialogConfirmation.h"
#include "game/Controllers/Dialogs/DialogHelp.h"
#include "game/Controllers/Dialogs/DialogMenu.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/Dialogs/DialogOptions.h"
#include "game/Controllers/Dialogs/DialogRestartOrMap.h"
#include "game/Controllers/Dialogs/DialogRestartSceneLevels.h"
#include "game/Controllers/Dialogs/DialogSceneLevelsCompleted.h"
#include "game/Controllers/Dialogs/DialogSkip.h"
#include "game/Game/GameManager.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/DialogManager.h"
#include "game/UI/Localize.h"
#include "game/UI/UIButton.h"
#include "game/UI/UICanvas.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::DialogsMenuShowcase, "Controllers.DialogsMenuShowcase");

namespace Controllers {

// log is a static member, so it can be passed to the base constructor before this object's own
// members exist.
DialogsMenuShowcase::DialogsMenuShowcase() : DialogsShowcaseBase(log, "menu showcase ready") {}
DialogsMenuShowcase::~DialogsMenuShowcase() = default;

void DialogsMenuShowcase::BindMore(Engine::Di::Container& c) {
  // A manager already known to the container is preferred. If there is none and this component has
  // no owner to parent a new object to, gameManager_ stays null, and the openers use fallback
  // values instead.
  gameManager_ = c.TryResolve<Game::GameManager>();
  if (!gameManager_ && Owner()) {
    // A second game-state service next to the run's would count play time twice: only without one.
    Engine::SceneObject* object = Engine::SceneObject::Create("GameManager", Owner());
    gameManager_ = object->AddComponent<Game::GameManager>();
    // Binding the new manager lets later lookups in this container find the same instance that
    // this screen uses.
    c.Bind<Game::GameManager>().FromInstance(gameManager_.Get());
  }
  // The dialogs these dialogs open, for a context whose installer has not bound them.
  BindIfMissing(c, dialogSkip);
  BindIfMissing(c, dialogHelp);
  BindIfMissing(c, dialogOptions);
}

void DialogsMenuShowcase::InjectMore(Engine::Di::Container& c) {
  if (Game::GameManager* game = gameManager_.Get()) {
    // Injection comes before Init, so the manager has its dependencies when it starts. Init is not
    // awaited, so this method goes on to the dialogs without waiting for it to finish.
    c.Inject(*game);
    // The totals the dialogs show are the level set's own.
    game->Init().Forget();
  }
  // The three dialogs bound in BindMore lead the list, ahead of the dialogs that open them.
  InjectEach(c, {dialogSkip, dialogHelp, dialogOptions, dialogConfirmation, dialogNotification, dialogMenu,
                 dialogRestartOrMap, dialogRestartSceneLevels, dialogSceneLevelsCompleted});
}

std::vector<DialogsMenuShowcase::Action> DialogsMenuShowcase::Actions() {
  using Engine::KeyCode;
  // Keys 1 to 7 and the buttons share the same handlers, so both routes run the same checks and
  // logging. The handlers capture this and must not outlive the component.
  return {{KeyCode::Alpha1, confirmationButton.Get(), [this] { OpenConfirmation(); }},
          {KeyCode::Alpha2, notificationButton.Get(), [this] { OpenNotification(); }},
          {KeyCode::Alpha3, menuButton.Get(), [this] { OpenMenu(); }},
          {KeyCode::Alpha4, skipButton.Get(), [this] { OpenSkip(); }},
          {KeyCode::Alpha5, restartOrMapButton.Get(), [this] { OpenRestartOrMap(); }},
          {KeyCode::Alpha6, restartSceneLevelsButton.Get(), [this] { OpenRestartSceneLevels(); }},
          {KeyCode::Alpha7, sceneLevelsCompletedButton.Get(), [this] { OpenSceneLevelsCompleted(); }}};
}

// Without a dialog manager no dialog can be reported as open, so the keys stay usable.
bool DialogsMenuShowcase::GetCanUseKeys() const {
  const UI::DialogManager* stack = dialogManager.Get();
  return !stack || !stack->GetHasDialogs();
}

// Looks up the object named "Buttons" from the canvas owner and sets its CanvasGroup. If the
// canvas, its owner, the object or the group is missing, the call does nothing, so renaming
// "Buttons" in the scene would silently end the locking.
void DialogsMenuShowcase::SetScreenInteractable(bool value) {
  if (UI::UICanvas* canvas = uiCanvas.Get(); canvas && canvas->Owner())
    if (Engine::SceneObject* buttons = canvas->Owner()->Find("Buttons"))
      if (auto* group = buttons->GetComponent<Engine::UI::CanvasGroup>()) group->SetInteractable(value);
}

void DialogsMenuShowcase::OpenConfirmation() {
  log->Method("OpenConfirmation");
  if (!dialogConfirmation) return;
  // This comes after the null check on purpose of pairing: a return between here and Open would
  // leave the buttons off, with no close callback to turn them on again.
  SetScreenInteractable(false);
  dialogConfirmation->Load().SetTitle(UI::Localize::GetText("EXIT_GAME")).SetBody(UI::Localize::GetText("EXIT_GAME1"));
  // The answer is read from the dialog inside the callback, since Open does not deliver it here.
  dialogConfirmation->OnAfterClose([this](DialogConfirmation& d) {
    log->Information("confirmation answered {Result}", std::string(ToString(d.Result())));
    SetScreenInteractable(true);
  });
  dialogConfirmation->Open(0);
}

void DialogsMenuShowcase::OpenNotification() {
  log->Method("OpenNotification");
  if (!dialogNotification) return;
  SetScreenInteractable(false);
  dialogNotification->Load()
      .SetTitle(UI::Localize::GetText("OUT_OF_HINTS_TITLE"))
      .SetBody(UI::Localize::GetText("OUT_OF_HINTS"));
  dialogNotification->OnAfterClose([this](DialogNotification&) {
    log->Information("notification closed");
    SetScreenInteractable(true);
  });
  dialogNotification->Open(0);
}

void DialogsMenuShowcase::OpenMenu() {
  log->Method("OpenMenu");
  if (!dialogMenu) return;
  SetScreenInteractable(false);
  // The menu can be left through two callbacks of its own as well as by closing. All three enable
  // the buttons, so no route out leaves the screen locked.
  dialogMenu->Load()
      .SetOnReturnToMap([this](bool isSkipped) {
        log->Information("menu left for the map skipped {IsSkipped}", isSkipped);
        SetScreenInteractable(true);
      })
      .SetOnReturnToMainMenu([this](bool isSkipped) {
        log->Information("menu left for the main menu skipped {IsSkipped}", isSkipped);
        SetScreenInteractable(true);
      });
  dialogMenu->OnAfterClose([this](DialogMenu&) {
    log->Information("menu resumed");
    SetScreenInteractable(true);
  });
  dialogMenu->Open(0);
}

void DialogsMenuShowcase::OpenSkip() {
  log->Method("OpenSkip");
  if (!dialogSkip) return;
  SetScreenInteractable(false);
  // Without a game manager skipping is allowed, so the dialog can still be shown with that choice.
  const bool canSkip = gameManager_ ? gameManager_->GetCanSkipLevel() : true;
  dialogSkip->Load().SetTitle(UI::Localize::GetText("RETURN_TO_MAP")).SetCanSkip(canSkip);
  dialogSkip->OnAfterClose([this](DialogSkip& d) {
    log->Information("skip dialog result {Result}", std::string(ToString(d.Result())));
    SetScreenInteractable(true);
  });
  dialogSkip->Open(0);
}

void DialogsMenuShowcase::OpenRestartOrMap() {
  log->Method("OpenRestartOrMap");
  if (!dialogRestartOrMap) return;
  SetScreenInteractable(false);
  dialogRestartOrMap->Load()
      .SetTitle(UI::Localize::GetText("RESTART_OR_MAP_TITLE"))
      .SetBody(UI::Localize::GetText("RESTART_OR_MAP_BODY"));
  dialogRestartOrMap->OnAfterClose([this](DialogRestartOrMap& d) {
    log->Information("restart or map result {Result}", std::string(ToString(d.Result())));
    SetScreenInteractable(true);
  });
  dialogRestartOrMap->Open(0);
}

void DialogsMenuShowcase::OpenRestartSceneLevels() {
  log->Method("OpenRestartSceneLevels");
  if (!dialogRestartSceneLevels) return;
  // The finds are recorded before the dialog is loaded, so the counts are ready when it reads
  // them. Without playerProgress the dialog still opens, just without these samples.
  if (playerProgress) {
    // The sample location: one shield and two robots found so far.
    playerProgress->SetCurrentSceneName(SampleSceneName);
    playerProgress->GePlayerItemCountForSpecialItems(SampleSceneName).OnFound("shield_1");
    // Kept as a reference so that both finds go to the stored count and not to a local copy.
    Player::PlayerItemCount& robots = playerProgress->GetPlayerItemCountForBonusItems(SampleSceneName);
    robots.OnFound("robot_1");
    robots.OnFound("robot_2");
  }
  SetScreenInteractable(false);
  dialogRestartSceneLevels->Load().SetSceneName(UI::Localize::GetText("MENU_SHOWCASE_LOCATION"));
  dialogRestartSceneLevels->OnAfterClose([this](DialogRestartSceneLevels&) {
    log->Information("restart levels closed");
    SetScreenInteractable(true);
  });
  dialogRestartSceneLevels->Open(0);
}

// completedOpenings_ starts at 0 and is read before it is increased: the first opening tests 0 % 2
// and is normal, the second tests 1 % 2 and is unlimited, the third is normal again. The null
// check comes first, so a call without a dialog does not shift this alternation.
void DialogsMenuShowcase::OpenSceneLevelsCompleted() {
  log->Method("OpenSceneLevelsCompleted");
  if (!dialogSceneLevelsCompleted) return;
  // Every other opening shows the unlimited-mode variant, without the replay button.
  const bool isUnlimitedMode = completedOpenings_++ % 2 == 1;
  // Without a game manager a total of 6 stands in.
  const int totalScenes = gameManager_ ? gameManager_->TotalScenes() : 6;
  SetScreenInteractable(false);
  dialogSceneLevelsCompleted->Load()
      .SetSceneName(UI::Localize::GetText("MENU_SHOWCASE_LOCATION"), isUnlimitedMode)
      .Setup(2, totalScenes, !isUnlimitedMode, isUnlimitedMode);
  dialogSceneLevelsCompleted->OnAfterClose([this](DialogSceneLevelsCompleted& d) {
    log->Information("levels completed replay {IsReplaySelected}", d.IsReplaySelected());
    SetScreenInteractable(true);
  });
  dialogSceneLevelsCompleted->Open(0);
}

// dialogHelp and dialogOptions have no button or key here; they are read so that BindMore and
// InjectMore can supply them to the other dialogs.
void DialogsMenuShowcase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogsShowcaseBase::Deserialize(data, ctx);
  ctx.ReadAsset(data, "dialogConfirmation", dialogConfirmation);
  ctx.ReadAsset(data, "dialogNotification", dialogNotification);
  ctx.ReadAsset(data, "dialogMenu", dialogMenu);
  ctx.ReadAsset(data, "dialogSkip", dialogSkip);
  ctx.ReadAsset(data, "dialogHelp", dialogHelp);
  ctx.ReadAsset(data, "dialogOptions", dialogOptions);
  ctx.ReadAsset(data, "dialogRestartOrMap", dialogRestartOrMap);
  ctx.ReadAsset(data, "dialogRestartSceneLevels", dialogRestartSceneLevels);
  ctx.ReadAsset(data, "dialogSceneLevelsCompleted", dialogSceneLevelsCompleted);
  ctx.ReadRef(data, "confirmationButton", confirmationButton);
  ctx.ReadRef(data, "notificationButton", notificationButton);
  ctx.ReadRef(data, "menuButton", menuButton);
  ctx.ReadRef(data, "skipButton", skipButton);
  ctx.ReadRef(data, "restartOrMapButton", restartOrMapButton);
  ctx.ReadRef(data, "restartSceneLevelsButton", restartSceneLevelsButton);
  ctx.ReadRef(data, "sceneLevelsCompletedButton", sceneLevelsCompletedButton);
}

}  // namespace Controllers
