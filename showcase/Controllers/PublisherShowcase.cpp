/*
 * Drives the monetization services and the game-state service through the moments a real game
 * would produce, and logs the results. Once the screen is ready, OnReady starts StartServices;
 * after that, keys and buttons start the other flows. The longer ones are coroutines passed to
 * Run, which lets them go on by themselves and catches what they throw. The services are optional:
 * a flow whose service is absent ends early, and the help, credits and language actions do nothing
 * without the events service.
 */
#include "showcase/Controllers/PublisherShowcase.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "engine/resources/Resources.h"
#include "game/Controllers/Dialogs/DialogPrivacy.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Game/SceneInfos.h"
#include "game/Game/SceneLevels.h"
#include "game/Game/SceneLevelsCache.h"
#include "game/Monetization/IMonetizationAds.h"
#include "game/Monetization/IMonetizationCore.h"
#include "game/Monetization/IMonetizationEvents.h"
#include "game/Monetization/IMonetizationStartup.h"
#include "game/UI/BusyIndicator.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::PublisherShowcase, "Controllers.PublisherShowcase");

namespace Controllers {

PublisherShowcase::PublisherShowcase() : DialogsShowcaseBase(log, "publisher showcase ready", true) {}

// The game-state service is resolved on each injection, so a later injection with another
// container replaces the earlier result.
void PublisherShowcase::Inject(Engine::Di::Container& c) {
  DialogsShowcaseBase::Inject(c);
  gameManager_ = c.TryResolve<Game::GameManager>();
}

void PublisherShowcase::BindMore(Engine::Di::Container& c) { BindIfMissing(c, busyIndicator.Get()); }

// The start-up service is held through its interface, so the cast finds out whether it is also an
// engine object that can be injected. A null service, or one that is no such object, is skipped.
void PublisherShowcase::InjectMore(Engine::Di::Container& c) {
  InjectEach(c, {dialogPrivacy});
  // The run-long start-up service was made with the project's services; until a run-long canvas
  // binds the busy indicator and the privacy dialog's screen there, it takes this screen's.
  if (auto* startup = dynamic_cast<Engine::Object*>(monetizationStartup)) c.Inject(*startup);
}

std::vector<PublisherShowcase::Action> PublisherShowcase::Actions() {
  using Engine::KeyCode;
  return {{KeyCode::Alpha1, levelButton.Get(), [this] { Run(PlayLevel()); }},
          {KeyCode::A, adButton.Get(), [this] { Run(ShowAd(true)); }},
          {KeyCode::I, nullptr, [this] { Run(ShowAd(false)); }},
          {KeyCode::P, promotionButton.Get(), [this] { Run(ShowPromotion()); }},
          {KeyCode::S, supportButton.Get(), [this] { Run(ShowSupport()); }},
          {KeyCode::M, moreGamesButton.Get(), [this] { Run(ShowMoreGames()); }},
          {KeyCode::O, nullptr, [this] { Run(ShowPrivacyOptions()); }},
          {KeyCode::H, helpButton.Get(),
           [this] {
             if (monetizationEvents) monetizationEvents->HelpShown();
           }},
          {KeyCode::C, nullptr,
           [this] {
             if (monetizationEvents) monetizationEvents->CreditsShown();
           }},
          {KeyCode::G, nullptr, [this] {
             if (monetizationEvents) monetizationEvents->SetLanguage("de-DE", "en-US");
           }}};
}

// The task is a parameter of the inner coroutine, not a lambda capture: a parameter is moved into
// the coroutine's frame and lives as long as it does, while a capture would go with the temporary
// lambda at the end of this statement. Cancellation ends a flow silently; other standard
// exceptions are logged.
void PublisherShowcase::Run(Engine::Task<void> flow) {
  [](Engine::Task<void> f) -> Engine::Task<void> {
    try {
      co_await f;
    } catch (const Engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
      log->LogException(e);
    }
  }(std::move(flow)).Forget();
}

// The flow is started and not awaited, so the ready line can appear in the log before the services
// have finished starting.
void PublisherShowcase::OnReady() { Run(StartServices()); }

// The privacy dialog has to finish before Init begins. Each of these two awaits can outlast the
// scene, so `self` is tested before members are used again.
Engine::Task<void> PublisherShowcase::StartServices() {
  log->Method("StartServices");
  const Engine::Ref<PublisherShowcase> self(this);
  if (monetizationStartup) {
    Engine::Task<void> privacy = monetizationStartup->ShowPrivacyDialog();
    co_await privacy;
    if (!self) co_return;
    Engine::Task<void> init = monetizationStartup->Init();
    co_await init;
    if (!self) co_return;
  }
  // This also runs without a start-up service, so the busy indicator is turned off in that case
  // too.
  if (UI::BusyIndicator* busy = busyIndicator.Get()) busy->ShowBusy(false);
  // With no start-up service an already finished false stands in, and the line below still logs an
  // outcome.
  Engine::Task<bool> started = monetizationStartup ? monetizationStartup->GetIsInitialized() : Engine::Tasks::FromResult(false);
  const bool isInitialized = co_await started;
  log->Information("publisher services started {IsInitialized}", isInitialized);
}

// Sends the start and the end of one level without any play between them: the completion call
// follows LoadGreetings directly and passes fixed sample results. If a piece of data is absent, a
// warning is logged and no event is sent.
Engine::Task<void> PublisherShowcase::PlayLevel() {
  log->Method("PlayLevel");
  Game::GameManager* manager = gameManager_.Get();
  if (!manager) {
    log->Warning("no game-state service: no level to play");
    co_return;
  }
  // The manager's Init is awaited before its scene infos and levels folder are read.
  Engine::Task<void> init = manager->Init();
  co_await init;
  const Game::SceneInfos* infos = manager->GetSceneInfos();
  auto* cache = Engine::Resources::Load<Game::SceneLevelsCache>(manager->LevelsFolder() + "/Scenes/scene_levels_cache");
  // The emptiness test must come before front(), which is undefined on an empty list.
  if (!infos || infos->Scenes().empty() || !cache) {
    log->Warning("the level set has no locations: no level to play");
    co_return;
  }
  const std::string location = infos->Scenes().front().Name();
  Engine::Task<Game::SceneLevels*> load = cache->GetSceneLevelsAsync(location);
  const Game::SceneLevels* levels = co_await load;
  const Game::SceneLevelInfo* level = levels ? levels->GetSceneLevelInfo(0) : nullptr;
  // `level` can be set only if `levels` is, so this one test also covers the use of `levels`
  // below.
  if (!level) {
    log->Warning("{Location} has no levels", location);
    co_return;
  }
  // The loading screen's load that follows is not there yet and fails in the log; the start
  // event has gone out by then.
  manager->LoadGreetings(location, *level, levels->GetStateInfo());
  // A level without a game mode is reported with an empty mode name.
  const std::string mode = level->GetGameMode() ? level->GetGameMode()->Name() : std::string();
  manager->OnLevelCompletedForScene(mode, false, location, 0, 0, 4200, 4200, 95.5f, 0, 0.9f, 1, false, false, false,
                                    1, 1, 0, false, true);
}

Engine::Task<void> PublisherShowcase::ShowAd(bool showRewarded) {
  if (!monetizationAds) co_return;
  Engine::Task<bool> can = monetizationAds->GetCanShowAd();
  const bool canShow = co_await can;
  Engine::Task<bool> ad = monetizationAds->ShowAd(showRewarded, {{"placement", "showcase"}});
  const bool rewarded = co_await ad;
  log->Information("ad closed canShowAd {CanShowAd} rewarded {IsRewarded}", canShow, rewarded);
}

Engine::Task<void> PublisherShowcase::ShowPromotion() {
  if (!monetizationEvents) co_return;
  Engine::Task<bool> promotion = monetizationEvents->ShowPromotion("main_menu");
  const bool isShown = co_await promotion;
  log->Information("promotion shown {IsShown}", isShown);
}

Engine::Task<void> PublisherShowcase::ShowSupport() {
  if (!monetizationCore) co_return;
  Engine::Task<void> support = monetizationCore->ShowSupport();
  co_await support;
  log->Information("support closed");
}

Engine::Task<void> PublisherShowcase::ShowMoreGames() {
  if (!monetizationCore) co_return;
  Engine::Task<void> more = monetizationCore->ShowMoreGames();
  co_await more;
  // The click event goes out after the more-games task has ended, and only if the events service
  // is there; the page itself does not depend on it.
  if (monetizationEvents) monetizationEvents->SendEvent("tmfw_app_clicked", {});
}

Engine::Task<void> PublisherShowcase::ShowPrivacyOptions() {
  if (!monetizationStartup) co_return;
  Engine::Task<void> form = monetizationStartup->ShowPrivacyOptionsForm();
  co_await form;
  log->Information("privacy options closed");
}

void PublisherShowcase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogsShowcaseBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "busyIndicator", busyIndicator);
  // The privacy dialog is read as an asset, unlike the references around it, which is why
  // InjectMore has to inject it explicitly.
  ctx.ReadAsset(data, "dialogPrivacy", dialogPrivacy);
  ctx.ReadRef(data, "levelButton", levelButton);
  ctx.ReadRef(data, "adButton", adButton);
  ctx.ReadRef(data, "promotionButton", promotionButton);
  ctx.ReadRef(data, "supportButton", supportButton);
  ctx.ReadRef(data, "moreGamesButton", moreGamesButton);
  ctx.ReadRef(data, "helpButton", helpButton);
}

}  // namespace Controllers
