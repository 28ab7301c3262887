#include <gtest/gtest.h>

#include "game/Loomlog/Logger.h"

using Loomlog::LogOptions;
using Loomlog::LogSeverity;
using Loomlog::Logger;

TEST(LogLevelParsing, NamesInAnyCaseAndNumbersZeroToFive) {
  const struct {
    const char* input;
    bool ok;
    LogSeverity level;
  } cases[] = {
      {"Verbose", true, LogSeverity::Verbose},
      {"debug", true, LogSeverity::Debug},
      {"INFORMATION", true, LogSeverity::Information},
      {"wArNiNg", true, LogSeverity::Warning},
      {"Error", true, LogSeverity::Error},
      {"fatal", true, LogSeverity::Fatal},
      {"0", true, LogSeverity::Verbose},
      {"1", true, LogSeverity::Debug},
      {"2", true, LogSeverity::Information},
      {"3", true, LogSeverity::Warning},
      {"4", true, LogSeverity::Error},
      {"5", true, LogSeverity::Fatal},
      // Everything else fails and leaves Verbose.
      {"WRN", false, LogSeverity::Verbose},
      {"Info", false, LogSeverity::Verbose},
      {"6", false, LogSeverity::Verbose},
      {"-1", false, LogSeverity::Verbose},
      {"03", false, LogSeverity::Verbose},
      {" 3", false, LogSeverity::Verbose},
      {"Warning ", false, LogSeverity::Verbose},
      {"", false, LogSeverity::Verbose},
  };
  for (const auto& c : cases) {
    LogSeverity level = LogSeverity::Fatal;  // overwritten on every path
    EXPECT_EQ(Logger::TryGetLogLevel(c.input, level), c.ok) << '"' << c.input << '"';
    EXPECT_EQ(level, c.level) << '"' << c.input << '"';
  }
}

TEST(LogLevelParsing, FromTheCommandLine) {
  const struct {
    std::vector<std::string> args;
    bool ok;
    LogSeverity level;
  } cases[] = {
      {{"seekscape"}, false, LogSeverity::Verbose},
      {{}, false, LogSeverity::Verbose},
      {{"seekscape", "--log-level", "debug"}, true, LogSeverity::Debug},
      {{"seekscape", "--log-level", "3"}, true, LogSeverity::Warning},
      {{"seekscape", "-screen-width", "800", "--log-level", "Fatal"}, true, LogSeverity::Fatal},
      {{"seekscape", "--log-level", "WRN"}, false, LogSeverity::Verbose},
      {{"seekscape", "--log-level"}, false, LogSeverity::Verbose},
      // The program itself is never the option, even when it is spelled so.
      {{"--log-level", "error"}, false, LogSeverity::Verbose},
      {{"--log-level", "--log-level", "error"}, false, LogSeverity::Verbose},
      {{"seekscape", "--LOG-LEVEL", "error"}, false, LogSeverity::Verbose},
      {{"seekscape", "--log-level=error"}, false, LogSeverity::Verbose},
      {{"seekscape", "--log-level", "error", "--log-level", "debug"}, true, LogSeverity::Error},
      {{"seekscape", "--log-level", "bogus", "--log-level", "debug"}, false, LogSeverity::Verbose},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    LogSeverity level = LogSeverity::Fatal;
    EXPECT_EQ(Logger::TryGetMinimumLogLevelFromCommandLine(c.args, level), c.ok) << joined;
    EXPECT_EQ(level, c.level) << joined;
    EXPECT_EQ(Logger::GetGivenMinimumLogLevel(c.args), c.level) << joined;
  }
}

TEST(LogLevelParsing, TheEditorIsAlwaysVerbose) {
  LogOptions options;
  options.commandLine = {"seekscape", "--log-level", "error"};
  EXPECT_EQ(Logger::GetMinimumLogLevel(options), LogSeverity::Error);
  options.isEditor = true;
  EXPECT_EQ(Logger::GetMinimumLogLevel(options), LogSeverity::Verbose);
}

TEST(LogLevelParsing, OutputTemplatesByPlatform) {
  LogOptions options;
  EXPECT_EQ(Logger::GetOutputTemplate(options),
            "{Timestamp:HH:mm:ss} [{Level:u3}] {SourceContext} \u25BA {CallerMemberName}{Message:lj}{NewLine}{Exception}");
  options.isMobile = true;
  EXPECT_EQ(Logger::GetOutputTemplate(options),
            "[{Level:u3}] {SourceContext} \u25BA {CallerMemberName}{Message:lj}{NewLine}{Exception}");
  options.isEditor = true;
  EXPECT_EQ(Logger::GetOutputTemplate(options),
            "[{Level:u3}] <color=#0099bc><b>{SourceContext} \u25BA </b></color>{CallerMemberName}{Message:lj}{NewLine}{Exception}");
}

namespace Controllers {
struct DialogMenu {};
}  // namespace Controllers

TEST(LoggerNames, TypesGiveTheirSimpleName) {
  EXPECT_EQ(Logger::TypeName(typeid(Controllers::DialogMenu)), "DialogMenu");
  EXPECT_EQ(Logger::SimpleTypeName("App"), "App");
  EXPECT_EQ(Logger::SimpleTypeName("MiniGames::Jigsaw::Piece"), "Piece");
  EXPECT_EQ(Logger::SimpleTypeName("Core::Holder<Game::Item>"), "Holder<Game::Item>");
  EXPECT_EQ(Logger::ForType<Controllers::DialogMenu>().Name(), "DialogMenu");
}
