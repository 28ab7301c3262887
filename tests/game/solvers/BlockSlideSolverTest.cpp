// The block-slide search: slide lengths, the board's hash, the boards one slide away, and shortest
// paths on hand-made boards, the pack's levels and hard boards, against the search the rules give
// worked out here on a plain grid.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <ostream>
#include <set>
#include <stop_token>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/MiniGames/BlockSlide/Solver/Solver.h"
#include "tests/game/solvers/BlockSlidePack.h"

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

struct Slide {
  int block = 0;
  Dir direction = Dir::Up;
  int distance = 0;
  bool operator==(const Slide&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Slide& s) {
  return out << "block " << s.block << " " << ToString(s.direction) << " " << s.distance;
}

struct Searched {
  int moves = -1;  // none found
  std::vector<Slide> path;
  std::size_t expanded = 0;
  std::size_t seen = 0;
};

// The search as the rules give it, on a grid of block numbers: breadth first over full-length
// slides, block by block in level order (up then down, left then right), the start board left out
// of the boards seen, the way out tested as a board is taken from the queue.
Searched SearchByTheRules(const std::vector<BlockPlacement>& blocks) {
  using Places = std::vector<std::pair<int, int>>;  // each block's bottom-left cell
  struct Node {
    Places places;
    std::size_t parent;
    Slide slide;
  };
  int key = 0;
  Places start;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    start.emplace_back(blocks[i].row, blocks[i].col);
    if (blocks[i].isKey) key = static_cast<int>(i);
  }
  const auto length = [&](std::size_t i) { return blocks[i].orientation == O::Vertical ? blocks[i].height : blocks[i].width; };
  std::vector<Node> nodes{{start, 0, {}}};
  std::set<Places> seen;
  for (std::size_t head = 0; head < nodes.size(); ++head) {
    const Places places = nodes[head].places;
    std::array<std::array<int, 6>, 6> grid{};  // [row][col], 0 empty
    for (std::size_t i = 0; i < places.size(); ++i)
      for (int k = 0; k < length(i); ++k) {
        const bool vertical = blocks[i].orientation == O::Vertical;
        grid[static_cast<std::size_t>(places[i].first + (vertical ? k : 0))][static_cast<std::size_t>(places[i].second + (vertical ? 0 : k))] =
            static_cast<int>(i) + 1;
      }
    const auto empty = [&](int row, int col) { return grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == 0; };
    const auto [keyRow, keyCol] = places[static_cast<std::size_t>(key)];
    bool out = true;
    for (int c = keyCol + (blocks[static_cast<std::size_t>(key)].orientation == O::Vertical ? 1 : length(static_cast<std::size_t>(key))); c < 6; ++c)
      out = out && empty(keyRow, c);
    if (out) {
      Searched found;
      for (std::size_t at = head; at != 0; at = nodes[at].parent) found.path.insert(found.path.begin(), nodes[at].slide);
      found.moves = static_cast<int>(found.path.size());
      found.expanded = head;
      found.seen = nodes.size();
      return found;
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
      const auto [row, col] = places[i];
      const int len = length(i);
      const bool vertical = blocks[i].orientation == O::Vertical;
      for (const Dir d : vertical ? std::array{Dir::Up, Dir::Down} : std::array{Dir::Left, Dir::Right}) {
        const int dr = d == Dir::Up ? 1 : d == Dir::Down ? -1 : 0, dc = d == Dir::Right ? 1 : d == Dir::Left ? -1 : 0;
        int r = d == Dir::Up ? row + len : row + dr, c = d == Dir::Right ? col + len : col + dc;
        int distance = 0;
        for (; r >= 0 && r < 6 && c >= 0 && c < 6 && empty(r, c); r += dr, c += dc) ++distance;
        if (distance == 0) continue;
        Places next = places;
        next[i] = {row + dr * distance, col + dc * distance};
        if (!seen.insert(next).second) continue;
        nodes.push_back({std::move(next), head, {static_cast<int>(i), d, distance}});
      }
    }
  }
  return {-1, {}, nodes.size(), nodes.size()};
}

