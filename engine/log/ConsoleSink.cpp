#include "engine/log/ConsoleSink.h"

namespace Engine::Log {

ConsoleSink::ConsoleSink(OutputTemplate outputTemplate, std::FILE* stream)
    : template_(std::move(outputTemplate)), stream_(stream) {}

void ConsoleSink::Emit(const LogEvent& event) {
  const std::string line = template_.Render(event);
  std::lock_guard lock(mutex_);
  std::fwrite(line.data(), 1, line.size(), stream_);
  std::fflush(stream_);
}

void ConsoleSink::Flush() {
  std::lock_guard lock(mutex_);
  std::fflush(stream_);
}

}  // namespace Engine::Log
