/*
 * Checks the spot-the-difference logic with plain numbers and no screen. Place deals shuffled
 * candidates out to the two sides, and Rules then keeps the list of those still to be found, which
 * Hit, NextHint and Find work on. The geometry helpers stand apart from that state: Mirror turns
 * one pointer into a point for each half, and Normalize and VisibleShare measure against a box.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/MiniGames/SpotTheDifference/Rules.h"

namespace MiniGames::SpotTheDifference {
namespace {

std::vector<std::string> Names(int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back("item" + std::to_string(i));
  return out;
}

TEST(SpotTheDifferenceRules, TheFirstHalfRoundedUpGoesLeftAndTheRestRight) {
  struct Case {
    int candidates, toFind, left, right;
  };
  // For 5 of 9, (5 + 1) / 2 = 3 go left and 2 right. Asking for 5 of 3 candidates is cut to 3
  // before halving, which gives 2 and 1.
  for (const Case& c : {Case{9, 5, 3, 2}, Case{9, 4, 2, 2}, Case{9, 1, 1, 0}, Case{3, 5, 2, 1}, Case{0, 5, 0, 0}, Case{4, 0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.candidates) + " " + std::to_string(c.toFind));
    SeededRandom random(17);
    const std::vector<Difference> placed = Place(Names(c.candidates), c.toFind, random);
    ASSERT_EQ(static_cast<int>(placed.size()), c.left + c.right);
    std::set<std::string> distinct;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i].side, static_cast<int>(i) < c.left ? Side::Left : Side::Right);
      distinct.insert(placed[i].name);
    }
    EXPECT_EQ(distinct.size(), placed.size());
  }
}

TEST(SpotTheDifferenceRules, ThePlacementIsTheWholeShuffleOfTheCandidates) {
  // Every candidate costs a draw, taken or not: the next draw is the tenth.
  SeededRandom random(5);
  Place(Names(9), 2, random);
  SeededRandom replay(5);
  // The replay matches only if a draw advances the generator equally whatever its bound, as the
  // bound here is 2 throughout.
  for (int i = 0; i < 9; ++i) replay.Next(2);
  EXPECT_EQ(random.Next(), replay.Next());
}

TEST(SpotTheDifferenceRules, AnItemCountsByTheShareOfItInView) {
  struct Case {
    Box item;
    float share;
  };
  const Box view{0, 0, 10, 10};
  // The box from -1 to 1 across has 2 of its 4 units of area in view, so 0.5; the one over the
  // corner has 1 of 4. A box of no width gives 0 instead of dividing by its zero area.
  for (const Case& c : {Case{{1, 1, 3, 3}, 1}, Case{{-1, 0, 1, 2}, 0.5f}, Case{{9, 9, 11, 11}, 0.25f}, Case{{20, 20, 22, 22}, 0},
                        Case{{2, 2, 2, 5}, 0}}) {
    EXPECT_FLOAT_EQ(VisibleShare(c.item, view), c.share);
  }
}

TEST(SpotTheDifferenceRules, APointerIsMirroredIntoTheOtherHalfAndTheCentreCountsAsRight) {
  struct Case {
    Point pointer;
    Point left, right;
  };
  for (const Case& c : {Case{{100, 40}, {100, 40}, {740, 40}}, Case{{900, 40}, {260, 40}, {900, 40}}, Case{{640, 40}, {0, 40}, {640, 40}}}) {
    const MirroredPoints m = Mirror(c.pointer, 640, 640);
    EXPECT_EQ(m.left, c.left);
    EXPECT_EQ(m.right, c.right);
  }
}

TEST(SpotTheDifferenceRules, APointOfASideIsItsShareOfTheSideClamped) {
  struct Case {
    Point local;
    Box side;
    Point uv;
  };
  // The third case is (700 - 640) / 640 = 0.09375 and (500 - 400) / 400 = 0.25. A side of no width
  // gives 0 across, while its height still counts: 5 / 10 = 0.5.
  for (const Case& c : {Case{{50, 25}, {0, 0, 100, 100}, {0.5f, 0.25f}}, Case{{-20, 130}, {0, 0, 100, 100}, {0, 1}},
                        Case{{700, 500}, {640, 400, 1280, 800}, {0.09375f, 0.25f}}, Case{{5, 5}, {5, 0, 5, 10}, {0, 0.5f}}}) {
    EXPECT_EQ(Normalize(c.local, c.side), c.uv);
  }
}

TEST(SpotTheDifferenceRules, ATapFindsTheDifferenceUnderEitherPointTheLeftFirst) {
  // A difference's position in this list is also its index in the boxes and the index that Hit
  // returns, so both lists must keep the same order.
  Rules rules({{"crab", Side::Left}, {"rope", Side::Right}, {"key", Side::Right}});
  // Each box is the shown copy's, in that copy's own world.
  const std::vector<Box> boxes = {{-101, -1, -99, 1}, {99, 4, 101, 6}, {109, -1, 111, 1}};
  struct Case {
    Point left, right;
    std::optional<std::size_t> hit;
  };
  for (const Case& c : {Case{{-100, 0}, {100, 0}, 0u},    // shown on the left, tapped on the left
                        Case{{-100, 5}, {100, 5}, 1u},    // shown on the right, tapped where it is missing
                        Case{{-100, 0}, {110, 0}, 0u},    // both points hit: the left one wins
                        Case{{-90, 0}, {110, 0}, 2u},     // only the mirror hits
                        Case{{-50, 50}, {50, 50}, std::nullopt}}) {
    EXPECT_EQ(rules.Hit(boxes, c.left, c.right), c.hit);
  }
}

TEST(SpotTheDifferenceRules, HintsGoRoundTheRemainingDifferencesAndTheLastFindWins) {
  Rules rules({{"a", Side::Left}, {"b", Side::Left}, {"c", Side::Right}});
  EXPECT_EQ(rules.NextHint()->name, "a");
  EXPECT_EQ(rules.NextHint()->name, "b");
  EXPECT_TRUE(rules.Find("a").has_value());
  // The index (2) now points past the end: the round starts again at the first remaining.
  EXPECT_EQ(rules.NextHint()->name, "b");
  EXPECT_EQ(rules.NextHint()->name, "c");
  EXPECT_FALSE(rules.Find("a").has_value());
  EXPECT_FALSE(rules.GetIsWon());
  rules.Find("b");
  rules.Find("c");
  EXPECT_TRUE(rules.GetIsWon());
  EXPECT_FALSE(rules.NextHint().has_value());
  // Placed counts what the round began with, so finds do not lower it.
  EXPECT_EQ(rules.Placed(), 3);
}

}  // namespace
}  // namespace MiniGames::SpotTheDifference
