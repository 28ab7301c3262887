#pragma once
// The screen controller of the showcase scene "dialogs_menu": the yes/no question, the message,
// the pause menu, the leave-level question, the end-of-deal choice and the two location-closing
// dialogs, opened by its buttons or by the keys 1 to 7 so an input script can run them through the
// binary. Each dialog's outcome is logged when it closes.
//
// Like the framework's showcase it binds the scene's UI services in a container of its own (over
// the project context when there is one) and injects its dialogs with it. Without a game-state
// service (a flow test with no project context) it makes one of its own.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/ControllerBase.h"

namespace Game {
class GameManager;
}
namespace UI {
class DialogManager;
class UIButton;
class UICanvas;
}  // namespace UI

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

class DialogsMenuShowcase : public UI::ControllerBase {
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

  Engine::Di::Container* UIContainer() const { return container_.get(); }
  Game::GameManager* GetGameManager() const { return gameManager_.Get(); }

  Engine::Ref<UI::DialogManager> dialogManager;
  Engine::Ref<UI::UICanvas> uiCanvas;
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
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void BindServices();
  void SetScreenInteractable(bool value);

  static inline const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("DialogsMenuShowcase");
  std::unique_ptr<Engine::Di::Container> container_;
  Engine::Ref<Game::GameManager> gameManager_;
  int completedOpenings_ = 0;
};

}  // namespace Controllers
