// The sliding-tile board's rules: the gap's neighbours, the scramble walk, the tiles at home.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "game/MiniGames/SeededRandom.h"
#include "game/MiniGames/TileSlide/Rules.h"

using MiniGames::TileSlide::Cell;
using MiniGames::TileSlide::Rules;

TEST(TileSlideRules, HomeBoardHasTheGapBottomRightAndEveryTileHome) {
  for (const int n : {3, 4}) {
    const Rules rules(n);
    EXPECT_EQ(rules.TileCount(), n * n - 1);
    EXPECT_EQ(rules.AtHomeCount(), n * n - 1);
    EXPECT_TRUE(rules.GetIsEmpty({n - 1, n - 1}));
    EXPECT_TRUE(rules.GetIsCompleted());
  }
  EXPECT_THROW(Rules(5), std::invalid_argument);
}

TEST(TileSlideRules, OnlyTheGapsNeighboursMove) {
  Rules rules(3);
  // Gap bottom-right: tiles 6 (above it) and 8 (left of it) can move, the others not.
  std::set<int> movable;
  for (int v = 1; v <= 8; ++v)
    if (rules.GetCanMove(v)) movable.insert(v);
  EXPECT_EQ(movable, (std::set<int>{6, 8}));
  EXPECT_FALSE(rules.Move(5));  // diagonal to the gap
  EXPECT_TRUE(rules.Move(8));
  EXPECT_EQ(rules.CellOf(8), (Cell{2, 2}));
  EXPECT_TRUE(rules.GetIsEmpty({2, 1}));
  EXPECT_EQ(rules.AtHomeCount(), 7);
  EXPECT_FALSE(rules.GetIsCompleted());
  EXPECT_FALSE(rules.GetIsEmpty({3, 1})) << "off the board is never empty";
}

TEST(TileSlideRules, TheWalkNeverMovesTheSameTileTwiceInARow) {
  // With the gap in a corner two tiles can move: after one, the walk must take the other.
  for (int seed = 0; seed < 20; ++seed) {
    Rules rules(3);
    MiniGames::SeededRandom random(seed);
    int last = 0;
    for (int step = 0; step < 25; ++step) {
      const int value = rules.GetRandomMovableTile(last, random);
      ASSERT_NE(value, last) << "seed " << seed << " step " << step;
      ASSERT_TRUE(rules.Move(value));
      last = value;
    }
  }
}

TEST(TileSlideRules, TheWalkRepeatsForASeed) {
  auto walk = [](int seed) {
    Rules rules(4);
    MiniGames::SeededRandom random(seed);
    int last = 0;
    for (int i = 0; i < 25; ++i) rules.Move(last = rules.GetRandomMovableTile(last, random));
    return rules.Arrangement();
  };
  EXPECT_EQ(walk(11), walk(11));
  EXPECT_NE(walk(11), walk(12));
}

TEST(TileSlideRules, ArrangementsMustBePermutations) {
  Rules rules(3);
  rules.SetArrangement({1, 2, 3, 4, 5, 6, 7, 0, 8});
  EXPECT_EQ(rules.AtHomeCount(), 7);
  EXPECT_THROW(rules.SetArrangement({1, 1, 3, 4, 5, 6, 7, 0, 8}), std::invalid_argument);
  EXPECT_THROW(rules.SetArrangement({1, 2, 3}), std::invalid_argument);
}
