#include "game/Monetization/Impl/Tovimar/AdRules.h"

namespace Monetization::Impl::Tovimar {

bool AdSpacing::GetCanShowAd(float now, std::int64_t minSeconds) const {
  return lastAdTime_ <= 0 || Elapsed(now) >= static_cast<float>(minSeconds);
}

void AdSpacing::OnAdClosed(bool isAdReward, float now) {
  if (isAdReward) lastAdTime_ = now;
}

bool GetIsRewardedHintsSupported(bool isAdsEnabled, std::int64_t hintsPerAd, std::string_view gameId) {
  return isAdsEnabled && hintsPerAd >= 1 && gameId.empty();
}

}  // namespace Monetization::Impl::Tovimar
