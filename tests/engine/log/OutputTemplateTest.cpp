#include <gtest/gtest.h>

#include <ctime>

#include "engine/log/OutputTemplate.h"

using namespace Engine::Log;

namespace {

LogEvent MakeEvent(LogLevel level, std::string_view text, std::vector<LogValue> values) {
  LogEvent e;
  std::tm tm{};
  tm.tm_year = 2023 - 1900;
  tm.tm_mon = 11;
  tm.tm_mday = 31;
  tm.tm_hour = 23;
  tm.tm_min = 59;
  tm.tm_sec = 58;
  tm.tm_isdst = -1;
  e.timestamp = std::chrono::system_clock::from_time_t(std::mktime(&tm)) + std::chrono::milliseconds(7);
  e.level = level;
  e.messageTemplate = MessageTemplate::Parse(text);
  e.properties = e.messageTemplate->Bind(values);
  return e;
}

}  // namespace

TEST(OutputTemplate, LevelFormats) {
  const struct {
    LogLevel level;
    const char* u3;
    const char* w3;
    const char* full;
    const char* u4;
  } cases[] = {
      {LogLevel::Verbose, "VRB", "vrb", "Verbose", "VERB"},
      {LogLevel::Debug, "DBG", "dbg", "Debug", "DBUG"},
      {LogLevel::Information, "INF", "inf", "Information", "INFO"},
      {LogLevel::Warning, "WRN", "wrn", "Warning", "WARN"},
      {LogLevel::Error, "ERR", "err", "Error", "EROR"},
      {LogLevel::Fatal, "FTL", "ftl", "Fatal", "FATL"},
  };
  const OutputTemplate t("{Level:u3}|{Level:w3}|{Level}|{Level:u4}|{Level:t3}|{Level:u}");
  for (const auto& c : cases) {
    std::string upper = c.full;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    std::string title = std::string(c.u3).substr(0, 1) + std::string(c.w3).substr(1);
    EXPECT_EQ(t.Render(MakeEvent(c.level, "", {})),
              std::string(c.u3) + "|" + c.w3 + "|" + c.full + "|" + c.u4 + "|" + title + "|" + upper);
  }
}

TEST(OutputTemplate, RendersTheTokens) {
  LogEvent e = MakeEvent(LogLevel::Warning, "failed {Path} after {Count} tries", {"a/b.json", 3});
  e.AddPropertyIfAbsent("SourceContext", "App");
  e.AddPropertyIfAbsent("CallerMemberName", "Init ");
  const OutputTemplate t("{Timestamp:HH:mm:ss} [{Level:u3}] {SourceContext} \u25BA {CallerMemberName}{Message:lj}{NewLine}{Exception}");
  EXPECT_EQ(t.Render(e), "23:59:58 [WRN] App \u25BA Init failed a/b.json after 3 tries\n");
  EXPECT_EQ(OutputTemplate("{Message}").Render(e), "failed \"a/b.json\" after 3 tries");
  EXPECT_EQ(OutputTemplate("{Message:l}").Render(e), "failed a/b.json after 3 tries");
  EXPECT_EQ(OutputTemplate("{Timestamp:yyyy-MM-dd HH:mm:ss.fff}").Render(e), "2023-12-31 23:59:58.007");
  EXPECT_EQ(OutputTemplate("[{Level,-12}]").Render(e), "[Warning     ]");
}

TEST(OutputTemplate, MissingPropertiesPrintNothing) {
  const LogEvent e = MakeEvent(LogLevel::Information, "hello", {});
  EXPECT_EQ(OutputTemplate("[{SourceContext}] {CallerMemberName}{Message:lj}{Exception}").Render(e), "[] hello");
}

TEST(OutputTemplate, ExceptionGetsItsTextAndALineBreak) {
  LogEvent e = MakeEvent(LogLevel::Error, "failed", {});
  const OutputTemplate t("{Message:lj}{NewLine}{Exception}");
  EXPECT_EQ(t.Render(e), "failed\n");
  e.exception = ExceptionInfo{"std::runtime_error", "boom", "  at A()\n  at B()\n"};
  EXPECT_EQ(t.Render(e), "failed\nstd::runtime_error: boom\n  at A()\n  at B()\n");
  e.exception = ExceptionInfo{"Oops", "", ""};
  EXPECT_EQ(t.Render(e), "failed\nOops\n");
}

TEST(OutputTemplate, PropertiesShowsWhatNoOtherTokenShows) {
  LogEvent e = MakeEvent(LogLevel::Information, "scene {Scene}", {"map"});
  e.AddPropertyIfAbsent("SourceContext", "App");
  e.AddPropertyIfAbsent("AppId", "com.example");
  e.AddPropertyIfAbsent("Build", 12);
  EXPECT_EQ(OutputTemplate("{SourceContext}: {Message:lj} {Properties}").Render(e),
            R"(App: scene map {"AppId":"com.example","Build":12})");
}

TEST(OutputTemplate, AnEventPropertyMayShareABuiltInTokensName) {
  // The engine forwards an exception's text as a property called Exception; the line's Exception
  // token still means the attached exception, so the text shows once, in the message.
  LogEvent e = MakeEvent(LogLevel::Error, "{Exception}", {"NullReference: x"});
  EXPECT_EQ(OutputTemplate("{Message:lj}{NewLine}{Exception}").Render(e), "NullReference: x\n");
}
