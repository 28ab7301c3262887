/*
 * Runs the map's entrance as one coroutine launched from Start. The coroutine copies the view, the
 * app and the state names out of the component, then either shows the final picture at once or
 * fades in, animates and loads the next scene on top. Handles are tested again after the awaits,
 * because objects can be destroyed while it is suspended.
 */
#include "game/Controllers/MapBack.h"

#include "engine/async/EngineAwaits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "game/Core/App.h"
#include "game/Loomlog/LogManager.h"
#include "game/Views/MapBack.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::MapBack, "Controllers.MapBack");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> MapBack::log = Loomlog::LogManager::GetLogger("MapBack");

void MapBack::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "mapBackView", mapBackView);
  ctx.Read(data, "states", states);
}

void MapBack::Awake() {
  // Every picture of the scene is loaded by now: its objects are all made before any wakes.
  if (const Engine::Scene* scene = Owner()->GetScene()) Engine::Resources::System().KeepForRun(*scene);
}

void MapBack::Start() { Run(Engine::Ref<MapBack>(this), Engine::GetDestroyCancellationToken(*this)).Forget(); }

Engine::Task<void> MapBack::Run(Engine::Ref<MapBack> self, Engine::CancellationToken destroyed) {
  log->Method("Start");
  // Copied before the first await, so the later steps never reach through self, which may be gone
  // by then.
  Engine::Ref<Views::MapBack> view = self->mapBackView;
  Engine::Ref<Core::App> app = self->app;
  const std::vector<std::string> states = self->states;
  const std::optional<std::string> previous = app ? app->PreviousActiveScene() : std::nullopt;
  log->Information("loaded states previous active scene {AppPreviousActiveScene}", previous.value_or(""));
  if (!view) co_return;
  if (!view->GetCanAnimIn()) {
    view->OnReturnToMapBack(states);
    co_return;
  }
  Engine::Task<void> fadeIn = view->FadeInAsync(destroyed);
  co_await fadeIn;
  if (!view) co_return;
  // A false result ends the run here, so an entrance that did not finish brings up no menu.
  Engine::Task<bool> entrance = Engine::Tasks::ToTask(view->AnimIn(states));
  const bool completed = co_await entrance;
  if (!completed || !view || !app) co_return;
  view->FadeInOverlay();
  Engine::Task<void> next = app->LoadSceneAsync(NextScene, Engine::LoadSceneMode::Additive);
  // The task was started with Forget, so nobody above would handle a failed load.
  try {
    co_await next;
  } catch (const Core::SceneOperationError&) {
    // The App has logged it; the map stays as the screen.
  }
}

}  // namespace Controllers
