#pragma once
// The ads service with no publisher behind it: every operation logs and answers at once. The
// publisher's implementation derives from it and overrides what it does itself.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/Monetization/IMonetizationAds.h"

namespace Monetization::Impl {

class BaseImplAds : public Engine::Component, public IMonetizationAds {
 public:
  // False.
  Engine::Task<bool> GetIsRewardedHintsSupported(std::string gameId) override;
  // False.
  Engine::Task<bool> GetIsAdSupported() override;
  // False.
  Engine::Task<bool> GetCanShowAd() override;
  // False: no ad showed, so none earned a reward.
  Engine::Task<bool> ShowAd(bool showRewarded, EventParams eventParams) override;
  Engine::Task<void> ShowInterstitialAd(std::string sceneName, EventParams eventParams, bool isBonusMap) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Monetization::Impl
