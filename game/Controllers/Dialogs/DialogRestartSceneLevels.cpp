/*
 * Fills a replay notice in two independent steps: the caller hands over the translated location
 * name after Load, and Setup reads the found counts from the player's progress. The counts follow
 * the progress's current location, not the name passed in, so the caller has to keep the two in
 * agreement.
 */
#include "game/Controllers/Dialogs/DialogRestartSceneLevels.h"

#include "engine/authoring/Registry.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerProgress.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogRestartSceneLevels, "Controllers.DialogRestartSceneLevels");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogRestartSceneLevels::log =
    Loomlog::LogManager::GetLogger("DialogRestartSceneLevels");

DialogRestartSceneLevels& DialogRestartSceneLevels::SetSceneName(const std::string& localizedSceneName) {
  log->Method("SetSceneName");
  if (Views::DialogRestartSceneLevels* view = DialogView()) view->SetSceneName(localizedSceneName, false);
  return *this;
}

void DialogRestartSceneLevels::Setup() {
  log->Method("Setup");
  Views::DialogRestartSceneLevels* view = DialogView();
  if (!view) return;
  // Without a progress both counts stay 0 and are still sent to the view.
  int shields = 0;
  int robots = 0;
  if (playerProgress) {
    const std::string sceneName = playerProgress->CurrentSceneName();
    shields = playerProgress->GetSpecialItemCount(sceneName);
    robots = playerProgress->GetBonusItemCount(sceneName);
  }
  view->ShowSpecialItems(shields);
  view->ShowBonusItems(robots);
}

}  // namespace Controllers
