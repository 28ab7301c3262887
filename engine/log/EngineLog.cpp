#include "engine/log/EngineLog.h"

#include <algorithm>
#include <cstdio>

#include "engine/log/LogEvent.h"
#include "engine/log/StackTrace.h"

namespace Engine {

std::string_view ToString(LogType type) {
  switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Exception: return "Exception";
  }
  return "Unknown";
}

void EngineLogMessageEvent::Add(HandlerId id, Handler fn) {
  std::lock_guard lock(mutex_);
  Base::Add(id, std::move(fn));
  if (std::find(ids_.begin(), ids_.end(), id) == ids_.end()) ids_.push_back(id);
}

HandlerId EngineLogMessageEvent::Add(Handler fn) {
  std::lock_guard lock(mutex_);
  const HandlerId id = Base::Add(std::move(fn));
  ids_.push_back(id);
  return id;
}

void EngineLogMessageEvent::Remove(HandlerId id) {
  std::lock_guard lock(mutex_);
  Base::Remove(id);
  std::erase(ids_, id);
}

void EngineLogMessageEvent::Clear() {
  std::lock_guard lock(mutex_);
  Base::Clear();
  ids_.clear();
}

bool EngineLogMessageEvent::GetHasHandlers() const {
  std::lock_guard lock(mutex_);
  return !ids_.empty();
}

namespace Debug {

namespace {

thread_local int raiseDepth = 0;

struct DepthGuard {
  DepthGuard() { ++raiseDepth; }
  ~DepthGuard() { --raiseDepth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
};

void PrintToStderr(const EngineLogMessage& message) {
  std::string text;
  switch (message.type) {
    case LogType::Log: break;
    case LogType::Warning: text = "warning: "; break;
    case LogType::Error: text = "error: "; break;
    case LogType::Assert: text = "assertion: "; break;
    case LogType::Exception: text = "exception: "; break;
  }
  text += message.message;
  text += '\n';
  if (message.type != LogType::Log && message.type != LogType::Warning) text += message.stackTrace;
  // One write: lines from several threads stay whole.
  std::fwrite(text.data(), 1, text.size(), stderr);
}

[[gnu::noinline]] void RaiseHere(LogType type, std::string message) {
  // Skip RaiseHere and the public function that called it.
  Raise({type, std::move(message), CaptureStackTrace(2)});
}

}  // namespace

EngineLogMessageEvent& LogMessageReceived() {
  // Never destroyed: the engine may report from static destructors and late threads at exit.
  static auto* event = new EngineLogMessageEvent();
  return *event;
}

void Raise(EngineLogMessage message) {
  EngineLogMessageEvent& event = LogMessageReceived();
  if (raiseDepth > 0 || !event.GetHasHandlers()) {
    PrintToStderr(message);
    return;
  }
  DepthGuard guard;
  try {
    event.Invoke(message);
  } catch (const std::exception& e) {
    PrintToStderr(message);
    std::fprintf(stderr, "error: a log-message handler threw %s\n", e.what());
  } catch (...) {
    PrintToStderr(message);
    std::fprintf(stderr, "error: a log-message handler threw\n");
  }
}

void Log(std::string_view message) { RaiseHere(LogType::Log, std::string(message)); }

void LogWarning(std::string_view message) { RaiseHere(LogType::Warning, std::string(message)); }

void LogError(std::string_view message) { RaiseHere(LogType::Error, std::string(message)); }

void LogException(const std::exception& exception) {
  RaiseHere(LogType::Exception, ::Engine::Log::ExceptionInfo::From(exception).ToString());
}

void LogException(std::exception_ptr exception) {
  RaiseHere(LogType::Exception, ::Engine::Log::ExceptionInfo::From(std::move(exception)).ToString());
}

bool Assert(bool condition, std::string_view message) {
  if (!condition) RaiseHere(LogType::Assert, message.empty() ? std::string("Assertion failed") : std::string(message));
  return condition;
}

}  // namespace Debug
}  // namespace Engine
