#pragma once
// The SDK's ads: their settings at start-up and the ad requests.
#include <cstdint>
#include <string>
#include <vector>

#include "game/sdk-binding/Types.h"

namespace tmsdk {

struct AdConfig {
  static constexpr bool kDefaultEnabled = false;
  static constexpr bool kDefaultInterstitialFallbackEnabled = true;
  static constexpr bool kDefaultCanPlayWithNoFill = true;
  static constexpr bool kDefaultCanPlayWithCapReached = true;
  static constexpr std::uint32_t kDefaultLoadRetryIntervalInSeconds = 10;
  static constexpr std::int32_t kDefaultMaxNotLoadedYetErrorsInARow = 2;

  bool enabled = kDefaultEnabled;
  bool interstitialFallbackEnabled = kDefaultInterstitialFallbackEnabled;
  bool canPlayWithNoFill = kDefaultCanPlayWithNoFill;
  bool canPlayWithCapReached = kDefaultCanPlayWithCapReached;
  std::uint32_t loadRetryIntervalInSeconds = kDefaultLoadRetryIntervalInSeconds;
  std::int32_t maxNotLoadedYetErrorsInARow = kDefaultMaxNotLoadedYetErrorsInARow;
  std::string androidInterstitialAdUnit;
  std::string androidRewardedAdUnit;
  std::string iosInterstitialAdUnit;
  std::string iosRewardedAdUnit;
  std::vector<std::string> testDevicesIdList;
};

// Each show call keeps its close target as the one pending for that kind of ad (a later call of
// the same kind replaces it) and returns the library's answer to the request. Without the library
// the queries answer false and the requests NotInitialized.
class AdManager {
 public:
  static bool isEnabled();
  static bool isAdReady(const std::string& placementId);
  static bool isInterstitialAdReady(const std::string& placementId);
  static bool isRewardedAdReady(const std::string& placementId);
  static ResultCode showAd(const std::string& placementId, const KeyValueMap& trackingData, OnAdClosed onAdClosed);
  static ResultCode showInterstitialAd(const std::string& placementId, const KeyValueMap& trackingData,
                                       OnAdClosed onAdClosed);
  static ResultCode showRewardedAd(const std::string& placementId, const KeyValueMap& trackingData,
                                   OnAdClosed onAdClosed);
};

}  // namespace tmsdk
