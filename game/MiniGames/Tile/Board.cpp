/*
 * Works out the cells, picture crops and angles of the tile puzzles and keeps the state of a board
 * in play. A cell list and the length of the angle table build a Board; SwapShuffle with Arrange,
 * or NeighbourShuffle, then sets the start. After that Exchange and Turn are the moves, and only
 * they lock tiles. Tiles keep their creation number throughout: moving one changes cells_, while
 * homes_ stays the fixed reference.
 */
#include "game/MiniGames/Tile/Board.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/MiniGames/BoardLimits.h"
#include "game/Playkit/EnumerableEx.h"
#include "game/Playkit/Random.h"

namespace MiniGames::Tile {

// home + offset is the centre of the crop, so half the size is taken off to reach its corner. With
// a 1280-pixel texture k is 0.5: a 40 by 20 tile at (100, 50) with no offset gives x 40, y 20,
// width 20, height 10.
CropRect GetCropRect(Point home, Point offset, Point size, int textureWidth) {
  const float k = static_cast<float>(textureWidth) / ReferenceWidth;
  return {(home.x + offset.x - size.x / 2) * k, (home.y + offset.y - size.y / 2) * k, size.x * k, size.y * k};
}

bool GetIsAtHome(Point position, Point origin) {
  const float dx = position.x - origin.x, dy = position.y - origin.y;
  return dx * dx + dy * dy < HomeToleranceSquared;
}

std::optional<std::string> ValidateSteps(int steps) {
  if (steps < 1 || steps > MaxSteps)
    return "steps " + std::to_string(steps) + " outside 1 to " + std::to_string(MaxSteps);
  return std::nullopt;
}

std::vector<float> GetAngles(int steps) {
  // Larger values must not reach the loop below: 719 steps give about 0.5007, rounded to 1, but
  // 720 give 0.5, rounded to the even 0, and the angle would never come down.
  if (ValidateSteps(steps)) throw std::invalid_argument("steps " + std::to_string(steps));
  // Single precision, halves to the even neighbour, as the level data was made.
  const float increment = std::nearbyint(360.0f / static_cast<float>(steps));
  std::vector<float> angles{0};
  // Rounding can make the table longer than `steps`: 7 gives an increment of 51 and so 309, 258,
  // 207, 156, 105, 54 and 3 after the 0, eight angles in all. A board's angle count must therefore
  // be this table's length.
  for (float angle = 360 - increment; angle > 0; angle -= increment) angles.push_back(angle);
  return angles;
}

BoardSize GetSwapBoardSize(Point bounds, Point tileSize) {
  if (!(tileSize.x > 0) || !(tileSize.y > 0)) return {};
  // In double and held below the int range: a tile of a thousandth of a unit asks for no board.
  const auto side = [](float extent, float tile) {
    const double n = std::floor(static_cast<double>(extent) / static_cast<double>(tile));
    return static_cast<int>(std::clamp(n, 0.0, static_cast<double>(BoardLimits::MaxSide + 1)));
  };
  return {side(bounds.y, tileSize.y), side(bounds.x, tileSize.x)};
}

bool GetIsCorner(int rows, int cols, int row, int col) {
  return rows >= 3 && (row == 0 || row == rows - 1) && (col == 0 || col == cols - 1);
}

std::vector<Cell> SwapCells(int rows, int cols) {
  std::vector<Cell> cells;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col)
      if (!GetIsCorner(rows, cols, row, col)) cells.push_back({row, col});
  return cells;
}

Point SwapCellCentre(Cell cell, int rows, int cols, Point tileSize) {
  return {tileSize.x / 2 - tileSize.x * static_cast<float>(cols) / 2 + static_cast<float>(cell.col) * tileSize.x,
          tileSize.y / 2 - tileSize.y * static_cast<float>(rows) / 2 + static_cast<float>(cell.row) * tileSize.y};
}

std::vector<Cell> GridCells(int rows, int cols) {
  std::vector<Cell> cells;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) cells.push_back({row, col});
  return cells;
}

Point StaggeredCellCentre(Cell cell, int rows, int cols, Point tileSize, float rowOffset) {
  // Taking off half of rowOffset puts even rows that far left of the centre and odd rows, which
  // add it whole, equally far right.
  const float x0 = tileSize.x / 2 - tileSize.x / 2 * static_cast<float>(cols) - rowOffset / 2;
  const float y0 = tileSize.y / 2 - tileSize.y / 2 * static_cast<float>(rows);
  return {(cell.row % 2 == 1 ? rowOffset : 0) + x0 + tileSize.x * static_cast<float>(cell.col),
          y0 + tileSize.y * static_cast<float>(cell.row)};
}

