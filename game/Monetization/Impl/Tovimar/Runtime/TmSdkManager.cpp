/*
 * Drives the publisher SDK through its static binding and turns its callbacks into flags that the
 * waiting coroutines poll. Awake loads the library; Initialize then fills a config, starts the SDK
 * and waits until OnInitialized sets isInitialized. That flag decides the rest: before it is set,
 * remote values and the ads switch come from authored defaults, events are logged but not sent,
 * and ads and promotions return false. Result codes other than Success from ads and ShowPromotion
 * go to the base class's ShowError.
 */
#include "game/Monetization/Impl/Tovimar/Runtime/TmSdkManager.h"

#include <exception>
#include <stdexcept>

#include "engine/async/Cancellation.h"
#include "engine/async/Waits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/Core/BuildManifest.h"
#include "game/Loomlog/LogManager.h"
#include "game/Monetization/Impl/Tovimar/DefaultConfig.h"
#include "game/Monetization/Impl/Tovimar/RemoteConfig.h"
#include "game/Monetization/Impl/Tovimar/SdkBuildSettings.h"
#include "game/sdk-binding/AdManager.h"
#include "game/sdk-binding/AppEventTracker.h"
#include "game/sdk-binding/Promotion.h"
#include "game/sdk-binding/RemoteConfig.h"
#include "game/sdk-binding/TovimarSDK.h"

SEEKSCAPE_REGISTER_COMPONENT(Monetization::Impl::Tovimar::TmSdkManager, "Tovimar.TmSdkManager");

namespace Monetization::Impl::Tovimar {

const std::shared_ptr<Loomlog::ILog> TmSdkManager::log = Loomlog::LogManager::GetLogger("TmSdkManager");

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The publisher's live values, through the binding.
class NativeRemoteValues final : public IRemoteValues {
 public:
  bool GetBooleanValue(const std::string& key, bool defaultValue) override {
    return tmsdk::RemoteConfig::getBooleanValue(key, defaultValue);
  }
  std::int64_t GetLongValue(const std::string& key, std::int64_t defaultValue) override {
    return tmsdk::RemoteConfig::getLongValue(key, defaultValue);
  }
  std::optional<std::string> GetStringValue(const std::string& key, const std::string& defaultValue) override {
    return tmsdk::RemoteConfig::getStringValue(key, defaultValue);
  }
};

}  // namespace

void TmSdkManager::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  TmSdkManagerBase::Deserialize(data, ctx);
  // Without an object under this key the ad units and keys stay as they were.
  if (const auto it = data.find("tmSdkConfig"); it != data.end() && it->is_object()) {
    ctx.Read(*it, "devKey", tmSdkConfig.devKey);
    ctx.Read(*it, "appId", tmSdkConfig.appId);
    ctx.Read(*it, "androidInterstitialAdUnit", tmSdkConfig.androidInterstitialAdUnit);
    ctx.Read(*it, "androidRewardedAdUnit", tmSdkConfig.androidRewardedAdUnit);
    ctx.Read(*it, "iosInterstitialAdUnit", tmSdkConfig.iosInterstitialAdUnit);
    ctx.Read(*it, "iosRewardedAdUnit", tmSdkConfig.iosRewardedAdUnit);
  }
  // Read through a non-const local because the member points to const; the member changes only
  // when the read succeeds, so an earlier asset survives a missing entry. The same goes for
  // defaultConfig below.
  RemoteConfig* remote = nullptr;
  if (ctx.ReadAsset(data, "remoteConfig", remote)) remoteConfig = remote;
  DefaultConfig* defaults = nullptr;
  if (ctx.ReadAsset(data, "defaultConfig", defaults)) defaultConfig = defaults;
  ctx.Read(data, "companionAppPackageId", companionAppPackageId);
}

// Loading has to come before Initialize, which returns false at once when no library is loaded. A
// failed load is only a warning, and the component stays usable with its defaults.
void TmSdkManager::Awake() {
  // Said once: the facade lives for the run and the binding keeps a loaded library.
  std::string error;
  if (!tmsdk::TovimarSDK::LoadFromApplicationFolder(&error))
    log->Warning("The publisher SDK is not available, the game runs without it: {Reason}", error);
}

void TmSdkManager::Start() {
  if (Engine::SceneObject* object = Owner()) {
    object->SetName("TmSdkManager");
    // Keeps the object across scene changes, since the SDK's callbacks and the isInitialized flag
    // belong to this one instance.
    object->DontDestroyOnLoad();
  }
}

