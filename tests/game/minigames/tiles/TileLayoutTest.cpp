#include <gtest/gtest.h>

#include <cmath>

#include "engine/resources/Template.h"
#include "game/MiniGames/TileNeighbour/TileLayout.h"
#include "game/MiniGames/TileRotation/TileLayout.h"

namespace MiniGames::TileRotation {
namespace {

// A turning level whose steps give no usable angle table, or whose board holds fewer than two
// tiles, is refused when it loads (the screen then plays its own level).
TEST(TileRotationLayout, ValidatesStepsAndBoardWhenItLoads) {
  const Engine::Template tile("MiniGames/TileRotation/Tile_1", nullptr);
  struct Case {
    int steps, rows, cols;
    Engine::Vector2 tileSize;
    bool hasTemplate;
    bool ok;
  };
  const Case cases[] = {
      {4, 3, 5, {300, 300}, true, true},   {719, 2, 2, {300, 300}, true, true}, {1, 1, 2, {300, 300}, true, true},
      {720, 3, 5, {300, 300}, true, false}, {0, 3, 5, {300, 300}, true, false}, {-3, 3, 5, {300, 300}, true, false},
      {4, 1, 1, {300, 300}, true, false},   {4, 0, 5, {300, 300}, true, false}, {4, 3, 5, {0, 300}, true, false},
      {4, 3, 5, {300, 300}, false, false},
      // A side past the boards' limit is refused before a tile is made (300 x 300 ran for minutes),
      // and so is one whose product wraps round.
      {4, 20, 20, {300, 300}, true, true}, {4, 21, 2, {300, 300}, true, false}, {4, 300, 300, {300, 300}, true, false},
      {4, 65536, 65536, {300, 300}, true, false}, {4, 3, 5, {INFINITY, 300}, true, false},
  };
  for (const Case& c : cases) {
    TileNeighbour::TileLayout level;
    level.tilePrefab = c.hasTemplate ? &tile : nullptr;
    level.steps = c.steps;
    level.maxRows = c.rows;
    level.maxCols = c.cols;
    level.tileSize = c.tileSize;
    EXPECT_EQ(!level.Validate(), c.ok) << "steps " << c.steps << " " << c.rows << " x " << c.cols;
  }
}

}  // namespace
}  // namespace MiniGames::TileRotation
