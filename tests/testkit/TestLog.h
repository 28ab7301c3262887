#pragma once
// The game's log as the flow tests read it: kept in memory from Verbose up, while the console
// shows only what is fatal. It is installed once per test program, before the first test.
#include <string>
#include <vector>

namespace Testkit {

// Makes sure the log is installed (every function below does it too).
void InstallTestLog();
// The rendered messages of one source, in order.
std::vector<std::string> LogMessages(const std::string& source);
// Every entry as "Source: message".
std::vector<std::string> LogLines();
// How many of LogLines hold `fragment`.
int CountLogLines(const std::string& fragment);
void ClearLog();

}  // namespace Testkit
