#pragma once
// The ads service's rules, apart from the SDK: the spacing between rewarded ads and whether
// rewarded hints are offered. Times are the engine's game time in seconds since the start.
#include <cstdint>
#include <string_view>

namespace Monetization::Impl::Tovimar {

class AdSpacing {
 public:
  // True when no rewarded ad closed in this run (a close at time 0 counts as none) or when at
  // least `minSeconds` have passed since the last one; a minimum of 0 or less always allows.
  bool GetCanShowAd(float now, std::int64_t minSeconds) const;
  // Only a close with the reward moves the spacing.
  void OnAdClosed(bool isAdReward, float now);

  float LastAdTime() const { return lastAdTime_; }
  // The elapsed time as the rule computes it, in single precision.
  float Elapsed(float now) const { return now - lastAdTime_; }

 private:
  float lastAdTime_ = 0;
};

// Rewarded hints are offered when ads are on, an ad pays at least one hint, and the request names
// no particular game (no game asks for them by its id).
bool GetIsRewardedHintsSupported(bool isAdsEnabled, std::int64_t hintsPerAd, std::string_view gameId);

}  // namespace Monetization::Impl::Tovimar
