#pragma once
// Mahjong solitaire's rules: the tiles of a level dealt along its saved pairing, the free-tile
// rule, the selection of one or two free tiles (a matching second one takes both off the board),
// the pairs available now with the cyclic hint over them, and the reshuffle that re-deals the
// tiles left until the solvability check accepts. Won when the board is empty; a board with tiles
// but no pair is a dead end, which a reshuffle may open again.
#include <optional>
#include <string>
#include <vector>

#include "game/MiniGames/Mahjong/Board.h"
#include "game/MiniGames/Mahjong/Deal.h"
#include "game/MiniGames/Mahjong/Level.h"
#include "game/MiniGames/Mahjong/Solver/Solver.h"

namespace Playkit {
class Random;
}

namespace MiniGames::Mahjong {

class Rules {
 public:
  // The level must be valid for the catalogue (Validate; std::invalid_argument otherwise). The
  // catalogue holds one set per slot, in TileSetType order. Draws the deal from `random`, which
  // must outlive the rules (the re-deals draw from it too).
  Rules(const Level& level, std::vector<SetInfo> catalogue, Playkit::Random& random);

  const std::vector<BoardTile>& Tiles() const { return tiles_; }
  const TilesBase& Board() const { return board_; }
  const Bounds& GetBounds() const { return bounds_; }
  const std::vector<SetInfo>& Catalogue() const { return catalogue_; }
  const SetInfo& SetOf(int tile) const;
  const std::string& ValueOf(int tile) const;
  // "<set>:<value> r<row> c<col> l<layer>", for the log.
  std::string Describe(int tile) const;
  bool GetIsOnBoard(int tile) const { return board_.Contains(tile); }
  bool GetIsFree(int tile) const { return board_.Contains(tile) && tiles_[static_cast<std::size_t>(tile)].isFree; }

  // The free flags of every tile on the board; the tiles whose flag changed.
  std::vector<int> UpdateFreeTiles() { return board_.UpdateFreeTiles(); }

  struct Selection {
    enum class Kind { Ignored, Deselected, First, Replaced, Matched };
    Kind kind = Kind::Ignored;
    int tile = 0;
    std::optional<int> other;  // Replaced: the tile deselected; Matched: the first of the pair
    int points = 0;            // Matched: the larger scoring of the two sets
  };
  // A press on a tile: only a free tile on the board counts. The selected tile again deselects it;
  // a second tile that matches the first takes both off the board; one that does not replaces it.
  Selection Select(int tile);
  std::optional<int> SelectedTile() const { return selected_; }
  void ClearSelection() { selected_.reset(); }

  // The pairs of the free tiles (by the last UpdateFreeTiles), best weighting first; the hint
  // cursor restarts before the first.
  void UpdateAvailableMatches();
  const std::vector<TilePair>& MatchingPairs() const { return matchingPairs_; }

  struct Hint {
    TilePair pair;
    std::optional<int> deselected;  // the selected tile, which had no partner
  };
  // The selected tile's pair when it has one; else (the selection dropped) the cursor's next pair,
  // wrapping round. None when no pair is available.
  std::optional<Hint> GetHintPair();

  // Re-deals the tiles left (AttemptShuffle); the faces stay when every attempt fails.
  AttemptResult Reshuffle(int numAttempts);

  int Count() const { return board_.Count(); }
  bool GetIsWon() const { return board_.Count() == 0; }
  bool GetIsDeadEnd() const { return board_.Count() > 0 && matchingPairs_.empty(); }

 private:
  std::vector<SetInfo> catalogue_;
  std::vector<Face> available_;
  std::vector<BoardTile> tiles_;
  TilesBase board_;
  Bounds bounds_;
  Playkit::Random* random_;
  Solver::Solver solver_;
  std::optional<int> selected_;
  std::vector<TilePair> matchingPairs_;
  int cursor_ = -1;
};

}  // namespace MiniGames::Mahjong
