/*
 * Keeps the match-3 grid in two linked structures: tiles_ owns the pieces by serial, and at_ gives
 * the serial standing on each cell, 0 for none. SetTile and Remove keep the two in step. To find a
 * match, GetMatches walks the row and the column through a cell with Line, and Classify picks the
 * winning line and its type. Queries hand out serials rather than pointers, so a piece removed
 * meanwhile is simply not found.
 */
#include "game/MiniGames/Match3/Board.h"

#include <cstdlib>
#include <stdexcept>

namespace MiniGames::Match3 {

std::string_view ToString(MatchType t) {
  switch (t) {
    case MatchType::None: return "None";
    case MatchType::MatchSingle: return "MatchSingle";
    case MatchType::Match3: return "Match3";
    case MatchType::MatchV: return "MatchV";
    case MatchType::MatchH: return "MatchH";
    case MatchType::MatchAll: return "MatchAll";
    case MatchType::MatchBomb: return "MatchBomb";
    case MatchType::MatchShock: return "MatchShock";
  }
  return "?";
}

std::string_view ToString(Direction d) {
  switch (d) {
    case Direction::None: return "None";
    case Direction::Up: return "Up";
    case Direction::Down: return "Down";
    case Direction::Left: return "Left";
    case Direction::Right: return "Right";
  }
  return "?";
}

// One step along a row or a column: (2,3) and (2,4) are adjacent, while (2,3) and (3,4), or a tile
// and itself, are not.
bool Tile::GetIsAdjacent(const Tile& other) const {
  return (row == other.row && std::abs(col - other.col) == 1) || (col == other.col && std::abs(row - other.row) == 1);
}

Board::Board(int rows, int cols, std::vector<GridTileType> cells, Coin coin)
    : rows_(rows), cols_(cols), cells_(std::move(cells)), coin_(std::move(coin)) {
  if (rows < 0 || cols < 0 || cells_.size() != static_cast<std::size_t>(rows * cols))
    throw std::invalid_argument("the grid needs one cell per row and column");
  at_.assign(cells_.size(), 0);
}

int Board::Count(GridTileType type) const {
  int n = 0;
  for (GridTileType t : cells_) n += t == type ? 1 : 0;
  return n;
}

// A piece already on the cell loses its place but stays in tiles_ until Remove is called for it.
Tile& Board::Add(const std::string& id, int row, int col) {
  const int serial = nextSerial_++;
  Tile& tile = tiles_[serial];
  tile.serial = serial;
  tile.id = id;
  SetTile(tile, row, col);
  return tile;
}

Tile* Board::Find(int serial) {
  auto it = tiles_.find(serial);
  return it == tiles_.end() ? nullptr : &it->second;
}

const Tile* Board::Find(int serial) const {
  auto it = tiles_.find(serial);
  return it == tiles_.end() ? nullptr : &it->second;
}

void Board::Remove(int serial) {
  auto it = tiles_.find(serial);
  if (it == tiles_.end()) return;
  // The cell is cleared only if it still names this piece; another may have been set there since.
  if (GetIsInside(it->second.row, it->second.col) && at_[Index(it->second.row, it->second.col)] == serial)
    ClearTile(it->second.row, it->second.col);
  tiles_.erase(it);
}

Tile* Board::GetTileAt(int row, int col) {
  const int serial = at_[Index(row, col)];
  return serial ? Find(serial) : nullptr;
}

const Tile* Board::GetTileAt(int row, int col) const {
  const int serial = at_[Index(row, col)];
  return serial ? Find(serial) : nullptr;
}

// The cell the piece came from is not cleared. A swap needs no clearing, as two calls overwrite
// both cells; a move to an empty cell leaves the old entry for the caller to clear.
void Board::SetTile(Tile& tile, int row, int col) {
  at_[Index(row, col)] = tile.serial;
  tile.row = row;
  tile.col = col;
}

// Cells are read as the loop reaches them, so a piece the action moves to a later cell is visited
// twice.
void Board::ForEach(const std::function<void(Tile&)>& action) {
  for (int row = 0; row < rows_; ++row)
    for (int col = 0; col < cols_; ++col)
      if (Tile* tile = GetTileAt(row, col)) action(*tile);
}

bool Board::GetIsMatchType(const std::string& tileType, int row, int col) const {
  const Tile* tile = GetTileAtChecked(row, col);
  return tile && !tile->isClearing && tile->id == tileType;
}

// A piece being cleared matches nothing. Without allowSelf the piece's own cell ends a walk, so a
// trial elsewhere does not count it at its present place.
bool Board::GetIsMatchTile(const Tile& tileA, int row, int col, bool allowSelf) const {
  const Tile* tile = GetTileAtChecked(row, col);
  if (!tile || (!allowSelf && tile->serial == tileA.serial) || tile->isClearing) return false;
  return tile->GetIsMatch(tileA);
}

// Counts the unbroken run on both sides and leaves out the cell itself, whatever stands on it.
int Board::GetNumMatches(const std::string& tileType, int row, int col, int dr, int dc) const {
  int n = 0;
  for (int r = row - dr, c = col - dc; GetIsMatchType(tileType, r, c); r -= dr, c -= dc) ++n;
  for (int r = row + dr, c = col + dc; GetIsMatchType(tileType, r, c); r += dr, c += dc) ++n;
  return n;
}

bool Board::GetCanMatch(const std::string& tileType, int row, int col) const {
  if (!GetIsFreeCell(row, col)) return false;
  // Two neighbours plus the new piece make three, so A _ A passes with 1 + 1, while a single
  // neighbour does not.
  return GetNumMatches(tileType, row, col, 0, 1) > 1 || GetNumMatches(tileType, row, col, 1, 0) > 1;
}

// Gives the matching pieces on both sides of the cell, nearest first on each side. A piece in
// column 3 tried at column 4, with its like at 5 and 6, gives those two: the walk back stops at
// the piece itself.
std::vector<int> Board::Line(const Tile& tile, int row, int col, bool allowSelf, int dr, int dc) const {
  std::vector<int> line;
  for (int r = row - dr, c = col - dc; GetIsMatchTile(tile, r, c, allowSelf); r -= dr, c -= dc) line.push_back(GetTileAt(r, c)->serial);
  for (int r = row + dr, c = col + dc; GetIsMatchTile(tile, r, c, allowSelf); r += dr, c += dc) line.push_back(GetTileAt(r, c)->serial);
  // The piece itself is never part of its own walk, even when it stands in the line's cells.
  std::erase(line, tile.serial);
  return line;
}

// True when the horizontal line wins. A line under three loses; between two long enough, more
// power-ups win, then the greater length. Classify settles equal lengths before this is reached.
bool Board::GetMatchHorizOrVert(const std::vector<int>& h, const std::vector<int>& v) const {
  if (h.size() < 3) return false;
  if (v.size() < 3) return true;
  const auto powerUps = [this](const std::vector<int>& line) {
    int n = 0;
    for (int serial : line)
      if (const Tile* t = Find(serial); t && t->GetIsPowerUp()) ++n;
    return n;
  };
  const int ph = powerUps(h);
  const int pv = powerUps(v);
  if (ph != pv) return ph > pv;
  return h.size() > v.size();
}

Board::Match Board::Classify(const Tile& tile, std::vector<int> h, std::vector<int> v) const {
  Match match;
  if (h.empty() && v.empty()) return match;
  // The piece joins both lines, so the sizes from here on include it.
  h.push_back(tile.serial);
  v.push_back(tile.serial);
  bool horizontal;
  if (h.size() != v.size()) horizontal = GetMatchHorizOrVert(h, v);
  else horizontal = !coin_ || coin_() <= 0.5;
  std::vector<int>& primary = horizontal ? h : v;
  std::vector<int>& other = horizontal ? v : h;
  if (primary.size() < 3) return match;
  // Locked pieces count towards the length but not the reward: a line of five with one locked has
  // 4 unlocked and gives MatchH or MatchV, not MatchShock.
  int unlocked = 0;
  for (int serial : primary)
    if (const Tile* t = Find(serial); t && !t->GetIsLocked()) ++unlocked;
  if (other.size() >= 3) {
    // The piece is already in the primary line, so lines of 4 and 3 give 6 different tiles.
    std::erase(other, tile.serial);
    match.type = MatchType::MatchBomb;
    match.tiles = primary;
    match.tiles.insert(match.tiles.end(), other.begin(), other.end());
    return match;
  }
  if (unlocked == 4) match.type = horizontal ? MatchType::MatchH : MatchType::MatchV;
  else if (unlocked > 4) match.type = MatchType::MatchShock;
  else match.type = MatchType::Match3;
  match.tiles = primary;
  return match;
}

Board::Match Board::GetMatches(const Tile& tile) const {
  return Classify(tile, Line(tile, tile.row, tile.col, true, 0, 1), Line(tile, tile.row, tile.col, true, 1, 0));
}

// Tries the piece at another cell without moving it.
Board::Match Board::GetMatches(const Tile& tile, int row, int col) const {
  return Classify(tile, Line(tile, row, col, false, 0, 1), Line(tile, row, col, false, 1, 0));
}

// Empty free cells are passed over and only a cell that is not free stops the walk. The piece on
// the starting cell is taken whether or not that cell is free.
std::vector<int> Board::Run(int row, int col, int dr, int dc) const {
  std::vector<int> out;
  for (int r = row - dr, c = col - dc; GetIsFreeCell(r, c); r -= dr, c -= dc)
    if (const Tile* t = GetTileAt(r, c)) out.push_back(t->serial);
  if (const Tile* t = GetTileAtChecked(row, col)) out.push_back(t->serial);
  for (int r = row + dr, c = col + dc; GetIsFreeCell(r, c); r += dr, c += dc)
    if (const Tile* t = GetTileAt(r, c)) out.push_back(t->serial);
  return out;
}

std::vector<int> Board::GetTilesV(int row, int col) const { return Run(row, col, 1, 0); }
std::vector<int> Board::GetTilesH(int row, int col) const { return Run(row, col, 0, 1); }

// The size is a radius: 1 covers 3 by 3 cells and 2 covers 5 by 5, the centre included.
std::vector<int> Board::GetTilesInArea(int row, int col, int size) const {
  std::vector<int> out;
  for (int r = -size; r <= size; ++r)
    for (int c = -size; c <= size; ++c)
      if (const Tile* t = GetTileAtChecked(row + r, col + c)) out.push_back(t->serial);
  return out;
}

std::vector<int> Board::GetTilesOfType(const std::string& tileType) const {
  std::vector<int> out;
  for (int row = 0; row < rows_; ++row)
    for (int col = 0; col < cols_; ++col)
      if (const Tile* t = GetTileAt(row, col); t && t->id == tileType) out.push_back(t->serial);
  return out;
}

// True once no piece moves or clears and each one is either free or locked. Empty cells do not
// hold it back, so a board without pieces counts as done.
bool Board::GetAllClearingCompleted() const {
  for (int row = 0; row < rows_; ++row)
    for (int col = 0; col < cols_; ++col)
      if (const Tile* t = GetTileAt(row, col); t && (t->isMoving || t->isClearing || (!t->isFree && !t->GetIsLocked())))
        return false;
  return true;
}

}  // namespace MiniGames::Match3
