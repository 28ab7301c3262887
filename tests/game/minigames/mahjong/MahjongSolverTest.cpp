// The solvability check on boards whose answer is known by hand, the deal along a saved pairing,
// the re-deal and its bounded attempts (a failed reshuffle keeps the faces the board had), and the
// validation of a level at load.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/MiniGames/Mahjong/Board.h"
#include "game/MiniGames/Mahjong/Deal.h"
#include "game/MiniGames/Mahjong/Level.h"
#include "game/MiniGames/Mahjong/TileLayout.h"
#include "game/MiniGames/Mahjong/Solver/Solver.h"
#include "game/Playkit/Random.h"
#include "tests/fuzz/LevelReaders.h"

namespace MiniGames::Mahjong {
namespace {

// Holds the tiles and the TilesBase working on them. The member order matters: members are
// initialised in declaration order, so the vector already has its full size when base is built
// over it. DealLayout and AttemptShuffle are given base, and the tests read the resulting faces
// back from tiles.
struct Board {
  std::vector<BoardTile> tiles;
  TilesBase base;
  Board(const std::vector<TilePosition>& positions, const std::vector<Face>& faces) : tiles(positions.size()), base(tiles, 9) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
      tiles[i].index = static_cast<int>(i);
      tiles[i].position = positions[i];
      // The face list may be shorter than the positions, or empty; the remaining tiles then keep
      // their default face, which suits boards that a deal fills later.
      if (i < faces.size()) tiles[i].face = faces[i];
      base.AddTile(static_cast<int>(i));
    }
  }
};

// One set and three values, so each of these matches only its own copy.
const Face A{0, 0, false}, B{0, 1, false}, C{0, 2, false};

TEST(MahjongSolver, ARowOfABBAIsClearedOuterPairFirst) {
  Board b({{0, 0, 0}, {0, 2, 0}, {0, 4, 0}, {0, 6, 0}}, {A, B, B, A});
  Solver::Solver solver;
  ASSERT_TRUE(solver.GetIsSolvable(b.base));
  ASSERT_EQ(solver.Pairs().size(), 2u);
  // The order inside each pair is pinned too, higher index first. A solver that scans the tiles
  // differently could find the same pairs and still fail here.
  EXPECT_EQ(solver.Pairs()[0].First(), 3);
  EXPECT_EQ(solver.Pairs()[0].Second(), 0);
  EXPECT_EQ(solver.Pairs()[1].First(), 2);
  EXPECT_EQ(solver.Pairs()[1].Second(), 1);
  // Each pair is flattened to three numbers, the leading 4 and then its First and Second, so (3,
  // 0) becomes 4, 3, 0. DealLayout and Validate take a pairing in this same form.
  EXPECT_EQ(solver.GetPairIndices(b.base), (std::vector<int>{4, 3, 0, 4, 2, 1}));
  // The board itself is untouched.
  EXPECT_EQ(b.base.Count(), 4);
}

// No first move exists on these boards: the free tiles differ, or one tile covers the other. In
// ABAB only the two ends are free, an A and a B, though each face has its partner on the board.
TEST(MahjongSolver, DeadAtOnce) {
  struct Case {
    std::string what;
    std::vector<TilePosition> positions;
    std::vector<Face> faces;
  };
  for (const Case& c : {Case{"two tiles that do not match", {{0, 0, 0}, {0, 4, 0}}, {A, B}},
                        Case{"two matching tiles stacked", {{0, 0, 0}, {0, 0, 1}}, {A, A}},
                        Case{"a row of ABAB", {{0, 0, 0}, {0, 2, 0}, {0, 4, 0}, {0, 6, 0}}, {A, B, A, B}}}) {
    Board b(c.positions, c.faces);
    Solver::Solver solver;
    EXPECT_FALSE(solver.GetIsSolvable(b.base)) << c.what;
    EXPECT_TRUE(solver.Pairs().empty()) << c.what;
  }
  // With nothing left to clear, a board counts as solved, not as stuck.
  Board empty({}, {});
  Solver::Solver solver;
  EXPECT_TRUE(solver.GetIsSolvable(empty.base));
}

