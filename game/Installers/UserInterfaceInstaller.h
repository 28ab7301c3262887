#pragma once
// The services of one screen's user interface: the dialog factory, made on its first request for
// the container that holds it, and the authored overlays, each bound as an existing instance only
// when its reference is set, so one installer serves contexts that hold only some of them.
#include <memory>

#include "engine/di/Installer.h"
#include "game/Loomlog/ILogFwd.h"

namespace Core {
class ConnectionManager;
}
namespace UI {
class BusyIndicator;
class DialogManager;
class LoadingProgressManager;
class TooltipManager;
class UICanvas;
}  // namespace UI

namespace Installers {

class UserInterfaceInstaller : public Engine::Di::Installer {
 public:
  // Authored references; an unset one is not offered.
  Engine::Ref<UI::DialogManager> dialogManager;
  Engine::Ref<UI::TooltipManager> tooltipManager;
  Engine::Ref<UI::LoadingProgressManager> loadingProgressManager;
  Engine::Ref<UI::BusyIndicator> busyIndicator;
  Engine::Ref<Core::ConnectionManager> connectionManager;
  Engine::Ref<UI::UICanvas> uiCanvas;
  // Extension point: the score floats (bound last, when set) once they exist.

  void InstallBindings(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Installers
