#pragma once
// The one logging interface every class of the game writes through. Messages are templates with
// named placeholders ("loading... {SceneName} mode {Mode}") whose values follow in order; each
// method opens with an entry trace, `Method` with its own name.
#include <array>
#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/log/EngineLog.h"
#include "engine/log/LogEvent.h"
#include "engine/log/LogLevel.h"
#include "engine/log/LogValue.h"

namespace Loomlog {

using LogSeverity = Engine::Log::LogLevel;
using LogValue = Engine::Log::LogValue;

// An exception as the log takes it: a std::exception, an exception_ptr or a ready record. It only
// refers to its source, so build it in the call that logs it.
class ExceptionArgument {
 public:
  ExceptionArgument(const std::exception& exception) : exception_(&exception) {}  // NOLINT: implicit by design
  ExceptionArgument(std::exception_ptr exception) : pointer_(std::move(exception)) {}  // NOLINT
  ExceptionArgument(const Engine::Log::ExceptionInfo& info) : info_(&info) {}  // NOLINT

  Engine::Log::ExceptionInfo ToInfo() const;

 private:
  const std::exception* exception_ = nullptr;
  std::exception_ptr pointer_;
  const Engine::Log::ExceptionInfo* info_ = nullptr;
};

namespace Detail {
template <class T>
concept SingleValue = !std::is_convertible_v<const T&, std::span<const LogValue>>;
}

class ILog {
 public:
  virtual ~ILog() = default;

  // A logger for the same source whose events all carry `CallerMemberName` = memberName + " ".
  virtual std::shared_ptr<ILog> ForMethodContext(std::string_view memberName) const = 0;
  // Error "{Message}" with the exception's message, the exception attached.
  virtual void LogException(const ExceptionArgument& exception) = 0;
  // A message the engine itself reported: errors and assertions become Fatal "{Condition}",
  // exceptions Error "{Exception}", both with the `StackTrace` property; warnings and plain
  // messages are not logged. A type outside the five throws std::out_of_range naming "logType".
  virtual void LogIssue(Engine::LogType logType, std::string_view condition, std::string_view stackTrace) = 0;
  // Flushes the log; called once when the application quits.
  virtual void Close() = 0;

  // What every overload below ends in. `memberName` set gives the event `CallerMemberName`.
  virtual bool GetIsEnabled(LogSeverity level) const = 0;
  virtual void Write(LogSeverity level, const Engine::Log::ExceptionInfo* exception, std::string_view messageTemplate,
                     std::span<const LogValue> values, std::optional<std::string_view> memberName) = 0;

  // Entry traces (Verbose): the member name alone gives an empty message.
  void Method(std::string_view memberName) { Emit(LogSeverity::Verbose, nullptr, "", memberName); }
  template <class A0>
  void Method(std::string_view messageTemplate, const A0& v0, std::string_view memberName) {
    Emit(LogSeverity::Verbose, nullptr, messageTemplate, memberName, v0);
  }
  template <class A0, class A1>
  void Method(std::string_view messageTemplate, const A0& v0, const A1& v1, std::string_view memberName) {
    Emit(LogSeverity::Verbose, nullptr, messageTemplate, memberName, v0, v1);
  }
  template <class A0, class A1, class A2>
  void Method(std::string_view messageTemplate, const A0& v0, const A1& v1, const A2& v2, std::string_view memberName) {
    Emit(LogSeverity::Verbose, nullptr, messageTemplate, memberName, v0, v1, v2);
  }
  template <class A0, class A1, class A2, class A3>
  void Method(std::string_view messageTemplate, const A0& v0, const A1& v1, const A2& v2, const A3& v3,
              std::string_view memberName) {
    Emit(LogSeverity::Verbose, nullptr, messageTemplate, memberName, v0, v1, v2, v3);
  }
  template <class A0, class A1, class A2, class A3, class A4>
  void Method(std::string_view messageTemplate, const A0& v0, const A1& v1, const A2& v2, const A3& v3, const A4& v4,
              std::string_view memberName) {
    Emit(LogSeverity::Verbose, nullptr, messageTemplate, memberName, v0, v1, v2, v3, v4);
  }

