#pragma once
// Where log events go. A sink may be called from several threads at once.
#include "engine/log/LogEvent.h"

namespace Engine::Log {

class ILogSink {
 public:
  virtual ~ILogSink() = default;
  virtual void Emit(const LogEvent& event) = 0;
  virtual void Flush() {}
};

}  // namespace Engine::Log
