// The Mahjong board without drawing: geometry and drawing order, bounds and sort order, the
// free-tile rule on layers and half-tile offsets, set matching and the greedy pairing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MiniGames/Mahjong/Board.h"
#include "game/MiniGames/Mahjong/Geometry.h"
#include "game/MiniGames/Mahjong/Level.h"

namespace MiniGames::Mahjong {
namespace {

TEST(MahjongGeometry, SortingOrderByLayerThenRowPlusColumn) {
  Geometry g;
  g.tileSortingOffset = 4;
  g.maxCols = 10;
  g.maxRows = 8;
  struct Case {
    TilePosition p;
    int order;
  };
  // With an offset of 4, row plus column 3 takes 3 * 4 = 12 off the first tile's 144, giving 132.
  // One layer adds 1280, so 144 becomes 1424 and a higher layer draws over any tile below it.
  for (const Case& c : {Case{{0, 0, 0}, 144}, Case{{1, 2, 0}, 132}, Case{{0, 0, 1}, 1424}})
    EXPECT_EQ(g.CalcSortingOrder(c.p), c.order) << c.p.row << " " << c.p.col << " " << c.p.layer;
  EXPECT_EQ(g.LayerOffset(), 4 * 10 * 8 * 4);
}

TEST(MahjongGeometry, TheBottomLeftTileSitsInTheBottomLeftCellAndLayersShift) {
  Geometry g;
  g.maxCols = 10;
  g.maxRows = 8;
  g.tileSize = {100, 120};
  g.spacing = {8, 10};
  g.scale = 1;
  const Vec3 p = g.GridToLocalPosition({0, 0, 0});
  EXPECT_FLOAT_EQ(p.x, g.HalfTileWidth() - g.Width() / 2);
  EXPECT_FLOAT_EQ(p.y, g.HalfTileHeight() - g.Height() / 2);
  EXPECT_FLOAT_EQ(p.z, 90);
  // Grid steps are half tiles: column 2 moves the tile two half widths right and row 1 one half
  // height up. Each of the two layers also shifts it by the spacing of 8 and 10 and takes 1 off z,
  // 90 to 88.
  const Vec3 up = g.GridToLocalPosition({1, 2, 2});
  EXPECT_FLOAT_EQ(up.x - p.x, 2 * g.HalfTileWidth() + 2 * 8);
  EXPECT_FLOAT_EQ(up.y - p.y, g.HalfTileHeight() + 2 * 10);
  EXPECT_FLOAT_EQ(up.z, 88);
}

TEST(MahjongLevel, BoundsOfOneTileAndTheSortOrder) {
  // The maxima are the largest tile positions, not the cells covered: a tile at 0 also fills row 1
  // and column 1, yet the bounds stay 0.
  const Bounds one = CalcMinMax({{0, 0, 0}});
  EXPECT_EQ(one.maxRow, 0);
  EXPECT_EQ(one.maxCol, 0);
  EXPECT_EQ(one.maxLayer, 0);
  EXPECT_THROW(CalcMinMax({}), std::invalid_argument);
  // Layer decides before row, so the tile on layer 1 goes last although its row is the lowest.
  std::vector<TilePosition> layout{{0, 0, 1}, {4, 0, 0}, {2, 0, 0}};
  Sort(layout);
  EXPECT_EQ(layout, (std::vector<TilePosition>{{2, 0, 0}, {4, 0, 0}, {0, 0, 1}}));
}

// A small board from positions; every tile a face of its own unless given.
struct Fixture {
  // Declared before the board, because members are built in this order and the board's constructor
  // takes the tiles.
  std::vector<BoardTile> tiles;
  TilesBase board;
  explicit Fixture(const std::vector<TilePosition>& positions, std::vector<Face> faces = {})
      : tiles(positions.size()), board(tiles, 9) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
      tiles[i].index = static_cast<int>(i);
      tiles[i].position = positions[i];
      tiles[i].face = i < faces.size() ? faces[i] : Face{0, static_cast<int>(i), false};
      // AddTile gets nothing but the index, so the tile's position and face have to be filled in
      // first.
      board.AddTile(static_cast<int>(i));
    }
  }
};

