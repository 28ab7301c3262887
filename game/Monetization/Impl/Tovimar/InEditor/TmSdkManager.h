#pragma once
// The SDK facade for builds without the publisher's native library: it "starts" at once, writes
// events to the log instead of sending them, answers remote values from the local entries alone
// and simulates ads and web views on its overlay with an authored result code.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/Monetization/Impl/Tovimar/ITmSdkManager.h"
#include "game/Monetization/Impl/Tovimar/TmSdkManagerBase.h"

namespace Monetization::Impl::Tovimar {
class DefaultConfig;
class RemoteConfig;
}  // namespace Monetization::Impl::Tovimar

namespace Monetization::Impl::Tovimar::InEditor {

class Sandbox;

class TmSdkManager : public TmSdkManagerBase, public ITmSdkManager {
 public:
  // True.
  Engine::Task<bool> GetIsPrivacyOptionsFormRequired() override;
  // Shows no form.
  Engine::Task<void> ShowPrivacyOptionsForm() override;
  bool GetIsInitialized() override;
  Engine::Task<bool> Initialize() override;
  Engine::Task<void> CloseActiveWebView() override;
  RemoteConfigValue GetRemoteConfigValue(const std::string& paramName) override;
  // Opens the companion-app page and completes at once.
  Engine::Task<void> OpenTovimarFablewickApp() override;
  // The support page until it closes; false.
  Engine::Task<bool> ShowCustomerSupportWall() override;
  Engine::Task<bool> GetIsAdsEnabled() override;
  Engine::Task<bool> ShowAd(bool showRewarded, tmsdk::KeyValueMap eventParams, std::function<void()> onMute,
                            std::function<void(bool)> onAdClosed) override;
  void SendEvent(const std::string& eventName, const EventParams& eventParams) override;
  void SendEvent(const std::string& eventName, const tmsdk::KeyValueMap& eventParams) override;
  // Logs "level_played"; no promotion follows.
  void TrackEventLevelPlayed(int episodeIndex, int levelIndex, bool completed, const EventParams& eventParams) override;

  Engine::Ref<Sandbox> sandbox;
  RemoteConfig* remoteConfig = nullptr;
  DefaultConfig* defaultConfig = nullptr;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Monetization::Impl::Tovimar::InEditor
