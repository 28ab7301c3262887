/*
 * Checks the order that ranks candidate pairs, power-ups above plain matches. TilePairComparer is
 * used in two ways: its three-way Compare gives a sign, and its call operator is the less-than
 * that std::stable_sort needs. Sorting puts the weakest pair first, so the list has to be reversed
 * before the best one leads.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/MiniGames/Match3/TilePair.h"

namespace MiniGames::Match3 {
namespace {

TEST(Match3TilePair, TheSortAndReverseHintsPowerUpsThenStrongerKindsThenLargerLines) {
  const TilePair match3{1, 2, false, MatchType::Match3, 3};
  const TilePair h4{3, 4, false, MatchType::MatchH, 4};
  const TilePair v5{5, 6, false, MatchType::MatchV, 5};
  const TilePair bomb{7, 8, true, MatchType::Match3, 3};
  std::vector<TilePair> list = {match3, bomb, h4, v5};
  std::stable_sort(list.begin(), list.end(), TilePairComparer());
  std::reverse(list.begin(), list.end());
  EXPECT_EQ(list, (std::vector<TilePair>{bomb, v5, h4, match3}));
}

TEST(Match3TilePair, TheOrderIsStrictEvenForTwoPowerUpPairs) {
  const std::vector<TilePair> pairs = {
      {1, 2, true, MatchType::MatchShock, 2}, {3, 4, true, MatchType::MatchBomb, 2}, {5, 6, true, MatchType::MatchShock, 2},
      {7, 8, false, MatchType::MatchH, 4},    {9, 10, false, MatchType::MatchV, 4},  {11, 12, false, MatchType::MatchAll, 3}};
  for (const TilePair& x : pairs)
    for (const TilePair& y : pairs) {
      // When x and y are the same pair this demands 0, the one number equal to its own negative,
      // so no pair may sort before itself.
      EXPECT_EQ(TilePairComparer::Compare(x, y), -TilePairComparer::Compare(y, x)) << x.first << " " << y.first;
      for (const TilePair& z : pairs)
        if (TilePairComparer()(x, y) && TilePairComparer()(y, z)) {
          EXPECT_TRUE(TilePairComparer()(x, z));
        }
    }
  EXPECT_EQ(TilePairComparer::Compare(pairs[3], pairs[4]), 0);  // MatchH and MatchV of one size rank equal
  EXPECT_EQ(TilePairComparer::Compare(pairs[0], pairs[2]), 0);
  // The bomb sorts below the shock, so a reversed list has the shock first.
  EXPECT_LT(TilePairComparer::Compare(pairs[1], pairs[0]), 0);
}

}  // namespace
}  // namespace MiniGames::Match3
