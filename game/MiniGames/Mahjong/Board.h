#pragma once
// The Mahjong board while it is played, with no engine types: the tiles of a level (their layout
// positions and dealt faces), the tile sets' faces, and `TilesBase`, the tiles still on the board
// with a three-dimensional occupancy grid of half-tile cells that answers the free-tile rule and
// pairs the free tiles.
//
// Coordinates count half tiles: a tile at (row, col, layer) covers the cells (row, col),
// (row, col + 1), (row + 1, col) and (row + 1, col + 1) of its layer; rows grow upwards, columns
// to the right, layers towards the viewer.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/MiniGames/Pair.h"

namespace Playkit {
class Random;
}

namespace MiniGames::Mahjong {

struct TilePosition {
  int row = 0;
  int col = 0;
  int layer = 0;
  bool operator==(const TilePosition&) const = default;
};

// The seven tile sets; the value is the set's slot in the catalogue.
enum class TileSetType { Circle = 0, Bamboo = 1, Number = 2, Wind = 3, Dragon = 4, Flower = 5, Season = 6 };
inline constexpr int TileSetTypeCount = 7;
const char* ToString(TileSetType type);

// What a set is to the rules: its faces in deal order, the copies of each face in a full deal
// (4, or 1 for the sets whose faces all match each other) and the points a pair of it scores.
struct SetInfo {
  TileSetType type = TileSetType::Circle;
  std::string name;
  int numOfEachTile = 4;
  int scoring = 0;
  std::vector<std::string> values;
};

// The default faces and copies of a set; scoring and name are left as they are.
void SetupTileSet(SetInfo& set);
// The seven sets with their default faces, named by their type, in slot order; no scores.
std::vector<SetInfo> DefaultCatalogue();

// One face instance of a deal: its set's slot and the face's index in that set's values. `single`
// marks a set of one copy per face, whose faces all match each other.
struct Face {
  int set = -1;
  int value = -1;
  bool single = false;
  bool operator==(const Face&) const = default;
};

// Same set, and the same face unless the set has one copy of each.
inline bool GetIsMatch(const Face& a, const Face& b) {
  return a.set >= 0 && a.set == b.set && (a.single || a.value == b.value);
}

struct BoardTile {
  int index = 0;  // the tile's place in the level's layout
  TilePosition position;
  Face face;
  bool isFree = false;     // from the last UpdateFreeTiles
  bool isMatched = false;  // scratch mark of the pairing
};

// Pairs of tile indices; the weighting is the sum of the two tiles' layers.
using TilePair = Pair<int>;

class TilesBase {
 public:
  static constexpr int MaxRows = 50;
  static constexpr int MaxCols = 50;
  static constexpr int MaxLayers = 10;

  // Over the level's tiles, which outlive it; `maxLayer` bounds the free test's look upwards.
  TilesBase(std::vector<BoardTile>& tiles, int maxLayer);

  // The same board, grid and list copied; the tiles themselves are shared.
  TilesBase Clone() const { return *this; }

  int Count() const { return static_cast<int>(boardTiles_.size()); }
  const std::vector<int>& GetAll() const { return boardTiles_; }
  BoardTile& At(int tile) { return (*tiles_)[static_cast<std::size_t>(tile)]; }
  const BoardTile& At(int tile) const { return (*tiles_)[static_cast<std::size_t>(tile)]; }

  void AddTile(int tile);
  void RemoveTile(int tile);
  bool Contains(int tile) const;

  // None for a negative coordinate or an empty cell. Positions are checked at load, so a cell
  // beyond the grid is a broken invariant (std::out_of_range).
  std::optional<int> GetTileAt(int row, int col, int layer) const;
  // Not blocked on both sides (two cells each side, half offsets included) and nothing on any
  // higher layer over any of its four cells.
  bool GetIsTileFree(int tile) const;
  // The free flags of every board tile, in list order; the tiles whose flag changed.
  std::vector<int> UpdateFreeTiles();
  // Free now (computed), in list order.
  std::vector<int> GetFreeTiles() const;
  // Free by the flags of the last UpdateFreeTiles, in list order.
  std::vector<int> GetFree() const;
  std::vector<TilePair> GetMatchingPairs() { return GetBestMatchingPairs(GetFree()); }
  // Greedy: per set in order of first appearance, from the last tile to the first, each unpaired
  // tile takes the unpaired match on the highest layer (the first among equals). Every tile is in
  // at most one pair.
  std::vector<TilePair> GetBestMatchingPairs(const std::vector<int>& freeTiles);
  std::vector<int> GetShuffledTiles(Playkit::Random& random) const;

 private:
  static std::size_t Cell(int row, int col, int layer) {
    return (static_cast<std::size_t>(row) * MaxCols + static_cast<std::size_t>(col)) * MaxLayers + static_cast<std::size_t>(layer);
  }
  void Write(const TilePosition& p, std::int16_t value);

  std::vector<BoardTile>* tiles_;
  int maxLayer_;
  std::vector<int> boardTiles_;
  std::vector<std::int16_t> grid_;  // -1 empty, else the tile
};

}  // namespace MiniGames::Mahjong
