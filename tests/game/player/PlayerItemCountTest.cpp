#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/Player/PlayerItemCount.h"

using Player::PlayerItemCount;

namespace {

// A level's item set as the play screen hands it over: a name and its items' names.
struct FakeSet {
  std::string name;
  std::vector<std::string> items;
};
const std::vector<std::string>& ItemsOf(const FakeSet* set) { return set->items; }

std::vector<std::string> Names(const std::vector<const FakeSet*>& sets) {
  std::vector<std::string> names;
  for (const auto* s : sets) names.push_back(s->name);
  return names;
}

PlayerItemCount Counts(std::initializer_list<std::pair<const char*, int>> entries) {
  PlayerItemCount counts("items");
  for (const auto& [id, n] : entries) counts.Set(id, n);
  return counts;
}

TEST(PlayerItemCount, OnFoundCountsAndPreviouslyFoundFiltersInGivenOrder) {
  PlayerItemCount counts("specialItems");
  EXPECT_EQ(counts.ItemType(), "specialItems");
  counts.OnFound("cup");
  counts.OnFound("cup");
  counts.OnFound("key");
  EXPECT_EQ(counts.CountOf("cup"), 2);
  EXPECT_TRUE(counts.GetIsPreviouslyFound("key"));
  EXPECT_FALSE(counts.GetIsPreviouslyFound("hat"));
  EXPECT_EQ(counts.GetPreviouslyFound(std::vector<std::string>{"hat", "key", "cup"}),
            (std::vector<std::string>{"key", "cup"}));
  EXPECT_TRUE(counts.GetPreviouslyFound(std::vector<std::string>{"hat", "pen"}).empty());
}

TEST(PlayerItemCount, LoadReplacesEveryEntryAndKeepsTheKind) {
  PlayerItemCount target("items");
  target.OnFound("old");
  PlayerItemCount fromFile;  // as the reader makes it: no kind
  fromFile.Set("new", 3);
  target.Load(fromFile);
  EXPECT_EQ(target.ItemType(), "items");
  EXPECT_FALSE(target.GetIsPreviouslyFound("old"));
  EXPECT_EQ(target.CountOf("new"), 3);
  target.Load(PlayerItemCount());
  EXPECT_TRUE(target.empty());
}

struct OrderCase {
  const char* what;
  PlayerItemCount counts;
  std::vector<std::string> leastUsed;
  std::vector<std::string> previouslyUsed;
};

TEST(PlayerItemCount, SetOrdersByUsage) {
  const FakeSet a{"A", {"a1", "a2"}}, b{"B", {"b1"}}, c{"C", {"c1"}};
  const std::vector<const FakeSet*> sets{&a, &b, &c};
  const OrderCase cases[] = {
      {"usage A 2, B 0, C 1 (sum 3): all sets, least used first", Counts({{"a1", 2}, {"a2", 0}, {"b1", 0}, {"c1", 1}}),
       {"B", "C", "A"}, {"B", "C", "A"}},
      {"usage 4, 0, 3 (sum 7): the never used set is left out", Counts({{"a2", 4}, {"c1", 3}}), {"B", "C", "A"},
       {"C", "A"}},
      {"equal usage keeps the given order", Counts({{"a1", 1}, {"b1", 1}, {"c1", 1}}), {"A", "B", "C"},
       {"A", "B", "C"}},
      {"nothing found yet", Counts({}), {"A", "B", "C"}, {"A", "B", "C"}},
      {"sum 6 stays below the rule", Counts({{"a1", 6}}), {"B", "C", "A"}, {"B", "C", "A"}},
      {"sum 8, equal used sets keep their order", Counts({{"a1", 4}, {"c1", 4}}), {"B", "A", "C"}, {"A", "C"}},
  };
  for (const auto& tc : cases) {
    EXPECT_EQ(Names(tc.counts.GetLeastFreqUsedSets(sets, ItemsOf)), tc.leastUsed) << tc.what;
    EXPECT_EQ(Names(tc.counts.GetPreviouslyUsed(sets, ItemsOf)), tc.previouslyUsed) << tc.what;
  }
}

TEST(PlayerItemCount, SetsDictGivesTheLargestCountOfEachSetInSetOrder) {
  const FakeSet a{"A", {"a1", "a2"}}, b{"B", {"b1"}};
  const auto usage = Counts({{"a1", 2}, {"a2", 5}, {"b1", 1}}).GetSetsDict(std::vector<const FakeSet*>{&b, &a}, ItemsOf);
  ASSERT_EQ(usage.size(), 2u);
  EXPECT_EQ(usage[0].first, &b);
  EXPECT_EQ(usage[0].second, 1);
  EXPECT_EQ(usage[1].first, &a);
  EXPECT_EQ(usage[1].second, 5);
}

}  // namespace
