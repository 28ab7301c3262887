#pragma once
// The pause menu of the play screens: resume, help, options, back to the map, back to the main
// menu. The menu never leaves the screen itself: leaving is confirmed through the skip dialog,
// and then the menu closes and runs the opener's return action with isSkipped in place of the
// opener's after-close continuation (which runs only when the menu closes without leaving).
//   menu.Load().SetOnReturnToMap(toMap).SetOnReturnToMainMenu(toMainMenu);
//   menu.OnAfterClose([](DialogMenu&) { /* resume play */ }).Open(0);
// The return actions belong to the controller, not to the view: Load keeps them, so each opening
// sets the ones it needs.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogMenu.h"

namespace Game {
class GameManager;
}

namespace Controllers {

class DialogHelp;
class DialogOptions;
class DialogSettings;
class DialogSkip;

class DialogMenu : public UI::DialogBase<DialogMenu, Views::DialogMenu> {
 public:
  using ReturnAction = std::function<void(bool isSkipped)>;

  static constexpr const char* OptionsTerm = "OPTIONS";
  static constexpr const char* ReturnToMapTerm = "RETURN_TO_MAP";
  static constexpr const char* ReturnToMainMenuTerm = "RETURN_TO_MAIN_MENU";

  void Inject(Engine::Di::Container& container) override;

  DialogMenu& SetOnReturnToMap(ReturnAction action);
  DialogMenu& SetOnReturnToMainMenu(ReturnAction action);
  // Shows or hides the map button of the current view.
  DialogMenu& SetEnableMapButton(bool enable);

  // The settings dialog over the menu; wired to no button of the current template.
  void OpenSettings();

 protected:
  void Setup() override;

 private:
  void OnMainMenuClicked();
  void OnMapClicked();
  void OnOptionsClicked();
  void OnHelpClicked();
  void OnResumeClicked();
  void OpenSkipDialog(const std::string& titleTerm, ReturnAction returnAction);
  void SetViewInteractable(bool value);

  static const std::shared_ptr<Loomlog::ILog> log;
  ReturnAction returnToMapAction_;
  ReturnAction returnToMainMenuAction_;
  Engine::Ref<Game::GameManager> gameManager_;
  DialogOptions* dialogOptions_ = nullptr;
  DialogSettings* dialogSettings_ = nullptr;
  DialogHelp* dialogHelp_ = nullptr;
  DialogSkip* dialogSkip_ = nullptr;
};

}  // namespace Controllers
