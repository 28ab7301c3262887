#include "game/MiniGames/BlockSlide/Solver/Solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace MiniGames::BlockSlide::Solver {

namespace {

constexpr int Size = Board::BoardSize;
using Key = std::uint64_t;
using Cells = std::uint64_t;  // bit row * 6 + col

// A state is the board's key (Board::GetKey): every block's place along its axis, three bits
// each, the first block highest. What a key leaves out, each block's axis, length and line, never
// changes during a search; it lives here once.
class KeySpace {
 public:
  explicit KeySpace(const Board& board) : count_(board.GetBlockCount()) {
    for (int i = 0; i < count_; ++i) {
      const Block& block = board.GetBlock(i);
      Line& line = lines_[static_cast<std::size_t>(i)];
      line.vertical = block.BlockOrientation == Block::Orientation::Vertical;
      line.length = block.Length;
      line.at = line.vertical ? block.Col : block.Row;
      line.shift = 3 * (count_ - 1 - i);
      for (int p = 0; p + block.Length <= Size; ++p) {
        Cells rows = 0, columns = 0;
        for (int k = p; k < p + block.Length; ++k) {
          const int row = line.vertical ? k : line.at, col = line.vertical ? line.at : k;
          rows |= Cells{1} << (row * Size + col);
          columns |= Cells{1} << (col * Size + row);
        }
        line.rows[static_cast<std::size_t>(p)] = rows;
        line.columns[static_cast<std::size_t>(p)] = columns;
      }
    }
    // The cells right of the key that must be empty, for each of its places.
    const Line& key = lines_[static_cast<std::size_t>(board.KeyIndex)];
    keyShift_ = key.shift;
    for (int p = 0; p < Size; ++p) {
      const int row = key.vertical ? p : key.at;
      const int from = key.vertical ? key.at + 1 : p + key.length;
      Cells way = 0;
      for (int c = from; c < Size; ++c) way |= Cells{1} << (row * Size + c);
      goal_[static_cast<std::size_t>(p)] = way;
    }
  }

  // The covered cells, by rows and by columns.
  void Cover(Key key, Cells& rows, Cells& columns) const {
    rows = columns = 0;
    for (int i = 0; i < count_; ++i) {
      const Line& line = lines_[static_cast<std::size_t>(i)];
      const auto p = static_cast<std::size_t>((key >> line.shift) & 7);
      rows |= line.rows[p];
      columns |= line.columns[p];
    }
  }
  bool GetIsCompleted(Key key, Cells rows) const { return (rows & goal_[(key >> keyShift_) & 7]) == 0; }

  // Every full-length slide of `key`, block by block in level order, Up then Down for a vertical
  // block and Left then Right for a horizontal one: child(key, block, direction, distance).
  template <class F>
  void ForEachMove(Key key, Cells rows, Cells columns, F&& child) const {
    for (int i = 0; i < count_; ++i) {
      const Line& line = lines_[static_cast<std::size_t>(i)];
      const int p = static_cast<int>((key >> line.shift) & 7);
      const unsigned bits = static_cast<unsigned>(((line.vertical ? columns : rows) >> (line.at * Size)) & 63);
      // Free cells beyond each end of the block along its line, up to the first covered one.
      const int down = p - static_cast<int>(std::bit_width(bits & ((1u << p) - 1)));
      const int end = p + line.length;
      const int up = std::min(Size - end, std::countr_zero(bits >> end));
      const Key cleared = key & ~(Key{7} << line.shift);
      const Block::Direction less = line.vertical ? Block::Direction::Down : Block::Direction::Left;
      const Block::Direction more = line.vertical ? Block::Direction::Up : Block::Direction::Right;
      const auto moveLess = [&] {
        if (down > 0) child(cleared | Key(p - down) << line.shift, i, less, down);
      };
      const auto moveMore = [&] {
        if (up > 0) child(cleared | Key(p + up) << line.shift, i, more, up);
      };
      if (line.vertical) {
        moveMore();
        moveLess();
      } else {
        moveLess();
        moveMore();
      }
    }
  }

