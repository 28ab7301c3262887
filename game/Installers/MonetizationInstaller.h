#pragma once
// The four publisher services, each a component on a new object made on the first request, bound
// to its service interface and kept across every scene load. For now these are the services with
// no publisher behind them; the publisher's implementations and the SDK facade (a component of a
// new instance of "Monetization/Impl/tmsdk_manager") take their place when the bridge exists.
#include <memory>

#include "engine/di/AssetInstaller.h"
#include "game/Loomlog/LogManager.h"

namespace Engine {
class Component;
}

namespace Installers {

class MonetizationInstaller : public Engine::Di::AssetInstaller {
 public:
  static constexpr const char* SdkManagerTemplate = "Monetization/Impl/tmsdk_manager";

  void InstallBindings(Engine::Di::Container& container) override;

  // Keeps the made object alive across scene changes.
  static void OnInstantiated(Engine::Di::Container& context, Engine::Component& made);

 private:
  static inline const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("MonetizationInstaller");
};

}  // namespace Installers
