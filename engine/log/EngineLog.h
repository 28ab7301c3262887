#pragma once
// The engine's own log messages: warnings, errors, failed assertions and exceptions of the engine
// (a missing resource, a failed scene load, an exception escaping a component or task). Each is
// raised on one process-wide event, from whichever thread it happens on, with the stack trace of
// where it was reported. While nobody listens, messages go to stderr so none is lost.
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

enum class LogType { Log, Warning, Error, Assert, Exception };

std::string_view ToString(LogType type);

struct EngineLogMessage {
  LogType type = LogType::Log;
  std::string message;
  std::string stackTrace;
};

// The event type: a ThreadSafeEvent that also knows whether any handler is added. Add and remove
// through this type (not through a base reference) so it can tell.
class EngineLogMessageEvent : public ThreadSafeEvent<const EngineLogMessage&> {
  using Base = ThreadSafeEvent<const EngineLogMessage&>;

 public:
  void Add(HandlerId id, Handler fn);
  HandlerId Add(Handler fn);
  void Remove(HandlerId id);
  void Clear();
  bool GetHasHandlers() const;

 private:
  mutable std::mutex mutex_;
  std::vector<HandlerId> ids_;
};

namespace Debug {

EngineLogMessageEvent& LogMessageReceived();

// Each captures the caller's stack trace and raises the event.
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
// Message "Type: what()" of the exception.
void LogException(const std::exception& exception);
void LogException(std::exception_ptr exception);
// Raises an Assert message (default text "Assertion failed") when the condition is false;
// returns the condition.
bool Assert(bool condition, std::string_view message = {});

// Raises a message as it is. A message raised by a handler of this same event, on the handler's
// thread, goes to stderr only: a handler that reports its own failure here cannot loop. A handler
// that throws does not reach the caller.
void Raise(EngineLogMessage message);

}  // namespace Debug
}  // namespace Engine
