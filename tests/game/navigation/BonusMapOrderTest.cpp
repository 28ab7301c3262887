// The bonus map's order: every first level of the play modes' lists, then every second one, each
// round shuffled by the profile's seed; the level numbers count through the lists as authored.
// The expected orders were worked out apart from the game's code, from the subtractive
// generator's and the shuffle's published steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/Game/BonusMapOrder.h"

namespace {

using Game::BonusMapOrder;
using Lists = std::vector<BonusMapOrder::ModeLevels>;
using Order = std::vector<std::pair<std::string, int>>;

// Two lists of three levels and one of one.
Lists ThreeThreeOne() { return {{nullptr, {"a0", "a1", "a2"}}, {nullptr, {"b0", "b1", "b2"}}, {nullptr, {"c0"}}}; }

Order PathsAndNumbers(const std::vector<Game::BonusLevelEntry>& entries) {
  Order order;
  for (const Game::BonusLevelEntry& e : entries) order.emplace_back(e.resourcePath, e.levelNumber);
  return order;
}

TEST(BonusMapOrder, KnownSeedsGiveTheirOrders) {
  const struct {
    int seed;
    Order order;
  } cases[] = {
      {1, {{"a0", 0}, {"c0", 6}, {"b0", 3}, {"b1", 4}, {"a1", 1}, {"a2", 2}, {"b2", 5}}},
      {42, {{"c0", 6}, {"a0", 0}, {"b0", 3}, {"b1", 4}, {"a1", 1}, {"a2", 2}, {"b2", 5}}},
      // Above the generator's constant and negative: the seeding wraps and takes the magnitude.
      {161803399, {{"a0", 0}, {"c0", 6}, {"b0", 3}, {"a1", 1}, {"b1", 4}, {"a2", 2}, {"b2", 5}}},
      {-7, {{"b0", 3}, {"c0", 6}, {"a0", 0}, {"a1", 1}, {"b1", 4}, {"b2", 5}, {"a2", 2}}},
  };
  for (const auto& c : cases) EXPECT_EQ(PathsAndNumbers(BonusMapOrder::GetLevels(ThreeThreeOne(), c.seed)), c.order) << c.seed;
}

TEST(BonusMapOrder, EachRoundHoldsTheLevelsOfItsPlaceAndTheSameSeedGivesTheSameOrder) {
  for (int seed = 1; seed < 200; seed += 13) {
    const Order order = PathsAndNumbers(BonusMapOrder::GetLevels(ThreeThreeOne(), seed));
    ASSERT_EQ(order.size(), 7u);
    std::vector<char> places;
    for (const auto& [path, number] : order) places.push_back(path[1]);
    EXPECT_EQ(places, (std::vector<char>{'0', '0', '0', '1', '1', '2', '2'})) << seed;
    EXPECT_EQ(order, PathsAndNumbers(BonusMapOrder::GetLevels(ThreeThreeOne(), seed)));
  }
  // Another profile, another seed: some seed of a few changes the order.
  const Order first = PathsAndNumbers(BonusMapOrder::GetLevels(ThreeThreeOne(), 1));
  bool differs = false;
  for (int seed = 2; seed < 10 && !differs; ++seed) differs = PathsAndNumbers(BonusMapOrder::GetLevels(ThreeThreeOne(), seed)) != first;
  EXPECT_TRUE(differs);
}

TEST(BonusMapOrder, NoSetOrEmptyListsGiveAnEmptyOrder) {
  EXPECT_TRUE(BonusMapOrder::GetLevels(nullptr, 5).empty());
  EXPECT_TRUE(BonusMapOrder::GetLevels(Lists{}, 5).empty());
  EXPECT_TRUE(BonusMapOrder::GetLevels(Lists{{nullptr, {}}, {nullptr, {}}}, 5).empty());
  // An empty list between two others takes no numbers.
  EXPECT_EQ(PathsAndNumbers(BonusMapOrder::GetLevels(Lists{{nullptr, {"a0"}}, {nullptr, {}}, {nullptr, {"c0", "c1"}}}, 1)).back(),
            (std::pair<std::string, int>{"c1", 2}));
}

TEST(BonusMapOrder, TheWonCountReadsTheWonSetByPath) {
  const auto entries = BonusMapOrder::GetLevels(ThreeThreeOne(), 3);
  const std::vector<std::string> won = {"b1", "c0", "elsewhere"};
  const auto isWon = [&](const std::string& path) { return std::find(won.begin(), won.end(), path) != won.end(); };
  EXPECT_EQ(BonusMapOrder::CountWon(entries, isWon), 2);
  EXPECT_EQ(BonusMapOrder::CountWon({}, isWon), 0);
}

}  // namespace
