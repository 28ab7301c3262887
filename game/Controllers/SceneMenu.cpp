// The pause menu from its button or the back key, the language change made inside it, and the
// desktop magnifier from its button, the Z key, the right mouse button or a two-finger touch.
#include "engine/input/Input.h"
#include "game/Controllers/Dialogs/DialogMenu.h"
#include "game/Controllers/Scene.h"
#include "game/Core/App.h"
#include "game/Loomlog/ILog.h"
#include "game/Player/PlayerSettings.h"

namespace Controllers {

void Scene::OnMenuButtonClicked() {
  SetDisplayInteractable(false);
  EnableScene(false, true);
  FadeItemList(0.5f, 0.0f);
  PauseSequence(true);
  if (!dialogMenu) {
    log->Warning("no pause menu bound: play goes on");
    EnableScene(true, true);
    PauseSequence(false);
    FadeItemList(0.5f, 1.0f);
    SetDisplayInteractable(true);
    return;
  }
  const std::string languageCode = playerSettings ? playerSettings->LanguageCode() : std::string();
  dialogMenu->Load();
  dialogMenu->SetOnReturnToMap([this](bool isSkipped) { ReturnToMap(isSkipped); });
  dialogMenu->SetOnReturnToMainMenu([this](bool isSkipped) { ReturnToMainMenu(isSkipped); });
  dialogMenu->OnBeforeClose([this, languageCode](DialogMenu&) {
    if (playerSettings && playerSettings->LanguageCode() != languageCode) SetLanguage(playerSettings->LanguageCode());
    FadeItemList(0.5f, 1.0f);
  });
  dialogMenu->OnAfterClose([this](DialogMenu&) {
    EnableScene(true, true);
    PauseSequence(false);
    SetDisplayInteractable(true);
  });
  dialogMenu->Open(0);
}

bool Scene::GetCanOpenOrCloseMagnify() const {
  if (Core::App::IsMobilePlatform()) return false;
  return Engine::Input::GetKeyUp(Engine::KeyCode::Z) || Engine::Input::GetMouseButtonDown(1) ||
         (Engine::Input::GetIsTouchSupported() && Engine::Input::TouchCount() == 2);
}

void Scene::OnMagnifyButtonClicked() {
  UpdateDisplayMagnify();
  EnableMagnify(true, false).Forget();
}

}  // namespace Controllers
