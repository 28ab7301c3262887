#include "game/Monetization/Impl/BaseImplAds.h"

#include "game/Loomlog/LogManager.h"

namespace Monetization::Impl {

const std::shared_ptr<Loomlog::ILog> BaseImplAds::log = Loomlog::LogManager::GetLogger("BaseImplAds");

Engine::Task<bool> BaseImplAds::GetIsRewardedHintsSupported(std::string gameId) {
  log->Method("gameId {GameId}", gameId, "GetIsRewardedHintsSupported");
  return Engine::Tasks::FromResult(false);
}

Engine::Task<bool> BaseImplAds::GetIsAdSupported() {
  log->Method("GetIsAdSupported");
  return Engine::Tasks::FromResult(false);
}

Engine::Task<bool> BaseImplAds::GetCanShowAd() {
  log->Method("GetCanShowAd");
  return Engine::Tasks::FromResult(false);
}

Engine::Task<bool> BaseImplAds::ShowAd(bool showRewarded, EventParams /*eventParams*/) {
  log->Method("isRewarded {ShowRewarded}", showRewarded, "ShowAd");
  return Engine::Tasks::FromResult(false);
}

Engine::Task<void> BaseImplAds::ShowInterstitialAd(std::string sceneName, EventParams /*eventParams*/,
                                                   bool isBonusMap) {
  log->Debug("sceneName {SceneName} isBonusMap {IsBonusMap}", sceneName, isBonusMap);
  return Engine::Tasks::CompletedTask();
}

}  // namespace Monetization::Impl