bool TmSdkManager::GetIsSdkAvailable() const { return tmsdk::TovimarSDK::GetIsLoaded(); }

bool TmSdkManager::GetIsInitialized() {
  log->Method("isInitialized {IsInitialized}", isInitialized, "GetIsInitialized");
  return isInitialized;
}

Engine::Task<bool> TmSdkManager::GetIsPrivacyOptionsFormRequired() {
  const bool required = tmsdk::TovimarSDK::isPrivacyOptionsFormRequired();
  log->Method("isPrivacyOptionsFormRequired {IsPrivacyOptionsFormRequired}", required, "GetIsPrivacyOptionsFormRequired");
  return Engine::Tasks::FromResult(required);
}

Engine::Task<void> TmSdkManager::CloseActiveWebView() {
  const bool closed = tmsdk::TovimarSDK::closeActiveWebView();
  log->Method("webViewClosed {WebViewClosed}", closed, "CloseActiveWebView");
  return Engine::Tasks::CompletedTask();
}

Engine::Task<bool> TmSdkManager::GetIsAdsEnabled() {
  // The conditional covers the whole `&&` expression: once started, the SDK alone answers, even
  // against the authored default; before that the default does, and a missing defaultConfig means
  // no ads.
  const bool enabled = isInitialized ? tmsdk::AdManager::isEnabled() : defaultConfig && defaultConfig->AdsEnabled();
  log->Method(std::string("result ") + TrueFalse(enabled));
  return Engine::Tasks::FromResult(enabled);
}

RemoteConfigValue TmSdkManager::GetRemoteConfigValue(const std::string& paramName) {
  log->Method(paramName);
  // The local entry is the gate: a key without one, or a missing remoteConfig, returns none before
  // the SDK is asked.
  const RemoteConfig::RemoteConfigParam* param = remoteConfig ? remoteConfig->GetParam(paramName) : nullptr;
  if (!param) return {};
  log->Method("param.Type  {ParamType}", param->Type(), "GetRemoteConfigValue");
  log->Method("param.Value {ParamValue}", param->Value(), "GetRemoteConfigValue");
  NativeRemoteValues live;
  // A null source makes GetValue return the parsed local default, so the same key may answer
  // differently before and after the start. `live` can be a local because GetValue uses it only
  // during the call.
  return RemoteConfig::GetValue(*param, isInitialized ? &live : nullptr);
}

// Returns false only on the path without a library; otherwise the caller resumes after
// OnInitialized has run.
Engine::Task<bool> TmSdkManager::Initialize() {
  log->Method("Initialize");
  if (!GetIsSdkAvailable()) {
    // Waiting for a start that can't come would hold the caller for the rest of the run.
    log->Information("no publisher SDK: it does not start");
    co_return false;
  }
  // No install-attribution service runs on the desktop: the SDK is started at once.
  tmsdk::Config config;
  // Debug mode, the verbose SDK logs and the ad test devices are for development builds only.
  ApplyBuildSettings(config, GetIsDevelopmentBuild(Core::BuildManifest().BuildConfiguration()),
                     defaultConfig ? defaultConfig->TestDevices() : std::vector<std::string>{});
  // A missing defaultConfig starts the SDK with ads off, in line with what GetIsAdsEnabled answers
  // before the start.
  config.ads.enabled = defaultConfig && defaultConfig->AdsEnabled();
  config.ads.androidInterstitialAdUnit = tmSdkConfig.AndroidInterstitialAdUnit();
  config.ads.androidRewardedAdUnit = tmSdkConfig.AndroidRewardedAdUnit();
  config.ads.iosInterstitialAdUnit = tmSdkConfig.IOSInterstitialAdUnit();
  config.ads.iosRewardedAdUnit = tmSdkConfig.IOSRewardedAdUnit();
  // The targets outlive nothing: a notification for a facade that is gone finds none.
  const Engine::Ref<TmSdkManager> self(this);
  // Each callback holds a Ref and tests it instead of capturing `this`, because the SDK may call
  // after the component is destroyed.
  config.onConsentFlowFinished = [self](tmsdk::ResultCode code) {
    if (self) self->OnConsentFlowFinished(code);
  };
  config.onGlobalIdUpdated = [self](const std::string& id) {
    if (self) self->OnGlobalIdUpdated(id);
  };
  config.onInitialized = [self] {
    if (self) self->OnInitialized();
  };
  tmsdk::TovimarSDK::initialize(config);
  // The condition reads a member through `this`, so the wait is tied to the component's
  // destruction token. The consent result plays no part in it; only OnInitialized ends the wait.
  co_await Engine::Tasks::WaitUntil([this] { return isInitialized; }, Engine::GetDestroyCancellationToken(*this));
  co_return isInitialized;
}

