/*
 * Fills a notice that points the player to the other collectible: the robots are complete, so it
 * counts the special items still missing in the progress's current location. Inject looks up the
 * game manager that supplies the maximums, SetSceneName writes into the loaded view, and Setup
 * computes the numbers. Progress and game manager are both optional, and 0 stands in for what
 * either would have supplied.
 */
#include "game/Controllers/Dialogs/DialogSceneAllBonusItemsFound.h"

#include <algorithm>

#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Game/GameManager.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerProgress.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogSceneAllBonusItemsFound, "Controllers.DialogSceneAllBonusItemsFound");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogSceneAllBonusItemsFound::log =
    Loomlog::LogManager::GetLogger("DialogSceneAllBonusItemsFound");

void DialogSceneAllBonusItemsFound::Inject(Engine::Di::Container& container) {
  log->Method("Inject");
  DialogBase::Inject(container);
  gameManager_ = container.TryResolve<Game::GameManager>();
}

DialogSceneAllBonusItemsFound& DialogSceneAllBonusItemsFound::SetSceneName(const std::string& localizedSceneName) {
  log->Method("SetSceneName");
  if (Views::DialogSceneAllBonusItemsFound* view = DialogView()) view->SetSceneName(localizedSceneName, false);
  return *this;
}

void DialogSceneAllBonusItemsFound::Setup() {
  log->Method("Setup");
  const Game::GameManager* game = gameManager_.Get();
  // With a maximum of 3 and 1 found, the notice below reads 2; without a progress it reads the
  // full 3.
  const int found = playerProgress ? playerProgress->GetSpecialItemCount(playerProgress->CurrentSceneName()) : 0;
  // Either the progress or the game may report the unlock, and one of them is enough to hide the
  // notice.
  const bool unlocked = (playerProgress && playerProgress->IsBonusMiniGamesUnlocked()) || (game && game->GetIsBonusGamesModeUnlocked());
  Views::DialogSceneAllBonusItemsFound* view = DialogView();
  if (!view) return;
  if (UI::Localize* text = view->bonusGamesMode.Get()) {
    text->Owner()->SetActive(!unlocked);
    text->SetParameterValue("VALUE", std::to_string(game ? game->MaxTotalBonusItems() : 0));
  }
  // More found than a location holds (an old progress file) still reads 0 missing.
  if (UI::Localize* text = view->shields.Get())
    text->SetParameterValue("VALUE", std::to_string(std::max(0, (game ? game->MaxSpecialItemsInScene() : 0) - found)));
}

}  // namespace Controllers
