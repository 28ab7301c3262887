#pragma once
// The game's classes log through the run's log system. The tests add a memory sink to it once,
// before its first entry, and read back what one source wrote.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/MemorySink.h"
#include "game/Loomlog/LogManager.h"

namespace GlobalLogCapture {

struct Entry {
  Loomlog::LogSeverity level = Loomlog::LogSeverity::Verbose;
  std::string member;   // CallerMemberName, trailing blank included; empty when none
  std::string message;  // rendered
  bool hasException = false;
};

inline Engine::Log::MemorySink& Sink() {
  static const std::shared_ptr<Engine::Log::MemorySink> sink = [] {
    auto memory = std::make_shared<Engine::Log::MemorySink>();
    Loomlog::LogOptions options;
    options.commandLine = {"seekscape-tests"};
    options.extraSinks.push_back({memory, Loomlog::LogSeverity::Verbose});
    EXPECT_TRUE(Loomlog::LogManager::Initialize(std::move(options))) << "the log was in use before the capture";
    return memory;
  }();
  return *sink;
}

inline void Clear() { Sink().Clear(); }

// Adds the sink before the first test of the program runs, whichever test that is and whatever it
// logs.
class Environment : public ::testing::Environment {
 public:
  void SetUp() override { Sink(); }
};
inline ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new Environment);

inline std::string Text(const Loomlog::LogValue* value) {
  if (!value) return {};
  if (const std::string* s = value->GetString()) return *s;
  return value->ToJson().dump();
}

// What `source` wrote since the last Clear, in order.
inline std::vector<Entry> Entries(std::string_view source) {
  std::vector<Entry> out;
  for (const Engine::Log::LogEvent& e : Sink().Events()) {
    if (Text(e.FindProperty("SourceContext")) != source) continue;
    out.push_back({e.level, Text(e.FindProperty("CallerMemberName")), e.RenderMessage(), e.exception.has_value()});
  }
  return out;
}

inline std::vector<std::string> Messages(std::string_view source) {
  std::vector<std::string> out;
  for (const Entry& e : Entries(source)) out.push_back(e.message);
  return out;
}

}  // namespace GlobalLogCapture
