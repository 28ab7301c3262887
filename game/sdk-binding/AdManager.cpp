/*
 * Forwards ad queries and show requests to the native library's function table. A show request
 * first stores the caller's close target in LibWrapperHelper, then calls the library with a fixed
 * C callback belonging to that kind of ad. An awaited answer is opened around the request and
 * closed here if the library refuses it. Target, callback and answer tag must all name the same
 * kind.
 */
#include "game/sdk-binding/AdManager.h"

#include "game/sdk-binding/LibWrapperHelper.h"
#include "game/sdk-binding/NativeApi.h"

namespace tmsdk {

namespace {

// The entry is called unchecked, so callers pass one taken from a table they have already found.
// The converted text is held in a local to stay alive through the call.
bool Ask(Internal::CBool (*entry)(Internal::CText), const std::string& placementId) {
  const auto placement = LibWrapperHelper::_toCString(placementId);
  return entry(placement.get()) != 0;
}

// The member pointer picks which of the table's show functions to call, so the three kinds share
// one path for conversion and refusal.
ResultCode Show(Internal::CAdShowFunc Internal::CAdManagerFuncs::*entry, const std::string& placementId,
                const KeyValueMap& trackingData, Internal::COnAdClosed handler, LibWrapperHelper::Answer answer) {
  const Internal::NativeApi* api = Internal::Api();
  // Leaving before AwaitAnswer means that no answer is left waiting when there is no library.
  if (!api) return ResultCode::NotInitialized;
  const auto placement = LibWrapperHelper::_toCString(placementId);
  const auto params = LibWrapperHelper::_toArrayOfCKeyValueParam(trackingData);
  // Opened before the native call, so the wait already exists if the ad's closing is reported
  // early.
  Engine::AwaitedAnswer closed = LibWrapperHelper::AwaitAnswer(answer);
  const auto code = static_cast<ResultCode>((api->ads.*entry)(placement.get(), params.data(), params.size(), handler));
  if (code != ResultCode::Success) closed.Arrive();  // an ad that does not show never closes
  return code;
}

}  // namespace

bool AdManager::isEnabled() {
  const Internal::NativeApi* api = Internal::Api();
  return api && api->ads.isEnabled() != 0;
}

bool AdManager::isAdReady(const std::string& placementId) {
  const Internal::NativeApi* api = Internal::Api();
  // The && keeps the table from being read when it is null, and the query then yields false.
  return api && Ask(api->ads.isAdReady, placementId);
}

bool AdManager::isInterstitialAdReady(const std::string& placementId) {
  const Internal::NativeApi* api = Internal::Api();
  return api && Ask(api->ads.isInterstitialAdReady, placementId);
}

bool AdManager::isRewardedAdReady(const std::string& placementId) {
  const Internal::NativeApi* api = Internal::Api();
  return api && Ask(api->ads.isRewardedAdReady, placementId);
}

ResultCode AdManager::showAd(const std::string& placementId, const KeyValueMap& trackingData, OnAdClosed onAdClosed) {
  // Stored before the request because the C signature has no room for a context argument: the
  // callback can find its target only in the helper. The target is moved, so `onAdClosed` must not
  // be used afterwards.
  LibWrapperHelper::SetOnAdClosedShowAd(std::move(onAdClosed));
  return Show(&Internal::CAdManagerFuncs::showAd, placementId, trackingData, &LibWrapperHelper::_internalCOnAdClosed_showAd,
              LibWrapperHelper::Answer::AdClosedShowAd);
}

ResultCode AdManager::showInterstitialAd(const std::string& placementId, const KeyValueMap& trackingData,
                                         OnAdClosed onAdClosed) {
  LibWrapperHelper::SetOnAdClosedShowInterstitialAd(std::move(onAdClosed));
  return Show(&Internal::CAdManagerFuncs::showInterstitialAd, placementId, trackingData,
              &LibWrapperHelper::_internalCOnAdClosed_showInterstitialAd, LibWrapperHelper::Answer::AdClosedShowInterstitialAd);
}

ResultCode AdManager::showRewardedAd(const std::string& placementId, const KeyValueMap& trackingData,
                                     OnAdClosed onAdClosed) {
  LibWrapperHelper::SetOnAdClosedShowRewardedAd(std::move(onAdClosed));
  return Show(&Internal::CAdManagerFuncs::showRewardedAd, placementId, trackingData,
              &LibWrapperHelper::_internalCOnAdClosed_showRewardedAd, LibWrapperHelper::Answer::AdClosedShowRewardedAd);
}

}  // namespace tmsdk
