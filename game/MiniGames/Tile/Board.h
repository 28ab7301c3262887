#pragma once
// The rules the three picture-tile puzzles share, with no engine types: where the cells lie, what
// part of the picture a tile shows, the home test, the angle table, the start arrangements and the
// board itself (which tile lies in which cell at which angle, and which tiles are locked).
//
// Cells are addressed by row (0 = bottom) and column (0 = left); positions are canvas units from
// the centre of the board, y up. Tile k (creation order) has cell k of the board's cell list as its
// home. A tile is locked once a move leaves it in its home cell and upright; locking is final.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Playkit {
class Random;
}

namespace MiniGames::Tile {

struct Point {
  float x = 0;
  float y = 0;
  bool operator==(const Point&) const = default;
};

struct Cell {
  int row = 0;
  int col = 0;
  bool operator==(const Cell&) const = default;
};

// A rectangle of texture pixels, origin at the texture's bottom-left corner.
struct CropRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const CropRect&) const = default;
};

// The pictures are laid out for a 2560-unit-wide reference canvas: a texture of another width is
// cropped at its width over 2560.
inline constexpr float ReferenceWidth = 2560;
CropRect GetCropRect(Point home, Point offset, Point size, int textureWidth);

// 1e-5 squared in single precision: a tween that lands a hair off its target still counts.
inline constexpr float HomeToleranceSquared = 9.9999994e-11f;
bool GetIsAtHome(Point position, Point origin);

// --- the angle table of the turning puzzles ---
// A turn of 360 / steps degrees rounded to whole degrees must be at least one degree.
inline constexpr int MaxSteps = 719;
std::optional<std::string> ValidateSteps(int steps);
// 0 first, then 360 - increment, 360 - 2 increment, ... while above 0. Valid steps only.
std::vector<float> GetAngles(int steps);

// --- board shapes ---
// The swap puzzle's board fills its play area; a board of three rows or more leaves its corners
// empty. A tile too small for the boards' limit gives a side one past it (which ValidateSwapBoard
// refuses), never a number of tiles to be made.
struct BoardSize {
  int rows = 0;
  int cols = 0;
};
BoardSize GetSwapBoardSize(Point bounds, Point tileSize);
bool GetIsCorner(int rows, int cols, int row, int col);
// Rows bottom to top, columns left to right, corners left out.
std::vector<Cell> SwapCells(int rows, int cols);
Point SwapCellCentre(Cell cell, int rows, int cols, Point tileSize);
// Every cell, rows bottom to top, columns left to right.
std::vector<Cell> GridCells(int rows, int cols);
// The turning puzzles' board: odd rows shifted sideways by `rowOffset`, the whole centred.
Point StaggeredCellCentre(Cell cell, int rows, int cols, Point tileSize, float rowOffset);

// Why a board cannot be played (a size that gives fewer than two tiles, a tile size that is not
// positive and finite), or none.
std::optional<std::string> ValidateBoard(int tileCount, Point tileSize);
// The same for a board of every cell of `rows` x `cols` (the turning puzzles), its sides checked
// against the boards' limit first.
std::optional<std::string> ValidateGrid(int rows, int cols, Point tileSize);
// The same for the swap puzzle's board over a play area of `bounds`.
std::optional<std::string> ValidateSwapBoard(Point bounds, Point tileSize);

// --- the board ---
class Board {
 public:
  // `cells` in creation order (tile k's home is cells[k]); `angleCount` is the angle table's
  // length (1 for a puzzle that does not turn).
  Board(std::vector<Cell> cells, int angleCount);

  int TileCount() const { return static_cast<int>(homes_.size()); }
  int AngleCount() const { return angleCount_; }
  Cell HomeOf(int tile) const { return homes_[Index(tile)]; }
  Cell CellOf(int tile) const { return cells_[Index(tile)]; }
  std::optional<int> TileAt(Cell cell) const;
  // The tile's position in the angle table, counted up by every turn (read modulo the length).
  int AngleIndex(int tile) const { return angles_[Index(tile)]; }
  bool GetIsUpright(int tile) const { return AngleIndex(tile) % angleCount_ == 0; }
  bool GetIsHome(int tile) const { return CellOf(tile) == HomeOf(tile) && GetIsUpright(tile); }
  bool GetIsLocked(int tile) const { return locked_[Index(tile)]; }
  int LockedCount() const;
  int FreeCount() const { return TileCount() - LockedCount(); }
  bool GetIsCompleted() const { return LockedCount() == TileCount(); }
  std::vector<int> FreeTiles() const;

  // Moves of play: refused (false) for a locked tile or the same tile twice; a tile left home
  // and upright locks.
  bool Exchange(int a, int b);
  bool Turn(int tile);

  // The start arrangement, before play: nothing locks.
  void Place(int a, int b);
  // tileAtCell[k] is the tile that lies in cell k (cells in creation order).
  void Arrange(const std::vector<int>& tileAtCell);
  void SetAngleIndex(int tile, int angleIndex) { angles_[Index(tile)] = angleIndex; }

  // A hint target: the first of a shuffle of the free tiles, in creation order.
  std::optional<int> PickHint(Playkit::Random& random) const;
  // The tile whose home is the cell `tile` lies in, when that is another tile.
  std::optional<int> TileForCellOf(int tile) const;

 private:
  std::size_t Index(int tile) const { return static_cast<std::size_t>(tile); }
  void LockIfHome(int tile);

  std::vector<Cell> homes_;
  std::vector<Cell> cells_;
  std::vector<int> angles_;
  std::vector<bool> locked_;
  int angleCount_;
};

// The swap puzzle's start: order[k] is the tile sent to cell k, a shuffle with every fixed point
// exchanged away, so no tile starts home. At least two tiles.
std::vector<int> SwapShuffle(int tileCount, Playkit::Random& random);
// The turning puzzles' start angles: one draw from 1 up to the table's length per tile.
std::vector<int> StartAngleIndices(int tileCount, int angleCount, Playkit::Random& random);

// --- the neighbour puzzle ---
// The tiles in the cells above, below, left and right of the tile's cell, in that order.
std::vector<int> GetNeighbours(const Board& board, int rows, int cols, int tile);
// The start: each cell in order exchanges its tile with a neighbour not yet exchanged, drawn from
// `random`; a cell whose tile has none left keeps it, so the shuffle always ends. Then every tile
// is turned to a start angle (StartAngleIndices).
void NeighbourShuffle(Board& board, int rows, int cols, Playkit::Random& random);
// The free tiles a free tile may exchange with: the nearest free tile in each of the four
// directions, locked tiles skipped over, and the nearest free tiles before and after it along the
// rows (bottom row left to right, the next right to left, and so on). The second kind keeps every
// free tile reachable whatever has locked, so a board can always be finished.
std::vector<int> GetPartners(const Board& board, int rows, int cols, int tile);

}  // namespace MiniGames::Tile
