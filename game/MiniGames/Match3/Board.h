#pragma once
// The logical occupancy of the Match-3 playfield: which piece stands on which cell, the lines a
// piece makes where it stands or would stand after a swap, what a power-up reaches, and whether
// every piece has come to rest. Row 0 is the bottom row, column 0 the left one. No rules about
// moves, scoring, refill or goals live here.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/MiniGames/Match3/Types.h"

namespace MiniGames::Match3 {

// One piece. The rules keep Row and Col equal to its cell.
struct Tile {
  int serial = 0;
  std::string id;  // its type name; pieces compare ids exactly
  int row = 0;
  int col = 0;
  MatchType matchType = MatchType::None;  // its power-up, None for a plain piece
  LockType lock = LockType::None;
  bool isFree = true;  // settled and selectable; false while locked or held by a swap being undone
  bool isMoving = false;
  bool isClearing = false;
  bool isPowerUpSpent = false;
  float clearingDelay = 0;
  MatchType clearingMatchType = MatchType::None;
  std::string shockType;  // the type a fired shock clears
  bool isBlastWave = false;

  bool GetIsLocked() const { return lock != LockType::None; }
  bool GetIsPowerUp() const { return MatchTypeEx::GetIsPowerUp(matchType); }
  bool GetIsClearable() const { return !isMoving && !isClearing && (isFree || GetIsLocked()); }
  bool GetIsMatch(const Tile& other) const { return id == other.id; }
  bool GetIsAdjacent(const Tile& other) const;
};

class Board {
 public:
  using Coin = std::function<double()>;  // uniform in [0, 1): the tie of two equal lines

  Board() = default;
  // `cells` row-major, one per cell (the entry of (row, col) at col + row * cols).
  Board(int rows, int cols, std::vector<GridTileType> cells, Coin coin = {});

  int MaxRows() const { return rows_; }
  int MaxCols() const { return cols_; }
  bool GetIsInside(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
  GridTileType CellType(int row, int col) const { return cells_[Index(row, col)]; }
  void SetCellType(int row, int col, GridTileType type) { cells_[Index(row, col)] = type; }
  bool GetIsFreeCell(int row, int col) const { return GetIsInside(row, col) && Match3::GetIsFreeCell(CellType(row, col)); }
  int Count(GridTileType type) const;

  // --- pieces ---
  Tile& Add(const std::string& id, int row, int col);  // a new piece, put on its cell
  Tile* Find(int serial);
  const Tile* Find(int serial) const;
  void Remove(int serial);  // off its cell (when it still stands there) and gone
  const std::map<int, Tile>& Tiles() const { return tiles_; }
  std::map<int, Tile>& Tiles() { return tiles_; }

  Tile* GetTileAt(int row, int col);
  const Tile* GetTileAt(int row, int col) const;
  Tile* GetTileAtChecked(int row, int col) { return GetIsInside(row, col) ? GetTileAt(row, col) : nullptr; }
  const Tile* GetTileAtChecked(int row, int col) const { return GetIsInside(row, col) ? GetTileAt(row, col) : nullptr; }
  bool GetIsEmpty(int row, int col) const { return !GetTileAtChecked(row, col); }
  // Stores the piece in the cell and sets its row and column; the cell it left keeps it.
  void SetTile(Tile& tile, int row, int col);
  void ClearTile(int row, int col) { at_[Index(row, col)] = 0; }
  // Every present piece, row 0 first, columns ascending.
  void ForEach(const std::function<void(Tile&)>& action);

  // --- lines ---
  // Would a piece of this type complete a line of three at the cell (the fill's check)?
  bool GetCanMatch(const std::string& tileType, int row, int col) const;
  struct Match {
    MatchType type = MatchType::None;
    std::vector<int> tiles;  // serials; the primary line first, the piece itself once
  };
  // The match the piece makes where it stands.
  Match GetMatches(const Tile& tile) const;
  // The match the piece would make standing at (row, col), the cell it leaves not counting.
  Match GetMatches(const Tile& tile, int row, int col) const;

  // --- what a power-up reaches ---
  std::vector<int> GetTilesV(int row, int col) const;
  std::vector<int> GetTilesH(int row, int col) const;
  std::vector<int> GetTilesInArea(int row, int col, int size) const;
  std::vector<int> GetTilesOfType(const std::string& tileType) const;

  // Every piece at rest: none moving, clearing, or neither free nor locked.
  bool GetAllClearingCompleted() const;

 private:
  std::size_t Index(int row, int col) const { return static_cast<std::size_t>(col + row * cols_); }
  bool GetIsMatchType(const std::string& tileType, int row, int col) const;
  bool GetIsMatchTile(const Tile& tile, int row, int col, bool allowSelf) const;
  int GetNumMatches(const std::string& tileType, int row, int col, int dr, int dc) const;
  std::vector<int> Line(const Tile& tile, int row, int col, bool allowSelf, int dr, int dc) const;
  Match Classify(const Tile& tile, std::vector<int> h, std::vector<int> v) const;
  bool GetMatchHorizOrVert(const std::vector<int>& h, const std::vector<int>& v) const;
  std::vector<int> Run(int row, int col, int dr, int dc) const;

  int rows_ = 0;
  int cols_ = 0;
  std::vector<GridTileType> cells_;
  std::vector<int> at_;  // serial per cell, 0 for none
  std::map<int, Tile> tiles_;
  int nextSerial_ = 1;
  Coin coin_;
};

}  // namespace MiniGames::Match3
