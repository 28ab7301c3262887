#pragma once
// The ads service. No screen of the game offers a rewarded ad or requests one; the map screens ask
// whether ads are supported and the postcard screen asks for an interstitial, which shows nothing.
#include <string>

#include "engine/async/Task.h"
#include "game/Monetization/EventParams.h"

namespace Monetization {

class IMonetizationAds {
 public:
  virtual ~IMonetizationAds() = default;

  virtual Engine::Task<bool> GetIsRewardedHintsSupported(std::string gameId) = 0;
  virtual Engine::Task<bool> GetIsAdSupported() = 0;
  virtual Engine::Task<bool> GetCanShowAd() = 0;
  // True when the ad earned its reward.
  virtual Engine::Task<bool> ShowAd(bool showRewarded, EventParams eventParams) = 0;
  virtual Engine::Task<void> ShowInterstitialAd(std::string sceneName, EventParams eventParams, bool isBonusMap) = 0;
};

}  // namespace Monetization
