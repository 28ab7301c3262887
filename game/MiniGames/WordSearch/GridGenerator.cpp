/*
 * Builds a word search grid and checks that each word can be found from the expected number of
 * places. Generate selects the words, then CreateBoard places them longest first, fills the
 * remaining cells and counts the starts of each word. All randomness comes from the generator
 * passed in, so the order and number of draws are part of the result: another loop order or one
 * extra draw changes the grid of a stored seed. A grid that fails the check is still returned,
 * with isUnique false.
 */
#include "game/MiniGames/WordSearch/GridGenerator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "game/Playkit/EnumerableEx.h"

namespace MiniGames::WordSearch {

namespace {

// The shuffle starts from this order, so rearranging the list changes the grids of existing seeds.
constexpr std::array<GridDirection, 8> Directions = {GridDirection::North,     GridDirection::NorthEast, GridDirection::East,
                                                     GridDirection::SouthEast, GridDirection::South,     GridDirection::SouthWest,
                                                     GridDirection::West,      GridDirection::NorthWest};
constexpr const char* Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Row by row from (0, 0). Both the shuffle of the start cells and the filling rely on this order
// staying fixed.
std::vector<Cell> Cells(const Grid& grid) {
  std::vector<Cell> cells;
  cells.reserve(static_cast<std::size_t>(grid.Rows() * grid.Cols()));
  for (int r = 0; r < grid.Rows(); ++r)
    for (int c = 0; c < grid.Cols(); ++c) cells.push_back({r, c});
  return cells;
}

// The cells of the word from (r, c) in that direction when every letter fits, else none.
std::vector<Cell> FitWord(const Grid& grid, const std::string& word, int r, int c, GridDirection direction) {
  const Step step = StepOf(direction);
  // The start cell is taken unchecked, as the caller offers only cells that are empty or hold the
  // first letter. A fit therefore has at least one cell, and an empty list can stand for failure.
  std::vector<Cell> cells{{r, c}};
  for (std::size_t k = 1; k < word.size(); ++k) {
    r += step.row;
    c += step.col;
    if (!grid.GetIsInside(r, c)) return {};
    const char letter = grid.Letter(r, c);
    // An equal letter is allowed, which lets words cross: "CAT" may run through the "A" of a
    // placed "TEA".
    if (letter != 0 && letter != word[k]) return {};
    cells.push_back({r, c});
  }
  return cells;
}

// The word must not be empty, since front() is read at once; CreateBoard skips empty words before
// calling.
bool FitWord(Grid& grid, GridWord& gridWord, SeededRandom& random) {
  const std::string& word = gridWord.word;
  std::vector<Cell> candidates;
  for (const Cell& cell : Cells(grid)) {
    const char letter = grid.Letter(cell.row, cell.col);
    if (letter == 0 || letter == word.front()) candidates.push_back(cell);
  }
  // The whole shuffle is drawn before any start is tried, so its cost depends on the number of
  // candidates and not on where the word fits.
  const std::vector<Cell> starts = Playkit::EnumerableEx::Shuffle(candidates, random).ToVector();
  // Leaves before the directions are shuffled, so a word rejected here spends no draws on them.
  if (starts.size() < word.size()) return false;
  const std::vector<GridDirection> directions = Playkit::EnumerableEx::Shuffle(Directions, random).ToVector();
  for (const Cell& start : starts) {
    for (GridDirection direction : directions) {
      std::vector<Cell> cells = FitWord(grid, word, start.row, start.col, direction);
      if (cells.empty()) continue;
      gridWord.cells = std::move(cells);
      gridWord.direction = direction;
      return true;
    }
  }
  return false;
}

bool ReadsFrom(const Grid& grid, const std::string& word, int r, int c, GridDirection direction) {
  const Step step = StepOf(direction);
  // Starts at the second letter because CountSolutions has matched the first. A word of one letter
  // therefore reads in any direction.
  for (std::size_t k = 1; k < word.size(); ++k) {
    r += step.row;
    c += step.col;
    if (!grid.GetIsInside(r, c) || grid.Letter(r, c) != word[k]) return false;
  }
  return true;
}

}  // namespace

Step StepOf(GridDirection direction) {
  switch (direction) {
    case GridDirection::North: return {-1, 0};
    case GridDirection::NorthEast: return {-1, 1};
    case GridDirection::East: return {0, 1};
    case GridDirection::SouthEast: return {1, 1};
    case GridDirection::South: return {1, 0};
    case GridDirection::SouthWest: return {1, -1};
    case GridDirection::West: return {0, -1};
    case GridDirection::NorthWest: return {-1, -1};
  }
  return {0, 0};
}

const char* NameOf(GridDirection direction) {
  static constexpr std::array<const char*, 8> names = {"North", "NorthEast", "East", "SouthEast",
                                                       "South", "SouthWest", "West", "NorthWest"};
  // Indexed by the enum's value, so the names must keep the order of GridDirection.
  return names[static_cast<std::size_t>(direction)];
}

// Negative sides become 0 and give an empty grid. The members are initialised in the order they
// are declared, so the sides must stay ahead of the two vectors sized from them. Cells lie row by
// row: in a grid 5 wide, (2, 3) is index 13.
Grid::Grid(int rows, int cols)
    : rows_(std::max(0, rows)),
      cols_(std::max(0, cols)),
      letters_(static_cast<std::size_t>(rows_ * cols_), 0),
      wordTiles_(letters_.size(), 0) {}

// The indices are not checked, so callers pass only cells inside the grid.
void Grid::Set(int row, int col, char letter, bool isWordTile) {
  letters_[Index(row, col)] = letter;
  wordTiles_[Index(row, col)] = isWordTile ? 1 : 0;
}

std::string Grid::Text() const {
  std::string text;
  for (int r = rows_ - 1; r >= 0; --r) {
    for (int c = 0; c < cols_; ++c) text += Letter(r, c) ? Letter(r, c) : '.';
    text += '\n';
  }
  return text;
}

bool GetIsGridWord(const std::string& word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
}

bool GetIsPalindrome(const std::string& word) {
  // j stands one past the right-hand letter, so the empty word never computes 0 - 1. "LEVEL"
  // compares letters 0 and 4, then 1 and 3, and stops at i = 2, j = 3.
  for (std::size_t i = 0, j = word.size(); i + 1 < j; ++i, --j) {
    if (std::tolower(static_cast<unsigned char>(word[i])) != std::tolower(static_cast<unsigned char>(word[j - 1]))) return false;
  }
  return true;
}

std::vector<std::string> SelectWords(const std::vector<std::string>& words, int maxWords, SeededRandom& random) {
  std::vector<std::string> chosen;
  if (maxWords <= 0) return chosen;
  // Each word handed out costs one draw; none is drawn for the words left over.
  auto sequence = Playkit::EnumerableEx::Shuffle(words, random);
  for (auto it = sequence.begin(); it != sequence.end();) {
    chosen.push_back(*it);
    // Leaves before ++it, because advancing the lazy shuffle would draw for a word that is not
    // used and shift each later draw.
    if (static_cast<int>(chosen.size()) == maxWords) break;
    ++it;
  }
  return chosen;
}

int CountSolutions(const Grid& grid, const std::string& word) {
  if (word.empty()) return 0;
  int count = 0;
  for (const Cell& start : Cells(grid)) {
    if (grid.Letter(start.row, start.col) != word.front()) continue;
    for (GridDirection direction : Directions) {
      if (ReadsFrom(grid, word, start.row, start.col, direction)) {
        ++count;
        // One hit is enough for a start; otherwise a one-letter word would count eight times in
        // each cell that holds it.
        break;
      }
    }
  }
  return count;
}

// "ANNA" reads from both its ends, so two starts are right. A single letter has both ends in the
// same cell and stays at one.
int ExpectedSolutions(const std::string& word) { return word.size() > 1 && GetIsPalindrome(word) ? 2 : 1; }

Generated CreateBoard(const std::vector<std::string>& chosen, const GridSpec& spec, SeededRandom& random) {
  Generated out;
  out.grid = Grid(spec.maxRows, spec.maxCols);
  for (const std::string& word : chosen) out.words.push_back({word, GetIsPalindrome(word), {}, GridDirection::North});

  // Sorting pointers leaves out.words in choice order. They stay valid because nothing is added to
  // out.words after this. The stable sort keeps words of equal length in a fixed order, which the
  // seed's result depends on.
  std::vector<GridWord*> byLength;
  for (GridWord& word : out.words) byLength.push_back(&word);
  std::stable_sort(byLength.begin(), byLength.end(), [](const GridWord* a, const GridWord* b) { return a->word.size() > b->word.size(); });
  for (GridWord* word : byLength) {
    // A word without a place keeps its empty cell list but is still counted below, where 0 starts
    // against 1 expected fails the grid, unless the filling happens to spell it.
    if (word->word.empty() || !FitWord(out.grid, *word, random)) continue;
    for (std::size_t k = 0; k < word->cells.size(); ++k) out.grid.Set(word->cells[k].row, word->cells[k].col, word->word[k], true);
  }

  // The set sorts the letters and drops repeats: "CAT" and "TEA" give "ACET". The filling picks by
  // index, so this order matters to the seed too.
  std::set<char> used;
  for (const GridWord& word : out.words) used.insert(word.word.begin(), word.word.end());
  out.usedCharacters.assign(used.begin(), used.end());

  for (const Cell& cell : Cells(out.grid)) {
    // Word cells are passed over without a draw; each other cell costs one, except when there are
    // no letters to pick from and it stays empty.
    if (out.grid.GetIsWordTile(cell.row, cell.col)) continue;
    char letter = 0;
    if (spec.fillEmptyWithRandom) {
      letter = Alphabet[random.Next(26)];
    } else if (!out.usedCharacters.empty()) {
      letter = out.usedCharacters[static_cast<std::size_t>(random.Next(static_cast<int>(out.usedCharacters.size())))];
    }
    out.grid.Set(cell.row, cell.col, letter, false);
  }

  // Checked only after the filling, since random letters can spell a word a second time.
  out.isUnique = true;
  for (const GridWord& word : out.words) {
    const int count = CountSolutions(out.grid, word.word);
    out.solutionCounts.push_back(count);
    if (count != ExpectedSolutions(word.word)) {
      out.isUnique = false;
      break;
    }
  }
  return out;
}

Generated Generate(const GridSpec& spec, SeededRandom& random) {
  // The selection finishes before CreateBoard begins, so its draws come first.
  return CreateBoard(SelectWords(spec.words, spec.maxWords, random), spec, random);
}

}  // namespace MiniGames::WordSearch
