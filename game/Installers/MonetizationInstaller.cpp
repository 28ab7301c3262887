#include "game/Installers/MonetizationInstaller.h"

#include <optional>
#include <string>

#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/platform/CommandLine.h"
#include "game/Loomlog/LogManager.h"
#include "game/Monetization/Impl/Tovimar/InEditor/TmSdkManager.h"
#include "game/Monetization/Impl/Tovimar/Runtime/TmSdkManager.h"
#include "game/Monetization/Impl/Tovimar/TovimarImplAds.h"
#include "game/Monetization/Impl/Tovimar/TovimarImplCore.h"
#include "game/Monetization/Impl/Tovimar/TovimarImplEvents.h"
#include "game/Monetization/Impl/Tovimar/TovimarImplStartup.h"
#include "game/sdk-binding/TovimarSDK.h"

SEEKSCAPE_REGISTER_ASSET(Installers::MonetizationInstaller, "Installers.MonetizationInstaller");

namespace Installers {

const std::shared_ptr<Loomlog::ILog> MonetizationInstaller::log =
    Loomlog::LogManager::GetLogger("MonetizationInstaller");

namespace {

template <class Impl, class Interface>
void BindService(Engine::Di::Container& container) {
  container.BindInterfacesAndSelfTo<Impl, Interface>()
      .FromNewComponentOnNewGameObject()
      .AsCached()
      .OnInstantiated([](Engine::Di::Container& context, Impl& made) { MonetizationInstaller::OnInstantiated(context, made); });
}

template <class Facade>
void BindFacade(Engine::Di::Container& container, const char* templatePath) {
  container.Bind<Monetization::Impl::Tovimar::ITmSdkManager, Facade>()
      .FromComponentInNewPrefab(templatePath)
      .AsCached()
      .OnInstantiated([](Engine::Di::Container& context, Facade& made) { MonetizationInstaller::OnInstantiated(context, made); });
}

}  // namespace

MonetizationInstaller::SdkFacade MonetizationInstaller::ChooseSdkFacade(const std::vector<std::string>& commandLine,
                                                                        bool isNativeLibraryLoaded) {
  const std::optional<std::string> asked = Engine::CommandLine::GetValue(commandLine, FacadeArgument);
  if (asked == "simulator") return SdkFacade::Simulator;
  if (asked && *asked != "device")
    log->Warning("{Argument} {Value} is neither device nor simulator: ignored", FacadeArgument, *asked);
  if (isNativeLibraryLoaded) return SdkFacade::Device;
  if (asked == "device") log->Warning("the device SDK facade was asked for, but the native library is not there");
  return SdkFacade::Simulator;
}

void MonetizationInstaller::OnInstantiated(Engine::Di::Container&, Engine::Component& made) {
  if (Engine::SceneObject* object = made.Owner()) object->DontDestroyOnLoad();
}

void MonetizationInstaller::InstallBindings(Engine::Di::Container& container) {
  log->Method("InstallBindings");
  namespace Tovimar = Monetization::Impl::Tovimar;
  std::string why;
  const bool isLoaded = tmsdk::TovimarSDK::LoadFromApplicationFolder(&why);
  if (!isLoaded) log->Information("no publisher SDK library: {Reason}", why);
  const SdkFacade facade = ChooseSdkFacade(Engine::CommandLine::GetArgs(), isLoaded);
  log->Information("SDK facade: the {Facade}", facade == SdkFacade::Device ? "device" : "simulator");
  if (facade == SdkFacade::Device) {
    BindFacade<Tovimar::TmSdkManager>(container, SdkManagerTemplate);
  } else {
    BindFacade<Tovimar::InEditor::TmSdkManager>(container, SimulatorTemplate);
  }
  BindService<Tovimar::TovimarImplStartup, Monetization::IMonetizationStartup>(container);
  BindService<Tovimar::TovimarImplCore, Monetization::IMonetizationCore>(container);
  BindService<Tovimar::TovimarImplAds, Monetization::IMonetizationAds>(container);
  BindService<Tovimar::TovimarImplEvents, Monetization::IMonetizationEvents>(container);
}

}  // namespace Installers
