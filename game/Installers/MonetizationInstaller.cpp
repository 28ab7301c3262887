#include "game/Installers/MonetizationInstaller.h"

#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Monetization/Impl/BaseImplAds.h"
#include "game/Monetization/Impl/BaseImplCore.h"
#include "game/Monetization/Impl/BaseImplEvents.h"
#include "game/Monetization/Impl/BaseImplStartup.h"

SEEKSCAPE_REGISTER_ASSET(Installers::MonetizationInstaller, "Installers.MonetizationInstaller");

namespace Installers {

namespace {

template <class Impl, class Interface>
void BindService(Engine::Di::Container& container) {
  container.BindInterfacesAndSelfTo<Impl, Interface>()
      .FromNewComponentOnNewGameObject()
      .AsCached()
      .OnInstantiated([](Engine::Di::Container& context, Impl& made) { MonetizationInstaller::OnInstantiated(context, made); });
}

}  // namespace

void MonetizationInstaller::OnInstantiated(Engine::Di::Container&, Engine::Component& made) {
  if (Engine::SceneObject* object = made.Owner()) object->DontDestroyOnLoad();
}

void MonetizationInstaller::InstallBindings(Engine::Di::Container& container) {
  log->Method("InstallBindings");
  // Until the publisher bridge exists: no SDK facade, and the services that only log and answer
  // at once stand in for the publisher's (which derive from them).
  BindService<Monetization::Impl::BaseImplStartup, Monetization::IMonetizationStartup>(container);
  BindService<Monetization::Impl::BaseImplCore, Monetization::IMonetizationCore>(container);
  BindService<Monetization::Impl::BaseImplAds, Monetization::IMonetizationAds>(container);
  BindService<Monetization::Impl::BaseImplEvents, Monetization::IMonetizationEvents>(container);
}

}  // namespace Installers
