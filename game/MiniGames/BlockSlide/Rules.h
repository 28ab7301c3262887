#pragma once
// The block-slide board as rules: blocks of one to three cells on a 6 x 6 grid (row 0 at the
// bottom), each sliding along its own axis as far as it can; the key leaves through the exit at the
// right end of its row once nothing stands in the way. The same board the solver searches, so a
// hint and a drag always agree on where a block can go.
#include <optional>
#include <string>
#include <vector>

#include "game/MiniGames/BlockSlide/Solver/Board.h"

namespace MiniGames::BlockSlide {

using Solver::BlockPlacement;

struct Slide {
  int index = 0;
  Solver::Block::Direction direction = Solver::Block::Direction::Up;
  int row = 0;  // the block's bottom-left cell at the end of the slide
  int col = 0;
  int distance = 0;
  bool isExit = false;  // the key leaves the board (to column 7)
};

class Rules {
 public:
  static constexpr int ExitCol = 7;

  // Throws std::invalid_argument for a layout the board cannot hold (see Solver::Board::Populate)
  // or one without exactly one horizontal key.
  explicit Rules(std::vector<BlockPlacement> layout);

  int BlockCount() const { return board_.GetBlockCount(); }
  const Solver::Block& GetBlock(int index) const { return board_.GetBlock(index); }
  int KeyIndex() const { return board_.KeyIndex; }
  const Solver::Board& GetBoard() const { return board_; }

  // Where a drag of the block that way takes it: the full slide, or the key's way out; none when it
  // cannot move that way (across its axis, against its neighbour, or after the key has left).
  std::optional<Slide> GetSlide(int index, Solver::Block::Direction direction) const;
  void Apply(const Slide& slide);
  // Nothing stands between the key and the exit.
  bool GetIsExitOpen() const { return !hasExited_ && board_.GetIsCompleted(); }
  bool GetHasExited() const { return hasExited_; }
  void Reset();

  // What the live blocks look like to the solver, in level order.
  std::vector<BlockPlacement> Placements() const;

 private:
  std::vector<BlockPlacement> layout_;
  Solver::Board board_;
  bool hasExited_ = false;
};

// What keeps a level from being played: no key, more than one key, a vertical key, blocks off the
// board or on one cell.
std::optional<std::string> GetProblem(const std::vector<BlockPlacement>& layout);

}  // namespace MiniGames::BlockSlide
