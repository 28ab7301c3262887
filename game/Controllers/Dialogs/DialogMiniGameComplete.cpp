/*
 * Builds the score sequence in the public Setup and plays it when the view reports that it has
 * opened, so the scores must be set after Load and before Open.
 */
#include "game/Controllers/Dialogs/DialogMiniGameComplete.h"

#include "engine/authoring/Registry.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogMiniGameComplete, "Controllers.DialogMiniGameComplete");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogMiniGameComplete::log =
    Loomlog::LogManager::GetLogger("DialogMiniGameComplete");

DialogMiniGameComplete& DialogMiniGameComplete::Setup(int previous, int now, int total) {
  // Without a view, the sequence from an earlier call stays in place.
  if (Views::DialogMiniGameComplete* view = DialogView()) sequence_ = view->Setup(previous, now, total);
  return *this;
}

void DialogMiniGameComplete::Setup() {
  if (Views::DialogMiniGameComplete* view = DialogView()) view->AfterOpenEvent.Add(this, &DialogMiniGameComplete::OnAfterOpenEvent);
}

void DialogMiniGameComplete::OnAfterOpenEvent(UI::UICanvasGroup* /*view*/) { sequence_.Play(); }

}  // namespace Controllers
