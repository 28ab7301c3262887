/*
 * Tracks the tiles still on a board in two records that AddTile and RemoveTile change together: a
 * grid of half-tile cells, which the free test reads, and a list, whose order the results follow.
 * Positions, faces and flags sit in the caller's vector and are shared by clones, while a clone
 * has its own grid and list. After the board changes, UpdateFreeTiles must run before GetFree or
 * GetMatchingPairs, since these rely on the stored flags.
 */
#include "game/MiniGames/Mahjong/Board.h"

#include <algorithm>
#include <stdexcept>

#include "game/Playkit/EnumerableEx.h"
#include "game/Playkit/Random.h"

namespace MiniGames::Mahjong {

const char* ToString(TileSetType type) {
  switch (type) {
    case TileSetType::Circle: return "Circle";
    case TileSetType::Bamboo: return "Bamboo";
    case TileSetType::Number: return "Number";
    case TileSetType::Wind: return "Wind";
    case TileSetType::Dragon: return "Dragon";
    case TileSetType::Flower: return "Flower";
    case TileSetType::Season: return "Season";
  }
  return "?";
}

// A face is stored as an index into `values`, so their order matters. A copy count of 1 makes
// GetAvailable mark the faces as single, and so Plum matches Orchid.
void SetupTileSet(SetInfo& set) {
  switch (set.type) {
    case TileSetType::Circle:
    case TileSetType::Bamboo:
    case TileSetType::Number:
      set.values = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
      set.numOfEachTile = 4;
      return;
    case TileSetType::Wind:
      set.values = {"North", "East", "West", "South"};
      set.numOfEachTile = 4;
      return;
    case TileSetType::Dragon:
      set.values = {"Red", "Green", "White"};
      set.numOfEachTile = 4;
      return;
    case TileSetType::Flower:
      set.values = {"Plum", "Orchid", "Chrysanthemum", "Bamboo"};
      set.numOfEachTile = 1;
      return;
    case TileSetType::Season:
      set.values = {"Spring", "Summer", "Autumn", "Winter"};
      set.numOfEachTile = 1;
      return;
  }
  throw std::out_of_range("no such tile set type");
}

std::vector<SetInfo> DefaultCatalogue() {
  std::vector<SetInfo> catalogue;
  for (int slot = 0; slot < TileSetTypeCount; ++slot) {
    SetInfo set;
    set.type = static_cast<TileSetType>(slot);
    set.name = ToString(set.type);
    SetupTileSet(set);
    catalogue.push_back(set);
  }
  return catalogue;
}

// The clamp keeps the free test's upward loop inside the grid, as GetTileAt throws from layer 10
// on.
TilesBase::TilesBase(std::vector<BoardTile>& tiles, int maxLayer)
    : tiles_(&tiles), maxLayer_(std::min(maxLayer, MaxLayers - 1)), grid_(static_cast<std::size_t>(MaxRows) * MaxCols * MaxLayers, -1) {}

void TilesBase::Write(const TilePosition& p, std::int16_t value) {
  // A tile also covers row + 1 and col + 1, so 48 is the last row or column that fits. The check
  // comes before the writes, so a bad position leaves the grid as it was.
  if (p.row < 0 || p.col < 0 || p.layer < 0 || p.row + 1 >= MaxRows || p.col + 1 >= MaxCols || p.layer >= MaxLayers)
    throw std::out_of_range("tile position outside the board's grid");
  grid_[Cell(p.row, p.col, p.layer)] = value;
  grid_[Cell(p.row, p.col + 1, p.layer)] = value;
  grid_[Cell(p.row + 1, p.col, p.layer)] = value;
  grid_[Cell(p.row + 1, p.col + 1, p.layer)] = value;
}

void TilesBase::AddTile(int tile) {
  Write(At(tile).position, static_cast<std::int16_t>(tile));
  boardTiles_.push_back(tile);
}

void TilesBase::RemoveTile(int tile) {
  auto it = std::find(boardTiles_.begin(), boardTiles_.end(), tile);
  // A tile that has left already stays gone: its cells may belong to nobody else.
  if (it == boardTiles_.end()) return;
  // The cells are found from the tile's present position, which therefore must not change while
  // the tile is on the board.
  Write(At(tile).position, -1);
  boardTiles_.erase(it);
}

bool TilesBase::Contains(int tile) const { return std::find(boardTiles_.begin(), boardTiles_.end(), tile) != boardTiles_.end(); }

std::optional<int> TilesBase::GetTileAt(int row, int col, int layer) const {
  // The free test looks at column -1 for a tile in column 0, so a negative coordinate has to count
  // as empty.
  if (row < 0 || col < 0 || layer < 0) return std::nullopt;
  if (row >= MaxRows || col >= MaxCols || layer >= MaxLayers) throw std::out_of_range("cell outside the board's grid");
  const std::int16_t value = grid_[Cell(row, col, layer)];
  if (value < 0) return std::nullopt;
  return value;
}

bool TilesBase::GetIsTileFree(int tile) const {
  const TilePosition& p = At(tile).position;
  const int r = p.row, c = p.col, l = p.layer;
  // A side is two cells high, so a tile shifted by half a row blocks too: for a tile at (4, 6), a
  // neighbour at (5, 4) covers (5, 5) and blocks the left. The optionals are tested for holding a
  // value, so tile 0 blocks as well.
  const bool left = GetTileAt(r, c - 1, l) || GetTileAt(r + 1, c - 1, l);
  const bool right = GetTileAt(r, c + 2, l) || GetTileAt(r + 1, c + 2, l);
  if (left && right) return false;
  for (int above = l + 1; above <= maxLayer_; ++above)
    if (GetTileAt(r, c, above) || GetTileAt(r, c + 1, above) || GetTileAt(r + 1, c, above) || GetTileAt(r + 1, c + 1, above))
      return false;
  return true;
}

std::vector<int> TilesBase::UpdateFreeTiles() {
  std::vector<int> changed;
  for (int tile : boardTiles_) {
    const bool isFree = GetIsTileFree(tile);
    // The old flag is compared before it is overwritten. A removed tile is not visited and keeps
    // its last flag.
    if (At(tile).isFree != isFree) changed.push_back(tile);
    At(tile).isFree = isFree;
  }
  return changed;
}

std::vector<int> TilesBase::GetFreeTiles() const {
  std::vector<int> out;
  for (int tile : boardTiles_)
    if (GetIsTileFree(tile)) out.push_back(tile);
  return out;
}

// UpdateFreeTiles on a clone also changes this result, since the flags are shared; GetFreeTiles
// works from the board's own grid instead.
std::vector<int> TilesBase::GetFree() const {
  std::vector<int> out;
  for (int tile : boardTiles_)
    if (At(tile).isFree) out.push_back(tile);
  return out;
}

std::vector<TilePair> TilesBase::GetBestMatchingPairs(const std::vector<int>& freeTiles) {
  std::vector<std::pair<int, std::vector<int>>> groups;  // set, tiles in list order
  for (int tile : freeTiles) {
    At(tile).isMatched = false;
    const int set = At(tile).face.set;
    auto group = std::find_if(groups.begin(), groups.end(), [set](const auto& g) { return g.first == set; });
    if (group == groups.end()) {
      groups.push_back({set, {}});
      group = groups.end() - 1;
    }
    group->second.push_back(tile);
  }
  std::vector<TilePair> pairs;
  for (const auto& [set, tiles] : groups) {
    // For tiles 3, 5 and 8 of one face on layers 0, 1 and 1, the walk starts at 8 and takes 5,
    // with weighting 2; then 5 is skipped and 3 finds no partner.
    for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) {
      BoardTile& tile = At(*it);
      if (tile.isMatched) continue;
      std::optional<int> partner;
      for (int candidate : tiles) {
        const BoardTile& other = At(candidate);
        if (candidate == *it || other.isMatched || !GetIsMatch(tile.face, other.face)) continue;
        if (!partner || other.position.layer > At(*partner).position.layer) partner = candidate;
      }
      if (!partner) continue;
      tile.isMatched = true;
      At(*partner).isMatched = true;
      pairs.emplace_back(*it, *partner, tile.position.layer + At(*partner).position.layer);
    }
  }
  return pairs;
}

std::vector<int> TilesBase::GetShuffledTiles(Playkit::Random& random) const {
  return Playkit::EnumerableEx::Shuffle(boardTiles_, random).ToVector();
}

}  // namespace MiniGames::Mahjong
