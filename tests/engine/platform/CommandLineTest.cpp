#include "engine/platform/CommandLine.h"

#include <gtest/gtest.h>

#include "engine/platform/Paths.h"

using namespace Engine;

TEST(CommandLine, BeforeMainHandsItOverItIsTheProcessOwn) {
  // No Set in this process yet (ctest runs each test in a process of its own): the kernel's copy,
  // program first.
  auto args = CommandLine::GetArgs();
  ASSERT_FALSE(args.empty());
  EXPECT_NE(args[0].find("test_engine_platform"), std::string::npos) << args[0];
}

TEST(CommandLine, ReadsTheGameOptions) {
  const char* argv[] = {"seekscape", "--log-level", "Warning", "-screen-width", "1366", "-screen-height", "x768", "--headless"};
  CommandLine::Set(8, argv);
  EXPECT_EQ(CommandLine::GetArgs().front(), "seekscape");
  EXPECT_EQ(CommandLine::GetValue("--log-level"), "Warning");
  EXPECT_EQ(CommandLine::GetIntValue("-screen-width"), 1366);
  EXPECT_TRUE(CommandLine::GetHasArg("-screen-height"));
  EXPECT_EQ(CommandLine::GetIntValue("-screen-height"), std::nullopt) << "not a number";
  EXPECT_EQ(CommandLine::GetValue("--headless"), std::nullopt) << "last argument has no value";
  EXPECT_TRUE(CommandLine::GetHasArg("--headless"));
}

TEST(CommandLine, LookUpsMatchWholeArgumentsOnly) {
  struct Case {
    std::vector<std::string> args;
    const char* name;
    bool has;
    std::optional<std::string> value;
  };
  const std::vector<Case> cases{
      {{"app", "-screen-width=800"}, "-screen-width", false, std::nullopt},
      {{"app", "--screen-width", "800"}, "-screen-width", false, std::nullopt},
      {{"-screen-width", "800"}, "-screen-width", false, std::nullopt},  // the program is not an option
      {{"app", "--seed", "1", "--seed", "2"}, "--seed", true, "2"},     // a later option overrides
      {{"app", "--data-dir", ""}, "--data-dir", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(CommandLine::GetHasArg(c.args, c.name), c.has);
    EXPECT_EQ(CommandLine::GetValue(c.args, c.name), c.value);
  }
  EXPECT_EQ(CommandLine::GetIntValue({"app", "-screen-width", "99999999999"}, "-screen-width"), std::nullopt);
  EXPECT_EQ(CommandLine::GetIntValue({"app", "-screen-width", "-1"}, "-screen-width"), -1);
}
