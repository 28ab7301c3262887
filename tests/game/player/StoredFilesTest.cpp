#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>

#include "game/Player/OrderedMap.h"
#include "game/Player/StoredFiles.h"
#include "tests/game/player/PlayerTestSupport.h"

using namespace Player;
using StoredFiles::FormatFloat;
using StoredFiles::JsonTextWriter;

namespace {

struct FloatCase {
  float value;
  const char* text;
};

TEST(FormatFloat, WritesSevenDigitsOrNineWhenSevenDoNotReadBack) {
  const FloatCase cases[] = {
      {12.0f, "12.0"},
      {0.0f, "0.0"},
      {-3.0f, "-3.0"},
      {0.5f, "0.5"},
      {0.1f, "0.1"},
      {0.8f, "0.8"},
      {123.456f, "123.456"},
      {-80.0f, "-80.0"},
      {1234567.0f, "1234567.0"},
      {12345678.0f, "12345678.0"},  // 7 digits ("1.234568E+07") do not read back
      {1.0e7f, "1E+07"},            // an exponent needs no ".0"
      {1.5e10f, "1.5E+10"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1.0000001f, "1.00000012"},
      {3.14159274f, "3.14159274"},
      {16777216.0f, "16777216.0"},
      {std::numeric_limits<float>::max(), "3.40282347E+38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text) << "for " << c.value;
}

TEST(FormatFloat, EveryValueReadsBackExactly) {
  for (float v : {0.1f, 0.2f, 0.3f, 1.0f / 3.0f, 2.0f / 3.0f, 1234.5677f, 9.99999944e-11f, 87654.3203f, 1.17549435e-38f}) {
    const std::string text = FormatFloat(v);
    float back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, v) << text;
  }
}

TEST(FormatFloat, IgnoresTheLocaleAndWritesNoTokenJsonCannotRead) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  // A decimal comma locale, when the machine has one.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
    EXPECT_EQ(FormatFloat(0.5f), "0.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
  }
  EXPECT_EQ(FormatFloat(std::numeric_limits<float>::quiet_NaN()), "0.0");
  EXPECT_EQ(FormatFloat(std::numeric_limits<float>::infinity()), "0.0");
}

TEST(JsonTextWriter, CompactHasNoWhitespaceAndIndentedOneValuePerLine) {
  auto write = [](JsonTextWriter& w) {
    w.BeginObject();
    w.Key("a");
    w.Int(1);
    w.Key("list");
    w.BeginArray();
    w.Int(2);
    w.Null();
    w.EndArray();
    w.Key("empty");
    w.BeginObject();
    w.EndObject();
    w.Key("none");
    w.BeginArray();
    w.EndArray();
    w.Key("s");
    w.String("q\"\\\n");
    w.EndObject();
  };
  JsonTextWriter compact(0);
  write(compact);
  EXPECT_EQ(compact.Text(), R"({"a":1,"list":[2,null],"empty":{},"none":[],"s":"q\"\\\n"})");
  JsonTextWriter indented(2);
  write(indented);
  EXPECT_EQ(indented.Text(),
            "{\n  \"a\": 1,\n  \"list\": [\n    2,\n    null\n  ],\n  \"empty\": {},\n  \"none\": [],\n"
            "  \"s\": \"q\\\"\\\\\\n\"\n}");
}

TEST(JsonTextWriter, InvalidUtf8BecomesAReplacementCharacter) {
  EXPECT_EQ(StoredFiles::Quote("a\xff" "b"), "\"a\xef\xbf\xbd" "b\"");
  EXPECT_EQ(StoredFiles::Quote("Zoë"), "\"Zoë\"");
}

TEST(ReadProblems, SummaryKeepsTheFirstFiveAndCountsTheRest) {
  StoredFiles::ReadProblems problems;
  EXPECT_TRUE(problems.empty());
  for (int i = 0; i < 7; ++i) problems.Add("m" + std::to_string(i), "bad");
  EXPECT_EQ(problems.Count(), 7);
  EXPECT_EQ(problems.Summary(), "m0: bad; m1: bad; m2: bad; m3: bad; m4: bad; and 2 more");
}

