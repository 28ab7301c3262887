#pragma once
// One structured log event: when, how severe, the message template, its properties and an
// optional exception.
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/LogLevel.h"
#include "engine/log/LogValue.h"
#include "engine/log/MessageTemplate.h"

namespace Engine::Log {

// An exception as a log keeps it: its type, its message and the stack trace text when known.
struct ExceptionInfo {
  std::string typeName;
  std::string message;
  std::string stackTrace;

  // The type's demangled name and what(). C++ exceptions carry no stack trace of their own.
  static ExceptionInfo From(const std::exception& exception);
  // Any exception, std:: or not; a null pointer gives an empty type name.
  static ExceptionInfo From(std::exception_ptr exception);

  // "Type: message" and the stack trace on the lines after it; "Type" alone for an empty message.
  std::string ToString() const;

  bool operator==(const ExceptionInfo&) const = default;
};

// The readable name of a mangled C++ type or symbol name; the input when it cannot be demangled.
std::string Demangle(const char* mangled);

struct LogEvent {
  std::chrono::system_clock::time_point timestamp;
  LogLevel level = LogLevel::Information;
  std::shared_ptr<const MessageTemplate> messageTemplate;
  std::vector<LogProperty> properties;
  std::optional<ExceptionInfo> exception;

  const LogValue* FindProperty(std::string_view name) const;
  // Enrichers add what the event does not have yet: the message's own values come first.
  void AddPropertyIfAbsent(std::string name, LogValue value);
  void AddOrUpdateProperty(std::string name, LogValue value);

  // The rendered message; `literal` prints text values without quotes.
  std::string RenderMessage(bool literal = true) const;
};

}  // namespace Engine::Log
