#pragma once
// The game's log as the flow tests read it: kept in memory from Verbose up, while the console
// shows only what is fatal. It is installed once per test program, before the first test.
#include <string>
#include <vector>

#include "engine/log/LogLevel.h"

namespace Testkit {

struct LogEntry {
  Engine::Log::LogLevel level = Engine::Log::LogLevel::Verbose;
  std::string source;   // SourceContext
  std::string member;   // CallerMemberName without its blank; empty when none
  std::string message;  // rendered
};

// Makes sure the log is installed (every function below does it too).
void InstallTestLog();
// The rendered messages of one source, in order.
std::vector<std::string> LogMessages(const std::string& source);
// Every entry since the last ClearLog, in order.
std::vector<LogEntry> LogEntries();
// Every entry as "Source: message".
std::vector<std::string> LogLines();
// Entries of `source` (any when empty) at `minimum` or above whose message holds `fragment`.
int CountLogEntries(const std::string& source, const std::string& fragment,
                    Engine::Log::LogLevel minimum = Engine::Log::LogLevel::Verbose);
// How many of LogLines hold `fragment`.
int CountLogLines(const std::string& fragment);
void ClearLog();

}  // namespace Testkit
