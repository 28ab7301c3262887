#pragma once
// The ads service over the SDK facade: whether ads are available, the spacing between rewarded
// ads that remote configuration sets, and an ad with the game's music and sounds silenced until
// it closes, after which the player's own mute settings apply again, in every ending.
#include <memory>
#include <string>

#include "game/Loomlog/ILogFwd.h"
#include "game/Monetization/Impl/BaseImplAds.h"
#include "game/Monetization/Impl/Tovimar/AdRules.h"

namespace Player {
class PlayerProfiles;
class PlayerSettings;
}  // namespace Player

namespace Monetization {
class IMonetizationCore;
}

namespace Monetization::Impl::Tovimar {

class ITmSdkManager;

class TovimarImplAds : public BaseImplAds {
 public:
  static constexpr const char* MinSecondsBetweenAdsKey = "game_min_seconds_between_ads";
  static constexpr const char* HintsPerAdKey = "game_number_of_hints_per_ad";

  void Inject(Engine::Di::Container& container) override;

  Engine::Task<bool> GetIsRewardedHintsSupported(std::string gameId) override;
  Engine::Task<bool> GetIsAdSupported() override;
  Engine::Task<bool> GetCanShowAd() override;
  // True when the ad closed with its reward. A request while an ad is open is refused (false):
  // the binding keeps one pending close per kind of ad, so the first close would answer it.
  Engine::Task<bool> ShowAd(bool showRewarded, EventParams eventParams) override;
  // Shows nothing: no screen of the game plays interstitials.
  Engine::Task<void> ShowInterstitialAd(std::string sceneName, EventParams eventParams, bool isBonusMap) override;

  bool GetIsAdOpen() const { return isAdOpen_; }
  float LastAdTime() const { return spacing_.LastAdTime(); }

  void SetSdkManager(ITmSdkManager* manager) { sdkManager = manager; }

 private:
  void OnMute(int adId);
  void OnAdClosed(int adId, bool isAdReward);
  // The player's own mute settings, not the state before the ad.
  void RestoreAudio();

  static const std::shared_ptr<Loomlog::ILog> log;
  AdSpacing spacing_;
  bool isCompleted = false;
  bool isRewarded = false;
  bool isAdOpen_ = false;
  bool isMuted_ = false;
  // The ad being shown: a late close of an earlier one (timed out) is not its close.
  int adId_ = 0;
  ITmSdkManager* sdkManager = nullptr;
  IMonetizationCore* monetizationCore = nullptr;
  Player::PlayerProfiles* playerProfiles = nullptr;
  Player::PlayerSettings* playerSettings = nullptr;
};

}  // namespace Monetization::Impl::Tovimar
