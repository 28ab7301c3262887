/*
 * Runs one game over tile indices: the constructor validates the level and deals the faces, Select
 * pairs tiles off the board, and the hint walks a sorted pair list. Only UpdateAvailableMatches
 * refills that list, so after a match or a reshuffle the caller updates the free tiles, then the
 * matches, before asking for a hint or a dead end.
 */
#include "game/MiniGames/Mahjong/Rules.h"

#include <algorithm>
#include <stdexcept>

namespace MiniGames::Mahjong {

namespace {
// Called from the initialiser list, so a bad level throws before a tile or the board is built.
const Level& Checked(const Level& level, const std::vector<SetInfo>& catalogue) {
  if (auto problem = Validate(level, catalogue)) throw std::invalid_argument(*problem);
  return level;
}
}  // namespace

Rules::Rules(const Level& level, std::vector<SetInfo> catalogue, Playkit::Random& random)
    : catalogue_(std::move(catalogue)),
      tiles_(Checked(level, catalogue_).layout.size()),
      board_(tiles_, CalcMinMax(level.layout).maxLayer),
      bounds_(CalcMinMax(level.layout)),
      random_(&random) {
  available_ = GetAvailable(catalogue_, DealtTypes(level));
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    tiles_[i].index = static_cast<int>(i);
    tiles_[i].position = level.layout[i];
    board_.AddTile(static_cast<int>(i));
  }
  // Needs every tile placed first: the pairing names tiles by layout index, which the loop made
  // their tile index.
  DealLayout(board_, level.pairIndices, available_, random);
}

const SetInfo& Rules::SetOf(int tile) const {
  return catalogue_.at(static_cast<std::size_t>(tiles_.at(static_cast<std::size_t>(tile)).face.set));
}

const std::string& Rules::ValueOf(int tile) const {
  return SetOf(tile).values.at(static_cast<std::size_t>(tiles_[static_cast<std::size_t>(tile)].face.value));
}

std::string Rules::Describe(int tile) const {
  const TilePosition& p = tiles_.at(static_cast<std::size_t>(tile)).position;
  return SetOf(tile).name + ":" + ValueOf(tile) + " r" + std::to_string(p.row) + " c" + std::to_string(p.col) + " l" +
         std::to_string(p.layer);
}

// A blocked or removed tile returns Ignored and leaves the current selection alone.
Rules::Selection Rules::Select(int tile) {
  Selection s;
  s.tile = tile;
  if (!GetIsFree(tile)) return s;
  if (selected_ == tile) {
    selected_.reset();
    s.kind = Selection::Kind::Deselected;
    return s;
  }
  if (!selected_) {
    selected_ = tile;
    s.kind = Selection::Kind::First;
    return s;
  }
  const int first = *selected_;
  s.other = first;
  if (GetIsMatch(tiles_[static_cast<std::size_t>(first)].face, tiles_[static_cast<std::size_t>(tile)].face)) {
    s.kind = Selection::Kind::Matched;
    // Two sets scoring 2 and 5 give 5 points, whichever was pressed first.
    s.points = std::max(SetOf(first).scoring, SetOf(tile).scoring);
    board_.RemoveTile(first);
    board_.RemoveTile(tile);
    selected_.reset();
    return s;
  }
  s.kind = Selection::Kind::Replaced;
  selected_ = tile;
  return s;
}

void Rules::UpdateAvailableMatches() {
  matchingPairs_ = board_.GetMatchingPairs();
  std::stable_sort(matchingPairs_.begin(), matchingPairs_.end(),
                   [](const TilePair& a, const TilePair& b) { return a.Weighting() > b.Weighting(); });
  cursor_ = -1;
}

// A selected tile's pair leaves the cursor where it was. Otherwise, with three pairs, successive
// calls give 0, 1, 2, then 0 again.
std::optional<Rules::Hint> Rules::GetHintPair() {
  if (matchingPairs_.empty()) return std::nullopt;
  std::optional<int> deselected;
  if (selected_) {
    for (const TilePair& pair : matchingPairs_)
      if (pair.Contains(*selected_)) return Hint{pair, std::nullopt};
    deselected = selected_;
    selected_.reset();
  }
  if (cursor_ + 1 >= static_cast<int>(matchingPairs_.size())) cursor_ = -1;
  ++cursor_;
  return Hint{matchingPairs_[static_cast<std::size_t>(cursor_)], deselected};
}

// The selection is dropped even when every attempt fails.
AttemptResult Rules::Reshuffle(int numAttempts) {
  selected_.reset();
  return AttemptShuffle(board_, available_, *random_, numAttempts, solver_);
}

}  // namespace MiniGames::Mahjong
