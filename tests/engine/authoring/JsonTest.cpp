#include <gtest/gtest.h>

#include "engine/authoring/Json.h"

using namespace Engine::Authoring;

namespace {
// "line:column" of the first `token` in `text`, found by plain search.
std::string At(const std::string& text, const std::string& token) {
  const auto p = PositionOf(text, text.find(token));
  return std::to_string(p.line) + ":" + std::to_string(p.column);
}
std::string Found(const std::string& text, const JsonPath& path) {
  auto p = FindPosition(text, path);
  return p ? std::to_string(p->line) + ":" + std::to_string(p->column) : "none";
}
}  // namespace

TEST(JsonPathTest, PrintsKeysAndIndices) {
  EXPECT_EQ(JsonPath().Key("objects").Index(0).Key("components").Index(2).Key("sprite").ToString(),
            "objects[0].components[2].sprite");
  EXPECT_EQ(JsonPath().Key("overrides").Key("").Key("Test.Label").ToString(), "overrides.\"\".\"Test.Label\"");
  EXPECT_EQ(JsonPath().ToString(), "");
}

TEST(JsonPathTest, FindsWhereValuesStart) {
  const std::string text =
      "{\n"
      "  \"objects\": [\n"
      "    {\"name\": \"A\", \"tricky\": \"}]\\\"[{\", \"children\": [1, {\"x\": 2}]},\n"
      "    {\"name\": \"B\\u0041\", \"k\\\"ey\": true}\n"
      "  ],\n"
      "  \"dup\": 1, \"dup\": 22\n"
      "}\n";
  struct Case {
    JsonPath path;
    std::string expected;
  };
  const Case cases[] = {
      {JsonPath(), "1:1"},
      {JsonPath().Key("objects"), At(text, "[\n")},
      {JsonPath().Key("objects").Index(0).Key("name"), At(text, "\"A\"")},
      // Brackets and quotes inside strings are not structure.
      {JsonPath().Key("objects").Index(0).Key("children").Index(1).Key("x"), At(text, "2}")},
      {JsonPath().Key("objects").Index(1).Key("name"), At(text, "\"B")},
      {JsonPath().Key("objects").Index(1).Key("k\"ey"), At(text, "true")},
      // The parser keeps the last of duplicate keys; so does the lookup.
      {JsonPath().Key("dup"), At(text, "22")},
      // A path that goes missing stops at the deepest part that exists.
      {JsonPath().Key("objects").Index(1).Key("missing"), At(text, "{\"name\": \"B")},
      {JsonPath().Key("objects").Index(7), At(text, "[\n")},
  };
  for (auto& c : cases) EXPECT_EQ(Found(text, c.path), c.expected) << c.path.ToString();
}

TEST(JsonPathTest, FindsTheValueOfAnAddress) {
  const nlohmann::json doc = nlohmann::json::parse(R"({"a": [1, {"b": {"c": 3}}], "d": 4})");
  auto p = FindPathOf(doc, &doc["a"][1]["b"]);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->ToString(), "a[1].b");
  EXPECT_EQ(FindPathOf(doc, &doc)->ToString(), "");
  const nlohmann::json copy = doc["d"];
  EXPECT_FALSE(FindPathOf(doc, &copy));
}

TEST(JsonPathTest, ParseErrorsNameFileLineAndColumn) {
  std::string error;
  const std::string text = "{\n  \"a\": 1,\n  \"b\": tru\n}";
  auto j = ParseJson(text, "Scenes/x.json", error);
  EXPECT_TRUE(j.is_discarded());
  EXPECT_EQ(error.rfind("Scenes/x.json:3:", 0), 0u) << error;
  EXPECT_NE(error.find("parse error"), std::string::npos) << error;
}

namespace {
std::string Nested(int depth) {
  const auto n = static_cast<std::size_t>(depth);
  return std::string(n, '[') + std::string(n, ']');
}
}  // namespace

