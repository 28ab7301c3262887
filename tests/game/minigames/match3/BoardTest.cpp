/*
 * Checks how a Board finds lines, runs and areas of pieces and when it counts as settled. Each
 * test draws a small level as text, turns it into a board through Build, then queries cells by row
 * and column. Row 0 is the bottom line of a drawing, so the strings read from the highest row
 * down. Some tests then set flags such as isMoving or isClearing directly on a piece and query
 * again, so their statements depend on the flags set before.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Match3Fixture.h"
#include "game/MiniGames/Match3/Board.h"

namespace MiniGames::Match3 {
namespace {

using Testing::Draw;

// The coin callback returns one fixed value, so results repeat from run to run. Only type, cell
// and lock come over from the layout; a matchType set on a PlacedTile does not reach this board.
Board Build(const Level& level, double coin = 0.25) {
  Board board(level.maxRows, level.maxCols, level.grid, [coin] { return coin; });
  for (const PlacedTile& p : level.boardLayout) board.Add(p.tileType, p.row, p.col).lock = p.lock;
  return board;
}

// Positions are (row, column) pairs. The count is the expected number of pieces in the match,
// locked ones included, and 0 goes with None.
struct DetectCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<std::pair<int, int>> locked;
  std::pair<int, int> centre;
  MatchType type;
  std::size_t count;
};

class Detection : public ::testing::TestWithParam<DetectCase> {};

TEST_P(Detection, ClassifiesTheLinesThroughAPiece) {
  const DetectCase& c = GetParam();
  Level level = Draw(c.rows);
  // Locks go on the level before Build copies them to the board. At returns null for a cell
  // without a piece, so a locked position must name a drawn letter.
  for (auto [r, col] : c.locked) Testing::At(level, r, col)->lock = LockType::Frozen;
  // Both coins must give the same type and count: no case in the table may hang on the coin.
  for (double coin : {0.25, 0.75}) {
    const Board board = Build(level, coin);
    const Tile* tile = board.GetTileAt(c.centre.first, c.centre.second);
    ASSERT_TRUE(tile);
    const Board::Match m = board.GetMatches(*tile);
    EXPECT_EQ(m.type, c.type) << c.name << " coin " << coin;
    EXPECT_EQ(m.tiles.size(), c.count) << c.name;
    // The piece itself is in the match once.
    if (m.type != MatchType::None) {
      EXPECT_EQ(std::count(m.tiles.begin(), m.tiles.end(), tile->serial), 1) << c.name;
    }
  }
}

// A locked piece is listed in the match but does not strengthen its type: four with one locked is
// Match3 with 4 pieces, five with one locked is MatchH with 5. Where two lines cross, the shared
// piece counts once, so four crossing three gives 4 + 3 - 1 = 6.
INSTANTIATE_TEST_SUITE_P(
    Table, Detection,
    ::testing::Values(
        DetectCase{"line of three", {"aaab"}, {}, {0, 0}, MatchType::Match3, 3},
        DetectCase{"vertical four", {"a", "a", "a", "a"}, {}, {0, 0}, MatchType::MatchV, 4},
        DetectCase{"vertical four, one locked", {"a", "a", "a", "a"}, {{2, 0}}, {0, 0}, MatchType::Match3, 4},
        DetectCase{"horizontal four", {"baaaa"}, {}, {0, 2}, MatchType::MatchH, 4},
        DetectCase{"horizontal five, one locked", {"aaaaa"}, {{0, 4}}, {0, 0}, MatchType::MatchH, 5},
        DetectCase{"six in a row", {"aaaaaa"}, {}, {0, 3}, MatchType::MatchShock, 6},
        DetectCase{"an L of three and three", {"a..", "a..", "aaa"}, {}, {0, 0}, MatchType::MatchBomb, 5},
        DetectCase{"a T of three and three", {"aaa", ".a.", ".a."}, {}, {2, 1}, MatchType::MatchBomb, 5},
        DetectCase{"four crossing three", {".a..", "aaaa", ".a.."}, {}, {1, 1}, MatchType::MatchBomb, 6},
        DetectCase{"two lines of two", {"a.", "aa"}, {}, {0, 0}, MatchType::None, 0},
        DetectCase{"letter case differs", {"aAa"}, {}, {0, 0}, MatchType::None, 0}),
    [](const ::testing::TestParamInfo<DetectCase>& info) {
      std::string n = info.param.name;
      // GoogleTest accepts only letters, digits and underscores in these names. The cast is needed
      // because isalnum is undefined for negative char values.
      std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
      return n;
    });

TEST(Match3Board, AClearingPieceInterruptsALineAndAMovingOneDoesNot) {
  Board board = Build(Draw({"aaaa"}));
  board.GetTileAt(0, 2)->isMoving = true;
  EXPECT_EQ(board.GetMatches(*board.GetTileAt(0, 0)).type, MatchType::MatchH);
  // With column 2 clearing, the run from column 0 ends after two pieces, too short for a match.
  board.GetTileAt(0, 2)->isClearing = true;
  EXPECT_EQ(board.GetMatches(*board.GetTileAt(0, 0)).type, MatchType::None);
}

TEST(Match3Board, TheTrialCellLeavesTheCellThePieceLeaves) {
  // Moving the right-hand 'a' one cell left (into the 'b') makes a line with the two at the left;
  // standing where it is, it makes none.
  Board board = Build(Draw({"aaba"}));
  const Tile& mover = *board.GetTileAt(0, 3);
  EXPECT_EQ(board.GetMatches(mover, 0, 2).type, MatchType::Match3);
  // Counting the mover's old cell at column 3 as well would give 4.
  EXPECT_EQ(board.GetMatches(mover, 0, 2).tiles.size(), 3u);
  // Moving the left 'a' right into the 'b' would leave its own cell: no line of three there.
  EXPECT_EQ(board.GetMatches(*board.GetTileAt(0, 1), 0, 2).type, MatchType::None);
}

TEST(Match3Board, TheFillTestSeesLinesOfTwoEitherSide) {
  const Board board = Build(Draw({"a.a", "b.c", "b.c"}));
  // One 'a' on each side is enough: with the new piece between them they make three.
  EXPECT_TRUE(board.GetCanMatch("a", 2, 1));
  EXPECT_FALSE(board.GetCanMatch("b", 2, 1));
  EXPECT_FALSE(board.GetCanMatch("a", 0, 1));
}

TEST(Match3Board, RunsStopAtBlocksAndEmptyCellsAndSkipHoles) {
  const Board blocked = Build(Draw({"aa#aa.a"}));
  EXPECT_EQ(blocked.GetTilesH(0, 0).size(), 2u);
  // From the right part: the hole is skipped, the Block ends the walk.
  EXPECT_EQ(blocked.GetTilesH(0, 4).size(), 3u);
  const Board empty = Build(Draw({"a", " ", "a", "a"}));
  // Row 2 is the Empty cell, so the run from the bottom holds rows 0 and 1 and misses the 'a' in
  // row 3.
  EXPECT_EQ(empty.GetTilesV(0, 0).size(), 2u);
}

TEST(Match3Board, AnAreaAtACornerHoldsAtMostFourAndTypesAreExact) {
  const Board board = Build(Draw({"abc", "dab", "aAc"}));
  // Radius 1 around the corner is cut off at the edges, which leaves 2 x 2 cells; around the
  // middle it is the full 3 x 3.
  EXPECT_EQ(board.GetTilesInArea(0, 0, 1).size(), 4u);
  EXPECT_EQ(board.GetTilesInArea(1, 1, 1).size(), 9u);
  EXPECT_EQ(board.GetTilesOfType("a").size(), 3u);
  EXPECT_EQ(board.GetTilesOfType("A").size(), 1u);
}

// The flags pile up on one piece, so the order matters: the lock outweighs isFree being false, and
// isClearing then outweighs the lock.
TEST(Match3Board, SettledOnlyWhenNothingMovesClearsOrIsHeld) {
  Board board = Build(Draw({"...", "..."}));
  EXPECT_TRUE(board.GetAllClearingCompleted());
  Tile& t = board.Add("a", 0, 0);
  EXPECT_TRUE(board.GetAllClearingCompleted());
  t.isFree = false;  // held by a swap being undone
  EXPECT_FALSE(board.GetAllClearingCompleted());
  t.lock = LockType::Bubble;  // a locked piece is at rest
  EXPECT_TRUE(board.GetAllClearingCompleted());
  t.isClearing = true;
  EXPECT_FALSE(board.GetAllClearingCompleted());
}

}  // namespace
}  // namespace MiniGames::Match3
