#pragma once
// The screen controller of the showcase scene "dialogs_players": the player list and the
// new-player form over the dialog stack, opened by its buttons or by keys so an input script can
// run them through the binary: P opens the list as the main menu does (selects the current
// player's row when open, switches to the chosen row when it closes), N opens the form that names
// the current player. A label shows who plays now.
//
// It binds the list, the form and the confirmation with the stack and the canvas, when the scene
// has none: the list resolves the other two from the same container.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "showcase/Controllers/DialogsShowcaseBase.h"
#include "game/Loomlog/LogManager.h"

namespace Engine {
class Sprite;
}

namespace Controllers {

class DialogConfirmation;
class DialogNewPlayer;
class DialogSelectPlayer;

class DialogPlayersShowcase : public DialogsShowcaseBase {
 public:
  DialogPlayersShowcase();
  ~DialogPlayersShowcase() override;

  void OpenPlayerList();
  void OpenNewPlayer();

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
  std::vector<Action> Actions() override;
  void BindMore(Engine::Di::Container& c) override;
  void InjectMore(Engine::Di::Container& c) override;
  void OnReady() override { ShowCurrentPlayer(); }

 private:
  void ShowCurrentPlayer();

  static inline const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("DialogPlayersShowcase");
};

}  // namespace Controllers
