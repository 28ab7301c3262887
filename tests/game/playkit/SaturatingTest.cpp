#include "game/Playkit/Saturating.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(Saturating, SumsHoldToTheIntRangeAndAreExactInsideIt) {
  struct Case {
    int a, b, sum, difference;
  };
  const Case cases[] = {
      {1000, 250, 1250, 750},
      {kMax - 5, 10, kMax, kMax - 15},
      {kMax, 1, kMax, kMax - 1},
      {kMax, kMax, kMax, 0},
      {kMin, -1, kMin, kMin + 1},
      {kMin + 3, 5, kMin + 8, kMin},
      {0, kMin, kMin, kMax},  // -kMin does not fit: the difference stops at the top
      {-5, kMax, kMax - 5, kMin},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Playkit::Saturating::Add(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(Playkit::Saturating::Subtract(c.a, c.b), c.difference) << c.a << " - " << c.b;
  }
}

}  // namespace
