// The pack's Match-3 levels played by their own rules from many seeds, as a sensible player plays
// them: on every settled board the strongest swap the hint would show (in tap mode, the first
// power-up it would show), the tutorial's own swap first. Every demo level must be won from almost
// every seed (198 of the 200 seeds for the tap-mode level, whose power-ups alone must reach its
// score; every seed for the others); the counts of wins over the fixed seed set are exact, so a
// change of a level or of the rules that makes a level harder shows here.
#include <gtest/gtest.h>

#include <string>

#include "game/MiniGames/Match3/Rules.h"
#include "tests/e2e/Match3Plan.h"
#include "testkit/ParamName.h"

namespace {

namespace M3 = MiniGames::Match3;

constexpr int kSeeds = 200;

struct Case {
  const char* level;
  int wins;  // of kSeeds
};

class DemoLevels : public ::testing::TestWithParam<Case> {};

TEST_P(DemoLevels, ASensiblePlayerWinsFromAlmostEverySeed) {
  const Case& c = GetParam();
  const M3::Level level = E2e::Match3::ReadLevel(SEEKSCAPE_CONTENT_DIR, c.level);
  const M3::Settings settings = E2e::Match3::ReadSettings(SEEKSCAPE_CONTENT_DIR);
  int wins = 0;
  std::string lost;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    // The board is looked at every tenth of a second: the player moves as soon as it has settled.
    if (E2e::Match3::PlanGame(level, settings, seed, 200, 0, 0.1f).outcome == M3::Rules::Outcome::Won) ++wins;
    else lost += " " + std::to_string(seed);
  }
  EXPECT_EQ(wins, c.wins) << c.level << " lost from seeds" << lost;
  EXPECT_GE(wins * 100, kSeeds * 98) << "a demo level is won from at least 98 seeds in 100";
}

INSTANTIATE_TEST_SUITE_P(Pack, DemoLevels,
                         ::testing::Values(Case{"match3_level_1", 200}, Case{"match3_level_2", 200}, Case{"match3_level_3", 200},
                                           Case{"match3_level_4", 200}, Case{"match3_level_5", 200}, Case{"match3_level_6", 200},
                                           Case{"match3_level_7", 200}, Case{"match3_level_8", 200}, Case{"match3_level_9", 198},
                                           Case{"match3_level_10", 200}),
                         Testkit::NameBy([](const Case& c) { return std::string(c.level); }));

}  // namespace
