#pragma once
// The analytics service over the SDK facade: the game's moments become named events with text
// parameters, and the publisher's cross-promotion shows at the main menu and the map until the
// player closes it (or the wait for its close times out).
#include <functional>
#include <memory>
#include <string>

#include "game/Loomlog/ILogFwd.h"
#include "game/Monetization/Impl/BaseImplEvents.h"
#include "game/sdk-binding/PromotionEvent.h"
#include "game/sdk-binding/Types.h"

namespace Monetization::Impl::Tovimar {

class ITmSdkManager;

class TovimarImplEvents : public BaseImplEvents {
 public:
  // The binding's promotion request; tests put a stand-in here.
  using EnforcePromotion = std::function<tmsdk::ResultCode(const tmsdk::PromotionEvent&, tmsdk::OnPromotionClosed)>;

  void Inject(Engine::Di::Container& container) override;

  // Sends "app_opened" (the publisher's name for the session event, sent at quit too).
  void AppClosed() override;
  void LevelStarted(const EventParams& eventParams) override;
  void LevelPlayed(int episodeIndex, int levelIndex, bool completed, const EventParams& eventParams) override;
  void HelpShown() override;
  void CreditsShown() override;
  void SetLanguage(const std::string& newLanguageCode, const std::string& oldLanguageCode) override;
  void SendEvent(const std::string& eventName, const EventParams& eventParams) override;
  // True when the SDK showed a promotion; completes when it has closed or its wait timed out.
  Engine::Task<bool> ShowPromotion(std::string location) override;

  // "map" gives the map-scene promotion; "main_menu" and every other text the main-menu one.
  static tmsdk::PromotionEvent GetPromotionEvent(const std::string& location);

  void OnPromotionClosed();
  void SetEnforcePromotion(EnforcePromotion enforce) { enforcePromotion_ = std::move(enforce); }
  void SetSdkManager(ITmSdkManager* manager) { sdkManager = manager; }

 protected:
  void OnApplicationQuit() override;

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
  bool isCompleted = false;
  // The promotion being waited for: a close notice of an earlier one (timed out) is not its close.
  int promotionId_ = 0;
  ITmSdkManager* sdkManager = nullptr;
  EnforcePromotion enforcePromotion_;
};

}  // namespace Monetization::Impl::Tovimar
