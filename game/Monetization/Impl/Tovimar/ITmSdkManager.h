#pragma once
// The one door from the publisher services to the publisher's SDK: start-up and privacy consent,
// its web views, ads, analytics events, remote values and the companion app. Awaitable
// operations complete on the main loop.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "engine/async/Task.h"
#include "game/Monetization/EventParams.h"
#include "game/sdk-binding/Types.h"

namespace Monetization::Impl::Tovimar {

// The answer of a remote-value lookup: none, a bool, a signed 64-bit integer or a text.
using RemoteConfigValue = std::variant<std::monostate, bool, std::int64_t, std::string>;

class ITmSdkManager {
 public:
  virtual ~ITmSdkManager() = default;

  virtual Engine::Task<bool> GetIsPrivacyOptionsFormRequired() = 0;
  virtual Engine::Task<void> ShowPrivacyOptionsForm() = 0;
  virtual bool GetIsInitialized() = 0;
  // True once the SDK has reported its start; false when it can't start (no library).
  virtual Engine::Task<bool> Initialize() = 0;
  virtual Engine::Task<void> CloseActiveWebView() = 0;
  virtual RemoteConfigValue GetRemoteConfigValue(const std::string& paramName) = 0;
  // Opens the companion app; where it can't be opened, the cross-promotion instead.
  virtual Engine::Task<void> OpenTovimarFablewickApp() = 0;
  // True when the support page was shown.
  virtual Engine::Task<bool> ShowCustomerSupportWall() = 0;
  virtual Engine::Task<bool> GetIsAdsEnabled() = 0;
  // True when the ad started; `onAdClosed` later tells whether it earned its reward.
  virtual Engine::Task<bool> ShowAd(bool showRewarded, tmsdk::KeyValueMap eventParams, std::function<void()> onMute,
                                    std::function<void(bool)> onAdClosed) = 0;
  // The dictionary form copies the parameters into a map and sends that.
  virtual void SendEvent(const std::string& eventName, const EventParams& eventParams) = 0;
  virtual void SendEvent(const std::string& eventName, const tmsdk::KeyValueMap& eventParams) = 0;
  virtual void TrackEventLevelPlayed(int episodeIndex, int levelIndex, bool completed, const EventParams& eventParams) = 0;
};

}  // namespace Monetization::Impl::Tovimar