void TmSdkManager::OnInitialized() {
  log->Method("TovimarSDK.getVersionVerboseString() {Version}", tmsdk::TovimarSDK::getVersionVerboseString(),
              "OnInitialized");
  // No crash-reporting service runs on the desktop: there is nothing to start after the SDK.
  isInitialized = true;
  // Must follow the flag: SendEvent drops whatever comes while isInitialized is false, and this
  // event would be logged but never sent.
  SendEvent("app_opened", tmsdk::KeyValueMap());
}

void TmSdkManager::OnConsentFlowFinished(tmsdk::ResultCode resultCode) {
  log->Method("resultCode " + tmsdk::ToString(resultCode));
}

void TmSdkManager::OnGlobalIdUpdated(const std::string& newGlobalId) {
  // A user's identifier stays out of the log.
  (void)newGlobalId;
  log->Method("OnGlobalIdUpdated");
}

void TmSdkManager::OnPrivacyOptionsFormDismissed(tmsdk::ResultCode resultcode) {
  log->Method("resultcode {Resultcode}", resultcode, "OnPrivacyOptionsFormDismissed");
  // Set whatever the result code is, so a form that failed also releases ShowPrivacyOptionsForm.
  isPrivacyOptionsFormDismissed = true;
}

// Only converts the parameters; logging and the start check are in the overload below, so both
// kinds of event pass through them.
void TmSdkManager::SendEvent(const std::string& eventName, const EventParams& eventParams) {
  SendEvent(eventName, tmsdk::KeyValueMap(eventParams));
}

void TmSdkManager::SendEvent(const std::string& eventName, const tmsdk::KeyValueMap& eventParams) {
  log->Method("eventName " + eventName);
  for (const auto& [key, value] : eventParams) log->Method("{Key} = {Value}", key, value, "SendEvent");
  // An event sent before the start is dropped, not queued. It has been logged by then, so a line
  // in the log does not prove that the event was sent.
  if (!isInitialized) return;
  tmsdk::AppEventTracker::trackEvent(eventName, eventParams);
}

void TmSdkManager::TrackEventLevelPlayed(int episodeIndex, int levelIndex, bool completed, const EventParams& eventParams) {
  SendEvent("level_played", eventParams);
  // SendEvent checks the flag for itself; this second check keeps the promotion from being
  // requested before the start.
  if (!isInitialized) return;
  const tmsdk::Level level(static_cast<std::uint32_t>(episodeIndex), static_cast<std::uint32_t>(levelIndex),
                           tmsdk::LevelType::Story);
  // The result code is ignored on purpose of flow: unlike ShowPromotion, a level end without a
  // promotion raises no error panel.
  tmsdk::Promotion::enforce(completed ? tmsdk::PromotionEvent::LevelEndWon(level) : tmsdk::PromotionEvent::LevelEndLost(level));
}

Engine::Task<bool> TmSdkManager::ShowAd(bool showRewarded, tmsdk::KeyValueMap eventParams, std::function<void()> onMute,
                                        std::function<void(bool)> onAdClosed) {
  log->Method("showRewarded {ShowRewarded}", showRewarded, "ShowAd");
  for (const auto& [key, value] : eventParams) log->Method("{Key} = {Value}", key, value, "ShowAd");
  // Neither callback runs on this path, so a caller can't rely on onAdClosed alone to continue; it
  // has to look at the false result too.
  if (!isInitialized) co_return false;
  tmsdk::ResultCode code = co_await ShowAdInternal(showRewarded, eventParams, onAdClosed);
  if (!tmsdk::GetIsDefined(code)) {
    log->Warning("result code {ResultCode} is outside the enumeration: it counts as Unknown", static_cast<int>(code));
    // Unknown has no terms of its own in GetErrorTerms, so the player sees the general "no backend
    // services" texts.
    code = tmsdk::ResultCode::Unknown;
  }
  log->Method("showRewarded {ShowRewarded} resultCode {ResultCode}", showRewarded, code, "ShowAd");
  if (code == tmsdk::ResultCode::Success) {
    // Muting waits for Success, so a refused ad never silences the game. True means the ad was
    // accepted; its end is reported later through onAdClosed.
    if (onMute) onMute();
    co_return true;
  }
  // No ad callback is counted on after a refusal, so onAdClosed(false) is handed to the error
  // panel as its continuation. With no connection manager, ShowError runs it at once.
  co_await ShowError(code, [onAdClosed] {
    if (onAdClosed) onAdClosed(false);
  });
  co_return false;
}

