#pragma once
// The start of the publisher's SDK and the privacy dialog. The title screen awaits
// ShowPrivacyDialog and then Init; the main menu and the maps await Init again.
#include "engine/async/Task.h"

namespace Monetization {

class IMonetizationStartup {
 public:
  virtual ~IMonetizationStartup() = default;

  virtual Engine::Task<bool> GetIsInitialized() = 0;
  virtual Engine::Task<void> Init() = 0;
  virtual Engine::Task<void> ShowPrivacyOptionsForm() = 0;
  virtual Engine::Task<void> ShowPrivacyDialog() = 0;
};

}  // namespace Monetization
