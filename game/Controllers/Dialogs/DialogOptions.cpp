/*
 * Opens the settings and credits dialogs over the options page and runs the support screen as a
 * coroutine. In each case the page is non-interactable until the other screen is done. ShowSupport
 * and OnEscapeKey share one flag that tells whether the support screen is up, and either of them
 * may end that state.
 */
#include "game/Controllers/Dialogs/DialogOptions.h"

#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "game/Controllers/Dialogs/DialogCredits.h"
#include "game/Controllers/Dialogs/DialogSettings.h"
#include "game/Loomlog/LogManager.h"
#include "game/Monetization/IMonetizationCore.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogOptions, "Controllers.DialogOptions");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogOptions::log = Loomlog::LogManager::GetLogger("DialogOptions");

namespace {

// Passes a missing container on as a null button, so Setup can treat both cases alike.
UI::UIButton* ButtonOf(UI::UIButtonContainer* container) { return container ? container->Button() : nullptr; }

}  // namespace

void DialogOptions::Inject(Engine::Di::Container& container) {
  DialogBase::Inject(container);
  monetizationCore_ = container.TryResolve<Monetization::IMonetizationCore>();
  dialogSettings_ = container.TryResolve<DialogSettings>();
  dialogCredits_ = container.TryResolve<DialogCredits>();
}

void DialogOptions::Setup() {
  log->Method("Setup");
  Views::DialogOptions* view = DialogView();
  if (!view) return;
  Wire(ButtonOf(view->SettingsButton()), this, &DialogOptions::OnSettingsClicked);
  Wire(ButtonOf(view->CreditsButton()), this, &DialogOptions::OnCreditsClicked);
  Wire(ButtonOf(view->SupportButton()), this, &DialogOptions::OnSupportClicked);
}

void DialogOptions::SetViewInteractable(bool value) {
  if (Views::DialogOptions* view = DialogView()) view->SetIsInteractable(value);
}

void DialogOptions::OnSettingsClicked() {
  log->Method("OnSettingsClicked");
  if (!dialogSettings_) return;
  SetViewInteractable(false);
  dialogSettings_->Load();
  // Gives the page back after the settings close; without it the page would stay disabled.
  dialogSettings_->OnAfterClose([this](DialogSettings&) { SetViewInteractable(true); });
  dialogSettings_->Open(0);
}

void DialogOptions::OnCreditsClicked() {
  log->Method("OnCreditsClicked");
  if (!dialogCredits_) return;
  SetViewInteractable(false);
  dialogCredits_->Load();
  dialogCredits_->OnAfterClose([this](DialogCredits&) { SetViewInteractable(true); });
  dialogCredits_->Open(0);
}

void DialogOptions::OnSupportClicked() {
  log->Method("OnSupportClicked");
  // The click handler does not wait: the coroutine goes on by itself after this returns.
  ShowSupport().Forget();
}

Engine::Task<void> DialogOptions::ShowSupport() {
  log->Method("ShowSupport");
  if (!monetizationCore_) co_return;  // no publisher services: there is no support screen
  // Registered before the wait begins, so Escape can be handled while the coroutine is suspended.
  SetEscapeKeyEventCallback(Engine::HandlerId{this, 1}, [this](UI::UICanvasGroup* view) { OnEscapeKey(view); });
  SetViewInteractable(false);
  isWebViewOpened_ = true;
  // Suspends until the support call finishes; the two lines after it then restore the page.
  co_await monetizationCore_->ShowSupport();
  isWebViewOpened_ = false;
  SetViewInteractable(true);
}

void DialogOptions::OnEscapeKey(UI::UICanvasGroup* dialogView) {
  Views::DialogOptions* view = DialogView();
  // Ignores the key when it is reported for a view other than the current one.
  if (!view || dialogView != view) return;
  log->Method("dialogView.IsInteractable {IsInteractable}", view->GetIsInteractable(), "OnEscapeKey");
  // With no support screen up, this handler does nothing with the key.
  if (!isWebViewOpened_) return;
  if (monetizationCore_) monetizationCore_->CloseActiveWebView().Forget();
  // The close request is not awaited, so the page is restored here at once. When the wait in
  // ShowSupport ends, it writes the same two values again.
  isWebViewOpened_ = false;
  SetViewInteractable(true);
}

}  // namespace Controllers
