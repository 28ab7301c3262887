#pragma once
// Keeps the events, and their rendered lines when given a template: for tests and in-game views.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/LogSink.h"
#include "engine/log/OutputTemplate.h"

namespace Engine::Log {

class MemorySink final : public ILogSink {
 public:
  MemorySink() = default;
  explicit MemorySink(OutputTemplate outputTemplate) : template_(std::move(outputTemplate)) {}

  void Emit(const LogEvent& event) override;

  std::vector<LogEvent> Events() const;
  std::vector<std::string> Lines() const;
  void Clear();

 private:
  std::optional<OutputTemplate> template_;
  mutable std::mutex mutex_;
  std::vector<LogEvent> events_;
  std::vector<std::string> lines_;
};

}  // namespace Engine::Log
