#include "engine/log/MemorySink.h"

namespace Engine::Log {

void MemorySink::Emit(const LogEvent& event) {
  std::string line = template_ ? template_->Render(event) : std::string();
  std::lock_guard lock(mutex_);
  events_.push_back(event);
  if (template_) lines_.push_back(std::move(line));
}

std::vector<LogEvent> MemorySink::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::vector<std::string> MemorySink::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

void MemorySink::Clear() {
  std::lock_guard lock(mutex_);
  events_.clear();
  lines_.clear();
}

}  // namespace Engine::Log
