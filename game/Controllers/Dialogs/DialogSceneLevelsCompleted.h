#pragma once
// Closes a location whose levels are all played (or its unlimited-mode levels): the unlocks still
// ahead, the progress toward the finale and an optional replay. The caller reads
// IsReplaySelected in its before-close or after-close callback.
//   dialog.Load().SetSceneName(name, isUnlimitedMode).Setup(completed, total, canReplay, isUnlimitedMode);
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogSceneLevelsCompleted.h"

namespace Game {
class GameManager;
}

namespace Controllers {

class DialogSceneLevelsCompleted : public UI::DialogBase<DialogSceneLevelsCompleted, Views::DialogSceneLevelsCompleted> {
 public:
  void Inject(Engine::Di::Container& container) override;

  DialogSceneLevelsCompleted& SetSceneName(const std::string& localizedSceneName, bool isUnlimitedMode);
  // Fills the view of the last Load and clears IsReplaySelected.
  DialogSceneLevelsCompleted& Setup(int unlimitedModeScenesCompleted, int totalScenes, bool isReplayEnabled,
                                    bool isUnlimitedMode);

  bool IsReplaySelected() const { return isReplaySelected_; }
  void SetIsReplaySelected(bool value) { isReplaySelected_ = value; }

 protected:
  // Wires the replay button.
  void Setup() override;

 private:
  void OnReplayClicked();

  static const std::shared_ptr<Loomlog::ILog> log;
  Engine::Ref<Game::GameManager> gameManager_;
  bool isReplaySelected_ = false;
};

}  // namespace Controllers
