/*
 * Plays a cloned board down in passes and records the pairs, which GetPairIndices then turns into
 * a level's saved triples, so the check has to run first.
 */
#include "game/MiniGames/Mahjong/Solver/Solver.h"

#include <algorithm>

namespace MiniGames::Mahjong::Solver {

// A failed check leaves the pairs removed so far in pairs_.
bool Solver::GetIsSolvable(const TilesBase& source) {
  pairs_.clear();
  TilesBase copy = source.Clone();
  while (copy.Count() > 0) {
    const std::vector<int> free = copy.GetFreeTiles();
    if (free.size() <= 1) return false;
    const std::vector<TilePair> pass = copy.GetBestMatchingPairs(free);
    if (pass.empty()) return false;
    for (const TilePair& pair : pass) {
      copy.RemoveTile(pair.First());
      copy.RemoveTile(pair.Second());
      pairs_.push_back(pair);
    }
  }
  return true;
}

// With the list {7, 3, 9}, the pair (9, 7) of a single set gives 1, 2, 0. A tile absent from the
// list would get the list's size, so pass a board that still holds them all.
std::vector<int> Solver::GetPairIndices(const TilesBase& source) const {
  const std::vector<int>& list = source.GetAll();
  const auto place = [&list](int tile) { return static_cast<int>(std::find(list.begin(), list.end(), tile) - list.begin()); };
  std::vector<int> out;
  out.reserve(pairs_.size() * 3);
  for (const TilePair& pair : pairs_) {
    out.push_back(source.At(pair.First()).face.single ? 1 : 4);
    out.push_back(place(pair.First()));
    out.push_back(place(pair.Second()));
  }
  return out;
}

}  // namespace MiniGames::Mahjong::Solver
