#pragma once
// The local entries of the remote-configuration values: every key the game may ask for, with its
// type ("bool", "long" or "string") and its default as text. A key without an entry has no value,
// whatever the publisher's service knows of it; a default that does not parse as its type has none
// either, and the publisher's service is then not asked.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/resources/DataAsset.h"

namespace Monetization::Impl::Tovimar {

// The answer of a lookup: none, a bool, a signed 64-bit integer or a string.
using RemoteConfigValue = std::variant<std::monostate, bool, std::int64_t, std::string>;

// The publisher's live values, asked with the local default once it has parsed.
class IRemoteValues {
 public:
  virtual ~IRemoteValues() = default;
  virtual bool GetBooleanValue(const std::string& key, bool defaultValue) = 0;
  virtual std::int64_t GetLongValue(const std::string& key, std::int64_t defaultValue) = 0;
  // None when the service gives no text.
  virtual std::optional<std::string> GetStringValue(const std::string& key, const std::string& defaultValue) = 0;
};

class RemoteConfig : public Engine::DataAsset {
 public:
  class RemoteConfigParam {
   public:
    RemoteConfigParam() = default;
    RemoteConfigParam(std::string name, std::string value, std::string type)
        : name(std::move(name)), value(std::move(value)), type(std::move(type)) {}
    const std::string& Name() const { return name; }
    const std::string& Value() const { return value; }
    const std::string& Type() const { return type; }

    std::string name;
    std::string value;
    std::string type;
  };

  // The first entry named exactly `name`; none when there is none.
  const RemoteConfigParam* GetParam(std::string_view name) const;

  // The typed value of `param`: its parsed default, or, with `live`, the publisher's value asked
  // with that default. None for an unknown type or a default that does not parse.
  static RemoteConfigValue GetValue(const RemoteConfigParam& param, IRemoteValues* live);
  // GetValue of the entry named `name`; none without one.
  RemoteConfigValue GetValue(std::string_view name, IRemoteValues* live) const;

  // "true" or "false" in any letter case, blanks around allowed.
  static std::optional<bool> ParseBool(std::string_view text);
  // A signed decimal 64-bit integer, blanks around allowed.
  static std::optional<std::int64_t> ParseLong(std::string_view text);

  std::vector<RemoteConfigParam> remoteConfigParams;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

// A value as a log shows it: True/False, the number, the text, or "none".
std::string ToString(const RemoteConfigValue& value);

}  // namespace Monetization::Impl::Tovimar
