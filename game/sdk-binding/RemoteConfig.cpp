/*
 * Reads typed values by key from the library's remote configuration, passing the caller's default
 * along with the key. While no library is loaded, each getter returns that default itself.
 */
#include "game/sdk-binding/RemoteConfig.h"

#include "game/sdk-binding/LibWrapperHelper.h"
#include "game/sdk-binding/NativeApi.h"

namespace tmsdk {

std::int64_t RemoteConfig::getLongValue(const std::string& key, std::int64_t defaultValue) {
  const Internal::NativeApi* api = Internal::Api();
  if (!api) return defaultValue;
  const auto text = LibWrapperHelper::_toCString(key);
  return api->remote.getLongValue(text.get(), defaultValue);
}

double RemoteConfig::getDoubleValue(const std::string& key, double defaultValue) {
  const Internal::NativeApi* api = Internal::Api();
  if (!api) return defaultValue;
  const auto text = LibWrapperHelper::_toCString(key);
  return api->remote.getDoubleValue(text.get(), defaultValue);
}

// The flag crosses the C interface as a number: the default goes in as 1 or 0, and any nonzero
// answer counts as true.
bool RemoteConfig::getBooleanValue(const std::string& key, bool defaultValue) {
  const Internal::NativeApi* api = Internal::Api();
  if (!api) return defaultValue;
  const auto text = LibWrapperHelper::_toCString(key);
  return api->remote.getBooleanValue(text.get(), defaultValue ? 1 : 0) != 0;
}

// The result is empty only when the library answers with null; with no library loaded it holds the
// default, so an empty result does not mean the library is absent.
std::optional<std::string> RemoteConfig::getStringValue(const std::string& key, const std::string& defaultValue) {
  const Internal::NativeApi* api = Internal::Api();
  if (!api) return defaultValue;
  const auto keyText = LibWrapperHelper::_toCString(key);
  const auto defaultText = LibWrapperHelper::_toCString(defaultValue);
  // The answer may be the default's own copy: it is copied here, while the arguments still live.
  return LibWrapperHelper::_intPtrToString(api->remote.getStringValue(keyText.get(), defaultText.get()));
}

}  // namespace tmsdk