TEST(MahjongSolver, ThreeStacksThatClearInOnlyOneOrder) {
  // Stacks of two far apart: (A under B), (B under C), (A under C). Only the two C tops match at
  // first; then the Bs are free together; then the As.
  Board b({{0, 0, 0}, {0, 0, 1}, {0, 6, 0}, {0, 6, 1}, {0, 12, 0}, {0, 12, 1}}, {A, B, B, C, A, C});
  Solver::Solver solver;
  ASSERT_TRUE(solver.GetIsSolvable(b.base));
  ASSERT_EQ(solver.Pairs().size(), 3u);
  // Taking 3 and 5 uncovers the B at 2 and the A at 4. The B at 1 was a top from the start, so 1
  // and 2 go next, and that uncovers the A at 0 for 4.
  EXPECT_TRUE(solver.Pairs()[0].Contains(3, 5));
  EXPECT_TRUE(solver.Pairs()[1].Contains(1, 2));
  EXPECT_TRUE(solver.Pairs()[2].Contains(0, 4));
}

TEST(MahjongDeal, ThePairKeepingShuffleMovesNeighboursTogetherAndDropsAnOddLast) {
  const Face a1{0, 0, false}, a2{0, 0, false}, b1{1, 0, false}, b2{1, 0, false}, c{2, 0, false};
  for (int seed : {1, 2, 3, 4}) {
    Playkit::Random random(seed);
    const std::vector<Face> out = ShuffleTileSetInfos({a1, a2, b1, b2, c}, random);
    // Five faces go in; c has no neighbour to travel with, so four come out. Which pair lands
    // first depends on the seed, hence the checks compare neighbours and not fixed faces.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], out[1]);
    EXPECT_EQ(out[2], out[3]);
    EXPECT_NE(out[0], out[2]);
  }
}

TEST(MahjongDeal, AvailableFacesPerSetInSlotOrder) {
  const std::vector<SetInfo> catalogue = DefaultCatalogue();
  EXPECT_EQ(GetAvailable(catalogue, {TileSetType::Circle, TileSetType::Bamboo, TileSetType::Number, TileSetType::Wind,
                                     TileSetType::Dragon, TileSetType::Flower, TileSetType::Season})
                .size(),
            144u);
  const std::vector<Face> flowers = GetAvailable(catalogue, {TileSetType::Flower});
  ASSERT_EQ(flowers.size(), 4u);
  for (int v = 0; v < 4; ++v) EXPECT_EQ(flowers[static_cast<std::size_t>(v)], (Face{5, v, true}));
  // Dragons are asked for first, yet the 36 circles fill places 0 to 35 and the 12 dragons follow,
  // because the catalogue's slot order decides and not the order of the request.
  const std::vector<Face> two = GetAvailable(catalogue, {TileSetType::Dragon, TileSetType::Circle});
  ASSERT_EQ(two.size(), 48u);
  EXPECT_EQ(two[35].set, 0);
  EXPECT_EQ(two[36].set, 4);
}

TEST(MahjongDeal, TheSavedPairsOfFourDragonTilesGetMatchingFaces) {
  const std::vector<SetInfo> catalogue = DefaultCatalogue();
  for (int seed : {5, 6, 7}) {
    Board b({{0, 0, 0}, {0, 2, 0}, {0, 4, 0}, {0, 6, 0}}, {});
    Playkit::Random random(seed);
    // The faces are dealt pair by pair along a known clearing order, so whatever the seed draws,
    // removing the pairs in that order clears the row.
    DealLayout(b.base, {4, 3, 0, 4, 2, 1}, GetAvailable(catalogue, {TileSetType::Dragon}), random);
    EXPECT_EQ(b.tiles[3].face, b.tiles[0].face);
    EXPECT_EQ(b.tiles[2].face, b.tiles[1].face);
    EXPECT_EQ(b.tiles[0].face.set, 4);
    Solver::Solver solver;
    EXPECT_TRUE(solver.GetIsSolvable(b.base));
  }
}

// Reads only the three fields the deal needs. The set types are cast without a range check, so the
// caller runs Validate before dealing.
Level ReadPackLevel(const std::string& name) {
  std::ifstream in(std::filesystem::path(SEEKSCAPE_CONTENT_DIR) / "Resources/Levels.SE/Main/mahjong" / (name + ".json"));
  const nlohmann::json j = nlohmann::json::parse(in);
  Level level;
  for (const auto& p : j["layout"]) level.layout.push_back({p["row"], p["col"], p["layer"]});
  for (int t : j["tileSetTypes"]) level.tileSetTypes.push_back(static_cast<TileSetType>(t));
  level.pairIndices = j["pairIndices"].get<std::vector<int>>();
  return level;
}