TEST(SetAsideDamagedFile, MovesTheFileToAFreeNameBesideIt) {
  std::string pattern = (std::filesystem::path(::testing::TempDir()) / "seekscape-aside-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  const auto file = folder / "player_progress.json";
  PlayerTest::WriteText(file, "{broken");
  const auto first = StoredFiles::SetAsideDamagedFile(file);
  ASSERT_TRUE(first) << first.Error();
  PlayerTest::WriteText(file, "{broken again");
  const auto second = StoredFiles::SetAsideDamagedFile(file);
  ASSERT_TRUE(second) << second.Error();

  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_NE(first.Value(), second.Value());
  EXPECT_EQ(first.Value().parent_path(), folder);
  EXPECT_EQ(first.Value().filename().string().rfind("player_progress.json.damaged-", 0), 0u);
  EXPECT_EQ(PlayerTest::ReadText(first.Value()), "{broken");
  EXPECT_EQ(PlayerTest::ReadText(second.Value()), "{broken again");
  EXPECT_FALSE(StoredFiles::SetAsideDamagedFile(folder / "missing.json"));
  std::filesystem::remove_all(folder);
}

TEST(OrderedMap, KeepsInsertionOrderAndStableReferences) {
  OrderedMap<int> map;
  int& b = map.GetOrAdd("b", 1);
  map.Set("a", 2);
  for (int i = 0; i < 100; ++i) map.GetOrAdd("k" + std::to_string(i));
  b = 5;
  EXPECT_EQ(*map.Find("b"), 5);
  map.Set("b", 6);  // in place: keeps its position
  map.Erase("a");
  map.Set("a", 7);  // back at the end
  std::vector<std::string> keys;
  for (const auto& [k, v] : map) keys.push_back(k);
  EXPECT_EQ(keys.front(), "b");
  EXPECT_EQ(keys.back(), "a");
  EXPECT_EQ(map.size(), 102u);

  OrderedMap<int> copy = map;
  copy.Set("b", 0);
  EXPECT_EQ(*map.Find("b"), 6);
  EXPECT_EQ(*copy.Find("b"), 0);
  copy = map;
  EXPECT_EQ(copy, map);
  EXPECT_EQ(*copy.Find("k50"), 0);

  OrderedSet set;
  EXPECT_TRUE(set.Add("x"));
  EXPECT_FALSE(set.Add("x"));
  set.Add("y");
  OrderedSet other = set;
  other.Erase("x");
  EXPECT_TRUE(set.Contains("x"));
  EXPECT_FALSE(other.Contains("x"));
  EXPECT_TRUE(other.Contains("y"));
}

}  // namespace

TEST(ParseOrderedJson, ReadsWhatTheLibrarysParserReads) {
  // Member order, repeated keys (first place, last value), nesting, every kind of value, and texts
  // that are not JSON.
  const std::vector<std::string> texts{
      R"({"b": 1, "a": 2, "c": {"z": [1, {"y": null}], "x": true}})",
      R"({"k": 1, "j": 2, "k": 3, "j": {"deep": 1}, "k": [4]})",
      R"([{"id": "x", "id": "y"}, [], {}, "s", -1, 18446744073709551615, 1.5e3, false])",
      R"({"a": {"a": {"a": {}}}, "": ""})",
      "\"just text\"",
      "12",
      "",
      R"({"a": 1,})",
      R"({"a": 1} trailing)",
      "{\"a\": \"\xff\"}",
      R"([1, 2)",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const auto expected = nlohmann::ordered_json::parse(text, nullptr, false);
    const auto parsed = StoredFiles::ParseOrderedJson(text);
    ASSERT_EQ(parsed.is_discarded(), expected.is_discarded());
    if (!expected.is_discarded()) {
      EXPECT_EQ(parsed.dump(), expected.dump());
    }
  }
}
