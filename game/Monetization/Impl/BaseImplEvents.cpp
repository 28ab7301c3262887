#include "game/Monetization/Impl/BaseImplEvents.h"

#include "game/Loomlog/LogManager.h"

namespace Monetization::Impl {

const std::shared_ptr<Loomlog::ILog> BaseImplEvents::log = Loomlog::LogManager::GetLogger("BaseImplEvents");

void BaseImplEvents::AppClosed() { log->Method("AppClosed"); }

void BaseImplEvents::LevelStarted(const EventParams& /*eventParams*/) { log->Method("LevelStarted"); }

void BaseImplEvents::LevelPlayed(int /*episodeIndex*/, int /*levelIndex*/, bool /*completed*/,
                                 const EventParams& /*eventParams*/) {
  log->Method("LevelPlayed");
}

void BaseImplEvents::HelpShown() { log->Method("HelpShown"); }

void BaseImplEvents::CreditsShown() { log->Method("CreditsShown"); }

void BaseImplEvents::SetLanguage(const std::string& /*newLanguageCode*/, const std::string& /*oldLanguageCode*/) {
  log->Method("SetLanguage");
}

void BaseImplEvents::SendEvent(const std::string& /*eventName*/, const EventParams& /*eventParams*/) {
  log->Method("SendEvent");
}

Engine::Task<bool> BaseImplEvents::ShowPromotion(std::string location) {
  log->Debug("location {Location}", location);
  return Engine::Tasks::FromResult(false);
}

}  // namespace Monetization::Impl