std::optional<std::string> ValidateBoard(int tileCount, Point tileSize) {
  if (!(tileSize.x > 0) || !(tileSize.y > 0) || !std::isfinite(tileSize.x) || !std::isfinite(tileSize.y))
    return "the tile size is not positive";
  if (tileCount < 2) return "the board holds " + std::to_string(tileCount) + " tiles, fewer than two";
  return std::nullopt;
}

std::optional<std::string> ValidateGrid(int rows, int cols, Point tileSize) {
  if (auto problem = BoardLimits::CheckSides(rows, cols, "the board")) return problem;
  return ValidateBoard(rows * cols, tileSize);
}

std::optional<std::string> ValidateSwapBoard(Point bounds, Point tileSize) {
  if (!(tileSize.x > 0) || !(tileSize.y > 0)) return ValidateBoard(0, tileSize);
  const BoardSize board = GetSwapBoardSize(bounds, tileSize);
  // Checked before SwapCells, which would otherwise build the whole list for an oversized board.
  if (board.rows > BoardLimits::MaxSide || board.cols > BoardLimits::MaxSide)
    return BoardLimits::CheckSides(board.rows, board.cols, "the board");
  return ValidateBoard(static_cast<int>(SwapCells(board.rows, board.cols).size()), tileSize);
}

// homes_ is declared before cells_, so it copies the list before cells_ takes it over; the other
// lists get their length from homes_. An angle count of at least 1 keeps the modulo in
// GetIsUpright from dividing by zero.
Board::Board(std::vector<Cell> cells, int angleCount)
    : homes_(cells), cells_(std::move(cells)), angles_(homes_.size(), 0), locked_(homes_.size(), false),
      angleCount_(std::max(1, angleCount)) {}

std::optional<int> Board::TileAt(Cell cell) const {
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (cells_[i] == cell) return static_cast<int>(i);
  return std::nullopt;
}

int Board::LockedCount() const { return static_cast<int>(std::count(locked_.begin(), locked_.end(), true)); }

std::vector<int> Board::FreeTiles() const {
  std::vector<int> free;
  for (int tile = 0; tile < TileCount(); ++tile)
    if (!GetIsLocked(tile)) free.push_back(tile);
  return free;
}

void Board::LockIfHome(int tile) {
  if (GetIsHome(tile)) locked_[Index(tile)] = true;
}

bool Board::Exchange(int a, int b) {
  if (a == b || GetIsLocked(a) || GetIsLocked(b)) return false;
  Place(a, b);
  LockIfHome(a);
  LockIfHome(b);
  return true;
}

bool Board::Turn(int tile) {
  if (GetIsLocked(tile)) return false;
  // The index runs on past the table's length: with 4 angles a turn from 3 gives 4, and 4 % 4 = 0
  // is upright again.
  ++angles_[Index(tile)];
  LockIfHome(tile);
  return true;
}

void Board::Place(int a, int b) { std::swap(cells_[Index(a)], cells_[Index(b)]); }

// homes_ serves as the cell list here: {2, 0, 1} puts tile 2 in cell 0, tile 0 in cell 1 and tile
// 1 in cell 2. Each tile must be named once, or two would share a cell.
void Board::Arrange(const std::vector<int>& tileAtCell) {
  for (std::size_t k = 0; k < tileAtCell.size() && k < homes_.size(); ++k) cells_[Index(tileAtCell[k])] = homes_[k];
}

std::optional<int> Board::PickHint(Playkit::Random& random) const {
  for (int tile : Playkit::EnumerableEx::Shuffle(FreeTiles(), random)) return tile;
  return std::nullopt;
}

std::optional<int> Board::TileForCellOf(int tile) const {
  for (int other = 0; other < TileCount(); ++other)
    if (other != tile && HomeOf(other) == CellOf(tile)) return other;
  return std::nullopt;
}

std::vector<int> SwapShuffle(int tileCount, Playkit::Random& random) {
  // With a single tile the redraw below could never find a j other than i.
  if (tileCount < 2) throw std::invalid_argument("a shuffle needs two tiles");
  std::vector<int> tiles(static_cast<std::size_t>(tileCount));
  for (int i = 0; i < tileCount; ++i) tiles[static_cast<std::size_t>(i)] = i;
  std::vector<int> order = Playkit::EnumerableEx::Shuffle(tiles, random).ToVector();
  for (int i = 0; i < tileCount; ++i) {
    if (order[static_cast<std::size_t>(i)] != i) continue;
    int j = random.Next(tileCount);
    while (j == i) j = random.Next(tileCount);
    // Neither place is fixed afterwards: i receives a value other than i, and j receives i. From
    // {0, 2, 1}, i = 0 with j = 2 gives {1, 2, 0}. No swap creates a new fixed point, so one pass
    // is enough.
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
  }
  return order;
}

