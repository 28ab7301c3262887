#pragma once
// A swap the player could make: the piece that would move, the neighbour it would swap with, what
// the swap would make and how many pieces it would clear. The ranking puts swaps whose moving piece
// is a power-up first, then stronger kinds, then those clearing more.
#include "game/MiniGames/Match3/Types.h"

namespace MiniGames::Match3 {

struct TilePair {
  int first = 0;   // serials; 0 for none
  int second = 0;
  bool isFirstPowerUp = false;
  MatchType matchType = MatchType::None;
  int numMatches = 0;

  bool GetIsValid() const { return first != 0 && second != 0; }
  bool operator==(const TilePair& o) const { return first == o.first && second == o.second; }
};

// An ascending order: the weakest first. A strict weak order (pairs whose first pieces are both
// power-ups are ranked by kind and size like any other), so it may drive a sort.
struct TilePairComparer {
  static int CompareMatchType(MatchType x, MatchType y);
  static int Compare(const TilePair& x, const TilePair& y);
  bool operator()(const TilePair& x, const TilePair& y) const { return Compare(x, y) < 0; }
};

}  // namespace MiniGames::Match3