// Not a coroutine: the SDK is called before this returns, and the task is already complete. Its
// code tells how the request went, while the lambda tells how the ad ended.
Engine::Task<tmsdk::ResultCode> TmSdkManager::ShowAdInternal(bool showRewarded, tmsdk::KeyValueMap eventParams,
                                                             std::function<void(bool)> onAdClosed) {
  tmsdk::ResultCode code;
  if (showRewarded) {
    code = tmsdk::AdManager::showRewardedAd(RewardedPlacement, eventParams, [onAdClosed](tmsdk::AdPresentationState state) {
      // Only CompletedWithReward earns the reward; any other state closes the ad with false.
      const bool isRewarded = state == tmsdk::AdPresentationState::CompletedWithReward;
      log->Information("AdManager.showRewardedAd state {State} isRewarded {IsRewarded}", state, isRewarded);
      if (onAdClosed) onAdClosed(isRewarded);
    });
  } else {
    code = tmsdk::AdManager::showInterstitialAd(InterstitialPlacement, eventParams, [onAdClosed](tmsdk::AdPresentationState) {
      log->Information("AdManager.showInterstitialAd");
      // An interstitial reports false whatever its state, as it has no reward to give.
      if (onAdClosed) onAdClosed(false);
    });
  }
  log->Method(std::string("showRewarded ") + TrueFalse(showRewarded) + " resultCode " + tmsdk::ToString(code));
  return Engine::Tasks::FromResult(code);
}

Engine::Task<bool> TmSdkManager::ShowPromotion(tmsdk::PromotionEvent promotionEvent) {
  if (!isInitialized) co_return false;
  const tmsdk::ResultCode code = tmsdk::Promotion::enforce(promotionEvent);
  log->Method("resultCode " + tmsdk::ToString(code));
  // The panel is awaited, so after a failure the caller gets its false only once ShowError has
  // finished. Before the start there is no panel, just false.
  if (code != tmsdk::ResultCode::Success) co_await ShowError(code);
  co_return code == tmsdk::ResultCode::Success;
}

Engine::Task<bool> TmSdkManager::ShowCrossPromotion() {
  // The cross-promotion and the support page use the same Bonus level and differ only in won
  // against lost. Real levels are sent as Story by TrackEventLevelPlayed, so changing the type or
  // the outcome here changes which request is made.
  return ShowPromotion(tmsdk::PromotionEvent::LevelEndWon(tmsdk::Level(50, 50, tmsdk::LevelType::Bonus)));
}

Engine::Task<bool> TmSdkManager::ShowCustomerSupportWall() {
  return ShowPromotion(tmsdk::PromotionEvent::LevelEndLost(tmsdk::Level(50, 50, tmsdk::LevelType::Bonus)));
}

Engine::Task<void> TmSdkManager::OpenTovimarFablewickApp() {
  log->Method("OpenTovimarFablewickApp");
  // The native attempt returns false here, so this always falls back to the cross-promotion. Its
  // result is dropped: the caller learns only that the attempt is over.
  if (!OpenTovimarFablewickAppUsingNativeMethods()) co_await ShowCrossPromotion();
}

bool TmSdkManager::OpenTovimarFablewickAppUsingNativeMethods() {
  // A launch intent comes only from the Android bridge, which this platform does not have: the
  // app is not there to open.
  log->Information("no launch intent for {PackageId}: the companion app is unavailable", companionAppPackageId);
  return false;
}

Engine::Task<void> TmSdkManager::ShowPrivacyOptionsForm() {
  log->Method("ShowPrivacyOptionsForm");
  const Engine::Ref<TmSdkManager> self(this);
  tmsdk::TovimarSDK::showPrivacyOptionsForm([self](tmsdk::ResultCode code) {
    if (self) self->OnPrivacyOptionsFormDismissed(code);
  });
  // The dismiss notification comes through the dispatcher, in a later frame: clearing after the
  // call loses nothing.
  isPrivacyOptionsFormDismissed = false;
  // Without the library no dismissal would arrive to set the flag, and the wait below would not
  // end by itself.
  if (!GetIsSdkAvailable()) co_return;
  co_await Engine::Tasks::WaitUntil([this] { return isPrivacyOptionsFormDismissed; }, Engine::GetDestroyCancellationToken(*this));
}

}  // namespace Monetization::Impl::Tovimar
