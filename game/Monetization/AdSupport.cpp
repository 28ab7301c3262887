#include "game/Monetization/AdSupport.h"

#include <utility>

#include "game/Monetization/IMonetizationAds.h"

namespace Monetization {

Engine::Task<bool> AskIsAdSupported(IMonetizationAds* ads, std::shared_ptr<Loomlog::ILog> log) {
  bool isAdSupported = false;
  if (ads) {
    Engine::Task<bool> answer = ads->GetIsAdSupported();
    isAdSupported = co_await answer;
  }
  if (log) log->Debug("isAdSupported {IsAdSupported}", isAdSupported);
  co_return isAdSupported;
}

}  // namespace Monetization
