#include "game/Monetization/Impl/BaseImplStartup.h"

#include "game/Loomlog/LogManager.h"

namespace Monetization::Impl {

const std::shared_ptr<Loomlog::ILog> BaseImplStartup::log = Loomlog::LogManager::GetLogger("BaseImplStartup");

Engine::Task<bool> BaseImplStartup::GetIsInitialized() {
  log->Method("GetIsInitialized");
  return Engine::Tasks::FromResult(false);
}

Engine::Task<void> BaseImplStartup::Init() {
  log->Method("Init");
  return Engine::Tasks::CompletedTask();
}

Engine::Task<void> BaseImplStartup::ShowPrivacyOptionsForm() {
  log->Method("ShowPrivacyOptionsForm");
  return Engine::Tasks::CompletedTask();
}

Engine::Task<void> BaseImplStartup::ShowPrivacyDialog() {
  log->Method("ShowPrivacyDialog");
  return Engine::Tasks::CompletedTask();
}

}  // namespace Monetization::Impl
