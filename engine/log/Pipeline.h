#pragma once
// The logging core: a pipeline turns a template and its values into an event, adds the context and
// enricher properties, and hands it to every sink whose level it reaches. `Logger` is the cheap,
// copyable handle that code writes through; `ForContext` makes one that tags its events.
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/LogEvent.h"
#include "engine/log/LogSink.h"

namespace Engine::Log {

using Clock = std::function<std::chrono::system_clock::time_point()>;
using Enricher = std::function<void(LogEvent&)>;

struct SinkEntry {
  std::shared_ptr<ILogSink> sink;
  LogLevel minimumLevel = LogLevel::Verbose;
};

struct PipelineOptions {
  LogLevel minimumLevel = LogLevel::Verbose;
  std::vector<Enricher> enrichers;  // run in order, after the context properties
  std::vector<SinkEntry> sinks;
  Clock clock;  // the system clock when empty
};

class Pipeline {
 public:
  explicit Pipeline(PipelineOptions options);

  // False when no sink would take an event of this level: callers skip building it.
  bool GetIsEnabled(LogLevel level) const { return level >= effectiveMinimum_; }

  // Never throws: a log entry must not fail its caller. `context` properties are added when the
  // message has no property of that name.
  void Write(LogLevel level, std::string_view messageTemplate, std::span<const LogValue> values,
             const ExceptionInfo* exception = nullptr, std::span<const LogProperty> context = {}) const noexcept;
  // Enriches an event made elsewhere and hands it to the sinks.
  void Dispatch(LogEvent& event) const noexcept;
  void Flush() const noexcept;

 private:
  PipelineOptions options_;
  LogLevel effectiveMinimum_;
};

// Properties shared by every event of a pipeline, set and changed at run time from any thread
// (the application's global properties).
class PropertyBag {
 public:
  void Set(std::string name, LogValue value);
  void Remove(std::string_view name);
  void Clear();
  std::vector<LogProperty> Snapshot() const;
  // Adds every property the event does not have yet.
  void EnrichIfAbsent(LogEvent& event) const;

 private:
  mutable std::mutex mutex_;
  std::vector<LogProperty> properties_;  // in the order first set
};

namespace Enrichers {
Enricher WithProperty(std::string name, LogValue value);
Enricher FromBag(std::shared_ptr<const PropertyBag> bag);
}  // namespace Enrichers

class Logger {
 public:
  Logger() = default;  // writes nowhere
  explicit Logger(std::shared_ptr<const Pipeline> pipeline) : pipeline_(std::move(pipeline)) {}

  // A logger whose events carry this property (the innermost context wins over outer ones).
  Logger ForContext(std::string name, LogValue value) const;

  bool GetIsEnabled(LogLevel level) const { return pipeline_ && pipeline_->GetIsEnabled(level); }
  void Write(LogLevel level, std::string_view messageTemplate, std::span<const LogValue> values,
             const ExceptionInfo* exception = nullptr) const;
  void Flush() const;

  template <class... A>
  void Verbose(std::string_view messageTemplate, const A&... values) const {
    Emit(LogLevel::Verbose, nullptr, messageTemplate, values...);
  }
  template <class... A>
  void Debug(std::string_view messageTemplate, const A&... values) const {
    Emit(LogLevel::Debug, nullptr, messageTemplate, values...);
  }
  template <class... A>
  void Information(std::string_view messageTemplate, const A&... values) const {
    Emit(LogLevel::Information, nullptr, messageTemplate, values...);
  }
  template <class... A>
  void Warning(std::string_view messageTemplate, const A&... values) const {
    Emit(LogLevel::Warning, nullptr, messageTemplate, values...);
  }
  template <class... A>
  void Error(std::string_view messageTemplate, const A&... values) const {
    Emit(LogLevel::Error, nullptr, messageTemplate, values...);
  }
  template <class... A>
  void Error(const ExceptionInfo& exception, std::string_view messageTemplate, const A&... values) const {
    Emit(LogLevel::Error, &exception, messageTemplate, values...);
  }
  template <class... A>
  void Fatal(std::string_view messageTemplate, const A&... values) const {
    Emit(LogLevel::Fatal, nullptr, messageTemplate, values...);
  }
  template <class... A>
  void Fatal(const ExceptionInfo& exception, std::string_view messageTemplate, const A&... values) const {
    Emit(LogLevel::Fatal, &exception, messageTemplate, values...);
  }

 private:
  template <class... A>
  void Emit(LogLevel level, const ExceptionInfo* exception, std::string_view messageTemplate, const A&... values) const {
    // The level check comes first so a filtered trace converts no values.
    if (!GetIsEnabled(level)) return;
    if constexpr (sizeof...(A) == 0) {
      Write(level, messageTemplate, {}, exception);
    } else {
      const std::array<LogValue, sizeof...(A)> converted{LogValue(values)...};
      Write(level, messageTemplate, converted, exception);
    }
  }

  std::shared_ptr<const Pipeline> pipeline_;
  std::shared_ptr<const std::vector<LogProperty>> context_;
};

}  // namespace Engine::Log
