/*
 * Prepares a level's layout and checks that the level can be dealt and cleared. Validate goes from
 * simple checks of counts and positions to the sets, then the pairing, and last plays the saved
 * pairs on a TilesBase. The order matters, because later steps index and divide on the strength of
 * earlier ones, and the first problem found is returned as text.
 */
#include "game/MiniGames/Mahjong/Level.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <tuple>

namespace MiniGames::Mahjong {

// The limits start from the first tile, so an empty layout has no answer and throws. The maxima
// are tile positions; the cells covered reach one row and one column further.
Bounds CalcMinMax(const std::vector<TilePosition>& layout) {
  if (layout.empty()) throw std::invalid_argument("the layout has no tile");
  Bounds b{layout[0].row, layout[0].row, layout[0].col, layout[0].col, layout[0].layer, layout[0].layer};
  for (const TilePosition& p : layout) {
    b.minRow = std::min(b.minRow, p.row);
    b.maxRow = std::max(b.maxRow, p.row);
    b.minCol = std::min(b.minCol, p.col);
    b.maxCol = std::max(b.maxCol, p.col);
    b.minLayer = std::min(b.minLayer, p.layer);
    b.maxLayer = std::max(b.maxLayer, p.layer);
  }
  return b;
}

// The pairing names tiles by their place in the layout, so sorting an unsorted layout after its
// pairing was saved changes which tiles the pairs mean.
void Sort(std::vector<TilePosition>& layout) {
  std::stable_sort(layout.begin(), layout.end(), [](const TilePosition& a, const TilePosition& b) {
    return std::tie(a.layer, a.row, a.col) < std::tie(b.layer, b.row, b.col);
  });
}

std::vector<TileSetType> DealtTypes(const Level& level) {
  std::vector<TileSetType> types;
  for (int slot = 0; slot < TileSetTypeCount; ++slot) {
    const auto type = static_cast<TileSetType>(slot);
    // An empty list stands for all seven sets. Walking the slots gives slot order and drops
    // repeated types.
    if (level.tileSetTypes.empty() || std::find(level.tileSetTypes.begin(), level.tileSetTypes.end(), type) != level.tileSetTypes.end())
      types.push_back(type);
  }
  return types;
}

std::optional<std::string> Validate(const Level& level, const std::vector<SetInfo>& catalogue) {
  const std::size_t n = level.layout.size();
  if (n == 0) return "the layout has no tile";
  if (n % 2 != 0) return "the layout has an odd number of tiles (" + std::to_string(n) + ")";
  // The deal and its solvability check search the whole board.
  if (n > MaxTiles) return "the layout has " + std::to_string(n) + " tiles, more than " + std::to_string(MaxTiles);
  std::set<std::tuple<int, int, int>> cells;
  for (std::size_t i = 0; i < n; ++i) {
    const TilePosition& p = level.layout[i];
    // The last row is 48, as the tile also covers row 49. The last column is 47, one less, because
    // the free test reads col + 2, and for column 48 that would be 50, where GetTileAt throws.
    if (p.row < 0 || p.row > TilesBase::MaxRows - 2 || p.col < 0 || p.col > TilesBase::MaxCols - 3 || p.layer < 0 ||
        p.layer > TilesBase::MaxLayers - 1)
      return "tile " + std::to_string(i) + " at row " + std::to_string(p.row) + " col " + std::to_string(p.col) + " layer " +
             std::to_string(p.layer) + " lies outside the grid";
    // The layer is part of the key, so stacked tiles pass, while tiles at (0, 0) and (1, 1) of one
    // layer collide in cell (1, 1).
    for (int dr = 0; dr < 2; ++dr)
      for (int dc = 0; dc < 2; ++dc)
        if (!cells.insert({p.row + dr, p.col + dc, p.layer}).second) return "tile " + std::to_string(i) + " shares a cell with another tile";
  }
  bool hasFour = false, hasSingle = false;
  for (TileSetType type : DealtTypes(level)) {
    const auto slot = static_cast<std::size_t>(type);
    if (slot >= catalogue.size() || catalogue[slot].values.empty())
      return std::string("the tile set ") + ToString(type) + " is missing";
    const SetInfo& set = catalogue[slot];
    if (set.numOfEachTile != 4 && set.numOfEachTile != 1) return std::string("the tile set ") + ToString(type) + " has neither 4 nor 1 copies";
    // Four copies always make an even count, so this can only reject a one-copy set, such as one
    // with 3 values, whose last face would be paired with a face of the next set.
    if (set.values.size() * static_cast<std::size_t>(set.numOfEachTile) % 2 != 0)
      return std::string("the tile set ") + ToString(type) + " has an odd number of faces";
    (set.numOfEachTile == 4 ? hasFour : hasSingle) = true;
  }
  if (level.pairIndices.size() != n / 2 * 3) return "the pairing does not hold one triple for every two tiles";
  std::vector<bool> seen(n, false);
  for (std::size_t k = 0; k < level.pairIndices.size(); k += 3) {
    const int kind = level.pairIndices[k];
    // A kind that no dealt set supplies would leave its pool empty, and DealLayout would throw on
    // it.
    if (!((kind == 4 && hasFour) || (kind == 1 && hasSingle))) return "the pairing asks for a pair of kind " + std::to_string(kind) + " that the sets do not deal";
    for (std::size_t j = 1; j <= 2; ++j) {
      const int index = level.pairIndices[k + j];
      // The range is tested before `seen` is read. With exactly n places to fill and no repeats,
      // the pairing names every tile once.
      if (index < 0 || static_cast<std::size_t>(index) >= n || seen[static_cast<std::size_t>(index)])
        return "the pairing names tile " + std::to_string(index) + " twice or outside the layout";
      seen[static_cast<std::size_t>(index)] = true;
    }
  }
  // Removing the saved pairs in their order must be a legal game, or the deal is not clearable.
  std::vector<BoardTile> tiles(n);
  int maxLayer = 0;
  for (std::size_t i = 0; i < n; ++i) {
    tiles[i].index = static_cast<int>(i);
    tiles[i].position = level.layout[i];
    maxLayer = std::max(maxLayer, level.layout[i].layer);
  }
  TilesBase board(tiles, maxLayer);
  // Adding in index order makes a tile's place in the board's list equal its index.
  for (std::size_t i = 0; i < n; ++i) board.AddTile(static_cast<int>(i));
  for (std::size_t k = 0; k < level.pairIndices.size(); k += 3) {
    const int a = level.pairIndices[k + 1], b = level.pairIndices[k + 2];
    // Both tiles must be free before either leaves. In a row of four at columns 0, 2, 4 and 6, the
    // first two are no legal pair, although removing the first would free the second.
    if (!board.GetIsTileFree(a) || !board.GetIsTileFree(b)) return "the saved pair " + std::to_string(k / 3) + " is not free in its turn";
    board.RemoveTile(a);
    board.RemoveTile(b);
  }
  return std::nullopt;
}

}  // namespace MiniGames::Mahjong
