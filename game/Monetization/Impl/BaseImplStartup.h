#pragma once
// The start-up and privacy service with no publisher behind it: nothing to start, nothing to ask.
#include <memory>

#include "engine/core/Component.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/Monetization/IMonetizationStartup.h"

namespace Monetization::Impl {

class BaseImplStartup : public Engine::Component, public IMonetizationStartup {
 public:
  // False.
  Engine::Task<bool> GetIsInitialized() override;
  Engine::Task<void> Init() override;
  Engine::Task<void> ShowPrivacyOptionsForm() override;
  Engine::Task<void> ShowPrivacyDialog() override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Monetization::Impl
