#include "game/Monetization/Impl/Tovimar/TovimarImplCore.h"

#include <variant>

#include "engine/di/Container.h"
#include "game/Loomlog/LogManager.h"
#include "game/Monetization/Impl/Tovimar/ITmSdkManager.h"
#include "game/Monetization/Impl/Tovimar/RemoteConfig.h"

namespace Monetization::Impl::Tovimar {

const std::shared_ptr<Loomlog::ILog> TovimarImplCore::log = Loomlog::LogManager::GetLogger("TovimarImplCore");

void TovimarImplCore::Inject(Engine::Di::Container& container) {
  sdkManager = container.TryResolve<ITmSdkManager>();
}

Engine::Task<void> TovimarImplCore::CloseActiveWebView() {
  if (!sdkManager) co_return;
  Engine::Task<void> closed = sdkManager->CloseActiveWebView();
  co_await closed;
}

Engine::Task<void> TovimarImplCore::ShowMoreGames() {
  log->Method("ShowMoreGames");
  if (!sdkManager) return Engine::Tasks::CompletedTask();
  return sdkManager->OpenTovimarFablewickApp();
}

Engine::Task<void> TovimarImplCore::ShowSupport() {
  log->Method("ShowSupport");
  if (!sdkManager) co_return;
  Engine::Task<bool> shown = sdkManager->ShowCustomerSupportWall();
  co_await shown;
}

template <class T>
T TovimarImplCore::GetValue(const std::string& paramName) {
  const RemoteConfigValue value = sdkManager ? sdkManager->GetRemoteConfigValue(paramName) : RemoteConfigValue{};
  T result{};
  if (const T* typed = std::get_if<T>(&value)) {
    result = *typed;
  } else if (!std::holds_alternative<std::monostate>(value)) {
    log->Warning("the remote value {ParamName} is {Value}, not of the type asked for: the default is used", paramName,
                 ToString(value));
  }
  log->Method("paramName {ParamName} result {Result}", paramName, result, "GetRemoteConfigValue");
  return result;
}

Engine::Task<bool> TovimarImplCore::GetRemoteConfigValueBool(std::string paramName) {
  return Engine::Tasks::FromResult(GetValue<bool>(paramName));
}

Engine::Task<std::int64_t> TovimarImplCore::GetRemoteConfigValueLong(std::string paramName) {
  return Engine::Tasks::FromResult(GetValue<std::int64_t>(paramName));
}

Engine::Task<std::string> TovimarImplCore::GetRemoteConfigValueString(std::string paramName) {
  return Engine::Tasks::FromResult(GetValue<std::string>(paramName));
}

}  // namespace Monetization::Impl::Tovimar
