/*
 * Binds the services the rest of the game starts from: progress, settings, configuration, the
 * app-level objects and the file write queue. Settings and configuration come from resources, with
 * class defaults as the fallback, while the app-level objects are authored references read by
 * Deserialize. InstallBindings therefore has to run after it.
 */
#include "game/Installers/MainInstaller.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/threading/FileWriteQueue.h"
#include "game/Core/App.h"
#include "game/Core/BackKeyHandler.h"
#include "game/Core/Config.h"
#include "game/Core/ResolutionManager.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"

SEEKSCAPE_REGISTER_COMPONENT(Installers::MainInstaller, "Installers.MainInstaller");

namespace Installers {

const std::shared_ptr<Loomlog::ILog> MainInstaller::log = Loomlog::LogManager::GetLogger("MainInstaller");

namespace {

// A copy of the authored asset on first request; when the resource is missing or could not be
// read (the resources said why), one with the class's defaults, also on first request.
template <class T, class... Interfaces>
void BindResourceCopy(Engine::Di::Container& container, const char* path, Loomlog::ILog& log) {
  // This load only tests whether the resource can be used; the binding below makes its own copy
  // from the path.
  if (Engine::Resources::Load<T>(path)) {
    container.BindInterfacesAndSelfTo<T, Interfaces...>().FromNewScriptableObjectResource(path).AsSingle();
    return;
  }
  // The fallback binds the same class and interfaces, so requests resolve the same way whether or
  // not the resource loaded.
  log.Warning("the resource {Resource} is missing or damaged: the defaults are used", path);
  container.BindInterfacesAndSelfTo<T, Interfaces...>().AsSingle();
}

}  // namespace

void MainInstaller::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "app", app);
  ctx.ReadRef(data, "playerProfiles", playerProfiles);
  ctx.ReadRef(data, "resolutionManager", resolutionManager);
  ctx.ReadRef(data, "backKeyHandler", backKeyHandler);
}

std::int64_t MainInstaller::TotalAllocatedMemory() {
#if defined(__GLIBC__)
  // In glibc, uordblks counts bytes in use in the heap and hblkhd bytes in separately mapped
  // blocks, so the sum covers large allocations too: 40 MB and 8 MB give 48 MB.
  const struct mallinfo2 info = mallinfo2();
  return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#else
  // Zero here means that no figure is available.
  return 0;
#endif
}

// The write queue belongs to the runtime and is bound by address, and only when a runtime is
// current; without one, no queue is bound here.
void MainInstaller::InstallBindings(Engine::Di::Container& container) {
  log->Method("InstallBindings");
  container.Bind<Player::PlayerProgress>().AsSingle();
  BindResourceCopy<Player::PlayerSettings>(container, PlayerSettingsResource, *log);
  // Config is also bound as ILanguageConfig, so code that needs just the language part can ask for
  // that.
  BindResourceCopy<Core::Config, Player::ILanguageConfig>(container, ConfigResource, *log);
  log->Information("total allocated memory {Before}", TotalAllocatedMemory());
  container.Bind<Core::App>().FromInstance(app.Get());
  container.Bind<Core::ResolutionManager>().FromInstance(resolutionManager.Get());
  container.Bind<Core::BackKeyHandler>().FromInstance(backKeyHandler.Get());
  container.Bind<Player::PlayerProfiles>().FromInstance(playerProfiles.Get());
  // The run's stored files are written off the main thread.
  if (Engine::Runtime::HasCurrent())
    container.Bind<Engine::FileWriteQueue>().FromInstance(&Engine::Runtime::Current().System<Engine::FileWriteQueue>());
}

}  // namespace Installers