std::vector<int> StartAngleIndices(int tileCount, int angleCount, Playkit::Random& random) {
  std::vector<int> indices;
  for (int i = 0; i < tileCount; ++i) indices.push_back(random.Next(1, std::max(1, angleCount)));
  return indices;
}

std::vector<int> GetNeighbours(const Board& board, int rows, int cols, int tile) {
  const Cell c = board.CellOf(tile);
  std::vector<int> out;
  for (Cell n : {Cell{c.row + 1, c.col}, Cell{c.row - 1, c.col}, Cell{c.row, c.col - 1}, Cell{c.row, c.col + 1}}) {
    if (n.row < 0 || n.row >= rows || n.col < 0 || n.col >= cols) continue;
    if (auto t = board.TileAt(n)) out.push_back(*t);
  }
  return out;
}

void NeighbourShuffle(Board& board, int rows, int cols, Playkit::Random& random) {
  // Marks tiles, not cells, and bars a tile only from being picked as the neighbour. One already
  // moved can move on when its new cell comes up: in a row of three, tile 0 may swap with 1 and
  // then, from the middle, with 2, which leaves 1, 2, 0.
  std::vector<bool> swapped(static_cast<std::size_t>(board.TileCount()), false);
  for (Cell cell : GridCells(rows, cols)) {
    const std::optional<int> t = board.TileAt(cell);
    if (!t) continue;
    std::vector<int> candidates;
    for (int n : GetNeighbours(board, rows, cols, *t))
      if (!swapped[static_cast<std::size_t>(n)]) candidates.push_back(n);
    // The rule as first written drew from an empty list here and never ended.
    if (candidates.empty()) continue;
    const int n = candidates[static_cast<std::size_t>(random.Next(static_cast<int>(candidates.size())))];
    // Place rather than Exchange, so that a tile passing through its home does not lock.
    board.Place(*t, n);
    swapped[static_cast<std::size_t>(*t)] = swapped[static_cast<std::size_t>(n)] = true;
  }
  const std::vector<int> angles = StartAngleIndices(board.TileCount(), board.AngleCount(), random);
  for (int tile = 0; tile < board.TileCount(); ++tile) board.SetAngleIndex(tile, angles[static_cast<std::size_t>(tile)]);
}

namespace {
// Cells in the order of the rows' back-and-forth walk.
int SnakeOrder(Cell c, int cols) { return c.row * cols + (c.row % 2 == 0 ? c.col : cols - 1 - c.col); }
}  // namespace

std::vector<int> GetPartners(const Board& board, int rows, int cols, int tile) {
  std::vector<int> out;
  if (board.GetIsLocked(tile)) return out;
  const auto add = [&](int other) {
    if (std::find(out.begin(), out.end(), other) == out.end()) out.push_back(other);
  };
  const Cell c = board.CellOf(tile);
  for (Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, -1}, Cell{0, 1}}) {
    for (Cell n{c.row + step.row, c.col + step.col}; n.row >= 0 && n.row < rows && n.col >= 0 && n.col < cols;
         n = {n.row + step.row, n.col + step.col}) {
      const std::optional<int> t = board.TileAt(n);
      if (!t || board.GetIsLocked(*t)) continue;
      add(*t);
      break;
    }
  }
  // With 3 columns, row 0 has places 0, 1, 2 and row 1 has 5, 4, 3 from left to right, so
  // consecutive places are always adjacent cells.
  const int at = SnakeOrder(c, cols);
  std::optional<int> before, after;
  // Both start just outside the places 0 to rows * cols - 1, so the first free tile found on
  // either side is taken and nearer ones then replace it.
  int beforeAt = -1, afterAt = rows * cols;
  for (int other : board.FreeTiles()) {
    if (other == tile) continue;
    const int o = SnakeOrder(board.CellOf(other), cols);
    if (o < at && o > beforeAt) {
      beforeAt = o;
      before = other;
    }
    if (o > at && o < afterAt) {
      afterAt = o;
      after = other;
    }
  }
  if (before) add(*before);
  if (after) add(*after);
  return out;
}

}  // namespace MiniGames::Tile
