#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <list>
#include <ranges>
#include <string>
#include <vector>

#include "game/Playkit/EnumerableEx.h"
#include "game/Playkit/Random.h"

using Playkit::EnumerableEx;

namespace {

// Hands out scripted draws and records every bound it was asked for.
struct ScriptedRandom {
  std::deque<int> draws;
  std::vector<int> bounds;
  int Next(int bound) {
    bounds.push_back(bound);
    const int j = draws.front();
    draws.pop_front();
    return j;
  }
};

// Counts the draws of a real seeded source.
struct CountingRandom {
  Playkit::Random random;
  std::vector<int> bounds;
  explicit CountingRandom(int seed) : random(seed) {}
  int Next(int bound) {
    bounds.push_back(bound);
    return random.Next(bound);
  }
};

// Usable with the standard range algorithms.
static_assert(std::ranges::input_range<Playkit::ShuffleSequence<std::vector<int>&, ScriptedRandom>>);
static_assert(std::ranges::input_range<Playkit::ShuffleSequence<std::vector<int>, Playkit::Random>>);

}  // namespace

TEST(PlaykitShuffle, EachScriptOfDrawsGivesItsOrder) {
  // Worked by hand: j from Next(3) is yielded and the last slot moves into it, then Next(2), Next(1).
  const struct {
    std::deque<int> draws;
    std::vector<int> order;
  } cases[] = {
      {{0, 0, 0}, {1, 3, 2}},
      {{0, 1, 0}, {1, 2, 3}},
      {{1, 0, 0}, {2, 1, 3}},
      {{1, 1, 0}, {2, 3, 1}},
      {{2, 0, 0}, {3, 1, 2}},
      {{2, 1, 0}, {3, 2, 1}},
  };
  for (const auto& c : cases) {
    ScriptedRandom rng{c.draws, {}};
    const std::vector<int> source = {1, 2, 3};
    EXPECT_EQ(EnumerableEx::Shuffle(source, rng).ToVector(), c.order);
    EXPECT_EQ(rng.bounds, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(source, (std::vector<int>{1, 2, 3}));  // the source itself is not touched
  }
}

TEST(PlaykitShuffle, EmptyDrawsNothingAndOneElementDrawsNextOfOne) {
  ScriptedRandom none;
  const std::vector<std::string> empty;
  EXPECT_TRUE(EnumerableEx::Shuffle(empty, none).ToVector().empty());
  EXPECT_TRUE(none.bounds.empty());

  ScriptedRandom one{{0}, {}};
  const std::vector<std::string> single = {"only"};
  EXPECT_EQ(EnumerableEx::Shuffle(single, one).ToVector(), single);
  EXPECT_EQ(one.bounds, (std::vector<int>{1}));
}

TEST(PlaykitShuffle, ASeededSourceAlwaysGivesTheSameOrder) {
  for (const int seed : {0, 1, 5, 123456, 2147483647}) {
    SCOPED_TRACE(seed);
    // The draws of the seeded source, replayed through the scripted one, fix the order.
    Playkit::Random draws(seed);
    ScriptedRandom script;
    for (int bound = 10; bound >= 1; --bound) script.draws.push_back(draws.Next(bound));

    std::vector<int> source(10);
    for (int i = 0; i < 10; ++i) source[static_cast<std::size_t>(i)] = i;
    Playkit::Random first(seed), second(seed);
    const std::vector<int> order = EnumerableEx::Shuffle(source, first).ToVector();
    EXPECT_EQ(EnumerableEx::Shuffle(source, second).ToVector(), order);
    EXPECT_EQ(EnumerableEx::Shuffle(source, script).ToVector(), order);
    EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), source.begin()));
  }
}

TEST(PlaykitShuffle, NothingHappensUntilEnumeratedAndEachElementCostsOneDraw) {
  CountingRandom rng(42);
  std::vector<int> source = {1, 2, 3, 4, 5};
  auto shuffled = EnumerableEx::Shuffle(source, rng);
  EXPECT_TRUE(rng.bounds.empty());

  // The source is read when the enumeration starts, not when the sequence is made.
  source.push_back(6);
  auto it = shuffled.begin();
  std::vector<int> taken;
  for (int k = 0; k < 2; ++k, ++it) taken.push_back(*it);
  // Stepping past the second element draws the third.
  EXPECT_EQ(rng.bounds, (std::vector<int>{6, 5, 4}));
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_NE(taken[0], taken[1]);

  // A second enumeration copies again and draws again.
  rng.bounds.clear();
  std::vector<int> all;
  for (int v : shuffled) all.push_back(v);
  EXPECT_EQ(rng.bounds, (std::vector<int>{6, 5, 4, 3, 2, 1}));
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(PlaykitShuffle, ATemporarySourceIsKeptAndOtherRangesWork) {
  ScriptedRandom rng{{2, 0, 0, 2, 0, 0}, {}};
  auto fromTemporary = EnumerableEx::Shuffle(std::vector<std::string>{"a", "b", "c"}, rng);
  EXPECT_EQ(fromTemporary.ToVector(), (std::vector<std::string>{"c", "a", "b"}));
  const std::list<char> letters = {'x', 'y', 'z'};
  EXPECT_EQ(EnumerableEx::Shuffle(letters, rng).ToVector(), (std::vector<char>{'z', 'x', 'y'}));
}
