#include "game/Controllers/Postcard.h"

#include "engine/async/EngineAwaits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Controllers/ScreenSwitch.h"
#include "game/Core/App.h"
#include "game/Core/TransitionManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Loomlog/LogManager.h"
#include "game/Monetization/IMonetizationAds.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/BusyIndicator.h"
#include "game/Views/Postcard.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::Postcard, "Controllers.Postcard");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> Postcard::log = Loomlog::LogManager::GetLogger("Postcard");

void Postcard::Inject(Engine::Di::Container& c) {
  ControllerBase::Inject(c);
  busyIndicator_ = c.TryResolve<UI::BusyIndicator>();
}

void Postcard::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "postcardView", postcardView);
}

void Postcard::Start() {
  ScreenSwitch::Guard(ScreenSwitch::Services::From(container, busyIndicator_), "Postcard", Sequence()).Forget();
}

std::string Postcard::LevelScene() const {
  std::string level;
  if (const Game::GameMode* mode = gameManager ? gameManager->CurrentGameMode() : nullptr) {
    if (mode->GetGameModeType() == Game::GameModeType::Scene) {
      if (playerProgress && gameManager->GetIsKnownLocation(playerProgress->CurrentSceneName()))
        level = playerProgress->CurrentSceneName();
    } else {
      level = mode->LevelScene();
    }
  }
  // A level opened on its own (no level was started through the loading card).
  if (level.empty() && app && app->PreviousActiveScene()) level = *app->PreviousActiveScene();
  if (Screens::GetIsScreen(level)) return {};
  return level;
}

Engine::Task<void> Postcard::Sequence() {
  const Engine::Ref<Postcard> self(this);
  Views::Postcard* view = postcardView.Get();
  if (!view || !gameManager || !app || !transitionManager)
    throw std::logic_error("the postcard needs its view, the game state, the application and the transition state");
  // The level that asked for the postcard, while it is still the previous active scene.
  const std::string level = LevelScene();
  // The location list gives the card's state when no level was started from a map.
  Engine::Task<void> init = gameManager->Init();
  co_await init;
  if (!self) co_return;
  if (monetizationAds) {
    Engine::Task<void> interstitial = monetizationAds->ShowInterstitialAd(level, {}, gameManager->IsBonusMap());
    co_await interstitial;
    if (!self) co_return;
  }
  view->Setup(gameManager->GetCardStateInfo());
  Engine::Task<bool> fadeIn = Engine::Tasks::ToTask(view->FadeIn());
  co_await fadeIn;
  if (!self) co_return;

  // Run-long services: they outlive this scene's unload at the end.
  Core::App* const application = app.Get();
  Core::TransitionManager* const transition = transitionManager.Get();
  Game::GameManager* const game = gameManager.Get();
  if (!level.empty()) {
    Engine::Task<void> unload = application->UnloadScenesAsync({level});
    co_await unload;
  } else {
    log->Warning("no level scene to unload (previous active scene {AppPreviousActiveScene})",
                 application->PreviousActiveScene().value_or(""));
  }
  if (!self) co_return;
  log->Method("transitionManager.TransitionState {TransitionState} gameManager.IsSceneOrMiniGameCompleted {IsSceneOrMiniGameCompleted}",
              Core::ToString(transition->TransitionState()), game->IsSceneOrMiniGameCompleted(), "Sequence");
  const bool toMap = transition->TransitionState() == Core::TransitionManager::State::ReturnToMap;
  if (toMap && game->IsSceneOrMiniGameCompleted()) game->SetIsSceneOrMiniGameCompleted(false);
  // By name: a postcard reached without the loading card finds them there already.
  Engine::Task<void> background = application->LoadSceneByNameAsync(Screens::MapBack, Engine::LoadSceneMode::Additive);
  co_await background;
  if (!self) co_return;
  // Until the world map is in the build, a level that returns to it comes back to the main menu.
  std::string next = toMap && !game->Map().empty() ? game->Map() : std::string(Screens::MainMenu);
  if (!ScreenSwitch::GetIsSceneAvailable(next)) {
    log->Information("{SceneName} asked for: that screen is not in this build yet, the main menu instead", next);
    next = Screens::MainMenu;
  }
  Engine::Task<void> load = application->LoadSceneByNameAsync(next, Engine::LoadSceneMode::Additive);
  co_await load;
  if (!self) co_return;
  Engine::Task<void> fadeOut = view->FadeOutAsync();
  co_await fadeOut;
  if (!self) co_return;
  if (std::function<void()> onComplete = transition->OnTransitionComplete()) onComplete();
  transition->SetTransitionState(Core::TransitionManager::State::None);
  Engine::Task<void> unloadSelf = application->UnloadSceneByNameAsync(Screens::Postcard);
  co_await unloadSelf;
}

}  // namespace Controllers
