/*
 * Ranks two candidate swaps through successive tie-breaks, giving -1, 0 or 1 from the first key
 * that differs.
 */
#include "game/MiniGames/Match3/TilePair.h"

namespace MiniGames::Match3 {

namespace {
// MatchH and MatchV are one rank.
int Rank(MatchType t) { return t == MatchType::MatchH ? static_cast<int>(MatchType::MatchV) : static_cast<int>(t); }
int Sign(int v) { return (v > 0) - (v < 0); }
}  // namespace

int TilePairComparer::CompareMatchType(MatchType x, MatchType y) { return Sign(Rank(x) - Rank(y)); }

int TilePairComparer::Compare(const TilePair& x, const TilePair& y) {
  if (&x == &y) return 0;
  if (x.isFirstPowerUp != y.isFirstPowerUp) return x.isFirstPowerUp ? 1 : -1;
  // MatchH against MatchV ties at rank 3, so numMatches decides: 5 against 4 gives 1.
  if (int byType = CompareMatchType(x.matchType, y.matchType); byType != 0) return byType;
  return Sign(x.numMatches - y.numMatches);
}

}  // namespace MiniGames::Match3
