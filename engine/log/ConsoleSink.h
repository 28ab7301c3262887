#pragma once
// Writes each event as one rendered line to standard output (or another C stream), whole: lines
// from several threads never interleave. Flushed after each event so nothing waits in a buffer when
// the process dies.
#include <cstdio>
#include <mutex>

#include "engine/log/LogSink.h"
#include "engine/log/OutputTemplate.h"

namespace Engine::Log {

class ConsoleSink final : public ILogSink {
 public:
  explicit ConsoleSink(OutputTemplate outputTemplate, std::FILE* stream = stdout);

  void Emit(const LogEvent& event) override;
  void Flush() override;

 private:
  OutputTemplate template_;
  std::FILE* stream_;
  std::mutex mutex_;
};

}  // namespace Engine::Log