TEST(MahjongDeal, EveryPackLevelDealsMatchingSavedPairsThatClearTheBoard) {
  const std::vector<SetInfo> catalogue = DefaultCatalogue();
  for (const char* name : {"mahjong_level_1", "mahjong_level_2", "mahjong_level_3"}) {
    const Level level = ReadPackLevel(name);
    ASSERT_EQ(Validate(level, catalogue), std::nullopt) << name;
    Board b(level.layout, {});
    Playkit::Random random(42);
    DealLayout(b.base, level.pairIndices, GetAvailable(catalogue, DealtTypes(level)), random);
    for (std::size_t k = 0; k < level.pairIndices.size(); k += 3) {
      const int x = level.pairIndices[k + 1], y = level.pairIndices[k + 2];
      ASSERT_TRUE(GetIsMatch(b.tiles[static_cast<std::size_t>(x)].face, b.tiles[static_cast<std::size_t>(y)].face)) << name << " pair " << k / 3;
      // Both tiles must be free while both still lie on the board; a tile that only its own
      // partner would release does not count. Removing the pair then frees tiles for the later
      // ones.
      ASSERT_TRUE(b.base.GetIsTileFree(x) && b.base.GetIsTileFree(y)) << name << " pair " << k / 3;
      b.base.RemoveTile(x);
      b.base.RemoveTile(y);
    }
    EXPECT_EQ(b.base.Count(), 0) << name;
  }
  EXPECT_EQ(ReadPackLevel("mahjong_level_3").layout.size(), 144u);
}

TEST(MahjongReshuffle, EveryAttemptFailedKeepsTheFacesTheBoardHad) {
  const std::vector<SetInfo> catalogue = DefaultCatalogue();
  // Two stacked tiles are never clearable, whatever their faces.
  Board b({{0, 0, 0}, {0, 0, 1}}, {Face{4, 0, false}, Face{4, 1, false}});
  Playkit::Random random(3);
  Solver::Solver solver;
  const AttemptResult result = AttemptShuffle(b.base, GetAvailable(catalogue, {TileSetType::Dragon}), random, 3, solver);
  EXPECT_FALSE(result.isSolvable);
  EXPECT_EQ(result.checks, 3);
  EXPECT_EQ(result.failed, 3);
  EXPECT_EQ(b.tiles[0].face, (Face{4, 0, false}));
  EXPECT_EQ(b.tiles[1].face, (Face{4, 1, false}));
  // A limit of zero or less still makes one attempt.
  for (int attempts : {0, -2}) EXPECT_EQ(AttemptShuffle(b.base, GetAvailable(catalogue, {TileSetType::Dragon}), random, attempts, solver).checks, 1);
}

TEST(MahjongReshuffle, AClearableReDealStopsTheAttemptsAndGivesMatchingPairs) {
  const std::vector<SetInfo> catalogue = DefaultCatalogue();
  Board b({{0, 0, 0}, {0, 4, 0}, {0, 8, 0}, {0, 12, 0}}, {A, B, A, C});
  Playkit::Random random(9);
  Solver::Solver solver;
  const AttemptResult result = AttemptShuffle(b.base, GetAvailable(catalogue, {TileSetType::Wind}), random, 5, solver);
  EXPECT_TRUE(result.isSolvable);
  // The tiles stand four columns apart, so none blocks another and the first re-deal already
  // clears. The other four attempts allowed are not used.
  EXPECT_EQ(result.checks, 1);
  EXPECT_EQ(result.failed, 0);
  int winds = 0;
  for (const BoardTile& t : b.tiles) winds += t.face.set == 3;
  EXPECT_EQ(winds, 4);
}

