// The block-slide board as the screen plays it: slides to the next block or the edge, the key's
// way out, restart, and the levels of the pack (each solvable, harder one after another).
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/MiniGames/BlockSlide/Rules.h"
#include "game/MiniGames/BlockSlide/Solver/Solver.h"
#include "tests/game/solvers/BlockSlidePack.h"

using namespace MiniGames::BlockSlide;
using Dir = Solver::Block::Direction;
using O = Solver::Block::Orientation;

namespace {
// Row and column name the block's bottom-left cell, and row 0 is the bottom: H(2, 0, 2) covers
// columns 0 and 1 of row 2, V(0, 3, 3) covers rows 0 to 2 of column 3.
BlockPlacement H(int row, int col, int width, bool key = false) { return {row, col, width, 1, O::Horizontal, key}; }
BlockPlacement V(int row, int col, int height) { return {row, col, 1, height, O::Vertical, false}; }
}  // namespace

TEST(BlockSlideRules, SlidesGoAllTheWayAndTheKeyLeavesOnlyWhenItsRowIsClear) {
  Rules rules({H(2, 0, 2, true), V(0, 3, 3)});
  EXPECT_FALSE(rules.GetIsExitOpen());
  EXPECT_FALSE(rules.GetSlide(0, Dir::Up)) << "across the key's axis";
  // The key's right-hand way ends at the blocker: one cell.
  const auto keyRight = rules.GetSlide(0, Dir::Right);
  ASSERT_TRUE(keyRight);
  EXPECT_FALSE(keyRight->isExit);
  EXPECT_EQ(keyRight->distance, 1);
  const auto up = rules.GetSlide(1, Dir::Up);
  ASSERT_TRUE(up);
  // Three tall on six rows, the blocker comes to rest on rows 3 to 5, which clears the key's row
  // 2.
  EXPECT_EQ(up->row, 3);
  EXPECT_EQ(up->distance, 3);
  rules.Apply(*up);
  EXPECT_TRUE(rules.GetIsExitOpen());
  const auto out = rules.GetSlide(0, Dir::Right);
  ASSERT_TRUE(out);
  EXPECT_TRUE(out->isExit);
  EXPECT_EQ(out->col, Rules::ExitCol);
  // The key starts at column 0, so the distance equals the column it leaves to.
  EXPECT_EQ(out->distance, Rules::ExitCol);
  rules.Apply(*out);
  EXPECT_TRUE(rules.GetHasExited());
  // Rows 0 to 2 below the blocker are free here, so only the finished state can refuse this slide.
  EXPECT_FALSE(rules.GetSlide(1, Dir::Down)) << "nothing moves once the key is out";
  rules.Reset();
  EXPECT_FALSE(rules.GetHasExited());
  EXPECT_EQ(rules.GetBlock(1).Row, 0);
}

TEST(BlockSlideRules, APlainBlockNeverGoesThroughTheExit) {
  Rules rules({H(2, 0, 2, true), H(2, 3, 2)});
  const auto right = rules.GetSlide(1, Dir::Right);
  ASSERT_TRUE(right);
  EXPECT_FALSE(right->isExit);
  // Two long, the block stops on columns 4 and 5, the last two of the row.
  EXPECT_EQ(right->col, 4);
}

TEST(BlockSlideRules, LevelsWithoutOneHorizontalKeyAreRefused) {
  // In order: no key, two keys, a vertical key, then an overlap at row 2, column 1.
  EXPECT_TRUE(GetProblem({H(2, 0, 2)}));
  EXPECT_TRUE(GetProblem({H(2, 0, 2, true), H(4, 0, 2, true)}));
  EXPECT_TRUE(GetProblem({{2, 0, 1, 2, O::Vertical, true}}));
  EXPECT_TRUE(GetProblem({H(2, 0, 2, true), V(1, 1, 2)})) << "two blocks on one cell";
  EXPECT_FALSE(GetProblem({H(2, 0, 2, true), V(1, 3, 2)}));
  EXPECT_THROW(Rules({H(2, 0, 2)}), std::invalid_argument);
}

TEST(BlockSlideLevels, EveryLevelOfThePackIsSolvableAndTheyGrowHarder) {
  // Starts below zero so that a first level needing no slide would still pass the strict
  // comparison. An empty pack leaves it at -1 and fails the last check.
  int previous = -1;
  for (const auto& [name, blocks] : BlockSlideTests::PackLevels()) {
    // The dereference in the message runs only when the assertion fails, that is, when there is a
    // problem to print.
    ASSERT_FALSE(GetProblem(blocks)) << name << ": " << *GetProblem(blocks);
    Solver::Board board;
    board.Populate(blocks);
    const auto solution = Solver::Solver::Solve(board);
    ASSERT_TRUE(solution) << name;
    EXPECT_GT(solution->MoveCount, previous) << name;
    previous = solution->MoveCount;
  }
  EXPECT_GE(previous, 10) << "the last level takes some thought";
}
