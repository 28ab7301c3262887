/*
 * Keeps the game's log in a memory sink and answers queries over it. Every query reaches the sink
 * through Sink, whose first call sets up the log manager, so a query works even when nothing was
 * installed before. Results are copies built afresh from the sink's events.
 */
#include "testkit/TestLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/log/MemorySink.h"
#include "game/Loomlog/LogManager.h"

namespace Testkit {

namespace {

Engine::Log::MemorySink& Sink() {
  // A static's initialiser runs once, so later calls neither initialise the log manager again nor
  // replace the sink.
  static const std::shared_ptr<Engine::Log::MemorySink> sink = [] {
    auto memory = std::make_shared<Engine::Log::MemorySink>();
    Loomlog::LogOptions options;
    options.commandLine = {"seekscape-tests", "--log-level", "Fatal"};
    options.extraSinks.push_back({memory, Loomlog::LogSeverity::Verbose});
    Loomlog::LogManager::Initialize(std::move(options));
    return memory;
  }();
  return *sink;
}

// Before the first test, so what a test's set-up logs is kept too.
class LogEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { Sink(); }
};
// Registered during static initialisation, before main can run a test; googletest takes ownership
// of the environment.
[[maybe_unused]] ::testing::Environment* const logEnvironment = ::testing::AddGlobalTestEnvironment(new LogEnvironment);

// A missing property gives an empty string, a string its bare characters without quotes, and other
// values their JSON text.
std::string Text(const Loomlog::LogValue* value) {
  if (!value) return {};
  if (const std::string* s = value->GetString()) return *s;
  return value->ToJson().dump();
}

}  // namespace

void InstallTestLog() { Sink(); }

std::vector<std::string> LogMessages(const std::string& source) {
  std::vector<std::string> out;
  for (const Engine::Log::LogEvent& e : Sink().Events())
    if (Text(e.FindProperty("SourceContext")) == source) out.push_back(e.RenderMessage());
  return out;
}

std::vector<LogEntry> LogEntries() {
  std::vector<LogEntry> out;
  for (const Engine::Log::LogEvent& e : Sink().Events()) {
    std::string member = Text(e.FindProperty("CallerMemberName"));
    // One trailing blank is dropped; the empty check comes first because back() on an empty string
    // is undefined.
    if (!member.empty() && member.back() == ' ') member.pop_back();
    out.push_back({e.level, Text(e.FindProperty("SourceContext")), std::move(member), e.RenderMessage()});
  }
  return out;
}

int CountLogEntries(const std::string& source, const std::string& fragment, Engine::Log::LogLevel minimum) {
  int n = 0;
  // An empty fragment is found in every message, so then only source and level decide.
  for (const LogEntry& l : LogEntries())
    if ((source.empty() || l.source == source) && l.level >= minimum && l.message.find(fragment) != std::string::npos)
      ++n;
  return n;
}

std::vector<std::string> LogLines() {
  std::vector<std::string> out;
  for (const Engine::Log::LogEvent& e : Sink().Events())
    out.push_back(Text(e.FindProperty("SourceContext")) + ": " + e.RenderMessage());
  return out;
}

// The search covers the joined line, so a fragment may match the source name as well as the
// message.
int CountLogLines(const std::string& fragment) {
  const auto lines = LogLines();
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

void ClearLog() { Sink().Clear(); }

}  // namespace Testkit
