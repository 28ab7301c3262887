#pragma once
// Opened by the world map when all shields of a location are found; the missing robots of the progress's current location and the unlimited mode's unlock. The idiom:
//   dialog.Load().SetSceneName(localizedLocation);
//   dialog.OnAfterClose(...).Open(0);
// It wires no buttons: the template's close button closes it.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogSceneAllSpecialItemsFound.h"

namespace Game {
class GameManager;
}

namespace Controllers {

class DialogSceneAllSpecialItemsFound
    : public UI::DialogBase<DialogSceneAllSpecialItemsFound, Views::DialogSceneAllSpecialItemsFound> {
 public:
  void Inject(Engine::Di::Container& container) override;

  DialogSceneAllSpecialItemsFound& SetSceneName(const std::string& localizedSceneName);

 protected:
  // The notices' counts from the progress's current location.
  void Setup() override;

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
  Engine::Ref<Game::GameManager> gameManager_;
};

}  // namespace Controllers
