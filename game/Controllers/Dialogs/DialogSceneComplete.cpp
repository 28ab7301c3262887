#include "game/Controllers/Dialogs/DialogSceneComplete.h"

#include "engine/authoring/Registry.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogSceneComplete, "Controllers.DialogSceneComplete");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogSceneComplete::log = Loomlog::LogManager::GetLogger("DialogSceneComplete");

DialogSceneComplete& DialogSceneComplete::Setup(const Values& values) {
  log->Method("Setup");
  if (Views::DialogSceneComplete* view = DialogView()) sequence_ = view->UpdateValues(values);
  return *this;
}

void DialogSceneComplete::Setup() {
  log->Method("Setup");
  // Keyed by this handler, so a second opening of the same view still plays the tally once.
  if (Views::DialogSceneComplete* view = DialogView()) view->AfterOpenEvent.Add(this, &DialogSceneComplete::OnViewOpened);
}

void DialogSceneComplete::OnViewOpened(UI::UICanvasGroup* /*view*/) {
  log->Method("OnViewOpened");
  sequence_.Play();
}

}  // namespace Controllers
