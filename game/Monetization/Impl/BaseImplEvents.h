#pragma once
// The analytics service with no publisher behind it: every operation only logs its entry.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/Monetization/IMonetizationEvents.h"

namespace Monetization::Impl {

class BaseImplEvents : public Engine::Component, public IMonetizationEvents {
 public:
  void AppClosed() override;
  void LevelStarted(const EventParams& eventParams) override;
  void LevelPlayed(int episodeIndex, int levelIndex, bool completed, const EventParams& eventParams) override;
  void HelpShown() override;
  void CreditsShown() override;
  void SetLanguage(const std::string& newLanguageCode, const std::string& oldLanguageCode) override;
  void SendEvent(const std::string& eventName, const EventParams& eventParams) override;
  // False: nothing is shown.
  Engine::Task<bool> ShowPromotion(std::string location) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Monetization::Impl
