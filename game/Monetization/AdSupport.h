#pragma once
// The question the scene-entry dialog and the map screens put to the ads service when they open:
// does this device show ads? No screen offers an ad, so the answer is only logged.
#include <memory>

#include "engine/async/Task.h"
#include "game/Loomlog/ILog.h"

namespace Monetization {

class IMonetizationAds;

// The service's answer, logged on `log` as "isAdSupported {IsAdSupported}"; false without a
// service.
Engine::Task<bool> AskIsAdSupported(IMonetizationAds* ads, std::shared_ptr<Loomlog::ILog> log);

}  // namespace Monetization
