#pragma once
// The core service over the SDK facade: the SDK's web view, the companion app or cross-promotion
// behind the main menu's more-games button, the customer-support page and typed remote values.
#include <cstdint>
#include <memory>
#include <string>

#include "game/Loomlog/ILogFwd.h"
#include "game/Monetization/Impl/BaseImplCore.h"

namespace Monetization::Impl::Tovimar {

class ITmSdkManager;

class TovimarImplCore : public BaseImplCore {
 public:
  void Inject(Engine::Di::Container& container) override;

  Engine::Task<void> CloseActiveWebView() override;
  Engine::Task<void> ShowMoreGames() override;
  Engine::Task<void> ShowSupport() override;
  // The facade's value for the key; a key without a value, or with one of another type, gives
  // the type's default (false, 0, no string).
  Engine::Task<bool> GetRemoteConfigValueBool(std::string paramName) override;
  Engine::Task<std::int64_t> GetRemoteConfigValueLong(std::string paramName) override;
  Engine::Task<std::string> GetRemoteConfigValueString(std::string paramName) override;

  void SetSdkManager(ITmSdkManager* manager) { sdkManager = manager; }

 private:
  template <class T>
  T GetValue(const std::string& paramName);

  static const std::shared_ptr<Loomlog::ILog> log;
  ITmSdkManager* sdkManager = nullptr;
};

}  // namespace Monetization::Impl::Tovimar
