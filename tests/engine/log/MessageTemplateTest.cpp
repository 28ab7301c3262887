#include <gtest/gtest.h>

#include <thread>

#include "engine/log/MessageTemplate.h"

using namespace Engine::Log;

namespace {

std::string Render(std::string_view text, std::vector<LogValue> values, bool literal = true) {
  const auto parsed = MessageTemplate::Parse(text);
  return parsed->Render(parsed->Bind(values), literal);
}

}  // namespace

TEST(MessageTemplate, RendersValuesAsTheLogShowsThem) {
  const struct {
    const char* text;
    std::vector<LogValue> values;
    const char* expected;
  } cases[] = {
      {"loading... {SceneName} mode {Mode}", {"map", "Additive"}, "loading... map mode Additive"},
      {"count {Count}", {42}, "count 42"},
      {"ratio {Ratio}", {0.1}, "ratio 0.1"},
      {"flag {Flag} other {Other}", {true, false}, "flag True other False"},
      {"nothing {Value}", {nullptr}, "nothing null"},
      {"data {Data}", {nlohmann::json{{"k", "v"}}}, R"(data {"k":"v"})"},
      {"list {@List}", {nlohmann::json::array({1, "a"})}, R"(list [1,"a"])"},
      {"as text {$Data}", {nlohmann::json{{"k", 1}}}, R"(as text {"k":1})"},
      {"as text {$Flag}", {true}, "as text True"},
      {"{0} then {1} then {0}", {"a", "b"}, "a then b then a"},
      {"{1}-{0}", {"a", "b"}, "b-a"},
      {"{Score:N0} points", {1234567}, "1,234,567 points"},
      {"{Percent:0.0}%", {12.345}, "12.3%"},
      {"[{Name,6}] [{Name2,-6}]", {"ab", "cd"}, "[    ab] [cd    ]"},
      {"{{literal}} and {Value}", {1}, "{literal} and 1"},
      {"only }} and {", {}, "only } and {"},
      {"missing {Name} stays", {}, "missing {Name} stays"},
      {"one {A} two {B}", {1}, "one 1 two {B}"},
      {"extra {A}", {1, 2, 3}, "extra 1"},
      {"bad {Na me} {} {A:} {,5} ok {A}", {9}, "bad {Na me} {} {A:} {,5} ok 9"},
      {"{Message}", {"boom"}, "boom"},
      {"", {}, ""},
      {"no placeholders", {1}, "no placeholders"},
      {"unicode {Pointer} ►", {"►"}, "unicode ► ►"},
      {"{Wide,3}|", {"►"}, "  ►|"},
  };
  for (const auto& c : cases) EXPECT_EQ(Render(c.text, c.values), c.expected) << c.text;
}

TEST(MessageTemplate, TextIsQuotedUnlessLiteral) {
  EXPECT_EQ(Render("name {Name}", {"Ann"}, false), "name \"Ann\"");
  EXPECT_EQ(Render("name {Name:l}", {"Ann"}, false), "name Ann");
  EXPECT_EQ(Render("count {Count}", {3}, false), "count 3");
  EXPECT_EQ(Render("name {$Flag}", {true}, false), "name \"True\"");
}

TEST(MessageTemplate, ParsesTokens) {
  const auto parsed = MessageTemplate::Parse("a {@Obj,-4:N0} b {$Str} {2}");
  const auto& tokens = parsed->Tokens();
  ASSERT_EQ(tokens.size(), 6u);
  EXPECT_EQ(tokens[0].text, "a ");
  EXPECT_TRUE(tokens[1].isProperty);
  EXPECT_EQ(tokens[1].name, "Obj");
  EXPECT_EQ(tokens[1].destructuring, Destructuring::Destructure);
  EXPECT_EQ(tokens[1].alignment, -4);
  EXPECT_EQ(tokens[1].format, "N0");
  EXPECT_EQ(tokens[1].text, "{@Obj,-4:N0}");
  EXPECT_EQ(tokens[3].destructuring, Destructuring::Stringify);
  EXPECT_EQ(tokens[5].position, 2);
  EXPECT_FALSE(parsed->GetIsPositional());
  EXPECT_TRUE(MessageTemplate::Parse("{0} {1}")->GetIsPositional());
}

TEST(MessageTemplate, BindsNamedValuesInOrderAndPositionalByIndex) {
  const auto named = MessageTemplate::Parse("{B} {A}");
  const std::vector<LogValue> values{1, 2};
  const auto props = named->Bind(values);
  ASSERT_EQ(props.size(), 2u);
  EXPECT_EQ(props[0], (LogProperty{"B", 1}));
  EXPECT_EQ(props[1], (LogProperty{"A", 2}));
  const auto positional = MessageTemplate::Parse("{1} {0} {1}")->Bind(values);
  ASSERT_EQ(positional.size(), 2u);
  EXPECT_EQ(positional[0], (LogProperty{"1", 2}));
  EXPECT_EQ(positional[1], (LogProperty{"0", 1}));
}

TEST(MessageTemplate, ParsedOnceAndShared) {
  const auto first = MessageTemplate::Parse("cached {Value} template");
  const auto second = MessageTemplate::Parse(std::string("cached {Value}") + " template");
  EXPECT_EQ(first.get(), second.get());
  EXPECT_NE(first.get(), MessageTemplate::Parse("another {Value}").get());
}

TEST(MessageTemplate, CacheStopsGrowingAtItsLimit) {
  // Templates built from changing data are still parsed and rendered, but no longer kept.
  TemplateCache cache(3);
  for (int i = 0; i < 5; ++i) {
    const auto parsed = cache.Parse("item " + std::to_string(i) + " {V}");
    EXPECT_EQ(parsed->Render(parsed->Bind(std::vector<LogValue>{i})), "item " + std::to_string(i) + " " + std::to_string(i));
  }
  EXPECT_EQ(cache.Size(), 3u);
  EXPECT_EQ(cache.Parse("item 0 {V}").get(), cache.Parse("item 0 {V}").get());
  EXPECT_NE(cache.Parse("item 4 {V}").get(), cache.Parse("item 4 {V}").get());
}

TEST(MessageTemplate, ParseIsSafeFromManyThreads) {
  std::vector<std::thread> threads;
  std::vector<const MessageTemplate*> seen(8);
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&seen, t] {
      const MessageTemplate* last = nullptr;
      for (int i = 0; i < 200; ++i) last = MessageTemplate::Parse("shared across threads {Value}").get();
      seen[static_cast<std::size_t>(t)] = last;
    });
  for (auto& t : threads) t.join();
  for (const auto* p : seen) EXPECT_EQ(p, seen[0]);
}
