/*
 * Plays the title screen as one coroutine, Sequence, which Start launches under
 * ScreenSwitch::Guard. Each step is awaited before the next begins, so the order of the code is
 * the order on screen. The component may be destroyed during a wait, so the sequence tests its
 * reference to itself before it goes on to use members or the view.
 */
#include "game/Controllers/Title.h"

#include "engine/async/EngineAwaits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "game/Controllers/ScreenSwitch.h"
#include "game/Core/App.h"
#include "game/Loomlog/LogManager.h"
#include "game/Monetization/IMonetizationStartup.h"
#include "game/Views/Title.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::Title, "Controllers.Title");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> Title::log = Loomlog::LogManager::GetLogger("Title");

void Title::Inject(Engine::Di::Container& c) {
  // Either lookup may find nothing: Sequence throws without the application, but merely skips the
  // consent and the services without a monetization startup.
  app_ = c.TryResolve<Core::App>();
  monetizationStartup_ = c.TryResolve<Monetization::IMonetizationStartup>();
  container_ = &c;
}

void Title::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "titleView", titleView);
}

void Title::Start() {
  ScreenSwitch::Services services = container_ ? ScreenSwitch::Services::From(*container_) : ScreenSwitch::Services{};
  ScreenSwitch::Guard(services, "Title", Sequence()).Forget();
}

Engine::Task<void> Title::Sequence() {
  const Engine::Ref<Title> self(this);
  Core::App* const application = app_.Get();
  Views::Title* view = titleView.Get();
  if (!application || !view) throw std::logic_error("the title needs the application and its view");
  Engine::Task<void> init = application->Init();
  co_await init;
  if (!self) co_return;
  if (Engine::UI::Label* info = view->BuildInfo()) info->SetText(application->GetBuildManifest().GetInfo());
  view->ShowCollectorsEdition(Core::App::IsCollectorsEdition);
  Engine::Tweening::Sequence fadeIn = view->OnFadeIn();
  Engine::Tweening::Sequence animIn = view->OnAnimIn();
  fadeIn.Play();
  Engine::Task<bool> fadedIn = Engine::Tasks::ToTask(fadeIn);
  co_await fadedIn;
  if (!self) co_return;
  Engine::Task<void> splash = application->UnloadSceneByNameAsync(Screens::Splash);
  co_await splash;
  if (!self) co_return;
  animIn.Play();
  Engine::Task<bool> animated = Engine::Tasks::ToTask(animIn);
  co_await animated;
  if (!self) co_return;
  if (monetizationStartup_) {
    // The privacy dialog is awaited before Init, so the services start only after the player has
    // dealt with it.
    Engine::Task<void> privacy = monetizationStartup_->ShowPrivacyDialog();
    co_await privacy;
    if (!self) co_return;
    Engine::Task<void> start = monetizationStartup_->Init();
    co_await start;
    if (!self) co_return;
  }
  // Loaded additively, so the title scene stays in place above the map until it has faded out.
  Engine::Task<void> background = application->LoadSceneAsync(Screens::MapBack, Engine::LoadSceneMode::Additive);
  co_await background;
  if (!self) co_return;
  Engine::Task<bool> fadedOut = Engine::Tasks::ToTask(view->OnFadeOut());
  co_await fadedOut;
  if (!self) co_return;
  // This must stay the last step: it unloads the title's own scene, so no member may be used after
  // the wait.
  Engine::Task<void> unload = application->UnloadSceneByNameAsync(Screens::Title);
  co_await unload;
}

}  // namespace Controllers
