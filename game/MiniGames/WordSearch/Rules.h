#pragma once
// Word search play: the grid the level's seed makes, the words still to find, what a drag from
// one cell to another selects and whether it spells one of them (forwards or backwards), and the
// hints, drawn from the same generator after the grid.
//
// A chosen word that found no place in the grid could never be found: it is dropped from the
// words to find (and reported), so the level stays winnable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/MiniGames/SeededRandom.h"
#include "game/MiniGames/WordSearch/GridGenerator.h"

namespace MiniGames::WordSearch {

// The most words a level may choose for one grid.
inline constexpr std::size_t MaxWords = 50;

// Why a level cannot be played (no grid, a side past the boards' limit, no word or more than
// MaxWords chosen, a word beyond A to Z or listed twice), or none.
std::optional<std::string> Validate(const GridSpec& spec);

class Rules {
 public:
  Rules(const GridSpec& spec, std::int32_t seed);

  const Generated& GetGenerated() const { return generated_; }
  const Grid& GetGrid() const { return generated_.grid; }
  // The words to play, placed ones only, in choice order.
  const std::vector<GridWord>& Words() const { return words_; }
  // Chosen words that found no place, in choice order.
  const std::vector<std::string>& Dropped() const { return dropped_; }
  const std::vector<std::string>& WordsToFind() const { return wordsToFind_; }
  const GridWord* FindWord(const std::string& word) const;

  // A cell the selection may end on: the start's row, column or one of its diagonals.
  static bool GetIsValidMove(Cell start, Cell cell);
  // The cells from start to end, both included, along the line between them.
  static std::vector<Cell> GetTiles(Cell start, Cell end);
  // Degrees turning the line's local -y axis from a onto b (rows count upward).
  static float GetAngle(Cell a, Cell b);

  std::string Spell(const std::vector<Cell>& cells) const;
  // The remaining word the cells spell, as written or read backwards; it is found then.
  std::optional<std::string> Select(const std::vector<Cell>& cells);
  // A random remaining word (one draw), or none when every word is found.
  const GridWord* Hint();

  bool GetIsWon() const { return wordsToFind_.empty(); }
  int FoundCount() const { return static_cast<int>(words_.size() - wordsToFind_.size()); }

 private:
  SeededRandom random_;
  Generated generated_;
  std::vector<GridWord> words_;
  std::vector<std::string> dropped_;
  std::vector<std::string> wordsToFind_;
};

}  // namespace MiniGames::WordSearch
