#pragma once
// The conditions of the play screen's achievement rules, as plain functions of the counters the
// scene controller hands in. Totals are distinct items: a re-found item counts once.
#include <string_view>

#include "game/Player/PlayerItemCount.h"

namespace Game::SceneAchievementChecks {

inline constexpr float Under2MinutesSeconds = 120.0f;

// `playSeconds` is the time really played, whatever the time mode.
inline bool CompletedUnder2Minutes(bool isCompleted, float playSeconds) {
  return isCompleted && playSeconds < Under2MinutesSeconds;
}

inline bool PerfectAccuracy(int hintCount, bool isSuperHintUsed, float accuracy) {
  return hintCount <= 0 && !isSuperHintUsed && accuracy >= 1.0f;
}

// The score rules: "over 1 million" holds from 1000000 on.
inline bool ScoreOver(int totalScore, int millions) { return totalScore > millions * 1000000 - 1; }

// Distinct ids over all locations once this level's finds are in: the stored total, less this
// location's stored ids, plus the working copy of this location (stored ids and this level's).
inline int RunningTotal(int storedAllLocations, int storedThisLocation, int workingThisLocation) {
  return storedAllLocations - storedThisLocation + workingThisLocation;
}

// Ids of `counts` that contain `kind` ("ninja", "bear", "zubbo").
inline int CountOfKind(const Player::PlayerItemCount& counts, std::string_view kind) {
  int n = 0;
  for (const auto& entry : counts)
    if (entry.first.find(kind) != std::string::npos) ++n;
  return n;
}

// One character of a kind found in every location, asked only in the level that found one.
// `foundOfKind` counts distinct characters of the kind over all locations, this level included.
// With no hidden characters configured (a maximum of 0) the rule never holds.
inline bool FoundAllOfKind(bool isFoundThisLevel, int foundOfKind, int maxTotalHiddenItems, int maxHiddenItemsInScene) {
  if (!isFoundThisLevel || maxHiddenItemsInScene <= 0) return false;
  const int locations = maxTotalHiddenItems / maxHiddenItemsInScene;
  return locations > 0 && foundOfKind >= locations;
}

}  // namespace Game::SceneAchievementChecks