  // The slide from `from` to `to`, one block apart.
  void SlideBetween(Key from, Key to, int& block, Block::Direction& direction, int& distance) const {
    const int bit = 63 - std::countl_zero(from ^ to);
    block = count_ - 1 - bit / 3;
    const Line& line = lines_[static_cast<std::size_t>(block)];
    const int a = static_cast<int>((from >> line.shift) & 7), b = static_cast<int>((to >> line.shift) & 7);
    distance = b > a ? b - a : a - b;
    direction = line.vertical ? (b > a ? Block::Direction::Up : Block::Direction::Down)
                              : (b > a ? Block::Direction::Right : Block::Direction::Left);
  }

 private:
  struct Line {
    bool vertical = false;
    int length = 1;
    int at = 0;     // the column of a vertical block, the row of a horizontal one
    int shift = 0;  // of its three bits in the key
    std::array<Cells, Size> rows{};
    std::array<Cells, Size> columns{};
  };
  int count_;
  int keyShift_ = 0;
  std::array<Line, Board::MaxBlocks> lines_{};
  std::array<Cells, 8> goal_{};
};

// The keys seen, open addressing: a key has at most 54 bits, so all ones marks a free slot.
class KeySet {
 public:
  KeySet() : slots_(std::size_t{1} << bits_, Free) {}
  // False when the key was there already.
  bool Insert(Key key) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    return Place(slots_, bits_, key);
  }

 private:
  static constexpr Key Free = ~Key{0};
  // The top bits of a Fibonacci product: every bit of the key stirs them.
  static std::size_t Slot(Key key, int bits) { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits)); }
  bool Place(std::vector<Key>& slots, int bits, Key key) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = Slot(key, bits);; i = (i + 1) & mask) {
      if (slots[i] == key) return false;
      if (slots[i] == Free) {
        slots[i] = key;
        ++count_;
        return true;
      }
    }
  }
  void Grow() {
    std::vector<Key> bigger(slots_.size() * 2, Free);
    count_ = 0;
    for (const Key key : slots_)
      if (key != Free) Place(bigger, bits_ + 1, key);
    ++bits_;
    slots_.swap(bigger);
  }
  int bits_ = 10;
  std::vector<Key> slots_;
  std::size_t count_ = 0;
};

}  // namespace

std::optional<BoardSolution> Solver::Solve(const Board& initialBoard, std::stop_token stop, SolveStats* stats) {
  const KeySpace space(initialBoard);
  // The queue is the node store: breadth-first order is the order keys were added, and each
  // node's parent is an index into it.
  std::vector<Key> keys;
  std::vector<std::uint32_t> parents;
  keys.reserve(1024);
  parents.reserve(1024);
  KeySet visited;  // the start board is not in it: a move back to the start queues it once more
  keys.push_back(initialBoard.GetKey());
  parents.push_back(0);
  std::size_t head = 0;
  auto report = [&] {
    if (stats) *stats = {head, keys.size()};
  };
  for (; head < keys.size(); ++head) {
    if (stop.stop_requested()) {
      report();
      return std::nullopt;
    }
    const Key key = keys[head];
    Cells rows = 0, columns = 0;
    space.Cover(key, rows, columns);
    if (space.GetIsCompleted(key, rows)) {
      std::vector<Key> path;
      for (std::size_t at = head; at != 0; at = parents[at]) path.push_back(keys[at]);
      BoardSolution solution;
      solution.MoveCount = static_cast<int>(path.size());
      solution.Moves.reserve(path.size() + 1);
      solution.Moves.push_back(initialBoard);
      Key from = keys[0];
      for (auto to = path.rbegin(); to != path.rend(); ++to) {
        int block = 0, distance = 0;
        Block::Direction direction = Block::Direction::Up;
        space.SlideBetween(from, *to, block, direction, distance);
        solution.Moves.push_back(solution.Moves.back().CreateMovedInstance(block, direction, distance));
        from = *to;
      }
      report();
      return solution;
    }
    if (keys.size() >= std::numeric_limits<std::uint32_t>::max() - 64)
      throw std::length_error("the block-slide search outgrew its node store");
    const auto parent = static_cast<std::uint32_t>(head);
    space.ForEachMove(key, rows, columns, [&](Key child, int, Block::Direction, int) {
      if (!visited.Insert(child)) return;
      keys.push_back(child);
      parents.push_back(parent);
    });
  }
  report();
  return std::nullopt;
}

}  // namespace MiniGames::BlockSlide::Solver
