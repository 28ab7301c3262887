// The parameter dictionary: entries enumerate in the order their keys were first added.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/Playkit/OrderedStringMap.h"

namespace {

using Playkit::OrderedStringMap;
using Entries = std::vector<std::pair<std::string, std::string>>;

Entries Of(const OrderedStringMap& map) { return {map.begin(), map.end()}; }

TEST(OrderedStringMap, EntriesKeepTheOrderOfTheirFirstAdd) {
  const struct Case {
    const char* what;
    std::function<void(OrderedStringMap&)> change;
    Entries expected;
  } cases[] = {
      {"added by index", [](OrderedStringMap& m) { m["zeta"] = "1"; m["alpha"] = "2"; m["mid"] = "3"; },
       {{"zeta", "1"}, {"alpha", "2"}, {"mid", "3"}}},
      {"set again where it stands", [](OrderedStringMap& m) { m["b"] = "1"; m["a"] = "2"; m.insert_or_assign("b", "3"); },
       {{"b", "3"}, {"a", "2"}}},
      {"emplace leaves a key that is there", [](OrderedStringMap& m) { m["b"] = "1"; EXPECT_FALSE(m.emplace("b", "9")); m.emplace("a", "2"); },
       {{"b", "1"}, {"a", "2"}}},
      {"erased and added again goes last", [](OrderedStringMap& m) { m["c"] = "1"; m["a"] = "2"; EXPECT_EQ(m.erase("c"), 1u); m["c"] = "3"; },
       {{"a", "2"}, {"c", "3"}}},
      {"a list in its order, a repeat takes the later value", [](OrderedStringMap& m) { m.insert_or_assign({{"y", "1"}, {"x", "2"}, {"y", "3"}}); },
       {{"y", "3"}, {"x", "2"}}},
  };
  for (const Case& c : cases) {
    OrderedStringMap map;
    c.change(map);
    EXPECT_EQ(Of(map), c.expected) << c.what;
  }
}

TEST(OrderedStringMap, LookupsAndEqualityHeedTheOrder) {
  const OrderedStringMap map{{"level", "3"}, {"game_mode", "bonus_puzzle"}};
  EXPECT_EQ(map.at("game_mode"), "bonus_puzzle");
  EXPECT_TRUE(map.contains("level"));
  EXPECT_EQ(map.count("mode"), 0u);
  EXPECT_THROW((void)map.at("mode"), std::out_of_range);
  OrderedStringMap copy = map;
  EXPECT_EQ(copy.erase("mode"), 0u) << "a key that is not there";
  EXPECT_EQ(copy, (OrderedStringMap{{"level", "3"}, {"game_mode", "bonus_puzzle"}}));
  EXPECT_NE(map, (OrderedStringMap{{"game_mode", "bonus_puzzle"}, {"level", "3"}})) << "the same entries in another order";
}

}  // namespace