TEST(MahjongFreeTile, SidesLayersAndHalfOffsets) {
  struct Case {
    std::string what;
    std::vector<TilePosition> others;  // around the tile at (4, 4, 0)
    bool isFree;
  };
  // A tile covers two rows and two columns from its position, so the one at (4, 4) fills rows and
  // columns 4 to 5. A tile at (5, 5, 1) shares cell (5, 5) and blocks it; one at (6, 4, 1) starts
  // a row beyond. Neighbours at rows 3 and 5 each touch one of its two rows, which is enough to
  // close both sides.
  const std::vector<Case> cases{
      {"alone", {}, true},
      {"a left neighbour only", {{4, 2, 0}}, true},
      {"a right neighbour only", {{4, 6, 0}}, true},
      {"both sides", {{4, 2, 0}, {4, 6, 0}}, false},
      {"a tile above, half off both ways", {{5, 5, 1}}, false},
      {"a tile above, a whole tile higher", {{6, 4, 1}}, true},
      {"a tile two layers up over one cell", {{3, 3, 2}}, false},
      {"half-up right and half-down left neighbours", {{3, 6, 0}, {5, 2, 0}}, false},
      {"the left one a whole tile higher", {{3, 6, 0}, {6, 2, 0}}, true},
      {"a side neighbour on another layer", {{4, 2, 1}, {4, 6, 0}}, true},
  };
  for (const Case& c : cases) {
    // The tile under test goes in first, so its index is 0 in every case.
    std::vector<TilePosition> positions{{4, 4, 0}};
    positions.insert(positions.end(), c.others.begin(), c.others.end());
    Fixture f(positions);
    EXPECT_EQ(f.board.GetIsTileFree(0), c.isFree) << c.what;
  }
}

TEST(MahjongFreeTile, RemovingATileEmptiesItsCellsAndFreesItsNeighbours) {
  Fixture f({{0, 0, 0}, {0, 2, 0}, {0, 4, 0}});
  EXPECT_FALSE(f.board.GetIsTileFree(1));
  f.board.RemoveTile(0);
  EXPECT_EQ(f.board.Count(), 2);
  for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}}) EXPECT_FALSE(f.board.GetTileAt(r, c, 0)) << r << "," << c;
  // The answer already follows the removal, before UpdateFreeTiles has run.
  EXPECT_TRUE(f.board.GetIsTileFree(1));
  EXPECT_EQ(f.board.GetTileAt(1, 3, 0), 1);
  EXPECT_FALSE(f.board.GetTileAt(-1, 0, 0));
  // Tile 2 had an open right side all along, but it is reported too, as this is the first update
  // since the tiles were added.
  const std::vector<int> changed = f.board.UpdateFreeTiles();
  EXPECT_EQ(changed, (std::vector<int>{1, 2}));
  EXPECT_EQ(f.board.GetFree(), (std::vector<int>{1, 2}));
}

TEST(MahjongMatch, SameFaceOfAFourCopySetAnyTwoOfAOneCopySet) {
  const Face circle3{0, 2, false}, bamboo3{1, 2, false}, circle3b{0, 2, false}, circle4{0, 3, false};
  const Face spring{6, 0, true}, winter{6, 3, true}, plum{5, 0, true};
  EXPECT_TRUE(GetIsMatch(circle3, circle3b));
  EXPECT_FALSE(GetIsMatch(circle3, bamboo3));
  EXPECT_FALSE(GetIsMatch(circle3, circle4));
  EXPECT_TRUE(GetIsMatch(spring, winter));
  EXPECT_FALSE(GetIsMatch(spring, plum));
  // Two default faces are equal field by field and still don't match.
  EXPECT_FALSE(GetIsMatch(Face{}, Face{}));
}

TEST(MahjongPairing, ThreeCopiesPairTheLastWithTheFirstAndTheHighestLayerWins) {
  const Face a{0, 0, false};
  {
    Fixture f({{0, 0, 0}, {0, 4, 0}, {0, 8, 0}}, {a, a, a});
    // The last copy, 2, leads the pair and picks among the others; on equal layers the earliest,
    // 0, wins. Tile 1 stays unpaired.
    const std::vector<TilePair> pairs = f.board.GetBestMatchingPairs({0, 1, 2});
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].First(), 2);
    EXPECT_EQ(pairs[0].Second(), 0);
  }
  {
    // The tile on layer 0 is the last: among the candidates on layers 2, 2 the first is taken.
    Fixture f({{0, 0, 2}, {0, 4, 2}, {0, 8, 0}}, {a, a, a});
    const std::vector<TilePair> pairs = f.board.GetBestMatchingPairs({0, 1, 2});
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].Second(), 0);
    EXPECT_EQ(pairs[0].Weighting(), 2);
  }
  {
    // Two sets: grouped in the order they first appear; a lone face stays out.
    const Face b{1, 0, false}, c{1, 1, false};
    Fixture f({{0, 0, 0}, {0, 4, 0}, {0, 8, 0}, {0, 12, 0}, {0, 16, 0}}, {b, a, b, a, c});
    // Face b appears first, at tile 0, so its pair comes before a's. Within each pair the later
    // tile leads again: 2 with 0, then 3 with 1.
    const std::vector<TilePair> pairs = f.board.GetBestMatchingPairs({0, 1, 2, 3, 4});
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_TRUE(pairs[0].Contains(2, 0));
    EXPECT_TRUE(pairs[1].Contains(3, 1));
  }
}

}  // namespace
}  // namespace MiniGames::Mahjong
