/*
 * Connects the privacy notice's two buttons: one opens the language dialog over the notice, the
 * other passes acceptance to the view. Closing by Escape is switched off both at construction and
 * after loading.
 */
#include "game/Controllers/Dialogs/DialogPrivacy.h"

#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "game/Controllers/Dialogs/DialogSettingsLanguages.h"
#include "game/Loomlog/ILog.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogPrivacy, "Controllers.DialogPrivacy");

namespace Controllers {

// The notice must be accepted: Escape never closes it, whatever the asset says.
DialogPrivacy::DialogPrivacy() { SetEnableEscapeKey(false); }

void DialogPrivacy::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogBase::Deserialize(data, ctx);
  // Has to come after the base has read its data, so that this value is the one that stands.
  SetEnableEscapeKey(false);
}

void DialogPrivacy::Inject(Engine::Di::Container& container) {
  DialogBase::Inject(container);
  dialogSettingsLanguages_ = container.TryResolve<DialogSettingsLanguages>();
}

void DialogPrivacy::Setup() {
  log->Method("Setup");
  Views::DialogPrivacy* view = DialogView();
  if (!view) return;
  if (Engine::UI::Button* languages = view->LanguagesButton()) {
    languages->onClick.ReplaceListeners(this, &DialogPrivacy::OnLanguagesClicked);
  }
  if (UI::UIButtonContainer* accept = view->AcceptButton())
    if (UI::UIButton* button = accept->Button()) {
      button->onClick.ReplaceListeners(this, &DialogPrivacy::OnAcceptClicked);
    }
}

void DialogPrivacy::OnLanguagesClicked() {
  log->Method("OnLanguagesClicked");
  Views::DialogPrivacy* view = DialogView();
  // Both are checked before the notice is disabled, so it is never left disabled with no language
  // dialog to bring it back.
  if (!view || !dialogSettingsLanguages_) return;
  view->SetIsInteractable(false);
  dialogSettingsLanguages_->Load();
  dialogSettingsLanguages_->OnAfterClose([this](DialogSettingsLanguages&) {
    // The view is looked up again when the callback runs, because the pointer from the click may
    // be out of date by then.
    if (Views::DialogPrivacy* notice = DialogView()) notice->SetIsInteractable(true);
  });
  dialogSettingsLanguages_->Open(0);
}

void DialogPrivacy::OnAcceptClicked() {
  log->Method("OnAcceptClicked");
  // Acceptance goes through the view; the controller does not call Close itself.
  if (Views::DialogPrivacy* view = DialogView()) view->Accept();
}

}  // namespace Controllers
