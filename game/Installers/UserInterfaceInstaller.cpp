#include "game/Installers/UserInterfaceInstaller.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "game/Core/ConnectionManager.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/BusyIndicator.h"
#include "game/UI/Dialog.h"
#include "game/UI/DialogManager.h"
#include "game/UI/LoadingProgressManager.h"
#include "game/UI/TooltipManager.h"
#include "game/UI/UICanvas.h"

SEEKSCAPE_REGISTER_COMPONENT(Installers::UserInterfaceInstaller, "Installers.UserInterfaceInstaller");

namespace Installers {

const std::shared_ptr<Loomlog::ILog> UserInterfaceInstaller::log =
    Loomlog::LogManager::GetLogger("UserInterfaceInstaller");

namespace {

template <class T>
void BindIfSet(Engine::Di::Container& container, const Engine::Ref<T>& reference) {
  if (T* instance = reference.Get()) container.Bind<T>().FromInstance(instance);
}

}  // namespace

void UserInterfaceInstaller::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  // Each is bound only when set: a scene's context holds only some of these objects.
  constexpr auto unset = Engine::Authoring::WhenUnset::Fallback;
  ctx.ReadRef(data, "dialogManager", dialogManager, unset);
  ctx.ReadRef(data, "tooltipManager", tooltipManager, unset);
  ctx.ReadRef(data, "loadingProgressManager", loadingProgressManager, unset);
  ctx.ReadRef(data, "busyIndicator", busyIndicator, unset);
  ctx.ReadRef(data, "connectionManager", connectionManager, unset);
  ctx.ReadRef(data, "uiCanvas", uiCanvas, unset);
}

void UserInterfaceInstaller::InstallBindings(Engine::Di::Container& container) {
  log->Method("InstallBindings");
  container.Bind<Views::Dialog::Factory>().AsSingle();
  BindIfSet(container, tooltipManager);
  BindIfSet(container, dialogManager);
  BindIfSet(container, loadingProgressManager);
  BindIfSet(container, busyIndicator);
  BindIfSet(container, connectionManager);
  BindIfSet(container, uiCanvas);
}

}  // namespace Installers
