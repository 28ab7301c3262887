#pragma once
// The video settings: a carousel of the engine's quality levels and, on desktops, the full-screen
// switch. Apply sets the chosen quality level and, when the switch differs from the screen's
// mode, changes the screen mode through the application (which picks the size for the mode)
// before it closes. Any other close changes nothing.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogSettingsVideo.h"

namespace Core {
class App;
}

namespace Controllers {

class DialogSettingsVideo : public UI::DialogBase<DialogSettingsVideo, Views::DialogSettingsVideo> {
 public:
  void Inject(Engine::Di::Container& container) override;

  // True from an apply that changes the screen mode until that change has finished.
  bool GetIsChangingScreen() const { return isChangingScreen_; }

 protected:
  void Setup() override;

 private:
  void OnApply();
  void OnCancel();
  Engine::Task<void> ChangeScreenAndClose(bool isFullScreen);

  static const std::shared_ptr<Loomlog::ILog> log;

  Engine::Ref<Core::App> app;
  bool isChangingScreen_ = false;
};

}  // namespace Controllers
