#include "game/Core/RateUs.h"

#include <cstdint>

#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "game/Loomlog/LogManager.h"

namespace Core {

const std::shared_ptr<Loomlog::ILog> RateUs::log = Loomlog::LogManager::GetLogger("RateUs");

void RateUs::Inject(Engine::Di::Container& container) {
  gameManager_ = container.Resolve<IPlayedLevelsCounter>();
  monetizationCore_ = container.Resolve<Monetization::IMonetizationCore>();
}

void RateUs::Start() {
  if (!reviewManager_) reviewManager_ = StoreReview::Create();
}

Engine::Task<void> RateUs::AskForReview(bool isFromLaunch) {
  const int current = gameManager_->GetPlayedLevelsCount();
  log->Method("isFromLaunch {IsFromLaunch} currentLevel {CurrentLevel}", isFromLaunch, current, "AskForReview");
  if (isFromLaunch || current == 0) co_return;

  Engine::Task<std::int64_t> startRead = monetizationCore_->GetRemoteConfigValue<std::int64_t>(StartLevelKey);
  const std::int64_t startingLevel = co_await startRead;
  Engine::Task<std::int64_t> intervalRead = monetizationCore_->GetRemoteConfigValue<std::int64_t>(EveryXLevelKey);
  const std::int64_t recurringLevel = co_await intervalRead;
  log->Method("startingLevel {StartingLevel} recurringLevel {RecurringLevel}", startingLevel, recurringLevel,
              "AskForReview");

  const std::int64_t level = current;
  if (level == startingLevel || (recurringLevel != 0 && level % recurringLevel == 0)) PromptForReview();
}

void RateUs::PromptForReview() {
  log->Method("PromptForReview");
  // Asked before the component started (the map may ask in its own start): make the client now.
  if (!reviewManager_) reviewManager_ = StoreReview::Create();
  (void)Engine::StartRoutine(*this, RequestReviewFlow());
}

Engine::Routine RateUs::RequestReviewFlow() {
  log->Method("RequestReviewFlow");
  Engine::Task<StoreReview::RequestResult> request = reviewManager_->RequestReviewFlow();
  co_yield request;
  const StoreReview::RequestResult requested = request.Result();
  if (requested.error != StoreReview::ErrorCode::NoError || !requested.info) {
    log->Information("{Error}", requested.error);
    co_return;
  }
  Engine::Task<StoreReview::ErrorCode> launch = reviewManager_->LaunchReviewFlow(*requested.info);
  co_yield launch;
  const StoreReview::ErrorCode launched = launch.Result();
  if (launched != StoreReview::ErrorCode::NoError) log->Information("{Error}", launched);
}

}  // namespace Core

SEEKSCAPE_REGISTER_COMPONENT(Core::RateUs, "Core.RateUs");
