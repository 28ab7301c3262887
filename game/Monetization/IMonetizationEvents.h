#pragma once
// The analytics service, and the publisher's cross-promotions.
#include <string>

#include "engine/async/Task.h"
#include "game/Monetization/EventParams.h"

namespace Monetization {

class IMonetizationEvents {
 public:
  virtual ~IMonetizationEvents() = default;

  virtual void AppClosed() = 0;
  virtual void LevelStarted(const EventParams& eventParams) = 0;
  // Location and level are counted from 1.
  virtual void LevelPlayed(int episodeIndex, int levelIndex, bool completed, const EventParams& eventParams) = 0;
  virtual void HelpShown() = 0;
  virtual void CreditsShown() = 0;
  virtual void SetLanguage(const std::string& newLanguageCode, const std::string& oldLanguageCode) = 0;
  virtual void SendEvent(const std::string& eventName, const EventParams& eventParams) = 0;
  // True when a promotion was shown.
  virtual Engine::Task<bool> ShowPromotion(std::string location) = 0;
};

}  // namespace Monetization
