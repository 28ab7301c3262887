#pragma once
// The deal of a level along its saved pairing, the random re-deal of the tiles left on the board,
// and the bounded loop of re-deals that the solvability check accepts.
//
// The face instances of a list of sets come set after set, each face's copies side by side (the
// faces of a one-copy set side by side too), so consecutive pairs of the list always match; the
// pair-keeping shuffle moves such pairs only as a whole.
#include <vector>

#include "game/MiniGames/Mahjong/Board.h"
#include "game/MiniGames/Mahjong/Solver/Solver.h"

namespace Playkit {
class Random;
}

namespace MiniGames::Mahjong {

// The face instances of the catalogue's sets whose type is listed, in slot order (the order of
// `types` does not matter): per set, per value, `numOfEachTile` copies.
std::vector<Face> GetAvailable(const std::vector<SetInfo>& catalogue, const std::vector<TileSetType>& types);

// The pairs of neighbours (0, 1), (2, 3), ... in shuffled order, each pair kept in its order; an
// odd last element is dropped.
std::vector<Face> ShuffleTileSetInfos(const std::vector<Face>& elements, Playkit::Random& random);

// A new level's deal: the shuffled faces split into the four-copy and the one-copy pool, and each
// saved triple (n, a, b) takes the next two faces of its pool for the tiles at places a and b of
// the board's list. A pool that runs out starts again from its first face.
void DealLayout(TilesBase& board, const std::vector<int>& pairIndices, const std::vector<Face>& available, Playkit::Random& random);

// A random re-deal: the board's tiles in shuffled order take, two by two, the pairs of a fresh
// shuffled deal of both kinds. The board holds an even number of tiles.
void Redeal(TilesBase& board, const std::vector<Face>& available, Playkit::Random& random);

struct AttemptResult {
  bool isSolvable = false;
  int checks = 0;  // re-deals tried
  int failed = 0;  // before the success, or all of them
};

// Re-deals until the check accepts, at most `numAttempts` times (at least once). When every
// attempt fails the tiles keep the faces they had before, so a failed reshuffle never leaves the
// board in a worse deal than the player had.
AttemptResult AttemptShuffle(TilesBase& board, const std::vector<Face>& available, Playkit::Random& random, int numAttempts,
                             Solver::Solver& solver);

}  // namespace MiniGames::Mahjong
