#pragma once
// The publisher's services over one SDK facade. The facade is the component of a new instance of
// its template, made on first request and kept for the run: the device facade over the
// publisher's native library ("Monetization/Impl/tmsdk_manager"), or the development simulator
// with its overlay ("Monetization/Impl/tmsdk_manager_sandbox"). The game's argument "--tmsdk"
// picks one ("device" or "simulator"); without it the device facade is bound when the native
// library loads from the application's folder, the simulator otherwise. The four services are
// each a component on a new object made on the first request, bound to every interface it
// implements and kept across every scene load.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/AssetInstaller.h"
#include "game/Loomlog/ILogFwd.h"

namespace Engine {
class Component;
}

namespace Installers {

class MonetizationInstaller : public Engine::Di::AssetInstaller {
 public:
  static constexpr const char* SdkManagerTemplate = "Monetization/Impl/tmsdk_manager";
  static constexpr const char* SimulatorTemplate = "Monetization/Impl/tmsdk_manager_sandbox";
  static constexpr const char* FacadeArgument = "--tmsdk";

  enum class SdkFacade { Simulator, Device };
  // The facade `commandLine` asks for; without a valid request, the device one only when the
  // native library is there. A request for the device without the library gets the simulator.
  static SdkFacade ChooseSdkFacade(const std::vector<std::string>& commandLine, bool isNativeLibraryLoaded);

  void InstallBindings(Engine::Di::Container& container) override;

  // Keeps the made object alive across scene changes.
  static void OnInstantiated(Engine::Di::Container& context, Engine::Component& made);

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Installers
