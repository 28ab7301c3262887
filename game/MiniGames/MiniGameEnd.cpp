/*
 * Bundles a mini-game's session values with the shared notice count, and turns an absent or
 * bonus-map score into the -1 that GetIsNewBest treats as nothing to beat.
 */
#include "game/MiniGames/MiniGameEnd.h"

namespace MiniGames {

Game::PlaySession::Settings MakeSessionSettings(std::optional<int> hintsPerLevel, int earlierHints, float hintTimer) {
  Game::PlaySession::Settings settings;
  settings.hintsPerLevel = hintsPerLevel;
  settings.earlierHints = earlierHints;
  settings.hintCooldown = hintTimer;
  settings.outOfHintsNotices = OutOfHintsNotices;
  return settings;
}

int PreviousBest(bool isBonusMap, std::optional<int> storedScore) {
  if (isBonusMap || !storedScore) return -1;
  return *storedScore;
}

}  // namespace MiniGames
