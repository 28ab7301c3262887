#pragma once
// The word search grid made from a level's seed and its words, with no drawing in it: the words
// are chosen and placed, the other cells filled and the result checked, every random choice drawn
// from the one generator in a fixed order, so a stored seed gives the same grid on every machine.
// The generator is the caller's: play goes on drawing the hints from it.
#include <cstdint>
#include <string>
#include <vector>

#include "game/MiniGames/SeededRandom.h"

namespace MiniGames::WordSearch {

// The order of the values is the order of the list the generator shuffles.
enum class GridDirection { North = 0, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest };

struct Step {
  int row;
  int col;
};
// Row 0 is the lowest row on screen, so North runs toward the bottom.
Step StepOf(GridDirection direction);
const char* NameOf(GridDirection direction);

struct Cell {
  int row = 0;
  int col = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct GridWord {
  std::string word;
  bool isPalindrome = false;
  // First letter first; empty when the word found no place.
  std::vector<Cell> cells;
  GridDirection direction = GridDirection::North;
  bool GetIsPlaced() const { return !cells.empty(); }
};

struct GridSpec {
  int maxRows = 0;
  int maxCols = 0;
  bool fillEmptyWithRandom = true;
  int maxWords = 0;
  std::vector<std::string> words;  // authored order
};

class Grid {
 public:
  Grid() = default;
  Grid(int rows, int cols);

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  bool GetIsInside(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
  // 0 for an empty cell.
  char Letter(int row, int col) const { return letters_[Index(row, col)]; }
  bool GetIsWordTile(int row, int col) const { return wordTiles_[Index(row, col)] != 0; }
  void Set(int row, int col, char letter, bool isWordTile);
  // The grid's letters row by row, the top row (the highest row number) first: a picture of it.
  std::string Text() const;

 private:
  std::size_t Index(int row, int col) const { return static_cast<std::size_t>(row * cols_ + col); }
  int rows_ = 0;
  int cols_ = 0;
  std::vector<char> letters_;
  std::vector<char> wordTiles_;
};

struct Generated {
  Grid grid;
  // In choice order, placed or not.
  std::vector<GridWord> words;
  // The letters of the chosen words, placed or not, ascending.
  std::string usedCharacters;
  // The start counts of the acceptance test, word by word in choice order up to the first word
  // that fails it.
  std::vector<int> solutionCounts;
  // Every chosen word reads from exactly one place (a palindrome from both its ends).
  bool isUnique = false;
};

// A word as the grid holds it: "A" to "Z" only, at least one letter.
bool GetIsGridWord(const std::string& word);
// Read from both ends alike, ignoring case; the empty word and one letter are palindromes.
bool GetIsPalindrome(const std::string& word);

// The first `maxWords` words of the lazy shuffle of the authored ones (all when there are fewer).
std::vector<std::string> SelectWords(const std::vector<std::string>& words, int maxWords, SeededRandom& random);
// Places the words (longest first, equal lengths in their given order), fills the rest and checks
// the result.
Generated CreateBoard(const std::vector<std::string>& chosen, const GridSpec& spec, SeededRandom& random);
// SelectWords then CreateBoard, with the level's own generator.
Generated Generate(const GridSpec& spec, SeededRandom& random);

// How many start cells the word reads from (a start counts once whatever its directions).
int CountSolutions(const Grid& grid, const std::string& word);
// One start for a word, two for a palindrome of two letters or more (it reads from both ends).
int ExpectedSolutions(const std::string& word);

}  // namespace MiniGames::WordSearch