  void Debug(std::string_view messageTemplate) { Emit(LogSeverity::Debug, nullptr, messageTemplate, std::nullopt); }
  template <Detail::SingleValue A0>
  void Debug(std::string_view messageTemplate, const A0& v0) {
    Emit(LogSeverity::Debug, nullptr, messageTemplate, std::nullopt, v0);
  }
  template <class A0, class A1>
  void Debug(std::string_view messageTemplate, const A0& v0, const A1& v1) {
    Emit(LogSeverity::Debug, nullptr, messageTemplate, std::nullopt, v0, v1);
  }
  template <class A0, class A1, class A2>
  void Debug(std::string_view messageTemplate, const A0& v0, const A1& v1, const A2& v2) {
    Emit(LogSeverity::Debug, nullptr, messageTemplate, std::nullopt, v0, v1, v2);
  }
  void Debug(std::string_view messageTemplate, std::span<const LogValue> propertyValues) {
    WriteArray(LogSeverity::Debug, messageTemplate, propertyValues);
  }
  void Debug(std::string_view messageTemplate, std::initializer_list<LogValue> propertyValues) {
    WriteArray(LogSeverity::Debug, messageTemplate, {propertyValues.begin(), propertyValues.size()});
  }

  void Information(std::string_view messageTemplate) {
    Emit(LogSeverity::Information, nullptr, messageTemplate, std::nullopt);
  }
  template <Detail::SingleValue A0>
  void Information(std::string_view messageTemplate, const A0& v0) {
    Emit(LogSeverity::Information, nullptr, messageTemplate, std::nullopt, v0);
  }
  template <class A0, class A1>
  void Information(std::string_view messageTemplate, const A0& v0, const A1& v1) {
    Emit(LogSeverity::Information, nullptr, messageTemplate, std::nullopt, v0, v1);
  }
  template <class A0, class A1, class A2>
  void Information(std::string_view messageTemplate, const A0& v0, const A1& v1, const A2& v2) {
    Emit(LogSeverity::Information, nullptr, messageTemplate, std::nullopt, v0, v1, v2);
  }
  void Information(std::string_view messageTemplate, std::span<const LogValue> propertyValues) {
    WriteArray(LogSeverity::Information, messageTemplate, propertyValues);
  }
  void Information(std::string_view messageTemplate, std::initializer_list<LogValue> propertyValues) {
    WriteArray(LogSeverity::Information, messageTemplate, {propertyValues.begin(), propertyValues.size()});
  }

  void Warning(std::string_view messageTemplate) { Emit(LogSeverity::Warning, nullptr, messageTemplate, std::nullopt); }
  template <Detail::SingleValue A0>
  void Warning(std::string_view messageTemplate, const A0& v0) {
    Emit(LogSeverity::Warning, nullptr, messageTemplate, std::nullopt, v0);
  }
  template <class A0, class A1>
  void Warning(std::string_view messageTemplate, const A0& v0, const A1& v1) {
    Emit(LogSeverity::Warning, nullptr, messageTemplate, std::nullopt, v0, v1);
  }
  void Warning(std::string_view messageTemplate, std::span<const LogValue> propertyValues) {
    WriteArray(LogSeverity::Warning, messageTemplate, propertyValues);
  }
  void Warning(std::string_view messageTemplate, std::initializer_list<LogValue> propertyValues) {
    WriteArray(LogSeverity::Warning, messageTemplate, {propertyValues.begin(), propertyValues.size()});
  }

  void Error(const ExceptionArgument& exception, std::string_view messageTemplate) {
    EmitWithException(exception, messageTemplate);
  }
  template <class A0, class A1>
  void Error(const ExceptionArgument& exception, std::string_view messageTemplate, const A0& v0, const A1& v1) {
    EmitWithException(exception, messageTemplate, v0, v1);
  }

 private:
  template <class... A>
  void Emit(LogSeverity level, const Engine::Log::ExceptionInfo* exception, std::string_view messageTemplate,
            std::optional<std::string_view> memberName, const A&... values) {
    // Checked before any value is converted: a filtered trace costs one call.
    if (!GetIsEnabled(level)) return;
    if constexpr (sizeof...(A) == 0) {
      Write(level, exception, messageTemplate, {}, memberName);
    } else {
      const std::array<LogValue, sizeof...(A)> converted{LogValue(values)...};
      Write(level, exception, messageTemplate, converted, memberName);
    }
  }
  template <class... A>
  void EmitWithException(const ExceptionArgument& exception, std::string_view messageTemplate, const A&... values) {
    if (!GetIsEnabled(LogSeverity::Error)) return;
    const Engine::Log::ExceptionInfo info = exception.ToInfo();
    Emit(LogSeverity::Error, &info, messageTemplate, std::nullopt, values...);
  }
  void WriteArray(LogSeverity level, std::string_view messageTemplate, std::span<const LogValue> values) {
    if (GetIsEnabled(level)) Write(level, nullptr, messageTemplate, values, std::nullopt);
  }
};

}  // namespace Loomlog
