#include "game/Monetization/Impl/BaseImplCore.h"

#include "game/Loomlog/LogManager.h"

namespace Monetization::Impl {

const std::shared_ptr<Loomlog::ILog> BaseImplCore::log = Loomlog::LogManager::GetLogger("BaseImplCore");

void BaseImplCore::ShowError(const Loomlog::LogValue& errorId, std::function<void()> /*onComplete*/) {
  log->Debug("errorId {ErrorId}", errorId);
}

Engine::Task<void> BaseImplCore::CloseActiveWebView() {
  log->Method("CloseActiveWebView");
  return Engine::Tasks::CompletedTask();
}

Engine::Task<void> BaseImplCore::ShowMoreGames() {
  log->Method("ShowMoreGames");
  return Engine::Tasks::CompletedTask();
}

Engine::Task<void> BaseImplCore::ShowSupport() {
  log->Method("ShowSupport");
  return Engine::Tasks::CompletedTask();
}

Engine::Task<bool> BaseImplCore::GetRemoteConfigValueBool(std::string paramName) {
  log->Method("paramName {ParamName}", paramName, "GetRemoteConfigValue");
  return Engine::Tasks::FromResult(false);
}

Engine::Task<std::int64_t> BaseImplCore::GetRemoteConfigValueLong(std::string paramName) {
  log->Method("paramName {ParamName}", paramName, "GetRemoteConfigValue");
  return Engine::Tasks::FromResult(std::int64_t{0});
}

Engine::Task<std::string> BaseImplCore::GetRemoteConfigValueString(std::string paramName) {
  log->Method("paramName {ParamName}", paramName, "GetRemoteConfigValue");
  return Engine::Tasks::FromResult(std::string());
}

}  // namespace Monetization::Impl
