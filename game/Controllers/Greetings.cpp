/*
 * Takes the player from the map into a level behind a loading card. Start launches Sequence, one
 * coroutine that begins each step after the one before has finished and checks between steps that
 * this controller still exists. Missing progress, busy or transition services are skipped, while a
 * missing view, game state or application ends it with an exception.
 */
#include "game/Controllers/Greetings.h"

#include <string>
#include <vector>

#include "engine/async/EngineAwaits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Core/App.h"
#include "game/Core/TransitionManager.h"
#include "game/Game/GameManager.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/BusyIndicator.h"
#include "game/UI/LoadingProgressManager.h"
#include "game/Views/Greetings.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::Greetings, "Controllers.Greetings");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> Greetings::log = Loomlog::LogManager::GetLogger("Greetings");

void Greetings::Inject(Engine::Di::Container& c) {
  ControllerBase::Inject(c);
  loadingProgressManager = c.TryResolve<UI::LoadingProgressManager>();
  busyIndicator = c.TryResolve<UI::BusyIndicator>();
}

void Greetings::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "greetingsView", greetingsView);
}

void Greetings::Start() {
  ScreenSwitch::Guard(ScreenSwitch::Services::From(container, busyIndicator), "Greetings", Sequence()).Forget();
}

void Greetings::OnLoading(float progress) {
  if (loadingProgressManager) loadingProgressManager->SetLoadingProgress(progress);
}

Engine::Task<void> Greetings::Sequence() {
  const Engine::Ref<Greetings> self(this);
  Views::Greetings* view = greetingsView.Get();
  if (!view || !gameManager || !app) throw std::logic_error("the loading card needs its view, the game state and the application");
  view->Setup(gameManager->GetCardStateInfo());
  Engine::Task<bool> fadeIn = Engine::Tasks::ToTask(view->FadeIn());
  co_await fadeIn;
  if (!self) co_return;
  if (loadingProgressManager) loadingProgressManager->ShowLoading(true);
  // Stays past this scene's end: the application and the game state are run-long services.
  Core::App* const application = app.Get();
  // With a map named, the list is that map followed by MapBack; with none it is MapBack alone. The
  // card has faded in by now, so it stands over the scenes as they go.
  std::vector<std::string> covered{Screens::MapBack};
  if (!gameManager->Map().empty()) covered.insert(covered.begin(), gameManager->Map());
  Engine::Task<void> unload = application->UnloadScenesAsync(covered);
  co_await unload;
  if (!self) co_return;
  // The callback holds a reference of its own, since progress may be reported once the controller
  // is gone.
  Engine::Task<void> level = gameManager->LoadGameMode([self](float progress) {
    if (self) self->OnLoading(progress);
  });
  co_await level;
  if (!self) co_return;
  if (loadingProgressManager) loadingProgressManager->ShowLoading(false);
  Engine::Task<void> fadeOut = view->FadeOutAsync();
  co_await fadeOut;
  if (!self) co_return;
  if (transitionManager) {
    // The callback may be empty. It runs before the state returns to None.
    if (std::function<void()> onComplete = transitionManager->OnTransitionComplete()) onComplete();
    transitionManager->SetTransitionState(Core::TransitionManager::State::None);
  }
  if (busyIndicator) busyIndicator->ShowBusy(false);
  // Comes last because it unloads the scene this card belongs to.
  Engine::Task<void> unloadSelf = application->UnloadSceneByNameAsync(Screens::Greetings);
  co_await unloadSelf;
}

}  // namespace Controllers
