/*
 * Checks level settings and runs the state of one word search round. The constructor generates the
 * grid from the seed and splits the chosen words into placed and dropped ones. A drag is turned
 * into cells by GetTiles, into text by Spell, and is matched against the remaining words by
 * Select, which removes a hit. The placed list stays fixed afterwards, so the found count and the
 * win follow from how far the remaining list has shrunk.
 */
#include "game/MiniGames/WordSearch/Rules.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "game/MiniGames/BoardLimits.h"

namespace MiniGames::WordSearch {

namespace {
int Sign(int v) { return (v > 0) - (v < 0); }
}  // namespace

std::optional<std::string> Validate(const GridSpec& spec) {
  if (auto problem = BoardLimits::CheckSides(spec.maxRows, spec.maxCols, "the grid")) return problem;
  // Rejecting counts below 1 here also keeps the cast to an unsigned size below from wrapping a
  // negative number.
  if (spec.maxWords < 1 || spec.words.empty()) return "the level chooses no word";
  // Each word chosen searches the whole grid for its place, and is then looked for everywhere.
  if (const auto chosen = std::min(static_cast<std::size_t>(spec.maxWords), spec.words.size()); chosen > MaxWords)
    return "the level chooses " + std::to_string(chosen) + " words, more than " + std::to_string(MaxWords);
  std::set<std::string> seen;
  for (const std::string& word : spec.words) {
    if (!GetIsGridWord(word)) return "the word \"" + word + "\" holds more than the letters A to Z";
    // Play identifies words by their text alone, so a duplicate could not be told apart in
    // FindWord or Select.
    if (!seen.insert(word).second) return "the word \"" + word + "\" is listed twice";
  }
  return std::nullopt;
}

// random_ must stay declared before generated_, because members initialise in declaration order
// and Generate draws from it.
Rules::Rules(const GridSpec& spec, std::int32_t seed) : random_(seed), generated_(Generate(spec, random_)) {
  for (const GridWord& word : generated_.words) {
    if (word.GetIsPlaced()) {
      words_.push_back(word);
      wordsToFind_.push_back(word.word);
    } else {
      dropped_.push_back(word.word);
    }
  }
}

// The pointer leads into words_, which is filled only in the constructor, so it holds as long as
// this object does.
const GridWord* Rules::FindWord(const std::string& word) const {
  auto it = std::find_if(words_.begin(), words_.end(), [&](const GridWord& w) { return w.word == word; });
  return it == words_.end() ? nullptr : &*it;
}

bool Rules::GetIsValidMove(Cell start, Cell cell) {
  const int dr = cell.row - start.row;
  const int dc = cell.col - start.col;
  // From (2, 3), the cell (5, 6) is valid with both differences 3, while (4, 6) is not, with 2
  // against 3. The start cell itself passes.
  return dr == 0 || dc == 0 || std::abs(dr) == std::abs(dc);
}

std::vector<Cell> Rules::GetTiles(Cell start, Cell end) {
  std::vector<Cell> cells{start};
  // Off the eight directions only the start is returned; stepping on would give a bent path, such
  // as (0, 0) to (1, 3) turning at (1, 1).
  if (!GetIsValidMove(start, end)) return cells;
  Cell at = start;
  while (!(at == end)) {
    // Each step moves one cell towards the end: (4, 1) to (2, 3) yields (4, 1), (3, 2), (2, 3).
    at.row += Sign(end.row - at.row);
    at.col += Sign(end.col - at.col);
    cells.push_back(at);
  }
  return cells;
}

// At 0 the line points to lower rows, and the angle grows counter-clockwise: 90 is towards higher
// columns, 180 towards higher rows. Equal cells and pairs off the eight directions also give 0.
float Rules::GetAngle(Cell a, Cell b) {
  const int dr = b.row - a.row;
  const int dc = b.col - a.col;
  if (dc == 0) return dr > 0 ? 180.0f : 0.0f;
  if (dr == 0) return dc < 0 ? 270.0f : 90.0f;
  if (std::abs(dr) != std::abs(dc)) return 0.0f;
  if (dr < 0) return dc < 0 ? 315.0f : 45.0f;
  return dc < 0 ? 225.0f : 135.0f;
}

// Cells outside the grid or without a letter are skipped, so the text can be shorter than the
// selection.
std::string Rules::Spell(const std::vector<Cell>& cells) const {
  std::string text;
  for (const Cell& cell : cells)
    if (GetGrid().GetIsInside(cell.row, cell.col) && GetGrid().Letter(cell.row, cell.col)) text += GetGrid().Letter(cell.row, cell.col);
  return text;
}

// Dragging over T, A, C finds CAT, and the result is the listed spelling, not the dragged one. If
// both spellings remain, the forward one wins. A word already found is no longer in the list, so
// selecting it again returns none.
std::optional<std::string> Rules::Select(const std::vector<Cell>& cells) {
  std::string spelled = Spell(cells);
  if (spelled.empty()) return std::nullopt;
  auto it = std::find(wordsToFind_.begin(), wordsToFind_.end(), spelled);
  if (it == wordsToFind_.end()) {
    // The grid holds the letters A to Z only, so reversing bytes reverses its letters.
    std::reverse(spelled.begin(), spelled.end());
    it = std::find(wordsToFind_.begin(), wordsToFind_.end(), spelled);
  }
  if (it == wordsToFind_.end()) return std::nullopt;
  wordsToFind_.erase(it);
  return spelled;
}

const GridWord* Rules::Hint() {
  // Returns before drawing, so an empty list does not advance the generator.
  if (wordsToFind_.empty()) return nullptr;
  const std::string& word = wordsToFind_[static_cast<std::size_t>(random_.Next(static_cast<int>(wordsToFind_.size())))];
  // The word stays among those to find; a hint alone does not count as finding it.
  return FindWord(word);
}

}  // namespace MiniGames::WordSearch
