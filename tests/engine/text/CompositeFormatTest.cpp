// The composite format syntax: items, alignment, escaped braces and malformed strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Format.h"
#include "testkit/ParamName.h"

namespace {

using Engine::Text::Culture;
using Engine::Text::Format;
using Engine::Text::FormatArg;
using Engine::Text::FormatArgs;
using Engine::Text::FormatError;

const Culture kInvariant;

TEST(CompositeFormat, ItemsInAnyOrderAndRepeated) {
  EXPECT_EQ(Format(kInvariant, "{1} / {0} / {1}", 3, "of"), "of / 3 / of");
  EXPECT_EQ(Format(kInvariant, "{0:D2}:{1:D2}:{2:D2}", 1, 2, 30), "01:02:30");
  EXPECT_EQ(Format(kInvariant, "no items"), "no items");
  EXPECT_EQ(Format(kInvariant, ""), "");
  EXPECT_EQ(Format(kInvariant, "<mspace=20>{0:D2}:{1:D2}</mspace>", 4, 7), "<mspace=20>04:07</mspace>");
}

struct AlignCase {
  const char* format;
  FormatArg value;
  const char* expected;
};

class Alignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(Alignment, PadsToTheWidth) {
  const FormatArg args[] = {GetParam().value};
  EXPECT_EQ(FormatArgs(kInvariant, GetParam().format, args), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Alignment,
    ::testing::Values(AlignCase{"[{0,5}]", 42, "[   42]"}, AlignCase{"[{0,-5}]", 42, "[42   ]"},
                      AlignCase{"[{0,3}]", "abcdef", "[abcdef]"}, AlignCase{"[{0,0}]", 1, "[1]"},
                      AlignCase{"[{0,8:N0}]", 1234567, "[1,234,567]"}, AlignCase{"[{0,10:N0}]", 1234567, "[ 1,234,567]"},
                      AlignCase{"[{0,-6:F1}]", 2.5, "[2.5   ]"}, AlignCase{"[{0 ,4}]", 7, "[   7]"},
                      AlignCase{"[{0, 4}]", 7, "[   7]"}, AlignCase{"[{0,4 }]", 7, "[   7]"},
                      AlignCase{"[{0,4 :00}]", 7, "[  07]"}, AlignCase{"[{0,3}]", nullptr, "[   ]"},
                      // Width counts UTF-16 units.
                      AlignCase{"[{0,4}]", "\u00E4\u00F6", "[  \u00E4\u00F6]"},
                      AlignCase{"[{0,3}]", "\U0001F600", "[ \U0001F600]"}),
    Testkit::NameBy([](const AlignCase& c) { return std::string(c.format); }));

TEST(CompositeFormat, EscapedBraces) {
  EXPECT_EQ(Format(kInvariant, "{{0}}"), "{0}");
  EXPECT_EQ(Format(kInvariant, "{{{0}}}", 5), "{5}");
  EXPECT_EQ(Format(kInvariant, "a {{ b }} c"), "a { b } c");
  EXPECT_EQ(Format(kInvariant, "{0:N0}}}", 1000), "1,000}");
}

TEST(CompositeFormat, MalformedStringsThrowFormatError) {
  const std::vector<const char*> bad = {
      "{",      "}",       "a } b",  "{0",      "{a}",   "{ 0}",   "{-1}",    "{0:N0",  "{0,}",
      "{0,-}",  "{0,a}",   "{0:{}",  "{0;}",    "{0 x}", "{1}",    "{10}",    "{0}{1}", "{99999999}",
      "{0,9999999}",
  };
  for (const char* f : bad) {
    EXPECT_THROW(Format(kInvariant, f, 1), FormatError) << f;
  }
}

TEST(CompositeFormat, ErrorNamesTheFormat) {
  try {
    Format(kInvariant, "score {1}", 10);
    FAIL() << "no error";
  } catch (const FormatError& e) {
    EXPECT_NE(std::string(e.what()).find("score {1}"), std::string::npos) << e.what();
  }
}

TEST(CompositeFormat, ArgumentsOwnTheirText) {
  std::vector<FormatArg> args;
  {
    std::string temporary = "a text longer than the small-string buffer";
    args.emplace_back(temporary);
    args.emplace_back(std::string_view(temporary).substr(0, 6));
  }
  EXPECT_EQ(FormatArgs(kInvariant, "{0}|{1}", args), "a text longer than the small-string buffer|a text");
}

TEST(CompositeFormat, AppendsAfterExistingText) {
  std::string out = "Score: ";
  const FormatArg args[] = {12345};
  Engine::Text::AppendFormatArgs(out, Culture("de-DE"), "{0,8:N0}", args);
  EXPECT_EQ(out, "Score:   12.345");
}

}  // namespace
