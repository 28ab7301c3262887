#include <gtest/gtest.h>

#include "game/MiniGames/Pair.h"
#include "game/MiniGames/SpeedBonus.h"

namespace MiniGames {
namespace {

TEST(SpeedBonus, FirstNeverCloseOnesEarnGapsAndHintsEnd) {
  SpeedBonus bonus(2.0f, 50);
  EXPECT_EQ(bonus.OnScored(0.0f, false), 0);  // the first, even in the first frame
  EXPECT_EQ(bonus.OnScored(1.5f, false), 50);
  EXPECT_EQ(bonus.OnScored(3.5f, false), 50);  // exactly the gap
  EXPECT_EQ(bonus.OnScored(6.0f, false), 0);
  EXPECT_EQ(bonus.OnScored(6.5f, true), 0);  // after a hint: nothing, and the clock stands
  EXPECT_EQ(bonus.OnScored(7.0f, true), 0);
}

TEST(Pair, ContainsEitherOrderAndTwiceTheSame) {
  const Pair<int> p(3, 8, 1);
  EXPECT_TRUE(p.Contains(8, 3));
  EXPECT_TRUE(p.Contains(3, 3));
  EXPECT_FALSE(p.Contains(3, 4));
  EXPECT_EQ(p.Weighting(), 1);
}

}  // namespace
}  // namespace MiniGames
