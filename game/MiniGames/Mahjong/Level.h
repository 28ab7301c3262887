#pragma once
// A Mahjong level as the rules read it: the tile positions in layout order, the sets it deals
// (empty: all seven) and its saved solvable pairing, triples (n, a, b) in removal order: n the
// copies per face of the pair's set (4 or 1), a and b the layout indices of two tiles that leave
// together. The bounds are the smallest and largest row, column and layer over the positions.
#include <optional>
#include <string>
#include <vector>

#include "game/MiniGames/Mahjong/Board.h"

namespace MiniGames::Mahjong {

struct Bounds {
  int minRow = 0, maxRow = 0, minCol = 0, maxCol = 0, minLayer = 0, maxLayer = 0;
};

struct Level {
  std::vector<TilePosition> layout;
  std::vector<TileSetType> tileSetTypes;
  std::vector<int> pairIndices;
};

// std::invalid_argument for an empty layout.
Bounds CalcMinMax(const std::vector<TilePosition>& layout);
// By layer, then row, then column; equal keys keep their order.
void Sort(std::vector<TilePosition>& layout);

// The sets a level deals, in slot order.
std::vector<TileSetType> DealtTypes(const Level& level);

// The most tiles of a layout: two full boards.
inline constexpr std::size_t MaxTiles = 288;

// Why a level cannot be played, or none: an empty or odd layout, one of more than MaxTiles, a
// position outside the grid (rows 0 to 48, columns 0 to 47, layers 0 to 9), two tiles on one cell,
// a set missing from the catalogue, a pairing that does not name every tile once, a pair of a kind
// the sets do not supply, or a pairing whose order is not a legal game.
std::optional<std::string> Validate(const Level& level, const std::vector<SetInfo>& catalogue);

}  // namespace MiniGames::Mahjong
