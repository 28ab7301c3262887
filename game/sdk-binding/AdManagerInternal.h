/*
 * Fixes the binary layout shared with the native library: a packed settings record and a table of
 * function pointers. Fields are found by position, so order and width matter as much as type. The
 * assertions stop the build when either drifts, and they hold only where pointers take 8 bytes.
 */
#pragma once
// The ad record of the start-up settings and the library's table of ad functions.
#include <cstddef>
#include <cstdint>

#include "game/sdk-binding/TypesInternal.h"

namespace tmsdk::Internal {

#pragma pack(push, 1)

// Packing leaves no gaps: 4 flags, two 4-byte numbers, five 8-byte pointers and a 4-byte size make
// 4 + 8 + 40 + 4 = 56. With natural alignment the first pointer would move from 12 to 16 and the
// total to 64.
struct CAdConfig {
  CBool enabled;
  CBool interstitialFallbackEnabled;
  CBool canPlayWithNoFill;
  CBool canPlayWithCapReached;
  std::uint32_t loadRetryIntervalInSeconds;
  std::int32_t maxNotLoadedYetErrorsInARow;
  CText androidInterstitialAdUnit;
  CText androidRewardedAdUnit;
  CText iosInterstitialAdUnit;
  CText iosRewardedAdUnit;
  CText* testDevicesIdList;  // null when the list is empty
  std::uint32_t testDevicesIdListSize;
};

#pragma pack(pop)

static_assert(sizeof(CAdConfig) == 56 && alignof(CAdConfig) == 1);
static_assert(offsetof(CAdConfig, enabled) == 0 && offsetof(CAdConfig, interstitialFallbackEnabled) == 1);
static_assert(offsetof(CAdConfig, canPlayWithNoFill) == 2 && offsetof(CAdConfig, canPlayWithCapReached) == 3);
static_assert(offsetof(CAdConfig, loadRetryIntervalInSeconds) == 4);
static_assert(offsetof(CAdConfig, maxNotLoadedYetErrorsInARow) == 8);
static_assert(offsetof(CAdConfig, androidInterstitialAdUnit) == 12 && offsetof(CAdConfig, androidRewardedAdUnit) == 20);
static_assert(offsetof(CAdConfig, iosInterstitialAdUnit) == 28 && offsetof(CAdConfig, iosRewardedAdUnit) == 36);
static_assert(offsetof(CAdConfig, testDevicesIdList) == 44 && offsetof(CAdConfig, testDevicesIdListSize) == 52);

extern "C" {
using CAdShowFunc = std::uint8_t (*)(CText placementId, const CKeyValueParam* params, std::uint32_t count,
                                     COnAdClosed onAdClosed);
}

// Seven pointers of 8 bytes give the 56 asserted below. That check cannot notice two entries of
// the same signature changing places, so keep the order as it stands.
struct CAdManagerFuncs {
  CBool (*isEnabled)();
  CBool (*isAdReady)(CText placementId);
  CBool (*isInterstitialAdReady)(CText placementId);
  CBool (*isRewardedAdReady)(CText placementId);
  CAdShowFunc showAd;
  CAdShowFunc showInterstitialAd;
  CAdShowFunc showRewardedAd;
};
static_assert(sizeof(CAdManagerFuncs) == 56);

extern "C" {
using AdManager_Functions_t = const CAdManagerFuncs* (*)();
}

}  // namespace tmsdk::Internal
