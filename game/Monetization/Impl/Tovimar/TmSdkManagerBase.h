#pragma once
// What the device facade and the development simulator share: the started flag and the error
// panel that turns a failing SDK result into a localized message with one continue button.
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/sdk-binding/Types.h"

namespace Core {
class ConnectionManager;
}

namespace Monetization::Impl::Tovimar {

class TmSdkManagerBase : public Engine::Component {
 public:
  void Inject(Engine::Di::Container& container) override;

  // The connectivity panel with the code's title and body and "BTN_CONTINUE" on its one button;
  // completes when the panel is up. The button closes it, then calls `onComplete` when given.
  // Without a connectivity service only the code is logged and `onComplete` runs at once.
  Engine::Task<void> ShowError(tmsdk::ResultCode errorCode, std::function<void()> onComplete = {});

  struct ErrorTerms {
    const char* title;
    const char* body;
  };
  static ErrorTerms GetErrorTerms(tmsdk::ResultCode errorCode);

 protected:
  bool GetWantsUpdate() const override { return false; }

  Core::ConnectionManager* connectionManager = nullptr;
  // Set once, when the SDK reports its start; never cleared.
  bool isInitialized = false;

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Monetization::Impl::Tovimar
