/*
 * Runs the pause menu by opening other dialogs over it: the menu is made non-interactable first
 * and given back when the other dialog closes. Leaving for the map or the main menu passes through
 * OpenSkipDialog, where the skip dialog's result either returns to the menu or closes it with the
 * stored return action as its after-close callback. The injected dialogs are optional, and a
 * button whose dialog is absent opens nothing.
 */
#include "game/Controllers/Dialogs/DialogMenu.h"

#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "game/Controllers/Dialogs/DialogHelp.h"
#include "game/Controllers/Dialogs/DialogOptions.h"
#include "game/Controllers/Dialogs/DialogSettings.h"
#include "game/Controllers/Dialogs/DialogSkip.h"
#include "game/Game/GameManager.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/Localize.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogMenu, "Controllers.DialogMenu");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogMenu::log = Loomlog::LogManager::GetLogger("DialogMenu");

void DialogMenu::Inject(Engine::Di::Container& container) {
  log->Method("Inject");
  DialogBase::Inject(container);
  // Each of these may come back null, so every use below checks its pointer first.
  gameManager_ = container.TryResolve<Game::GameManager>();
  dialogOptions_ = container.TryResolve<DialogOptions>();
  dialogSettings_ = container.TryResolve<DialogSettings>();
  dialogHelp_ = container.TryResolve<DialogHelp>();
  dialogSkip_ = container.TryResolve<DialogSkip>();
}

DialogMenu& DialogMenu::SetOnReturnToMap(ReturnAction action) {
  log->Method("SetOnReturnToMap");
  // Passing an empty function switches the map button's effect off, because OnMapClicked tests the
  // action before doing anything.
  returnToMapAction_ = std::move(action);
  return *this;
}

DialogMenu& DialogMenu::SetOnReturnToMainMenu(ReturnAction action) {
  log->Method("SetOnReturnToMainMenu");
  returnToMainMenuAction_ = std::move(action);
  return *this;
}

DialogMenu& DialogMenu::SetEnableMapButton(bool enable) {
  log->Method("SetEnableMapButton");
  if (Views::DialogMenu* view = DialogView()) view->SetEnableMapButton(enable);
  return *this;
}

void DialogMenu::Setup() {
  log->Method("Setup");
  Views::DialogMenu* view = DialogView();
  if (!view) return;
  Wire(view->MainMenuButton(), this, &DialogMenu::OnMainMenuClicked);
  Wire(view->MapButton(), this, &DialogMenu::OnMapClicked);
  Wire(view->SettingsButton(), this, &DialogMenu::OnOptionsClicked);
  // The settings slot reads and acts as the options button, whatever its template says.
  if (UI::UIButtonContainer* settings = view->SettingsButtonContainer()) settings->SetTerm(OptionsTerm);
  Wire(view->HelpButton(), this, &DialogMenu::OnHelpClicked);
  Wire(view->ResumeButton(), this, &DialogMenu::OnResumeClicked);
}

void DialogMenu::SetViewInteractable(bool value) {
  if (Views::DialogMenu* view = DialogView()) view->SetIsInteractable(value);
}

void DialogMenu::OnResumeClicked() {
  log->Method("OnResumeClicked");
  Close(false);
}

void DialogMenu::OnHelpClicked() {
  log->Method("OnHelpClicked");
  if (!dialogHelp_) return;
  SetViewInteractable(false);
  dialogHelp_->Load();
  dialogHelp_->ShowAll();
  // The menu was disabled above, and this callback is what enables it again; it has to be
  // registered before Open so that no close can be missed.
  dialogHelp_->OnAfterClose([this](DialogHelp&) { SetViewInteractable(true); });
  dialogHelp_->Open(0);
}

void DialogMenu::OnOptionsClicked() {
  log->Method("OnOptionsClicked");
  // Checked before the menu is disabled: otherwise a missing dialog would leave the menu dead,
  // with nothing to close and so nothing to enable it again.
  if (!dialogOptions_) return;
  SetViewInteractable(false);
  dialogOptions_->Load();
  dialogOptions_->OnAfterClose([this](DialogOptions&) { SetViewInteractable(true); });
  dialogOptions_->Open(0);
}

void DialogMenu::OpenSettings() {
  log->Method("OpenSettings");
  if (!dialogSettings_) return;
  SetViewInteractable(false);
  dialogSettings_->Load();
  dialogSettings_->OnAfterClose([this](DialogSettings&) { SetViewInteractable(true); });
  dialogSettings_->Open(0);
}

void DialogMenu::OnMapClicked() {
  log->Method("OnMapClicked");
  if (!returnToMapAction_) return;
  // The action is passed as a copy, so the member stays set and the button works again after the
  // player chooses to resume.
  OpenSkipDialog(ReturnToMapTerm, returnToMapAction_);
}

void DialogMenu::OnMainMenuClicked() {
  log->Method("OnMainMenuClicked");
  if (!returnToMainMenuAction_) return;
  OpenSkipDialog(ReturnToMainMenuTerm, returnToMainMenuAction_);
}

void DialogMenu::OpenSkipDialog(const std::string& titleTerm, ReturnAction returnAction) {
  log->Method("OpenSkipDialog");
  if (!dialogSkip_) {
    log->Warning("no skip dialog to confirm leaving with");
    return;
  }
  // No level current, or no game-state service at all: nothing forbids the skip.
  const bool canSkip = gameManager_ ? gameManager_->GetCanSkipLevel() : true;
  SetViewInteractable(false);
  dialogSkip_->Load().SetTitle(UI::Localize::GetText(titleTerm)).SetCanSkip(canSkip);
  // The action is held by value here and again in the inner callback, so a later setter call
  // cannot change what this confirmation will run.
  dialogSkip_->OnAfterClose([this, returnAction = std::move(returnAction)](DialogSkip& skip) {
    const DialogSkip::SkipResult result = skip.Result();
    // Resume keeps the menu open and leaves the opener's after-close callback untouched.
    if (result == DialogSkip::SkipResult::Resume) {
      SetViewInteractable(true);
      return;
    }
    // Any result other than Resume leaves the screen; only Skip passes true. A result that is
    // neither Resume nor Skip therefore runs the return action with false.
    const bool isSkipped = result == DialogSkip::SkipResult::Skip;
    // Leaving: the opener's resume continuation gives way to the return action.
    OnAfterClose([returnAction, isSkipped](DialogMenu&) {
      if (returnAction) returnAction(isSkipped);
    });
    // Must follow the registration above, so that closing the menu runs the return action.
    Close(false);
  });
  dialogSkip_->Open(0);
}

}  // namespace Controllers
