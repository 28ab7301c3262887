/*
 * Gives tiles their faces from a list in which the elements 2i and 2i + 1 match, so the steps here
 * must keep such pairs whole. GetAvailable builds the list, ShuffleTileSetInfos mixes it by pairs,
 * and the deals hand it out two faces at a time, writing them into the tiles that the board's
 * clones share.
 */
#include "game/MiniGames/Mahjong/Deal.h"

#include <algorithm>
#include <stdexcept>

#include "game/Playkit/EnumerableEx.h"
#include "game/Playkit/Random.h"

namespace MiniGames::Mahjong {

std::vector<Face> GetAvailable(const std::vector<SetInfo>& catalogue, const std::vector<TileSetType>& types) {
  std::vector<Face> out;
  for (std::size_t slot = 0; slot < catalogue.size(); ++slot) {
    const SetInfo& set = catalogue[slot];
    if (std::find(types.begin(), types.end(), set.type) == types.end()) continue;
    // The pairs start at even places of the whole list, so a set has to add an even number of
    // faces: 9 values of 4 copies give 36. An odd count would shift the pairs of the sets after
    // it.
    for (std::size_t value = 0; value < set.values.size(); ++value)
      for (int copy = 0; copy < set.numOfEachTile; ++copy)
        out.push_back({static_cast<int>(slot), static_cast<int>(value), set.numOfEachTile == 1});
  }
  return out;
}

std::vector<Face> ShuffleTileSetInfos(const std::vector<Face>& elements, Playkit::Random& random) {
  std::vector<std::size_t> starts;
  for (std::size_t s = 0; s + 1 < elements.size(); s += 2) starts.push_back(s);
  std::vector<Face> out;
  out.reserve(starts.size() * 2);
  for (std::size_t s : Playkit::EnumerableEx::Shuffle(starts, random)) {
    out.push_back(elements[s]);
    out.push_back(elements[s + 1]);
  }
  return out;
}

namespace {
// The next face of a pool used over and over.
class Cycle {
 public:
  explicit Cycle(const std::vector<Face>& pool) : pool_(&pool) {}
  const Face& Next() {
    if (pool_->empty()) throw std::invalid_argument("the deal has no face of the kind a pair asks for");
    // The pools hold whole pairs, so starting over keeps the two faces of a pair together: a pool
    // of 4 gives 0, 1, 2, 3, 0, 1.
    if (at_ >= pool_->size()) at_ = 0;
    return (*pool_)[at_++];
  }

 private:
  const std::vector<Face>* pool_;
  std::size_t at_ = 0;
};
}  // namespace

void DealLayout(TilesBase& board, const std::vector<int>& pairIndices, const std::vector<Face>& available, Playkit::Random& random) {
  std::vector<Face> fours, singles;
  // Both faces of a pair come from one set and share its `single` value, so the split never parts
  // them.
  for (const Face& face : ShuffleTileSetInfos(available, random)) (face.single ? singles : fours).push_back(face);
  Cycle four(fours), single(singles);
  const std::vector<int>& list = board.GetAll();
  // The triples name places in the board's list, not tile indices, and a removal shifts those
  // places, so this deal belongs on the full board.
  for (std::size_t k = 0; k + 2 < pairIndices.size(); k += 3) {
    Cycle& pool = pairIndices[k] == 4 ? four : single;
    board.At(list.at(static_cast<std::size_t>(pairIndices[k + 1]))).face = pool.Next();
    board.At(list.at(static_cast<std::size_t>(pairIndices[k + 2]))).face = pool.Next();
  }
}

void Redeal(TilesBase& board, const std::vector<Face>& available, Playkit::Random& random) {
  if (board.Count() % 2 != 0) throw std::invalid_argument("a re-deal needs an even number of tiles");
  // Faces come from `available`, not from the tiles' present ones, so the mix on the board can
  // change; 10 tiles take the first 5 shuffled pairs.
  const std::vector<Face> faces = ShuffleTileSetInfos(available, random);
  Cycle next(faces);
  const std::vector<int> tiles = board.GetShuffledTiles(random);
  for (std::size_t k = 0; k + 1 < tiles.size(); k += 2) {
    board.At(tiles[k]).face = next.Next();
    board.At(tiles[k + 1]).face = next.Next();
  }
}

AttemptResult AttemptShuffle(TilesBase& board, const std::vector<Face>& available, Playkit::Random& random, int numAttempts,
                             Solver::Solver& solver) {
  std::vector<Face> before;
  for (int tile : board.GetAll()) before.push_back(board.At(tile).face);
  AttemptResult result;
  int remaining = std::max(numAttempts, 1);
  while (remaining > 0) {
    Redeal(board, available, random);
    ++result.checks;
    result.isSolvable = solver.GetIsSolvable(board);
    if (result.isSolvable) break;
    ++result.failed;
    --remaining;
  }
  // Faces go back by place in the list, which must still have the order it had when they were
  // saved.
  if (!result.isSolvable)
    for (std::size_t i = 0; i < before.size(); ++i) board.At(board.GetAll()[i]).face = before[i];
  return result;
}

}  // namespace MiniGames::Mahjong
