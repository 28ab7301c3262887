// The block-slide search: slide lengths, the board's hash, and shortest paths on hand-made boards.
#include <gtest/gtest.h>

#include <stop_token>
#include <vector>

#include "game/MiniGames/BlockSlide/Solver/Solver.h"

using namespace MiniGames::BlockSlide::Solver;
using Dir = Block::Direction;
using O = Block::Orientation;

namespace {

BlockPlacement H(int row, int col, int width, bool key = false) { return {row, col, width, 1, O::Horizontal, key}; }
BlockPlacement V(int row, int col, int height) { return {row, col, 1, height, O::Vertical, false}; }

Board Make(const std::vector<BlockPlacement>& blocks) {
  Board board;
  board.Populate(blocks);
  return board;
}

// Replays the path slide by slide on the start board: every slide is a legal full-length slide
// and lands on the next board of the path.
void ExpectLegalPath(const Board& start, const BoardSolution& solution) {
  ASSERT_EQ(solution.Moves.size(), static_cast<std::size_t>(solution.MoveCount) + 1);
  Board replay = start;
  for (std::size_t i = 1; i < solution.Moves.size(); ++i) {
    const Board& next = solution.Moves[i];
    int distance = 0;
    ASSERT_TRUE(replay.GetCanMove(replay.GetBlock(next.blockIndex), next.blockDirection, distance)) << "slide " << i;
    EXPECT_EQ(distance, next.blockDistance) << "slide " << i << " is not the full slide";
    replay = replay.CreateMovedInstance(next.blockIndex, next.blockDirection, distance);
    ASSERT_TRUE(replay.Equals(next)) << "slide " << i;
  }
  EXPECT_TRUE(replay.GetIsCompleted());
}

}  // namespace

TEST(BlockSlideBoard, EmptyBoardHash) { EXPECT_EQ(Board().GetHashCode(), -529407951); }

struct SlideCase {
  const char* name;
  std::vector<BlockPlacement> blocks;
  int index;
  Dir direction;
  int distance;
};

class BlockSlideLengths : public testing::TestWithParam<SlideCase> {};

TEST_P(BlockSlideLengths, FullSlideLength) {
  const SlideCase& c = GetParam();
  const Board board = Make(c.blocks);
  int distance = -1;
  EXPECT_EQ(board.GetCanMove(board.GetBlock(c.index), c.direction, distance), c.distance > 0);
  EXPECT_EQ(distance, c.distance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockSlideLengths,
    testing::Values(SlideCase{"VerticalOnTheFloorUp", {V(0, 2, 2)}, 0, Dir::Up, 4},
                    SlideCase{"VerticalOnTheFloorDown", {V(0, 2, 2)}, 0, Dir::Down, 0},
                    SlideCase{"VerticalAtTheTopCannotRise", {V(4, 2, 2)}, 0, Dir::Up, 0},
                    SlideCase{"VerticalStopsAtABlock", {V(0, 2, 2), H(5, 0, 3)}, 0, Dir::Up, 3},
                    SlideCase{"AcrossTheAxisNever", {V(0, 2, 2)}, 0, Dir::Left, 0},
                    SlideCase{"HorizontalBetweenNeighbours", {H(2, 0, 2), H(2, 2, 2), H(2, 4, 2)}, 1, Dir::Left, 0},
                    SlideCase{"HorizontalBetweenNeighboursRight", {H(2, 0, 2), H(2, 2, 2), H(2, 4, 2)}, 1, Dir::Right, 0},
                    SlideCase{"HorizontalToTheLeftEdge", {H(2, 3, 2)}, 0, Dir::Left, 3},
                    SlideCase{"HorizontalToTheRightEdge", {H(2, 1, 2)}, 0, Dir::Right, 3}),
    [](const testing::TestParamInfo<SlideCase>& info) { return info.param.name; });

TEST(BlockSlideBoard, BadLayoutsAreRefused) {
  Board board;
  EXPECT_THROW(board.Populate(std::vector<BlockPlacement>{H(2, 5, 2)}), std::invalid_argument);
  EXPECT_THROW(board.Populate(std::vector<BlockPlacement>{H(2, 0, 3), V(1, 1, 2)}), std::invalid_argument);
}

TEST(BlockSlideBoard, DumpShowsTopRowFirstAndTheLastSlide) {
  const Board start = Make({H(2, 0, 2, true), V(0, 3, 3)});
  const Board moved = start.CreateMovedInstance(1, Dir::Up, 3);
  const std::string dump = moved.DebugDump();
  EXPECT_EQ(dump.substr(dump.find('\n') + 1, 18), "00 00 00 02 00 00 ");
  EXPECT_NE(dump.find("block 2: r 3 c 3 len 3 -> index 1 direction Up distance 3"), std::string::npos) << dump;
  EXPECT_EQ(moved.Referrer, start.Id);
}

TEST(BlockSlideSolver, ClearRowIsSolvedAtOnce) {
  const auto solution = Solver::Solve(Make({H(2, 0, 2, true), V(3, 4, 2)}));
  ASSERT_TRUE(solution);
  EXPECT_EQ(solution->MoveCount, 0);
  EXPECT_EQ(solution->Moves.size(), 1u);
}

TEST(BlockSlideSolver, NoKeyMarkedUsesTheFirstBlock) {
  const Board board = Make({H(2, 0, 2), V(2, 3, 2)});
  EXPECT_EQ(board.KeyIndex, 0);
  EXPECT_FALSE(board.GetIsCompleted());
}

TEST(BlockSlideSolver, FirstSlideIsCarriedByTheSecondBoard) {
  // The key's way is held by a vertical block that can only go up (it stands on the floor).
  const Board start = Make({H(2, 0, 2, true), V(0, 3, 3)});
  const auto solution = Solver::Solve(start);
  ASSERT_TRUE(solution);
  EXPECT_EQ(solution->MoveCount, 1);
  const Board& second = solution->Moves[1];
  EXPECT_EQ(second.blockIndex, 1);
  EXPECT_EQ(second.blockDirection, Dir::Up);
  EXPECT_EQ(second.blockDistance, 3);
  ExpectLegalPath(start, *solution);
}

TEST(BlockSlideSolver, ShortestPathOnAChainOfBlockers) {
  // The blocker in the key's row is held by a lid; the lid must slide away first.
  const Board start = Make({H(2, 0, 2, true), V(1, 4, 3), H(4, 3, 3), H(0, 3, 3)});
  const auto solution = Solver::Solve(start);
  ASSERT_TRUE(solution);
  EXPECT_EQ(solution->MoveCount, 2);
  ExpectLegalPath(start, *solution);
}

TEST(BlockSlideSolver, ABoardThatCannotBeClearedGivesNone) {
  // A horizontal block fills the rest of the key's row and cannot move along it.
  SolveStats stats;
  EXPECT_FALSE(Solver::Solve(Make({H(2, 0, 2, true), H(2, 2, 4)}), {}, &stats));
  EXPECT_GT(stats.statesExpanded, 0u);
}

TEST(BlockSlideSolver, StopRequestEndsTheSearch) {
  std::stop_source stop;
  stop.request_stop();
  EXPECT_FALSE(Solver::Solve(Make({H(2, 0, 2, true), V(0, 3, 3)}), stop.get_token()));
}
