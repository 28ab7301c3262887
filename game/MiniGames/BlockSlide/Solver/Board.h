#pragma once
// One block-slide board: a 6 x 6 grid whose cells hold the id of the block covering them (0 when
// empty), the blocks in level order, and the slide that made it from its parent. Boards are plain
// values (a fixed block table, no allocation). The search itself keeps only each board's key and
// makes boards again for the path it returns.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "game/MiniGames/BlockSlide/Solver/Block.h"

namespace MiniGames::BlockSlide::Solver {

// What the live game hands over for one block.
struct BlockPlacement {
  int row = 0;
  int col = 0;
  int width = 1;
  int height = 1;
  Block::Orientation orientation = Block::Orientation::Horizontal;
  bool isKey = false;
};

class Board {
 public:
  static constexpr int BoardSize = 6;
  // Two cells a block: a full board holds no more than eighteen.
  static constexpr int MaxBlocks = BoardSize * BoardSize / 2;

  Board() = default;

  // Throws std::invalid_argument for more than MaxBlocks blocks, a block off the board, or two
  // blocks on one cell. Without a key the first block is the key.
  void Populate(std::span<const BlockPlacement> currentBlocks);
  // Writes idToInsert (the block's own id for -1) into every cell the block covers.
  void Insert(const Block& block, int idToInsert = -1);
  bool GetIsEmpty(int row, int col) const { return cells[static_cast<std::size_t>(row * BoardSize + col)] == 0; }
  // The full slide length in that direction, 0 when the block cannot move that way.
  bool GetCanMove(const Block& block, Block::Direction direction, int& distance) const;
  void MoveBlock(int index, Block::Direction direction, int distance);
  Board CreateMovedInstance(int index, Block::Direction direction, int distance) const;
  class MoveSequence;
  // Every full-length slide, block by block in level order: Up then Down for a vertical block,
  // Left then Right for a horizontal one. Made one at a time as the sequence is walked; the board
  // must outlive the walk.
  MoveSequence GetMoves() const;
  // The key's way to the right edge is clear.
  bool GetIsCompleted() const;

  std::int32_t GetHashCode() const;
  // Every block's place along its axis, three bits each: the exact identity of a board of one
  // level (the blocks' lengths and axes never change).
  std::uint64_t GetKey() const;
  bool Equals(const Board& other) const { return blockCount == other.blockCount && GetKey() == other.GetKey(); }
  std::string DebugDump() const;

  int GetBlockCount() const { return blockCount; }
  const Block& GetBlock(int index) const { return blocks[static_cast<std::size_t>(index)]; }
  int GetCell(int row, int col) const { return cells[static_cast<std::size_t>(row * BoardSize + col)]; }

  int blockIndex = 0;
  Block::Direction blockDirection = Block::Direction::Up;
  int blockDistance = 0;
  std::int32_t Id = 0;
  std::int32_t Referrer = 0;
  int KeyIndex = 0;

 private:
  std::array<std::int32_t, BoardSize * BoardSize> cells{};
  std::array<Block, MaxBlocks> blocks{};
  int blockCount = 0;
};

// The boards one slide away, as an input range.
class Board::MoveSequence {
 public:
  class Iterator {
   public:
    using value_type = Board;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    const Board& operator*() const { return child_; }
    const Board* operator->() const { return &child_; }
    Iterator& operator++() {
      Next();
      return *this;
    }
    void operator++(int) { Next(); }
    bool operator==(std::default_sentinel_t) const { return !parent_; }

   private:
    friend class MoveSequence;
    explicit Iterator(const Board& parent) : parent_(&parent) { Next(); }
    void Next();
    const Board* parent_ = nullptr;  // none at the end
    int step_ = 0;                   // block index * 2 + which of its two directions comes next
    Board child_;
  };
  Iterator begin() const { return Iterator(*parent_); }
  std::default_sentinel_t end() const { return {}; }

 private:
  friend class Board;
  explicit MoveSequence(const Board& parent) : parent_(&parent) {}
  const Board* parent_;
};

}  // namespace MiniGames::BlockSlide::Solver
