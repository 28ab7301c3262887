#include "game/Core/AppStart.h"

#include <stdexcept>

#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "game/Core/App.h"

SEEKSCAPE_REGISTER_COMPONENT(Core::AppStart, "Core.AppStart");

namespace Core {

void AppStart::Inject(Engine::Di::Container& container) { app_ = container.TryResolve<App>(); }

void AppStart::Start() { Run(app_).Forget(); }

Engine::Task<void> AppStart::Run(App* app) {
  if (!app) throw std::logic_error("AppStart: no App is bound");
  Engine::Task<void> init = app->Init();
  co_await init;
}

}  // namespace Core
