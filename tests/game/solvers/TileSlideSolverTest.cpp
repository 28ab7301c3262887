// The sliding-tile search: the board's hash and moves, and paths checked move by move.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <stop_token>
#include <string>
#include <tuple>
#include <vector>

#include "game/MiniGames/SeededRandom.h"
#include "game/MiniGames/TileSlide/Solver/Solver.h"
#include "testkit/ParamName.h"

using namespace MiniGames::TileSlide::Solver;
using Dir = Board::MoveDirection;

namespace {

// Cells run row by row from the top left, with 0 for the gap.
Board Make(int n, const std::vector<std::uint8_t>& cells) {
  Board board(n, Board::Heuristic::Manhattan);
  board.Populate(cells);
  return board;
}

std::vector<std::uint8_t> Home(int n) {
  std::vector<std::uint8_t> cells;
  for (int i = 1; i < n * n; ++i) cells.push_back(static_cast<std::uint8_t>(i));
  cells.push_back(0);
  return cells;
}

// A walk of random gap moves from home: always solvable.
Board Scramble(int n, int steps, int seed) {
  // A moved board leaves out the move that would undo it, so the walk never steps straight back.
  // Even in a corner one move remains, so the list is never empty here.
  MiniGames::SeededRandom random(seed);
  Board board = Make(n, Home(n));
  for (int i = 0; i < steps; ++i) {
    const std::vector<Board> moves = board.GetMoves();
    board = moves[static_cast<std::size_t>(random.Next(static_cast<int>(moves.size())))];
  }
  return board;
}

// Each board of the path is one legal gap move from the one before, and the last is home.
void ExpectLegalPath(const Board& start, const BoardSolution& solution) {
  // The path includes the start board, hence one board more than moves. This must hold before
  // front and back are read, as an empty path has neither.
  ASSERT_EQ(solution.Moves.size(), static_cast<std::size_t>(solution.MoveCount) + 1);
  // Boards are compared by key and not by Id, because two different boards can share an Id.
  EXPECT_EQ(solution.Moves.front().GetKey(), start.GetKey());
  EXPECT_TRUE(solution.Moves.back().GetIsCompleted());
  const int n = start.GetBoardSize();
  for (std::size_t i = 1; i < solution.Moves.size(); ++i) {
    const Board& before = solution.Moves[i - 1];
    const Board& after = solution.Moves[i];
    const int from = before.BlankIndex;
    const int to = after.BlankIndex;
    // Row and column steps are taken apart because neighbouring indexes need not be neighbouring
    // cells: on a 3 x 3 board, 2 to 3 gives dr 1 and dc 2, a sum of 3, which is refused.
    const int dr = std::abs(from / n - to / n);
    const int dc = std::abs(from % n - to % n);
    ASSERT_EQ(dr + dc, 1) << "step " << i << " moves the gap from " << from << " to " << to;
    // The tile that stood where the gap goes must now fill the cell the gap left, and CellValue
    // must name that tile.
    EXPECT_EQ(after.GetCell(from), before.GetCell(to)) << "step " << i;
    EXPECT_EQ(after.GetCell(to), 0);
    EXPECT_EQ(after.CellValue, before.GetCell(to));
    for (int c = 0; c < n * n; ++c)
      if (c != from && c != to) {
        EXPECT_EQ(after.GetCell(c), before.GetCell(c)) << "step " << i << " cell " << c;
      }
  }
}

}  // namespace

TEST(TileSlideBoard, HashesOfTheHomeBoardAndItsNeighbour) {
  // Fixed values pin the hash arithmetic, so any change to it shows up here.
  EXPECT_EQ(Make(3, {1, 2, 3, 4, 5, 6, 7, 8, 0}).Id, 466011075);
  EXPECT_EQ(Make(3, {1, 2, 3, 4, 5, 6, 7, 0, 8}).Id, 466010899);
}

TEST(TileSlideBoard, TwoBoardsWithOneHashAreStillTwoBoards) {
  // Real 4 x 4 arrangements whose 32-bit hashes collide: a search by hash would skip the second.
  const Board a = Make(4, {11, 1, 4, 9, 3, 7, 6, 0, 8, 2, 14, 5, 13, 10, 12, 15});
  const Board b = Make(4, {6, 0, 2, 3, 8, 5, 4, 1, 7, 13, 12, 15, 10, 9, 14, 11});
  EXPECT_EQ(a.Id, b.Id);
  EXPECT_EQ(a.Id, -1448354445);
  // The key has to tell apart what the hash cannot.
  EXPECT_NE(a.GetKey(), b.GetKey());
}

