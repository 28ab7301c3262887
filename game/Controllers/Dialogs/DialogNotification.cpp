/*
 * Puts the caller's title, body and button caption into the current view. The setters return the
 * dialog, so they can be chained after Load and before Open; without a view they change nothing.
 */
#include "game/Controllers/Dialogs/DialogNotification.h"

#include "engine/authoring/Registry.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogNotification, "Controllers.DialogNotification");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogNotification::log = Loomlog::LogManager::GetLogger("DialogNotification");

DialogNotification& DialogNotification::SetTitle(const std::string& title) {
  log->Method("SetTitle");
  // A template without a title group just shows no title, and the chain goes on.
  if (Views::DialogNotification* view = DialogView())
    if (UI::UIMultiTextGroup* group = view->TitleGroup()) group->SetText(title);
  return *this;
}

DialogNotification& DialogNotification::SetBody(const std::string& body) {
  log->Method("SetBody");
  if (Views::DialogNotification* view = DialogView())
    if (Engine::UI::Label* label = view->Body()) label->SetText(body);
  return *this;
}

DialogNotification& DialogNotification::SetButton(const std::string& caption) {
  log->Method("SetButton");
  // The caption is handed to the view, which finds its own button.
  if (Views::DialogNotification* view = DialogView()) view->SetButtonCaption(caption);
  return *this;
}

void DialogNotification::Setup() { log->Method("Setup"); }

}  // namespace Controllers
