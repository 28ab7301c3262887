/*
 * Maps an SDK result code to a pair of text keys and shows them on the connection manager's panel,
 * or runs the continuation directly when no such manager was injected.
 */
#include "game/Monetization/Impl/Tovimar/TmSdkManagerBase.h"

#include "engine/di/Container.h"
#include "game/Core/ConnectionManager.h"
#include "game/Loomlog/LogManager.h"

namespace Monetization::Impl::Tovimar {

const std::shared_ptr<Loomlog::ILog> TmSdkManagerBase::log = Loomlog::LogManager::GetLogger("TmSdkManagerBase");

void TmSdkManagerBase::Inject(Engine::Di::Container& container) {
  // TryResolve may leave this null, which ShowError handles.
  connectionManager = container.TryResolve<Core::ConnectionManager>();
}

TmSdkManagerBase::ErrorTerms TmSdkManagerBase::GetErrorTerms(tmsdk::ResultCode errorCode) {
  switch (errorCode) {
    case tmsdk::ResultCode::NetworkError:
      return {"NO_INTERNET_TITLE", "NO_INTERNET_BODY"};
    case tmsdk::ResultCode::NotLoadedYet:
      return {"ADS_NO_LOAD_TITLE", "ADS_NO_LOAD_BODY"};
    case tmsdk::ResultCode::NoFill:
      return {"ADS_NO_FILL_TITLE", "ADS_NO_FILL_BODY"};
    // Every other code, Unknown included, shares these general texts.
    default:
      return {"NO_BACKEND_SERVICES_TITLE", "NO_BACKEND_SERVICES_BODY"};
  }
}

Engine::Task<void> TmSdkManagerBase::ShowError(tmsdk::ResultCode errorCode, std::function<void()> onComplete) {
  log->Method("errorCode {ErrorCode}", errorCode, "ShowError");
  const ErrorTerms terms = GetErrorTerms(errorCode);
  if (connectionManager == nullptr) {
    // No panel to show: the caller's continuation must not wait for a button that is not there.
    if (onComplete) onComplete();
    co_return;
  }
  // The continuation now belongs to the panel; it is moved, so onComplete must not be used after
  // this call.
  co_await connectionManager->Show(std::move(onComplete), terms.title, terms.body, "BTN_CONTINUE");
}

}  // namespace Monetization::Impl::Tovimar
