/*
 * Fills the loaded view's title and body and turns its two buttons into a stored answer. The
 * setters reach the view through DialogView(), do nothing when it or the label is null, and return
 * the dialog so calls can be chained. Setup wires both buttons.
 */
#include "game/Controllers/Dialogs/DialogConfirmation.h"

#include "engine/authoring/Registry.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogConfirmation, "Controllers.DialogConfirmation");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogConfirmation::log = Loomlog::LogManager::GetLogger("DialogConfirmation");

DialogConfirmation& DialogConfirmation::SetTitle(const std::string& title) {
  log->Method("SetTitle");
  if (Views::DialogConfirmation* view = DialogView())
    if (UI::UIMultiTextGroup* group = view->TitleGroup()) group->SetText(title);
  return *this;
}

DialogConfirmation& DialogConfirmation::SetBody(const std::string& body) {
  log->Method("SetBody");
  if (Views::DialogConfirmation* view = DialogView())
    if (Engine::UI::Label* label = view->Body()) label->SetText(body);
  return *this;
}

void DialogConfirmation::Setup() {
  log->Method("Setup");
  // Every opening starts unanswered, so any close but the yes button reports No.
  result_ = DialogResult::No;
  Views::DialogConfirmation* view = DialogView();
  if (!view) return;
  if (UI::UIButton* no = view->NoButton()) {
    // Setup runs for every opening, so listeners are replaced, not added: a stacked handler would
    // call Close more than once per click.
    no->onClick.ReplaceListeners(this, &DialogConfirmation::OnNoClicked);
  }
  if (UI::UIButton* yes = view->YesButton()) {
    yes->onClick.ReplaceListeners(this, &DialogConfirmation::OnYesClicked);
  }
}

void DialogConfirmation::OnNoClicked() {
  log->Method("OnNoClicked");
  result_ = DialogResult::No;
  Close(false);
}

void DialogConfirmation::OnYesClicked() {
  log->Method("OnYesClicked");
  // Stored before Close, so code that runs as part of closing already reads Yes from Result().
  result_ = DialogResult::Yes;
  Close(false);
}

}  // namespace Controllers
