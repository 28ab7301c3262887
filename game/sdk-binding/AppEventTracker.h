#pragma once
// Hands analytics events to the SDK. Without the library it does nothing.
#include <string>

#include "game/sdk-binding/AppEvent.h"
#include "game/sdk-binding/Types.h"

namespace tmsdk {

class AppEventTracker {
 public:
  static void trackEvent(const AppEvent& evt) { trackEvent(evt.Name(), evt.Parameters()); }
  static void trackEvent(const std::string& name, const KeyValueMap& parameters);
};

}  // namespace tmsdk
