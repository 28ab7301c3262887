#pragma once
// Opened by the world map when all robots of a location are found; the missing shields of the progress's current location and the bonus games' unlock. The idiom:
//   dialog.Load().SetSceneName(localizedLocation);
//   dialog.OnAfterClose(...).Open(0);
// It wires no buttons: the template's close button closes it.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogSceneAllBonusItemsFound.h"

namespace Game {
class GameManager;
}

namespace Controllers {

class DialogSceneAllBonusItemsFound
    : public UI::DialogBase<DialogSceneAllBonusItemsFound, Views::DialogSceneAllBonusItemsFound> {
 public:
  void Inject(Engine::Di::Container& container) override;

  DialogSceneAllBonusItemsFound& SetSceneName(const std::string& localizedSceneName);

 protected:
  // The notices' counts from the progress's current location.
  void Setup() override;

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
  Engine::Ref<Game::GameManager> gameManager_;
};

}  // namespace Controllers
