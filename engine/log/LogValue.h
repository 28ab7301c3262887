#pragma once
// The value of one log event property: null, bool, 64-bit integer, double, text, or a structured
// value held as JSON. Any C++ value converts to one (see LogValue's converting constructor). The
// JSON value is kept out of line, so this header needs only JSON's forward declarations.
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace Engine::Log {

class LogValue;

namespace Detail {
template <class T>
concept HasToString = requires(const T& v) { std::string(ToString(v)); };
template <class T>
concept Streamable = requires(std::ostream& os, const T& v) { os << v; };
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
// JSON as seen from a conversion of T: complete only where the caller included <nlohmann/json.hpp>.
template <class T>
struct JsonFor {
  using Type = nlohmann::json;
};
template <class T>
concept JsonConstructible = requires { sizeof(typename JsonFor<T>::Type); } &&
                            std::is_constructible_v<typename JsonFor<T>::Type, const T&>;
}  // namespace Detail

// An object, an array or an unsigned number beyond the int64 range, shared and never changed, so
// copying a log value copies no JSON.
class StructuredValue {
 public:
  explicit StructuredValue(nlohmann::json json);
  const nlohmann::json& Get() const { return *json_; }
  bool operator==(const StructuredValue& other) const;

 private:
  std::shared_ptr<const nlohmann::json> json_;
};

class LogValue {
 public:
  using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string, StructuredValue>;

  LogValue() = default;  // null

  // Conversions, in this order: null-likes; bool; char as one-letter text; integers (an unsigned
  // value above the int64 range stays a JSON number); floating point; text; paths; JSON (scalars
  // unwrapped); optionals; enumerations by an ADL `ToString(e)` when there is one, else by number;
  // other types by `ToString(v)`, then by `nlohmann::json` conversion (structured, where the caller
  // includes <nlohmann/json.hpp>), then by `<<`.
  template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, LogValue>)
  LogValue(const T& value) : storage_(Convert(value)) {}  // NOLINT(google-explicit-constructor)

  static LogValue FromJson(nlohmann::json json);

  const Storage& Get() const { return storage_; }
  bool GetIsNull() const { return std::holds_alternative<std::monostate>(storage_); }
  const bool* GetBool() const { return std::get_if<bool>(&storage_); }
  const std::int64_t* GetInt() const { return std::get_if<std::int64_t>(&storage_); }
  const double* GetDouble() const { return std::get_if<double>(&storage_); }
  const std::string* GetString() const { return std::get_if<std::string>(&storage_); }
  const nlohmann::json* GetStructured() const {
    const StructuredValue* s = std::get_if<StructuredValue>(&storage_);
    return s ? &s->Get() : nullptr;
  }

  // The value as JSON (null, true, 12, "text", {...}).
  nlohmann::json ToJson() const;

  bool operator==(const LogValue&) const = default;

 private:
  explicit LogValue(Storage s) : storage_(std::move(s)) {}
  static Storage FromUnsigned(std::uint64_t value);

  template <class T>
  static Storage Convert(const T& v);

  Storage storage_;
};

template <class T>
LogValue::Storage LogValue::Convert(const T& v) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, std::nullptr_t> || std::is_same_v<U, std::nullopt_t> ||
                std::is_same_v<U, std::monostate>) {
    return std::monostate{};
  } else if constexpr (std::is_same_v<U, bool>) {
    return v;
  } else if constexpr (std::is_same_v<U, char>) {
    return std::string(1, v);
  } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
    return static_cast<std::int64_t>(v);
  } else if constexpr (std::is_integral_v<U>) {
    return FromUnsigned(static_cast<std::uint64_t>(v));
  } else if constexpr (std::is_floating_point_v<U>) {
    return static_cast<double>(v);
  } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
    if (v == nullptr) return std::monostate{};
    return std::string(v);
  } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
    return std::string(std::string_view(v));
  } else if constexpr (std::is_same_v<U, std::filesystem::path>) {
    return v.string();
  } else if constexpr (std::is_same_v<U, nlohmann::json>) {
    return FromJson(v).storage_;
  } else if constexpr (Detail::IsOptional<U>::value) {
    if (!v.has_value()) return std::monostate{};
    return Convert(*v);
  } else if constexpr (std::is_enum_v<U>) {
    if constexpr (Detail::HasToString<U>)
      return std::string(ToString(v));
    else
      return static_cast<std::int64_t>(static_cast<std::underlying_type_t<U>>(v));
  } else if constexpr (std::is_pointer_v<U>) {
    std::ostringstream s;
    s << static_cast<const void*>(v);
    return s.str();
  } else if constexpr (Detail::HasToString<U>) {
    return std::string(ToString(v));
  } else if constexpr (Detail::JsonConstructible<U>) {
    return FromJson(typename Detail::JsonFor<U>::Type(v)).storage_;
  } else if constexpr (Detail::Streamable<U>) {
    std::ostringstream s;
    s << v;
    return s.str();
  } else {
    static_assert(sizeof(U) == 0, "no log value conversion for this type: give it ToString or <<, or include <nlohmann/json.hpp> for its to_json");
  }
}

// A named property of a log event.
struct LogProperty {
  std::string name;
  LogValue value;
  bool operator==(const LogProperty&) const = default;
};

}  // namespace Engine::Log
