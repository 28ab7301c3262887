#pragma once
// The screen controller of the showcase scene "dialogs_menu": the yes/no question, the message,
// the pause menu, the leave-level question, the end-of-deal choice and the two location-closing
// dialogs, opened by its buttons or by the keys 1 to 7 so an input script can run them through the
// binary. Each dialog's outcome is logged when it closes.
//
// Without a game-state service (a flow test with no project context) it makes one of its own.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "showcase/Controllers/DialogsShowcaseBase.h"
#include "game/Loomlog/LogManager.h"

namespace Game {
class GameManager;
}
namespace Controllers {

class DialogConfirmation;
class DialogHelp;
class DialogMenu;
class DialogNotification;
class DialogOptions;
class DialogRestartOrMap;
class DialogRestartSceneLevels;
class DialogSceneLevelsCompleted;
class DialogSkip;

class DialogsMenuShowcase : public DialogsShowcaseBase {
 public:
  // The location whose found shields and robots the restart dialog shows.
  static constexpr const char* SampleSceneName = "showcase_harbor";

  DialogsMenuShowcase();
  ~DialogsMenuShowcase() override;

  void OpenConfirmation();
  void OpenNotification();
  void OpenMenu();
  void OpenSkip();
  void OpenRestartOrMap();
  void OpenRestartSceneLevels();
  void OpenSceneLevelsCompleted();

  Game::GameManager* GetGameManager() const { return gameManager_.Get(); }

  DialogConfirmation* dialogConfirmation = nullptr;
  DialogNotification* dialogNotification = nullptr;
  DialogMenu* dialogMenu = nullptr;
  DialogSkip* dialogSkip = nullptr;
  DialogHelp* dialogHelp = nullptr;
  DialogOptions* dialogOptions = nullptr;
  DialogRestartOrMap* dialogRestartOrMap = nullptr;
  DialogRestartSceneLevels* dialogRestartSceneLevels = nullptr;
  DialogSceneLevelsCompleted* dialogSceneLevelsCompleted = nullptr;
  Engine::Ref<UI::UIButton> confirmationButton;
  Engine::Ref<UI::UIButton> notificationButton;
  Engine::Ref<UI::UIButton> menuButton;
  Engine::Ref<UI::UIButton> skipButton;
  Engine::Ref<UI::UIButton> restartOrMapButton;
  Engine::Ref<UI::UIButton> restartSceneLevelsButton;
  Engine::Ref<UI::UIButton> sceneLevelsCompletedButton;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  std::vector<Action> Actions() override;
  void BindMore(Engine::Di::Container& c) override;
  void InjectMore(Engine::Di::Container& c) override;
  // One dialog at a time: the keys act only while no dialog is open, as the buttons do.
  bool GetCanUseKeys() const override;

 private:
  void SetScreenInteractable(bool value);

  static inline const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("DialogsMenuShowcase");
  Engine::Ref<Game::GameManager> gameManager_;
  int completedOpenings_ = 0;
};

}  // namespace Controllers
