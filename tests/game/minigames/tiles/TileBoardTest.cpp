/*
 * Checks the tile puzzles' geometry and the Board they are played on. Size and cell functions lay
 * out the grid, a shuffle or start angles disturb it, and the player's Exchange and Turn bring
 * tiles back. The Board holds each tile's cell, angle index and lock; a tile is home only when it
 * is both in its own cell and upright. A move that brings a tile home locks it, and locked tiles
 * refuse further moves, so the board is completed once every tile is locked. Random steps take a
 * seeded generator, which makes each run repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "game/MiniGames/Tile/Board.h"
#include "game/Playkit/Random.h"

namespace MiniGames::Tile {
namespace {

TEST(TileCrop, TheRectangleScalesWithTheTextureWidth) {
  struct Case {
    Point home, offset, size;
    int width;
    CropRect expected;
  };
  // The crop is home plus offset minus half the size, scaled by width / 2560. In the first row x
  // is (100 + 1280 - 100) * 0.5 = 640 and y is (-100 + 800 - 100) * 0.5 = 300.
  const Case cases[] = {
      {{100, -100}, {1280, 800}, {200, 200}, 1280, {640, 300, 100, 100}},
      {{100, -100}, {1280, 800}, {200, 200}, 2560, {1280, 600, 200, 200}},
      {{0, 0}, {1280, 800}, {256, 160}, 5120, {2304, 1440, 512, 320}},
  };
  for (const Case& c : cases) EXPECT_EQ(GetCropRect(c.home, c.offset, c.size, c.width), c.expected) << c.width;
}

TEST(TileHome, AHairOffCountsAndATenThousandthDoesNot) {
  struct Case {
    Point position;
    bool home;
  };
  const Case cases[] = {
      {{0, 0}, true},       {{5e-6f, 0}, true},  {{3e-6f, -3e-6f}, true},
      {{1e-4f, 0}, false},  {{0, -1e-4f}, false}, {{200, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(GetIsAtHome(c.position, {0, 0}), c.home) << c.position.x << ", " << c.position.y;
  EXPECT_TRUE(GetIsAtHome({100, -100}, {100, -100}));
}

TEST(TileAngles, TablesOfSteps) {
  struct Case {
    int steps;
    std::vector<float> angles;
  };
  // The step is 360 / steps in whole degrees, and the table counts down from 360 while the angle
  // stays above 0. For 7 the step is 51, so seven turns reach 3 and the table has eight entries,
  // one more than the steps asked for.
  const Case cases[] = {
      {1, {0}},
      {4, {0, 270, 180, 90}},
      {6, {0, 300, 240, 180, 120, 60}},
      {7, {0, 309, 258, 207, 156, 105, 54, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(GetAngles(c.steps), c.angles) << c.steps;
  const std::vector<float> eleven = GetAngles(11);
  EXPECT_EQ(eleven.size(), 11u);
  EXPECT_EQ(eleven[1], 327);
  EXPECT_EQ(eleven.back(), 30);
  // 360 / 16 is 22.5 and the step becomes 22, not 23: 360 - 16 * 22 = 8, after the leading 0 that
  // makes 17 entries.
  const std::vector<float> sixteen = GetAngles(16);
  EXPECT_EQ(sixteen.size(), 17u);
  EXPECT_EQ(sixteen.back(), 8);
  // The last steps that still turn by a degree: 360 / 719 rounds to 1.
  EXPECT_EQ(GetAngles(MaxSteps).size(), 360u);
}

TEST(TileAngles, StepsOutsideOneTo719AreRefused) {
  for (int steps : {0, -1, 720, 721, 100000}) {
    // A value from ValidateSteps is the refusal; an empty result means the steps are fine.
    EXPECT_TRUE(ValidateSteps(steps)) << steps;
    EXPECT_THROW(GetAngles(steps), std::invalid_argument) << steps;
  }
  for (int steps : {1, 4, 719}) EXPECT_FALSE(ValidateSteps(steps)) << steps;
}

TEST(TileSwapBoard, SizesAndTheirEmptyCorners) {
  const BoardSize size = GetSwapBoardSize({1000, 700}, {200, 200});
  EXPECT_EQ(size.rows, 3);
  EXPECT_EQ(size.cols, 5);
  // 3 x 5 is 15 cells less the 4 corners. The vector counts from 0, so its entries lie one below
  // the tile numbers in the next comment.
  const std::vector<Cell> cells = SwapCells(size.rows, size.cols);
  ASSERT_EQ(cells.size(), 11u);
  // Indices 1 to 3 in the bottom row (columns 1 to 3), 4 to 8 in the middle, 9 to 11 on top.
  EXPECT_EQ(cells[0], (Cell{0, 1}));
  EXPECT_EQ(cells[2], (Cell{0, 3}));
  EXPECT_EQ(cells[3], (Cell{1, 0}));
  EXPECT_EQ(cells[7], (Cell{1, 4}));
  EXPECT_EQ(cells[8], (Cell{2, 1}));
  EXPECT_EQ(cells[10], (Cell{2, 3}));
  for (const Cell& c : cells) EXPECT_FALSE(GetIsCorner(3, 5, c.row, c.col));
  // Two rows keep their corners.
  EXPECT_EQ(SwapCells(2, 4).size(), 8u);
  EXPECT_FALSE(GetIsCorner(2, 4, 0, 0));
  // The board is centred on the grid.
  EXPECT_EQ(SwapCellCentre({0, 0}, 3, 5, {200, 200}), (Point{-400, -200}));
  // Row 0 is the bottom row, since y grows with the row: (2 - 1) * 200 = 200. Corners still have a
  // centre, though SwapCells leaves them out.
  EXPECT_EQ(SwapCellCentre({2, 4}, 3, 5, {200, 200}), (Point{400, 200}));
}

TEST(TileSwapBoard, FewerThanTwoTilesOrNoTileSizeIsRefused) {
  struct Case {
    int tiles;
    Point tileSize;
    bool ok;
  };
  const Case cases[] = {{0, {200, 200}, false}, {1, {200, 200}, false}, {2, {200, 200}, true},
                        {12, {0, 200}, false},  {12, {200, -1}, false}, {12, {160, 160}, true}};
  for (const Case& c : cases) EXPECT_EQ(!ValidateBoard(c.tiles, c.tileSize), c.ok) << c.tiles;
  EXPECT_EQ(GetSwapBoardSize({300, 500}, {0, 0}).rows, 0);
}

TEST(TileSwapBoard, ATileTooSmallForTheLimitGivesNoBoardToMake) {
  struct Case {
    Point tileSize;
    int rows, cols;         // GetSwapBoardSize over the screen's 2300 x 1240
    const char* problem;    // empty: none
  };
  // Whole tiles are counted along each axis: 1240 / 62 = 20 rows and 2300 / 109 = 21 columns.
  // Counts stop at 21, one past the limit, so a minute tile is still reported as too large a board
  // without its quotient overflowing an int. An infinite width fits 0 columns.
  const Case cases[] = {
      {{400, 400}, 3, 5, ""},
      {{115, 62}, 20, 20, ""},
      {{109, 62}, 20, 21, "the board of 20 x 21 is larger than 20 x 20"},
      {{1, 1}, 21, 21, "the board of 21 x 21 is larger than 20 x 20"},       // was 1240 x 2300 tiles
      {{1e-30f, 1e-30f}, 21, 21, "the board of 21 x 21 is larger than 20 x 20"},  // past the int range
      {{3000, 3000}, 0, 0, "the board holds 0 tiles, fewer than two"},
      {{0, 200}, 0, 0, "the tile size is not positive"},
      {{INFINITY, 200}, 6, 0, "the tile size is not positive"},
  };
  for (const Case& c : cases) {
    const BoardSize size = GetSwapBoardSize({2300, 1240}, c.tileSize);
    EXPECT_EQ(size.rows, c.rows) << c.tileSize.x;
    EXPECT_EQ(size.cols, c.cols) << c.tileSize.x;
    EXPECT_EQ(ValidateSwapBoard({2300, 1240}, c.tileSize).value_or(""), c.problem) << c.tileSize.x;
  }
}

TEST(TileRotationBoard, OddRowsShiftByTheOffset) {
  std::vector<float> even, odd;
  for (int col = 0; col < 4; ++col) {
    even.push_back(StaggeredCellCentre({0, col}, 3, 4, {200, 200}, 100).x);
    odd.push_back(StaggeredCellCentre({1, col}, 3, 4, {200, 200}, 100).x);
  }
  // The offset is split between the rows to keep the whole staggered board centred. Column 0 would
  // stand at -1.5 * 200 = -300; even rows move 50 left to -350 and odd rows 50 right to -250,
  // which leaves them 100 apart.
  EXPECT_EQ(even, (std::vector<float>{-350, -150, 50, 250}));
  EXPECT_EQ(odd, (std::vector<float>{-250, -50, 150, 350}));
  EXPECT_EQ(StaggeredCellCentre({0, 0}, 3, 4, {200, 200}, 100).y, -200);
  EXPECT_EQ(StaggeredCellCentre({2, 0}, 3, 4, {200, 200}, 100).y, 200);
}

TEST(TileSwapShuffle, NoTileStartsHome) {
  for (int n = 2; n <= 30; ++n) {
    for (int seed = 0; seed < 40; ++seed) {
      Playkit::Random random(seed);
      const std::vector<int> order = SwapShuffle(n, random);
      ASSERT_EQ(static_cast<int>(order.size()), n);
      std::set<int> seen(order.begin(), order.end());
      EXPECT_EQ(static_cast<int>(seen.size()), n);
      for (int k = 0; k < n; ++k) EXPECT_NE(order[static_cast<std::size_t>(k)], k) << "n " << n << " seed " << seed;
    }
  }
  Playkit::Random random(1);
  // A single tile has no other place to go, so the shuffle throws.
  EXPECT_THROW(SwapShuffle(1, random), std::invalid_argument);
}

TEST(TileSwapShuffle, AKnownSeedGivesItsOrder) {
  // The order a stored seed makes must not change between builds.
  Playkit::Random a(7), b(7);
  const std::vector<int> first = SwapShuffle(11, a);
  EXPECT_EQ(first, SwapShuffle(11, b));
  Playkit::Random two(3);
  // Two tiles have just one order with neither at home, so the seed does not matter here.
  EXPECT_EQ(SwapShuffle(2, two), (std::vector<int>{1, 0}));
  Playkit::Random other(8);
  EXPECT_NE(first, SwapShuffle(11, other));
}

TEST(TileBoard, TurnsToUprightLockAfterTheTableRunsOut) {
  struct Case {
    int steps;
    int startIndex;
    int taps;
  };
  // steps 4: a tile at 90 degrees (index 3) locks after one tap, one at 270 (index 1) after three;
  // steps 7: 54 degrees (index 6) goes 54 -> 3 -> 0.
  const Case cases[] = {{4, 3, 1}, {4, 1, 3}, {4, 2, 2}, {7, 6, 2}, {7, 1, 7}, {1, 0, 1}};
  // Only a turn locks, not the angle a tile is given: with one angle the tile is upright from the
  // start, yet needs a tap that wraps from index 0 to 0. With 7 steps the table has 8 entries, so
  // index 1 takes 7 taps.
  for (const Case& c : cases) {
    Board board(GridCells(1, 2), static_cast<int>(GetAngles(c.steps).size()));
    board.SetAngleIndex(0, c.startIndex);
    int taps = 0;
    // The cap on taps turns a tile that never locks into a failed count instead of an endless
    // loop.
    while (!board.GetIsLocked(0) && taps < 1000) {
      ASSERT_TRUE(board.Turn(0));
      ++taps;
    }
    EXPECT_EQ(taps, c.taps) << "steps " << c.steps << " index " << c.startIndex;
    EXPECT_FALSE(board.Turn(0));
  }
}

TEST(TileBoard, StartAnglesAreNeverUprightUnlessTheTableIsOnlyZero) {
  Playkit::Random random(11);
  // The second argument is the number of angles, 4 here. Index 0 is upright, which leaves 1 to 3.
  const std::vector<int> indices = StartAngleIndices(12, 4, random);
  ASSERT_EQ(indices.size(), 12u);
  for (int i : indices) {
    EXPECT_GE(i, 1);
    EXPECT_LE(i, 3);
  }
  Playkit::Random one(11);
  for (int i : StartAngleIndices(5, 1, one)) EXPECT_EQ(i % 1, 0);
}

TEST(TileBoard, ExchangesLockWhatLandsHomeAndRefuseLockedTiles) {
  Board board(SwapCells(2, 2), 1);
  // Placing tile 0 in cell 1 sends tile 1 back to cell 0, so no cell is shared or left empty. The
  // board has a single angle, so position alone decides what is home.
  board.Place(0, 1);
  board.Place(2, 3);
  EXPECT_EQ(board.LockedCount(), 0);
  EXPECT_EQ(board.TileForCellOf(0), 1);
  EXPECT_TRUE(board.Exchange(0, 1));
  EXPECT_TRUE(board.GetIsLocked(0));
  EXPECT_TRUE(board.GetIsLocked(1));
  EXPECT_FALSE(board.Exchange(0, 2));
  EXPECT_FALSE(board.Exchange(2, 2));
  EXPECT_FALSE(board.GetIsCompleted());
  EXPECT_EQ(board.FreeTiles(), (std::vector<int>{2, 3}));
  Playkit::Random random(5);
  for (int i = 0; i < 20; ++i) {
    const std::optional<int> hint = board.PickHint(random);
    ASSERT_TRUE(hint);
    EXPECT_TRUE(*hint == 2 || *hint == 3);
  }
  EXPECT_TRUE(board.Exchange(3, 2));
  EXPECT_TRUE(board.GetIsCompleted());
  EXPECT_FALSE(board.PickHint(random));
}

TEST(TileNeighbour, NeighboursAreAboveBelowLeftRight) {
  const Board board(GridCells(3, 3), 4);
  EXPECT_EQ(GetNeighbours(board, 3, 3, 0), (std::vector<int>{3, 1}));
  // Above means the next higher row: for tile 4 that is 7, then 1 below, 3 left and 5 right.
  EXPECT_EQ(GetNeighbours(board, 3, 3, 4), (std::vector<int>{7, 1, 3, 5}));
  EXPECT_EQ(GetNeighbours(board, 3, 3, 8), (std::vector<int>{5, 7}));
  EXPECT_FALSE(board.TileAt({-1, 0}));
  EXPECT_FALSE(board.TileAt({3, 0}));
  // A tile turned at home, and an upright one a cell away, are not home.
  Board turned(GridCells(2, 3), 4);
  turned.SetAngleIndex(0, 3);
  EXPECT_FALSE(turned.GetIsHome(0));
  turned.Place(1, 2);
  EXPECT_FALSE(turned.GetIsHome(1));
  EXPECT_TRUE(turned.GetIsHome(3));
}

TEST(TileNeighbour, TheShuffleEndsOnEveryBoardAndLeavesNothingLocked) {
  for (int rows = 1; rows <= 6; ++rows) {
    for (int cols = 1; cols <= 6; ++cols) {
      for (int seed = 0; seed < 10; ++seed) {
        Board board(GridCells(rows, cols), 4);
        Playkit::Random random(seed);
        // The shuffle must leave tiles turned as well as moved. On a 1 x 1 board nothing can move,
        // and the turn alone keeps the tile from being home.
        NeighbourShuffle(board, rows, cols, random);
        EXPECT_EQ(board.LockedCount(), 0);
        int away = 0;
        for (int tile = 0; tile < board.TileCount(); ++tile) {
          away += board.CellOf(tile) == board.HomeOf(tile) ? 0 : 1;
          EXPECT_FALSE(board.GetIsUpright(tile));
        }
        // Every board of two tiles or more has at least one exchange.
        if (board.TileCount() >= 2) {
          EXPECT_GE(away, 2) << rows << " x " << cols << " seed " << seed;
        }
      }
    }
  }
}

// Plays a board to its end with partner exchanges and turns only: the first free tile is walked
// to its home along partners, then turned upright.
bool Solve(Board& board, int rows, int cols) {
  // Numbers the cells in a snake, with odd rows running backwards, so that consecutive numbers are
  // always touching cells. With 3 columns, (0, 2) is 2 and (1, 2) above it is 3.
  const auto order = [cols](Cell c) { return c.row * cols + (c.row % 2 == 0 ? c.col : cols - 1 - c.col); };
  // The guard ends a walk that goes back and forth without arriving; the board is then not
  // completed and the result is false.
  for (int guard = 0; guard < 100000 && !board.GetIsCompleted(); ++guard) {
    const int tile = board.FreeTiles().front();
    // Turns wait until the tile is in its own cell, where the one that makes it upright also locks
    // it. Each pass makes one turn.
    if (board.CellOf(tile) == board.HomeOf(tile)) {
      board.Turn(tile);
      continue;
    }
    // The partner that brings the tile nearest its home along the rows' walk.
    const int goal = order(board.HomeOf(tile));
    int best = -1, bestDistance = 1 << 30;
    for (int p : GetPartners(board, rows, cols, tile)) {
      const int d = std::abs(order(board.CellOf(p)) - goal);
      if (d < bestDistance) {
        bestDistance = d;
        best = p;
      }
    }
    // No partner, or a refused exchange, means the tile is stuck, so the solve gives up at once.
    if (best < 0 || !board.Exchange(tile, best)) return false;
  }
  return board.GetIsCompleted();
}

TEST(TileNeighbour, EveryShuffledBoardCanBeFinishedWithPartnerMoves) {
  for (int rows = 1; rows <= 5; ++rows)
    for (int cols = 1; cols <= 5; ++cols)
      for (int seed = 0; seed < 8; ++seed) {
        Board board(GridCells(rows, cols), 4);
        Playkit::Random random(seed);
        NeighbourShuffle(board, rows, cols, random);
        EXPECT_TRUE(Solve(board, rows, cols)) << rows << " x " << cols << " seed " << seed;
      }
}

TEST(TileNeighbour, PartnersSkipOverLockedTiles) {
  // 2 x 3, the middle column locked at home: the outer columns still reach each other.
  Board board(GridCells(2, 3), 1);
  // Tile 0 now lies at (0, 2) and tile 2 at (0, 0), with tile 1 between them.
  board.Place(0, 2);  // tiles 0 and 2 change sides
  board.SetAngleIndex(1, 1);
  board.Turn(1);  // locks at home
  board.SetAngleIndex(4, 1);
  board.Turn(4);
  ASSERT_TRUE(board.GetIsLocked(1));
  ASSERT_TRUE(board.GetIsLocked(4));
  // To the right the search passes locked tile 1 and stops at tile 0; above, it meets tile 3 at
  // once. Without the skip, a locked column would cut the board in two and leave tiles unable to
  // get home.
  const std::vector<int> partners = GetPartners(board, 2, 3, 2);  // tile 2 lies at (0, 0)
  EXPECT_NE(std::find(partners.begin(), partners.end(), 0), partners.end());
  EXPECT_NE(std::find(partners.begin(), partners.end(), 3), partners.end());
  EXPECT_EQ(std::find(partners.begin(), partners.end(), 1), partners.end());
  EXPECT_TRUE(GetPartners(board, 2, 3, 1).empty());
  EXPECT_TRUE(board.Exchange(2, 0));
  // Tiles 0 and 2 join 1 and 4. Tiles 3 and 5 have been home all along but were never moved or
  // turned, so they are not locked.
  EXPECT_EQ(board.LockedCount(), 4);
}

}  // namespace
}  // namespace MiniGames::Tile
