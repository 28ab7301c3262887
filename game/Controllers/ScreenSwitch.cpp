/*
 * Moves the game from one scene to the next, working on a set of borrowed service pointers that
 * are each tested before use. Services::From gathers those pointers, and Leave or LeaveLevel then
 * takes the player out of the current scene. Guard wraps a flow that is already started and hands
 * a real failure to RecoverToMainMenu, which rebuilds a usable menu. Nothing but the logger is
 * kept between calls, so the coroutines carry their own copies of the services and names across
 * suspensions.
 */
#include "game/Controllers/ScreenSwitch.h"

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/resources/Resources.h"
#include "game/Controllers/MainMenu.h"
#include "game/Core/App.h"
#include "game/Core/BackKeyHandler.h"
#include "game/Game/GameManager.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/BusyIndicator.h"
#include "game/UI/UIControllerView.h"

namespace Controllers {

namespace {

// Created on the first call, so it does not depend on the order in which static objects of
// different source files are initialized.
const std::shared_ptr<Loomlog::ILog>& Log() {
  static const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("ScreenSwitch");
  return log;
}

// A screen constant counts as a screen only once it is listed here too, and the size must match: a
// spare entry would be null, which a string_view cannot be compared with.
constexpr std::array<const char*, 10> AllScreens{Screens::Splash,   Screens::Main,     Screens::Title,
                                                 Screens::MapBack,  Screens::MainMenu, Screens::Map,
                                                 Screens::BonusMap, Screens::Finale,   Screens::Greetings,
                                                 Screens::Postcard};

}  // namespace

bool Screens::GetIsScreen(std::string_view sceneName) {
  for (const char* screen : AllScreens)
    if (sceneName == screen) return true;
  return false;
}

// The pointers are borrowed, not owned, so the result must not be used after the services are
// gone.
ScreenSwitch::Services ScreenSwitch::Services::From(Engine::Di::Container& container) {
  Services services;
  services.app = container.TryResolve<Core::App>();
  services.backKeyHandler = container.TryResolve<Core::BackKeyHandler>();
  services.busyIndicator = container.TryResolve<UI::BusyIndicator>();
  services.transitionManager = container.TryResolve<Core::TransitionManager>();
  services.gameManager = container.TryResolve<Game::GameManager>();
  return services;
}

// An argument that is not null wins over the container's service, and a null one keeps it. With no
// container and no arguments all five pointers stay null.
ScreenSwitch::Services ScreenSwitch::Services::From(Engine::Di::Container* container, UI::BusyIndicator* busyIndicator,
                                                   Core::BackKeyHandler* backKeyHandler) {
  Services services = container ? From(*container) : Services{};
  if (busyIndicator) services.busyIndicator = busyIndicator;
  if (backKeyHandler) services.backKeyHandler = backKeyHandler;
  return services;
}

// Without a running engine the answer is false. The name is checked before it becomes part of a
// file path.
bool ScreenSwitch::GetIsSceneAvailable(const std::string& sceneName) {
  if (!Engine::Runtime::HasCurrent() || !Engine::ResourceSystem::GetIsValidPath(sceneName)) return false;
  const std::filesystem::path resources = Engine::Runtime::Current().System<Engine::ResourceSystem>().ResourcesFolder();
  std::error_code ec;
  // Scenes lies beside the resources folder: "/data/Resources" and "map" give
  // "/data/Scenes/map.json". The error_code overload turns a failed file query into false instead
  // of an exception.
  return std::filesystem::is_regular_file(resources.parent_path() / "Scenes" / (sceneName + ".json"), ec);
}

Engine::Task<void> ScreenSwitch::Leave(Services services, Engine::Ref<UI::UIControllerView> view, std::string ownScene,
                                       std::string nextScene, bool showBusy) {
  Log()->Information("leave {OwnScene} for {NextScene}", ownScene, nextScene);
  if (services.backKeyHandler) services.backKeyHandler->SetEnabled(false);
  // A view that is already gone only skips the fade; the switch itself goes on.
  if (UI::UIControllerView* v = view.Get()) {
    Engine::Task<void> fade = v->FadeOutAsync();
    co_await fade;
  }
  if (showBusy && services.busyIndicator) services.busyIndicator->ShowBusy(true);
  if (!services.app) co_return;
  Engine::Task<void> load = services.app->LoadSceneAsync(nextScene, Engine::LoadSceneMode::Additive);
  co_await load;
  // Reached only after the load has finished, so a load that throws leaves the own scene in place.
  Engine::Task<void> unload = services.app->UnloadSceneByNameAsync(ownScene);
  co_await unload;
}

void ScreenSwitch::LeaveLevel(const Services& services, Core::TransitionManager::State state) {
  Log()->Information("leave the level: {TransitionState}", Core::ToString(state));
  if (services.backKeyHandler) services.backKeyHandler->SetEnabled(false);
  // Set before the postcard is asked for, so the state is in place however soon the postcard runs.
  if (services.transitionManager) services.transitionManager->SetTransitionState(state);
  if (services.busyIndicator) services.busyIndicator->ShowBusy(true);
  if (services.gameManager) services.gameManager->LoadPostcard();
}

Engine::Task<void> ScreenSwitch::RecoverToMainMenu(Services services, std::string flow, std::exception_ptr error) {
  Log()->Error(error, "{Flow} failed, back to {Screen}", flow, Screens::MainMenu);
  if (services.transitionManager) {
    // The state and the callback are cleared together, so the completion of the abandoned
    // transition cannot fire later.
    services.transitionManager->SetTransitionState(Core::TransitionManager::State::None);
    services.transitionManager->SetOnTransitionComplete(nullptr);
  }
  if (services.busyIndicator) services.busyIndicator->ShowBusy(false);
  if (!services.app || !Engine::Runtime::HasCurrent()) co_return;
  try {
    Engine::SceneManager& scenes = Engine::Runtime::Current().Scenes();
    // The background and the menu first, so the screen is never empty.
    for (const char* screen : {Screens::MapBack, Screens::MainMenu}) {
      // A scene already loaded would be added a second time, and one without a file would make the
      // load fail.
      if (scenes.GetIsSceneLoaded(screen) || !GetIsSceneAvailable(screen)) continue;
      Engine::Task<void> load = services.app->LoadSceneAsync(screen, Engine::LoadSceneMode::Additive);
      co_await load;
    }
    // Names are copied out first, because unloading changes the scene list that the loop indexes.
    std::vector<std::string> others;
    for (int i = 0; i < scenes.SceneCount(); ++i) {
      const std::string& name = scenes.GetSceneAt(i)->Name();
      if (name != Screens::Main && name != Screens::MapBack && name != Screens::MainMenu) others.push_back(name);
    }
    Engine::Task<void> unload = services.app->UnloadScenesAsync(others);
    co_await unload;
    Engine::Scene* menuScene = scenes.GetSceneByName(Screens::MainMenu);
    MainMenu* menu = nullptr;
    if (menuScene)
      for (Engine::SceneObject* root : menuScene->GetRootObjects())
        if ((menu = root->GetComponent<MainMenu>())) break;
    if (!menu) {
      // Nothing to show the notice on: at least the back key works.
      if (services.backKeyHandler) services.backKeyHandler->SetEnabled(true);
      co_return;
    }
    menu->ShowFailureNotice();
  } catch (...) {
    // The second failure ends here and does not reach the awaiting caller.
    Log()->Error(std::current_exception(), "{Flow} failed, and so did the way back to {Screen}", flow, Screens::MainMenu);
    if (services.backKeyHandler) services.backKeyHandler->SetEnabled(true);
  }
}

Engine::Task<void> ScreenSwitch::Guard(Services services, std::string flow, Engine::Task<void> work) {
  // A coroutine cannot co_await inside a catch handler, so the exception is stored and the
  // recovery starts after the try block.
  std::exception_ptr failure;
  try {
    co_await work;
  } catch (const Engine::OperationCanceledException&) {
    // This handler has to stand before the catch-all, or a cancellation would count as a failure
    // and open the menu.
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  Engine::Task<void> recover = RecoverToMainMenu(services, std::move(flow), failure);
  co_await recover;
}

}  // namespace Controllers
