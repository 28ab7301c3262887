#pragma once
// The outcome of a file operation. Failures are ordinary results with a message for the caller to
// log; reading the value of a failed result is a programming error and throws.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {

template <class T>
class IoResult {
 public:
  static IoResult Ok(T value) { return IoResult(std::move(value), {}); }
  static IoResult Fail(std::string error) { return IoResult(std::nullopt, std::move(error)); }

  bool GetIsOk() const { return value_.has_value(); }
  explicit operator bool() const { return GetIsOk(); }
  const T& Value() const& {
    if (!value_) throw std::logic_error("IoResult::Value on a failed result: " + error_);
    return *value_;
  }
  // By value from a temporary, so `for (auto& x : F().Value())` does not dangle.
  T Value() && {
    if (!value_) throw std::logic_error("IoResult::Value on a failed result: " + error_);
    return std::move(*value_);
  }
  T ValueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }
  // Empty when the operation succeeded.
  const std::string& Error() const { return error_; }

 private:
  IoResult(std::optional<T> value, std::string error) : value_(std::move(value)), error_(std::move(error)) {}
  std::optional<T> value_;
  std::string error_;
};

template <>
class IoResult<void> {
 public:
  static IoResult Ok() { return IoResult(true, {}); }
  static IoResult Fail(std::string error) { return IoResult(false, std::move(error)); }

  bool GetIsOk() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const std::string& Error() const { return error_; }

 private:
  IoResult(bool ok, std::string error) : ok_(ok), error_(std::move(error)) {}
  bool ok_;
  std::string error_;
};

}  // namespace Engine