// "H302k": horizontal at row 3, column 0, two long, the key; "V123": vertical at row 1, column 2,
// three tall.
std::vector<BlockPlacement> Blocks(std::initializer_list<const char*> codes) {
  std::vector<BlockPlacement> blocks;
  for (const std::string code : codes) {
    const int length = code[3] - '0';
    blocks.push_back(code[0] == 'V' ? V(code[1] - '0', code[2] - '0', length) : H(code[1] - '0', code[2] - '0', length, code.size() > 4));
  }
  return blocks;
}

void ExpectTheSearchOfTheRules(const std::string& name, const std::vector<BlockPlacement>& blocks) {
  SCOPED_TRACE(name);
  const Board start = Make(blocks);
  SolveStats stats;
  const auto solution = Solver::Solve(start, {}, &stats);
  const Searched expected = SearchByTheRules(blocks);
  EXPECT_EQ(stats.statesExpanded, expected.expanded);
  EXPECT_EQ(stats.statesSeen, expected.seen);
  ASSERT_EQ(solution.has_value(), expected.moves >= 0);
  if (!solution) return;
  EXPECT_EQ(solution->MoveCount, expected.moves);
  std::vector<Slide> path;
  for (std::size_t i = 1; i < solution->Moves.size(); ++i)
    path.push_back({solution->Moves[i].blockIndex, solution->Moves[i].blockDirection, solution->Moves[i].blockDistance});
  EXPECT_EQ(path, expected.path);
  ExpectLegalPath(start, *solution);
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

TEST(BlockSlideBoard, MovesComeOneAtATimeInLevelOrder) {
  // The key can go one cell right, the tall block three up, the lid three right; nothing else moves.
  const Board board = Make({H(2, 0, 2, true), V(0, 3, 3), H(5, 0, 3)});
  std::vector<Slide> slides;
  for (const Board& child : board.GetMoves()) {
    slides.push_back({child.blockIndex, child.blockDirection, child.blockDistance});
    EXPECT_EQ(child.Referrer, board.Id);
  }
  EXPECT_EQ(slides, (std::vector<Slide>{{0, Dir::Right, 1}, {1, Dir::Up, 3}, {2, Dir::Right, 3}}));
  auto moves = board.GetMoves();
  auto first = moves.begin();
  EXPECT_EQ(first->GetCell(2, 2), 1) << "the key one cell on";
  EXPECT_EQ(first->GetCell(2, 0), 0);
  EXPECT_TRUE(Make({H(2, 0, 2, true), H(2, 2, 4)}).GetMoves().begin() == std::default_sentinel);
}

TEST(BlockSlideSolver, FindsWhatTheRulesFindOnEveryLevelOfThePack) {
  for (const auto& [name, blocks] : BlockSlideTests::PackLevels()) ExpectTheSearchOfTheRules(name, blocks);
}

TEST(BlockSlideSolver, FindsWhatTheRulesFindOnHardAndOddBoards) {
  const std::pair<const char*, std::vector<BlockPlacement>> boards[] = {
      // 30 slides from the way out.
      {"Deep", Blocks({"H302k", "V452", "H402", "H213", "H532", "H503", "H042", "H002", "H142", "V032", "V252", "V242", "V102", "V322"})},
      // Shut in for good: the search walks every board it can reach.
      {"ShutIn", Blocks({"H302k", "H342", "V002", "V152", "H512", "V442"})},
      // The key is not the first block, and blocks of one and of four cells.
      {"KeyLast", {V(0, 4, 4), H(5, 0, 4), V(1, 1, 1), H(0, 0, 1), H(3, 1, 2, true)}},
      // A vertical key looks right from the column beside it, along its bottom row.
      {"VerticalKey", {{1, 1, 1, 2, O::Vertical, true}, V(0, 3, 3), H(5, 2, 3)}},
  };
  for (const auto& [name, blocks] : boards) ExpectTheSearchOfTheRules(name, blocks);
}