TEST(ParseJsonTextTest, NestingPastTheLimitIsAnErrorWithFileAndLine) {
  struct Case {
    std::string text;
    bool ok;
    std::string errorStart;  // the error's "file:line:column:" when not ok
  };
  const Case cases[] = {
      {Nested(kMaxJsonDepth), true, ""},
      {Nested(kMaxJsonDepth + 1), false, "deep.json:1:" + std::to_string(kMaxJsonDepth + 1) + ":"},
      {"{\n\"a\": " + Nested(300000) + "}", false, "deep.json:2:" + std::to_string(kMaxJsonDepth + 5) + ":"},
      // Brackets in strings are text, not nesting.
      {"[\"" + std::string(1000, '[') + "\"]", true, ""},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseJsonText(c.text, "deep.json");
    EXPECT_EQ(parsed.Ok(), c.ok) << c.text.substr(0, 40);
    if (c.ok) continue;
    EXPECT_EQ(parsed.error.rfind(c.errorStart, 0), 0u) << parsed.error;
    EXPECT_NE(parsed.error.find("deeper than 256"), std::string::npos) << parsed.error;
  }
}

TEST(ParseJsonTextTest, ANumberOutOfRangeFailsOnlyItsField) {
  struct Case {
    std::string number;
    bool outOfRange;
  };
  const Case cases[] = {{"1e400", true},        {"-1e400", true},  {"2e308", true},  {std::string(400, '9'), true},
                        {"0.001e312", true},   {"1e308", false},  {"1e-400", false}, {"0.0e999", false},
                        {"123456789012345678901234567890", false}};
  for (const Case& c : cases) {
    const std::string text = "{\"name\": \"n 1e400\",\n \"x\": " + c.number + ", \"y\": 2}";
    const auto parsed = ParseJsonText(text, "Scenes/a.json");
    ASSERT_TRUE(parsed.Ok()) << c.number << ": " << parsed.error;
    EXPECT_EQ(parsed.value["name"], "n 1e400") << "numbers inside strings stay";
    EXPECT_EQ(parsed.value["y"], 2) << c.number;
    EXPECT_EQ(parsed.value["x"].is_null(), c.outOfRange) << c.number;
    ASSERT_EQ(parsed.fieldErrors.size(), c.outOfRange ? 1u : 0u) << c.number;
    if (c.outOfRange) {
      EXPECT_EQ(parsed.fieldErrors[0].ToString().rfind("Scenes/a.json:2:7: the number", 0), 0u)
          << parsed.fieldErrors[0].ToString();
    }
  }
}

TEST(ParseJsonTextTest, ReadsStoredFilesAsOrderedDocumentsAndCommentsWhenAllowed) {
  const std::string text = "// a note [[[ 1e400\n{\"b\": 1, /* ] */ \"a\": [1e999]}";
  EXPECT_FALSE(ParseJsonText(text, "x.json").Ok());
  const auto parsed = ParseJsonText<nlohmann::ordered_json>(text, "x.json", /*allowComments=*/true);
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  EXPECT_EQ(parsed.value.dump(), R"({"b":1,"a":[null]})");
  ASSERT_EQ(parsed.fieldErrors.size(), 1u);
  EXPECT_EQ(parsed.fieldErrors[0].ToString().rfind("x.json:2:24: the number 1e999 is out of range", 0), 0u)
      << parsed.fieldErrors[0].ToString();
}

TEST(ParseJsonTextTest, NumbersBeyondTheFieldTypeKeepTheDefault) {
  const nlohmann::json doc = nlohmann::json::parse(R"({"big": 1e300, "int": 3000000000, "neg": -3000000000,
                                                      "ok": 41.9, "small": 1e-300})");
  EXPECT_EQ(ReadInt(doc, "big", 7), 7);
  EXPECT_EQ(ReadInt(doc, "int", 7), 7);
  EXPECT_EQ(ReadInt(doc, "neg", 7), 7);
  EXPECT_EQ(ReadInt(doc, "ok", 7), 41);
  EXPECT_EQ(ReadFloat(doc, "big", 0.5f), 0.5f);
  EXPECT_EQ(ReadFloat(doc, "small", 0.5f), 0.0f);
  EXPECT_EQ(ReadFloat(doc, "int", 0.5f), 3e9f);
}
