/*
 * Turns an event's name and parameters into C copies and passes them to the library's tracker.
 */
#include "game/sdk-binding/AppEventTracker.h"

#include "game/sdk-binding/LibWrapperHelper.h"
#include "game/sdk-binding/NativeApi.h"

namespace tmsdk {

void AppEventTracker::trackEvent(const std::string& name, const KeyValueMap& parameters) {
  const Internal::NativeApi* api = Internal::Api();
  if (!api) return;
  // Both copies are locals, so their pointers stay valid until the native call returns.
  const auto text = LibWrapperHelper::_toCString(name);
  const auto params = LibWrapperHelper::_toArrayOfCKeyValueParam(parameters);
  api->tracker.trackEvent(text.get(), params.data(), params.size());
}

}  // namespace tmsdk
