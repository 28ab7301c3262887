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

ReturnPlan PlanReturn(bool isBonusMap, bool isUnlimited, bool hasBeenPlayed, bool isSkipped, bool isCompleted) {
  ReturnPlan plan;
  plan.isSkipped = isSkipped;
  plan.isCompleted = isCompleted;
  if (isBonusMap) {
    // The bonus map offers no skip; a skip that comes anyway keeps nothing.
    plan.markBonusPlayed = isCompleted;
    plan.alreadyPlayed = isCompleted && hasBeenPlayed;
    return plan;
  }
  if (isSkipped || isCompleted) {
    plan.recordResult = true;
    plan.alreadyPlayed = !isUnlimited && hasBeenPlayed;
  }
  return plan;
}

}  // namespace MiniGames
