#include "engine/log/LogValue.h"

#include <nlohmann/json.hpp>

namespace Engine::Log {

StructuredValue::StructuredValue(nlohmann::json json)
    : json_(std::make_shared<const nlohmann::json>(std::move(json))) {}

bool StructuredValue::operator==(const StructuredValue& other) const {
  return json_ == other.json_ || *json_ == *other.json_;
}

LogValue::Storage LogValue::FromUnsigned(std::uint64_t value) {
  if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
    return StructuredValue(nlohmann::json(value));
  return static_cast<std::int64_t>(value);
}

LogValue LogValue::FromJson(nlohmann::json json) {
  // Scalars are plain values, so a JSON string prints as text, not as "\"text\"".
  switch (json.type()) {
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded:
      return LogValue();
    case nlohmann::json::value_t::boolean:
      return LogValue(Storage(json.get<bool>()));
    case nlohmann::json::value_t::number_integer:
      return LogValue(Storage(json.get<std::int64_t>()));
    case nlohmann::json::value_t::number_unsigned: {
      const auto u = json.get<std::uint64_t>();
      if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return LogValue(Storage(static_cast<std::int64_t>(u)));
      return LogValue(Storage(StructuredValue(std::move(json))));
    }
    case nlohmann::json::value_t::number_float:
      return LogValue(Storage(json.get<double>()));
    case nlohmann::json::value_t::string:
      return LogValue(Storage(json.get<std::string>()));
    default:
      return LogValue(Storage(StructuredValue(std::move(json))));
  }
}

nlohmann::json LogValue::ToJson() const {
  return std::visit(
      [](const auto& v) -> nlohmann::json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>)
          return nullptr;
        else if constexpr (std::is_same_v<V, StructuredValue>)
          return v.Get();
        else
          return nlohmann::json(v);
      },
      storage_);
}

}  // namespace Engine::Log
