#pragma once
// The publisher's remote values: each getter gives the publisher's value for the key or, when it
// has none (or without the library), the default.
#include <cstdint>
#include <optional>
#include <string>

namespace tmsdk {

class RemoteConfig {
 public:
  static std::int64_t getLongValue(const std::string& key, std::int64_t defaultValue);
  static double getDoubleValue(const std::string& key, double defaultValue);
  static bool getBooleanValue(const std::string& key, bool defaultValue);
  // A copy of the library's text; none when it gives no text.
  static std::optional<std::string> getStringValue(const std::string& key, const std::string& defaultValue);
};

}  // namespace tmsdk
