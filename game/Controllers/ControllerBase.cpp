#include "game/Controllers/ControllerBase.h"

#include "game/Achievements/AchievementsManager.h"
#include "game/Core/App.h"
#include "game/Core/TransitionManager.h"
#include "game/Game/GameManager.h"
#include "game/Monetization/IMonetizationAds.h"
#include "game/Monetization/IMonetizationCore.h"
#include "game/Monetization/IMonetizationEvents.h"
#include "game/Monetization/IMonetizationStartup.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/ISfxPlayer.h"

namespace UI {

void ControllerBase::Inject(Engine::Di::Container& c) {
  app = c.TryResolve<Core::App>();
  transitionManager = c.TryResolve<Core::TransitionManager>();
  gameManager = c.TryResolve<Game::GameManager>();
  sfxPlayer = c.TryResolve<ISfxPlayer>();
  playerProfiles = c.TryResolve<Player::PlayerProfiles>();
  playerProgress = c.TryResolve<Player::PlayerProgress>();
  playerSettings = c.TryResolve<Player::PlayerSettings>();
  achievementsManager = c.TryResolve<Achievements::AchievementsManager>();
  container = &c;
  monetizationStartup = c.TryResolve<Monetization::IMonetizationStartup>();
  monetizationCore = c.TryResolve<Monetization::IMonetizationCore>();
  monetizationEvents = c.TryResolve<Monetization::IMonetizationEvents>();
  monetizationAds = c.TryResolve<Monetization::IMonetizationAds>();
}

void ControllerBase::PlaySfx(const std::string& sfxId) {
  if (sfxPlayer) sfxPlayer->Play(sfxId);
}

void ControllerBase::PlayOnly(const std::string& sfxId) {
  if (sfxPlayer) sfxPlayer->PlayOnly(sfxId);
}

void ControllerBase::PlaySfx(const std::string& sfxId, float delay) {
  if (sfxPlayer) sfxPlayer->PlayDelayed(sfxId, delay);
}

Engine::Task<void> ControllerBase::AwaitStartUp() {
  const Engine::Ref<ControllerBase> self(this);
  if (app) {
    Engine::Task<void> init = app->Init();
    co_await init;
  }
  if (self && gameManager) {
    Engine::Task<void> init = gameManager->Init();
    co_await init;
  }
  if (self && monetizationStartup) {
    Engine::Task<void> init = monetizationStartup->Init();
    co_await init;
  }
  if (self && achievementsManager) {
    Engine::Task<void> init = achievementsManager->Init();
    co_await init;
  }
}

}  // namespace UI
