#pragma once
// The screen controller of the showcase scene "dialogs_players": the player list and the
// new-player form over the dialog stack, opened by its buttons or by keys so an input script can
// run them through the binary: P opens the list as the main menu does (selects the current
// player's row when open, switches to the chosen row when it closes), N opens the form that names
// the current player. A label shows who plays now.
//
// Until the scene's installers bind the dialog stack and canvas, the showcase binds them itself
// in a container of its own, over the scene's, and injects its dialogs with it.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/ControllerBase.h"

namespace Engine {
class Sprite;
}

namespace UI {
class DialogManager;
class UIButton;
class UICanvas;
}  // namespace UI

namespace Controllers {

class DialogConfirmation;
class DialogNewPlayer;
class DialogSelectPlayer;

class DialogPlayersShowcase : public UI::ControllerBase {
 public:
  DialogPlayersShowcase();
  ~DialogPlayersShowcase() override;

  void OpenPlayerList();
  void OpenNewPlayer();
  bool GetIsReady() const { return isReady_; }

  Engine::Ref<UI::DialogManager> dialogManager;
  Engine::Ref<UI::UICanvas> uiCanvas;
  DialogSelectPlayer* dialogSelectPlayer = nullptr;
  DialogNewPlayer* dialogNewPlayer = nullptr;
  DialogConfirmation* dialogConfirmation = nullptr;
  Engine::Ref<UI::UIButton> listButton;
  Engine::Ref<UI::UIButton> newButton;
  Engine::Ref<Engine::UI::Label> currentPlayer;
  Engine::Ref<Engine::UI::Image> currentAvatar;
  std::vector<Engine::Sprite*> avatars;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void BindServices();
  Engine::Task<void> Run();
  void ShowCurrentPlayer();

  static inline const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("DialogPlayersShowcase");
  std::unique_ptr<Engine::Di::Container> container_;
  bool isReady_ = false;
};

}  // namespace Controllers