TEST(MahjongLevelValidation, TheFaultsALevelCanHave) {
  const std::vector<SetInfo> catalogue = DefaultCatalogue();
  // The level that the cases below copy and then spoil in one respect, so that a refusal can be
  // traced to that change.
  const Level good{{{0, 0, 0}, {0, 2, 0}, {0, 4, 0}, {0, 6, 0}}, {TileSetType::Dragon}, {4, 3, 0, 4, 2, 1}};
  ASSERT_EQ(Validate(good, catalogue), std::nullopt);
  struct Case {
    std::string what;
    Level level;
  };
  std::vector<Case> cases;
  cases.push_back({"an empty layout", Level{{}, {}, {}}});
  Level odd = good;
  odd.layout.push_back({0, 8, 0});
  cases.push_back({"an odd layout", odd});
  for (TilePosition far : {TilePosition{49, 0, 0}, TilePosition{0, 48, 0}, TilePosition{0, 50, 0}, TilePosition{0, 0, 10}, TilePosition{-1, 0, 0}}) {
    Level out = good;
    out.layout[1] = far;
    cases.push_back({"a tile at " + std::to_string(far.row) + "," + std::to_string(far.col) + "," + std::to_string(far.layer), out});
  }
  Level overlap = good;
  // A tile covers two rows and two columns, so this one shares cell (1, 1) with the tile at (0, 0)
  // although their positions differ.
  overlap.layout[1] = {1, 1, 0};
  cases.push_back({"two tiles on one cell", overlap});
  std::vector<SetInfo> noDragons = catalogue;
  // The slot is emptied, not erased, so the sets after it keep their numbers.
  noDragons[4].values.clear();
  Level seasons = good;
  seasons.tileSetTypes = {TileSetType::Season};
  cases.push_back({"a pair of four copies without such a set", seasons});
  Level shortPairs = good;
  shortPairs.pairIndices.resize(3);
  cases.push_back({"a pairing too short", shortPairs});
  Level twice = good;
  // The length is still right for four tiles, but 3 appears twice and 2 never does.
  twice.pairIndices = {4, 3, 0, 4, 3, 1};
  cases.push_back({"a tile named twice", twice});
  Level order = good;
  // The same two pairs in reverse order: tiles 1 and 2 are shut in by 0 and 3 until the outer pair
  // has gone.
  order.pairIndices = {4, 2, 1, 4, 3, 0};
  cases.push_back({"a pairing whose first pair is blocked", order});
  for (const Case& c : cases) EXPECT_NE(Validate(c.level, catalogue), std::nullopt) << c.what;
  EXPECT_NE(Validate(good, noDragons), std::nullopt) << "a set missing from the catalogue";
  // An empty type list stands for all the sets, so the missing dragons matter even though the
  // level does not name them.
  EXPECT_NE(Validate(Level{good.layout, {}, good.pairIndices}, noDragons), std::nullopt) << "all seven sets, one missing";
}

TEST(MahjongLevelValidation, ALayoutOfMoreThanTwoFullBoardsIsRefusedBeforeItsDeal) {
  // Two layers of 20 x 8 tiles: every place on the grid, none shared.
  Level big;
  for (int layer = 0; layer < 2; ++layer)
    for (int row = 0; row < 40; row += 2)
      for (int col = 0; col < 16; col += 2) big.layout.push_back({row, col, layer});
  ASSERT_EQ(big.layout.size(), 320u);
  // The level has no pairing either, so the exact text also shows that the size is reported ahead
  // of that fault. If Validate found nothing, value_or gives an empty string and the comparison
  // fails without throwing.
  EXPECT_EQ(Validate(big, DefaultCatalogue()).value_or(""), "the layout has 320 tiles, more than 288");
}

TEST(MahjongGrid, TheAuthoredGeometryIsHeldToTheBoardsGrid) {
  const LevelFuzz::Pack pack(std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "content");
  const auto grid = LevelFuzz::ReadLevel<Grid>(
      R"({"$type": "Mahjong.Grid", "tileSortingOffset": 2000000, "maxCols": 99999, "maxRows": -4, "maxLayers": 10})");
  ASSERT_TRUE(grid);
  const Geometry& g = grid->geometry;
  // Values outside the limits are pulled to the nearest one, not refused: 2000000 becomes 1000,
  // 99999 becomes 50 and -4 becomes 1, while the 10 layers stay as authored. The highest order
  // checked below is therefore 1,902,000.
  EXPECT_EQ(g.tileSortingOffset, 1000);
  EXPECT_EQ(g.maxCols, 50);
  EXPECT_EQ(g.maxRows, 1);
  EXPECT_EQ(g.maxLayers, 10);
  // The drawing order of the highest tile then stays inside an int: 1000 x (2 x 50 + 2 x 1 + 4 x 50 x 1 x 9).
  EXPECT_EQ(g.CalcSortingOrder({0, 0, 9}), 1000 * (2 * 50 + 2 * 1 + 4 * 50 * 1 * 9));
}

}  // namespace
}  // namespace MiniGames::Mahjong
