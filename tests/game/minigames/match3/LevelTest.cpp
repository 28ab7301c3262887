// The Match-3 level reader: what a level file asks for is checked before the board is made, and a
// level the check refuses gives way to the screen's own.
#include <gtest/gtest.h>

#include <string>

#include "game/MiniGames/Match3/Match3Layout.h"
#include "game/MiniGames/Match3/Rules.h"
#include "tests/fuzz/LevelReaders.h"

namespace {

namespace M = MiniGames::Match3;

// The pack's first level with some fields replaced (a JSON object's members, "" for none).
std::string LevelWith(const std::string& fields) {
  std::string level = R"({"$type": "MiniGames.Match3.Match3Layout", "goal": "MiniGames/Match3/Goals/ClearTilesGoal",
    "targets": {"score": 0, "moves": 0, "count": -1}, "tileTypes": "MiniGames/Match3/tile_types",
    "dropsLayout": [{"col": 0, "row": 7}, {"col": 1, "row": 7}, {"col": 2, "row": 7}], )";
  return level + fields + "}";
}

std::string Rows(int rows, int cols) {
  std::string text = "[";
  for (int r = 0; r < rows; ++r) text += std::string(r ? ", " : "") + "\"" + std::string(static_cast<std::size_t>(cols), '.') + "\"";
  return text + "]";
}

TEST(Match3Level, SizesNamesAndTheirProductsAreCheckedBeforeTheBoardIsMade) {
  const LevelFuzz::Pack pack(std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "content");
  const std::string seven = R"("maxRows": 7, "maxCols": 7, "gridLayout": )" + Rows(7, 7);
  struct Case {
    std::string fields;
    std::string problem;  // empty: none
    std::size_t cells;    // the grid the reader made
  };
  const Case cases[] = {
      {R"("selectedTileTypes": ["apple", "lemon", "kiwi"], )" + seven, "", 49},
      // The largest board there is.
      {R"("selectedTileTypes": [], "maxRows": 20, "maxCols": 20, "gridLayout": )" + Rows(20, 20), "", 400},
      // An empty name has no entry in the set: it is missing like any unknown name.
      {R"("selectedTileTypes": ["apple", "", "lemon"], )" + seven, "\"\" INVALID OR MISSING!", 49},
      {R"("selectedTileTypes": ["apple", "nope", ""], )" + seven, "nope,\"\" INVALID OR MISSING!", 49},
      {R"("selectedTileTypes": ["apple", "APPLE", "lemon"], )" + seven, "the tile type apple is selected twice", 49},
      // 65536 x 65536 wraps to 0 in an int, 1 x 2^31 - 1 would be 8 GB of cells: neither is made.
      {R"("selectedTileTypes": ["apple", "lemon", "kiwi"], "maxRows": 65536, "maxCols": 65536, "gridLayout": [])",
       "the board of 65536 x 65536 is larger than 20 x 20", 0},
      {R"("selectedTileTypes": ["apple", "lemon", "kiwi"], "maxRows": 1, "maxCols": 2147483647, "gridLayout": ["..."])",
       "the board of 1 x 2147483647 is larger than 20 x 20", 0},
      {R"("selectedTileTypes": ["apple", "lemon", "kiwi"], "maxRows": 21, "maxCols": 5, "gridLayout": )" + Rows(21, 5),
       "the board of 21 x 5 is larger than 20 x 20", 0},
      {R"("selectedTileTypes": ["apple", "lemon", "kiwi"], "maxRows": 0, "maxCols": 5, "gridLayout": [])",
       "the board has no cell", 0},
  };
  for (const Case& c : cases) {
    const auto layout = LevelFuzz::ReadLevel<M::Match3Layout>(LevelWith(c.fields));
    ASSERT_TRUE(layout) << c.fields;
    EXPECT_EQ(layout->gridLayout.size(), c.cells) << c.fields;
    EXPECT_EQ(layout->Problem(nullptr).value_or(""), c.problem) << c.fields;
  }
}

TEST(Match3Level, TheRulesRefuseATypeWithoutAName) {
  // A type set whose entry has no name would hand the board pieces of no type.
  M::Level level;
  level.maxRows = level.maxCols = 3;
  level.grid.assign(9, M::GridTileType::Normal);
  level.types = {"a", "", "c"};
  EXPECT_EQ(M::Validate(level).value_or(""), "a selected tile type has no name");
  level.types = {"a", "b", "c"};
  EXPECT_EQ(M::Validate(level), std::nullopt);
}

}  // namespace
