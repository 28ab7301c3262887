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