TEST(TileSlideBoard, PopulatedBoardMovesEveryWayAndAMovedOneNeverUndoes) {
  const Board centre = Make(3, {1, 2, 3, 4, 0, 5, 6, 7, 8});
  const std::vector<Board> moves = centre.GetMoves();
  ASSERT_EQ(moves.size(), 4u);
  // The order of the moves is part of the contract. From the centre, index 4, left and right
  // change the index by 1 and up and down by 3, which gives 3, 5, 1 and 7.
  const Dir order[] = {Dir::Left, Dir::Right, Dir::Up, Dir::Down};
  const int blanks[] = {3, 5, 1, 7};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(moves[i].GetLastDirection(), order[i]);
    EXPECT_EQ(moves[i].BlankIndex, blanks[i]);
    EXPECT_EQ(moves[i].Referrer, centre.Id);
    // The distance stored on a moved board must agree with a full recount.
    EXPECT_EQ(moves[i].Distance, moves[i].CalcManhattanDistance());
  }
  // The gap went left; going right again would undo it.
  for (const Board& next : moves[0].GetMoves()) EXPECT_NE(next.GetLastDirection(), Dir::Right);
  EXPECT_EQ(moves[0].GetMoves().size(), 2u);  // the left column: up and down only
}

TEST(TileSlideBoard, DumpWritesIdsAndTwoDigitCells) {
  const Board board = Make(3, {1, 2, 3, 4, 5, 6, 7, 8, 0});
  EXPECT_EQ(board.DebugDump(), "id 466011075 referrer 0\n01 02 03 \n04 05 06 \n07 08 00 \n");
}

TEST(TileSlideBoard, BadCellListsAreRefused) {
  Board board(3, Board::Heuristic::Manhattan);
  EXPECT_THROW(board.Populate(std::vector<std::uint8_t>{1, 2, 3}), std::invalid_argument);
  // The length is right this time, but 9 is no tile of a 3 x 3 board and 8 is absent.
  EXPECT_THROW(board.Populate(std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 9, 0}), std::invalid_argument);
  EXPECT_THROW(Board(5, Board::Heuristic::Manhattan), std::invalid_argument);
}

TEST(TileSlideSolver, HomeBoardIsItsOwnSolution) {
  const auto solution = Solver::Solve(Make(3, Home(3)));
  ASSERT_TRUE(solution);
  EXPECT_EQ(solution->MoveCount, 0);
  EXPECT_EQ(solution->Moves.size(), 1u);
}

TEST(TileSlideSolver, OneMoveFromHome) {
  const auto solution = Solver::Solve(Make(3, {1, 2, 3, 4, 5, 6, 7, 0, 8}));
  ASSERT_TRUE(solution);
  EXPECT_EQ(solution->MoveCount, 1);
  // The gap goes from index 7 to 8, so the tile carried the other way is 8.
  EXPECT_EQ(solution->Moves.back().CellValue, 8);
}

class TileSlideScrambles : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(TileSlideScrambles, SolvesHomeByLegalMoves) {
  const auto [n, seed] = GetParam();
  // The step count is the length of the random walk, not of the shortest way home, so the test
  // checks that the path is legal and claims nothing about its length.
  const Board start = Scramble(n, n == 3 ? 60 : 200, seed);
  SolveStats stats;
  const auto solution = Solver::Solve(start, {}, Solver::DefaultNodeLimit, &stats);
  ASSERT_TRUE(solution) << start.DebugDump();
  ExpectLegalPath(start, *solution);
  EXPECT_GT(stats.nodesQueued, 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TileSlideScrambles,
                         testing::Combine(testing::Values(3, 4), testing::Values(1, 7, 42, 2024)),
                         Testkit::NameBy([](const std::tuple<int, int>& p) {
                           // The size is written twice because the board is square, giving names
                           // such as 3x3_seed42.
                           return std::to_string(std::get<0>(p)) + "x" + std::to_string(std::get<0>(p)) + "_seed" +
                                  std::to_string(std::get<1>(p));
                         }));

TEST(TileSlideSolver, UnreachableHomeExhaustsTheThreeByThreeStates) {
  // Two tiles swapped: the other half of the arrangements.
  SolveStats stats;
  EXPECT_FALSE(Solver::Solve(Make(3, {2, 1, 3, 4, 5, 6, 7, 8, 0}), {}, Solver::DefaultNodeLimit, &stats));
  // Nine cells have 362880 arrangements and gap moves reach half of them, 181440. More than that
  // in the queue would mean some board was queued twice, while the lower bound on expansions shows
  // that the search did not give up early.
  EXPECT_LE(stats.nodesQueued, 181440u);
  EXPECT_GT(stats.nodesExpanded, 100000u);
}

TEST(TileSlideSolver, NodeLimitEndsAnUnreachableFourByFour) {
  SolveStats stats;
  // The same swap on 4 x 4 leaves far too many reachable boards to exhaust, so the node limit has
  // to end this search.
  EXPECT_FALSE(Solver::Solve(Make(4, {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}), {}, 20000, &stats));
  // The slack of 4 is the most boards a single gap can lead to, so a search may finish the
  // expansion that crosses the limit.
  EXPECT_LE(stats.nodesQueued, 20004u);
}

TEST(TileSlideSolver, StopRequestEndsTheSearch) {
  std::stop_source stop;
  stop.request_stop();
  // The stop is requested before the search begins, and the empty result looks just like that of a
  // board with no way home.
  EXPECT_FALSE(Solver::Solve(Scramble(4, 200, 3), stop.get_token()));
}
