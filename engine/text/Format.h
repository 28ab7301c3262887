#pragma once
// .NET-style composite formatting: "{0} {1,5} {0:N0}" with arguments, under a culture or a number
// format. Format items are {index[,alignment][:format]}; "{{" and "}}" are literal braces.
// Numbers take the standard formats (N, F, D, P, G, R, E, X with an optional precision) and
// custom patterns ("00", "#,##0", "0.0", "0%"); date-times take the standard patterns (d, D, f, F,
// g, G, M, Y, t, T, s, u, o, r) and custom ones ("HH:mm:ss").
// Doubles print in their shortest round-trip form by default (0.1 -> "0.1", 1E+20), booleans as
// "True"/"False". A malformed format string throws FormatError (so does the currency format,
// which the game does not use).
//
// The conventions come from the culture (ICU's locale data, read once per culture); the rules that
// turn a value and a format into text are written out here, so nothing is built per call.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"

namespace Engine::Text {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace Detail {
template <class T>
concept PlainInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                       !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                       !std::same_as<T, char32_t>;
}

// One argument of a composite format: a null, an integer, a floating-point number, a boolean, a
// text or a date-time. It owns its text, so it may outlive what it was made from.
class FormatArg {
 public:
  enum class Kind { Null, Int, UInt, Double, Float, Bool, String, DateTime };

  FormatArg() = default;
  FormatArg(std::nullptr_t) {}
  template <Detail::PlainInteger T>
  FormatArg(T v) {  // NOLINT(google-explicit-constructor): callers pass plain values
    if constexpr (std::is_signed_v<T>)
      value_ = static_cast<std::int64_t>(v);
    else
      value_ = static_cast<std::uint64_t>(v);
    narrow_ = sizeof(T) <= 4;
  }
  FormatArg(bool v) : value_(v) {}
  FormatArg(double v) : value_(v) {}
  FormatArg(float v) : value_(v) {}
  FormatArg(char c) : value_(std::string(1, c)) {}
  FormatArg(const char* s) {
    if (s != nullptr) value_ = std::string(s);
  }
  FormatArg(std::string_view s) : value_(std::string(s)) {}
  FormatArg(const std::string& s) : value_(s) {}
  FormatArg(std::string&& s) : value_(std::move(s)) {}
  FormatArg(const DateTime& d) : value_(d) {}

  Kind GetKind() const { return static_cast<Kind>(value_.index()); }
  // True for integers made from a type of 32 bits or less (hexadecimal prints 8 digits for -1).
  bool GetIsNarrow() const { return narrow_; }
  std::int64_t Int() const { return std::get<std::int64_t>(value_); }
  std::uint64_t UInt() const { return std::get<std::uint64_t>(value_); }
  double Double() const { return std::get<double>(value_); }
  float Float() const { return std::get<float>(value_); }
  bool Bool() const { return std::get<bool>(value_); }
  const std::string& String() const { return std::get<std::string>(value_); }
  const DateTime& Date() const { return std::get<DateTime>(value_); }

 private:
  // Order matches Kind.
  std::variant<std::monostate, std::int64_t, std::uint64_t, double, float, bool, std::string, DateTime> value_;
  bool narrow_ = false;
};

// Composite formatting with an explicit argument list.
std::string FormatArgs(const Culture& culture, std::string_view format, std::span<const FormatArg> args);
// Numbers in `numbers`; dates in the current culture.
std::string FormatArgs(const NumberFormat& numbers, std::string_view format, std::span<const FormatArg> args);
void AppendFormatArgs(std::string& out, const Culture& culture, std::string_view format,
                      std::span<const FormatArg> args);

template <class... A>
std::string Format(const Culture& culture, std::string_view format, A&&... args) {
  const std::array<FormatArg, sizeof...(A)> list{FormatArg(std::forward<A>(args))...};
  return FormatArgs(culture, format, list);
}
template <class... A>
std::string Format(const NumberFormat& numbers, std::string_view format, A&&... args) {
  const std::array<FormatArg, sizeof...(A)> list{FormatArg(std::forward<A>(args))...};
  return FormatArgs(numbers, format, list);
}
// In the current culture.
template <class... A>
std::string Format(std::string_view format, A&&... args) {
  const std::array<FormatArg, sizeof...(A)> list{FormatArg(std::forward<A>(args))...};
  return FormatArgs(Culture::Current(), format, list);
}

// One value with one format ("N0", "00", "HH:mm"); an empty format is the value's default form.
std::string ToString(const FormatArg& value, std::string_view format, const Culture& culture);
std::string ToString(const FormatArg& value, std::string_view format, const NumberFormat& numbers);
std::string ToString(const FormatArg& value, std::string_view format = {});  // current culture

}  // namespace Engine::Text
