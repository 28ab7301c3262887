#pragma once
// The core service with no publisher behind it: every operation logs and answers at once with a
// neutral value. The publisher's implementation derives from it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/Loomlog/ILog.h"
#include "game/Monetization/IMonetizationCore.h"

namespace Monetization::Impl {

class BaseImplCore : public Engine::Component, public IMonetizationCore {
 public:
  // Logs the id only: no panel is shown, so `onComplete` never runs.
  void ShowError(const Loomlog::LogValue& errorId, std::function<void()> onComplete) override;
  Engine::Task<void> CloseActiveWebView() override;
  Engine::Task<void> ShowMoreGames() override;
  Engine::Task<void> ShowSupport() override;
  // The type's default: false, 0, no string.
  Engine::Task<bool> GetRemoteConfigValueBool(std::string paramName) override;
  Engine::Task<std::int64_t> GetRemoteConfigValueLong(std::string paramName) override;
  Engine::Task<std::string> GetRemoteConfigValueString(std::string paramName) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Monetization::Impl
