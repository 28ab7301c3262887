/*
 * Records which button the player chose and then closes, so the choice can be read once the dialog
 * is gone. Setup puts the result back to Abort before connecting the buttons, and each click
 * handler overwrites it.
 */
#include "game/Controllers/Dialogs/DialogRestartOrMap.h"

#include "engine/authoring/Registry.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogRestartOrMap, "Controllers.DialogRestartOrMap");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogRestartOrMap::log = Loomlog::LogManager::GetLogger("DialogRestartOrMap");

std::string_view ToString(DialogRestartOrMap::DialogResult result) {
  switch (result) {
    case DialogRestartOrMap::DialogResult::Skip:
      return "Skip";
    case DialogRestartOrMap::DialogResult::Map:
      return "Map";
    case DialogRestartOrMap::DialogResult::Restart:
      return "Restart";
    case DialogRestartOrMap::DialogResult::Abort:
      return "Abort";
  }
  // Reached only by a value outside the cases above, which is then reported as an abort.
  return "Abort";
}

DialogRestartOrMap& DialogRestartOrMap::SetTitle(const std::string& title) {
  log->Method("SetTitle");
  if (Views::DialogRestartOrMap* view = DialogView())
    if (UI::UIMultiTextGroup* group = view->TitleGroup()) group->SetText(title);
  return *this;
}

DialogRestartOrMap& DialogRestartOrMap::SetBody(const std::string& body) {
  log->Method("SetBody");
  if (Views::DialogRestartOrMap* view = DialogView())
    if (Engine::UI::Label* label = view->Body()) label->SetText(body);
  return *this;
}

void DialogRestartOrMap::Setup() {
  log->Method("Setup");
  // A close without any button click therefore reports Abort, not the choice of an earlier round.
  result_ = DialogResult::Abort;
  Views::DialogRestartOrMap* view = DialogView();
  if (!view) return;
  Wire(view->SkipButton(), this, &DialogRestartOrMap::OnSkipClicked);
  Wire(view->RestartButton(), this, &DialogRestartOrMap::OnRestartClicked);
  // This button reports Map, not Abort, despite its name in the view.
  Wire(view->AbortButton(), this, &DialogRestartOrMap::OnMapClicked);
}

void DialogRestartOrMap::OnSkipClicked() {
  log->Method("OnSkipClicked");
  // Set before Close, so that code run by the closing already sees the choice.
  result_ = DialogResult::Skip;
  Close(false);
}

void DialogRestartOrMap::OnMapClicked() {
  log->Method("OnMapClicked");
  result_ = DialogResult::Map;
  Close(false);
}

void DialogRestartOrMap::OnRestartClicked() {
  log->Method("OnRestartClicked");
  result_ = DialogResult::Restart;
  Close(false);
}

}  // namespace Controllers
