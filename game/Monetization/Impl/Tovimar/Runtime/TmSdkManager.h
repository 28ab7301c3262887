#pragma once
// The device facade over the publisher SDK's native library: start-up, privacy form, web views,
// ads, events, remote values and the companion app. The library's notifications reach the
// targets here on the main thread. Without the library (missing or refused) the facade says so
// once and behaves as an SDK that never starts.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/Monetization/Impl/Tovimar/ITmSdkManager.h"
#include "game/Monetization/Impl/Tovimar/TmSdkManagerBase.h"
#include "game/sdk-binding/PromotionEvent.h"
#include "game/sdk-binding/Types.h"

namespace Monetization::Impl::Tovimar {

class DefaultConfig;
class RemoteConfig;

class TmSdkManager : public TmSdkManagerBase, public ITmSdkManager {
 public:
  // The authored settings of the SDK and of the install-attribution service.
  class TmSdkConfig {
   public:
    const std::string& DevKey() const { return devKey; }
    const std::string& AppId() const { return appId; }
    const std::string& AndroidInterstitialAdUnit() const { return androidInterstitialAdUnit; }
    const std::string& AndroidRewardedAdUnit() const { return androidRewardedAdUnit; }
    const std::string& IOSInterstitialAdUnit() const { return iosInterstitialAdUnit; }
    const std::string& IOSRewardedAdUnit() const { return iosRewardedAdUnit; }

    std::string devKey;
    std::string appId;
    std::string androidInterstitialAdUnit;
    std::string androidRewardedAdUnit;
    std::string iosInterstitialAdUnit;
    std::string iosRewardedAdUnit;
  };

  static constexpr const char* RewardedPlacement = "rewarded_default";
  static constexpr const char* InterstitialPlacement = "interstitial_default";

  Engine::Task<bool> GetIsPrivacyOptionsFormRequired() override;
  Engine::Task<void> ShowPrivacyOptionsForm() override;
  bool GetIsInitialized() override;
  Engine::Task<bool> Initialize() override;
  Engine::Task<void> CloseActiveWebView() override;
  RemoteConfigValue GetRemoteConfigValue(const std::string& paramName) override;
  Engine::Task<void> OpenTovimarFablewickApp() override;
  Engine::Task<bool> ShowCustomerSupportWall() override;
  Engine::Task<bool> GetIsAdsEnabled() override;
  Engine::Task<bool> ShowAd(bool showRewarded, tmsdk::KeyValueMap eventParams, std::function<void()> onMute,
                            std::function<void(bool)> onAdClosed) override;
  void SendEvent(const std::string& eventName, const EventParams& eventParams) override;
  void SendEvent(const std::string& eventName, const tmsdk::KeyValueMap& eventParams) override;
  void TrackEventLevelPlayed(int episodeIndex, int levelIndex, bool completed, const EventParams& eventParams) override;

  Engine::Task<bool> ShowCrossPromotion();
  Engine::Task<tmsdk::ResultCode> ShowAdInternal(bool showRewarded, tmsdk::KeyValueMap eventParams,
                                                 std::function<void(bool)> onAdClosed);
  // False when the platform gives no launch intent for the companion app (the desktop has none).
  bool OpenTovimarFablewickAppUsingNativeMethods();

  void OnInitialized();
  void OnConsentFlowFinished(tmsdk::ResultCode resultCode);
  void OnGlobalIdUpdated(const std::string& newGlobalId);
  void OnPrivacyOptionsFormDismissed(tmsdk::ResultCode resultcode);

  // The native library is loaded: the SDK can start.
  bool GetIsSdkAvailable() const;

  const TmSdkConfig& GetTmSdkConfig() const { return tmSdkConfig; }
  void SetTmSdkConfig(TmSdkConfig value) { tmSdkConfig = std::move(value); }
  void SetRemoteConfig(const RemoteConfig* value) { remoteConfig = value; }
  void SetDefaultConfig(const DefaultConfig* value) { defaultConfig = value; }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The cross-promotion and the support page: a promotion request whose failure is the panel.
  Engine::Task<bool> ShowPromotion(tmsdk::PromotionEvent promotionEvent);

  static const std::shared_ptr<Loomlog::ILog> log;
  bool isPrivacyOptionsFormDismissed = false;
  TmSdkConfig tmSdkConfig;
  const RemoteConfig* remoteConfig = nullptr;
  const DefaultConfig* defaultConfig = nullptr;
  // The companion story app's package id, for the platform's launch intent.
  std::string companionAppPackageId = "com.tovimar.fablewick";
};

}  // namespace Monetization::Impl::Tovimar
