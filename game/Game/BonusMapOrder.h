#pragma once
// The bonus map's order of its mini-game levels: every first level of the play modes' lists, then
// every second level, and so on, each round shuffled by the profile's seed, so a profile sees the
// same order on every visit and another profile another one. A level's number is its place in
// the authored order (all levels of the first list, then the second's, ...): the game state and
// the events know it by that.
#include <string>
#include <vector>

namespace Game {

class BonusLevels;
class GameMode;

struct BonusLevelEntry {
  const GameMode* gameMode = nullptr;
  std::string resourcePath;
  int levelNumber = 0;
  // Its place in its own play mode's list, from 0: what the card shows (level 1, 2, ...).
  int levelInList = 0;
  bool operator==(const BonusLevelEntry&) const = default;
};

class BonusMapOrder {
 public:
  // One play mode's level list in authored order.
  struct ModeLevels {
    const GameMode* gameMode = nullptr;
    std::vector<std::string> paths;
  };

  static std::vector<BonusLevelEntry> GetLevels(const std::vector<ModeLevels>& lists, int seed);
  // The set's lists as authored; none without a set.
  static std::vector<ModeLevels> ListsOf(const BonusLevels* bonusLevels);
  static std::vector<BonusLevelEntry> GetLevels(const BonusLevels* bonusLevels, int seed) {
    return GetLevels(ListsOf(bonusLevels), seed);
  }

  // How many entries of the order have a path in the won set.
  template <class IsWon>
  static int CountWon(const std::vector<BonusLevelEntry>& entries, IsWon isWon) {
    int count = 0;
    for (const BonusLevelEntry& entry : entries)
      if (isWon(entry.resourcePath)) ++count;
    return count;
  }
};

}  // namespace Game
