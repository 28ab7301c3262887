/*
 * Fills the counterpart notice for a location whose shields are complete: it counts the bonus
 * items still missing there and tells how many special items the unlimited mode takes in total.
 * Inject fetches the optional game manager, SetSceneName needs a loaded view to write into, and
 * Setup combines the manager's maximums with the progress's found count.
 */
#include "game/Controllers/Dialogs/DialogSceneAllSpecialItemsFound.h"

#include <algorithm>

#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Game/GameManager.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerProgress.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogSceneAllSpecialItemsFound, "Controllers.DialogSceneAllSpecialItemsFound");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogSceneAllSpecialItemsFound::log =
    Loomlog::LogManager::GetLogger("DialogSceneAllSpecialItemsFound");

void DialogSceneAllSpecialItemsFound::Inject(Engine::Di::Container& container) {
  log->Method("Inject");
  DialogBase::Inject(container);
  gameManager_ = container.TryResolve<Game::GameManager>();
}

DialogSceneAllSpecialItemsFound& DialogSceneAllSpecialItemsFound::SetSceneName(const std::string& localizedSceneName) {
  log->Method("SetSceneName");
  if (Views::DialogSceneAllSpecialItemsFound* view = DialogView()) view->SetSceneName(localizedSceneName, false);
  return *this;
}

void DialogSceneAllSpecialItemsFound::Setup() {
  log->Method("Setup");
  const Game::GameManager* game = gameManager_.Get();
  // The count is of the other kind than the one just completed. With a maximum of 3 and 2 found,
  // the notice below reads 1.
  const int found = playerProgress ? playerProgress->GetBonusItemCount(playerProgress->CurrentSceneName()) : 0;
  // One source reporting the unlock is enough. The notice is then hidden, though its number is
  // still written.
  const bool unlocked = (playerProgress && playerProgress->IsUnlimitedModeUnlocked()) || (game && game->GetIsUnlimitedModeUnlocked());
  Views::DialogSceneAllSpecialItemsFound* view = DialogView();
  if (!view) return;
  if (UI::Localize* text = view->unlimitedMode.Get()) {
    text->Owner()->SetActive(!unlocked);
    text->SetParameterValue("VALUE", std::to_string(game ? game->MaxTotalSpecialItems() : 0));
  }
  // More found than a location holds (an old progress file) still reads 0 missing.
  if (UI::Localize* text = view->robots.Get())
    text->SetParameterValue("VALUE", std::to_string(std::max(0, (game ? game->MaxBonusItemsInScene() : 0) - found)));
}

}  // namespace Controllers
