/*
 * Offers two buttons, each of which records a result and then closes the dialog. Setup resets the
 * result, so a close without a click leaves that value in place unless SetResult was called. The
 * title and skip setters act on the current view and return the dialog, which lets a caller chain
 * them.
 */
#include "game/Controllers/Dialogs/DialogSkip.h"

#include "engine/authoring/Registry.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogSkip, "Controllers.DialogSkip");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogSkip::log = Loomlog::LogManager::GetLogger("DialogSkip");

std::string_view ToString(DialogSkip::SkipResult result) {
  switch (result) {
    case DialogSkip::SkipResult::Skip:
      return "Skip";
    case DialogSkip::SkipResult::Return:
      return "Return";
    case DialogSkip::SkipResult::Resume:
      return "Resume";
  }
  // Reached only by a value outside the enumeration, such as 3 cast to it. The switch has no
  // default, so compilers can warn when a new result lacks a case.
  return "Resume";
}

DialogSkip& DialogSkip::SetTitle(const std::string& title) {
  log->Method("SetTitle");
  // Without a view the title is dropped, not kept for later, so Load has to come first.
  if (Views::DialogSkip* view = DialogView())
    if (UI::UIMultiTextGroup* group = view->TitleGroup()) group->SetText(title);
  return *this;
}

DialogSkip& DialogSkip::SetCanSkip(bool canSkip) {
  log->Method("SetCanSkip");
  if (Views::DialogSkip* view = DialogView()) {
    if (UI::UIButtonContainer* container = view->SkipButtonContainer()) container->SetActive(canSkip);
    if (Engine::SceneObject* panel = view->SkipPanel()) panel->SetActive(canSkip);
  }
  return *this;
}

void DialogSkip::Setup() {
  log->Method("Setup");
  // Stands before the view check, so the answer of an earlier opening is cleared even when there
  // is no view.
  result_ = SkipResult::Resume;
  Views::DialogSkip* view = DialogView();
  if (!view) return;
  if (UI::UIButton* skip = view->SkipButton()) {
    skip->onClick.ReplaceListeners(this, &DialogSkip::OnSkipClicked);
  }
  if (UI::UIButton* abort = view->AbortButton()) {
    abort->onClick.ReplaceListeners(this, &DialogSkip::OnAbortClicked);
  }
}

void DialogSkip::OnSkipClicked() {
  log->Method("OnSkipClicked");
  // Recorded before Close, so that callbacks run by the close read the new result.
  result_ = SkipResult::Skip;
  Close(false);
}

void DialogSkip::OnAbortClicked() {
  log->Method("OnAbortClicked");
  result_ = SkipResult::Return;
  Close(false);
}

}  // namespace Controllers
