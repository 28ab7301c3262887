/*
 * Fills the dialog for a first find and keeps the flag callers test before opening it again.
 * SetBody and the Show methods act on the current view, skip their work without one, and return
 * the dialog for chaining. Setup raises the flag; only Inject and SetIsOpen(false) lower it.
 */
#include "game/Controllers/Dialogs/DialogFirstTimeItemFound.h"

#include "engine/authoring/Registry.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogFirstTimeItemFound, "Controllers.DialogFirstTimeItemFound");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogFirstTimeItemFound::log =
    Loomlog::LogManager::GetLogger("DialogFirstTimeItemFound");

void DialogFirstTimeItemFound::Inject(Engine::Di::Container& container) {
  log->Method("Inject");
  DialogBase::Inject(container);
  isOpen_ = false;
}

// A case-sensitive substring search where the first match wins: "ninja_bear" gives "Ninja", and
// "Bear_1" gives an empty name.
std::string DialogFirstTimeItemFound::HiddenItemName(std::string_view id) {
  if (id.find("ninja") != std::string_view::npos) return "Ninja";
  if (id.find("bear") != std::string_view::npos) return "Bear";
  if (id.find("zubbo") != std::string_view::npos) return "Zubbo";
  return {};
}

DialogFirstTimeItemFound& DialogFirstTimeItemFound::SetBody(const std::string& body) {
  log->Method("SetBody");
  if (Views::DialogFirstTimeItemFound* view = DialogView())
    if (Engine::UI::Label* label = view->Body()) label->SetText(body);
  return *this;
}

DialogFirstTimeItemFound& DialogFirstTimeItemFound::ShowSpecialItem() {
  log->Method("ShowSpecialItem");
  if (Views::DialogFirstTimeItemFound* view = DialogView()) {
    // Hiding comes first in each Show method, so the item of an earlier call doesn't stay visible
    // beside the new one.
    view->HideItems();
    view->ShowSpecialItem();
  }
  return *this;
}

DialogFirstTimeItemFound& DialogFirstTimeItemFound::ShowBonusItem() {
  log->Method("ShowBonusItem");
  if (Views::DialogFirstTimeItemFound* view = DialogView()) {
    view->HideItems();
    view->ShowBonusItem();
  }
  return *this;
}

DialogFirstTimeItemFound& DialogFirstTimeItemFound::ShowHiddenItem(std::string_view id) {
  log->Method("ShowHiddenItem");
  if (Views::DialogFirstTimeItemFound* view = DialogView()) {
    view->HideItems();
    view->ShowHiddenItem(id);
  }
  return *this;
}

void DialogFirstTimeItemFound::Setup() {
  log->Method("Setup");
  isOpen_ = true;
}

}  // namespace Controllers
