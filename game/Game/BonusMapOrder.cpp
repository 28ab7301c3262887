#include "game/Game/BonusMapOrder.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "game/Game/BonusLevels.h"
#include "game/Game/GameModeLevels.h"
#include "game/Playkit/EnumerableEx.h"
#include "game/Playkit/Random.h"

namespace Game {

std::vector<BonusMapOrder::ModeLevels> BonusMapOrder::ListsOf(const BonusLevels* bonusLevels) {
  std::vector<ModeLevels> lists;
  if (!bonusLevels) return lists;
  for (const PuzzleLevelInfo* info : bonusLevels->Levels()) {
    ModeLevels list{info->GetGameMode(), {}};
    for (int i = 0; i < info->Count(); ++i) list.paths.push_back(info->GetPathForLevel(i).value_or(std::string()));
    lists.push_back(std::move(list));
  }
  return lists;
}

std::vector<BonusLevelEntry> BonusMapOrder::GetLevels(const std::vector<ModeLevels>& lists, int seed) {
  std::vector<BonusLevelEntry> order;
  std::size_t rounds = 0;
  for (const ModeLevels& list : lists) rounds = std::max(rounds, list.paths.size());
  Playkit::Random random(seed);
  for (std::size_t i = 0; i < rounds; ++i) {
    std::vector<BonusLevelEntry> round;
    int first = 0;  // the number of the list's first level
    for (const ModeLevels& list : lists) {
      if (i < list.paths.size()) round.push_back({list.gameMode, list.paths[i], first + static_cast<int>(i), static_cast<int>(i)});
      first += static_cast<int>(list.paths.size());
    }
    std::vector<int> positions(round.size());
    std::iota(positions.begin(), positions.end(), 0);
    for (int at : Playkit::EnumerableEx::Shuffle(positions, random)) order.push_back(round[static_cast<std::size_t>(at)]);
  }
  return order;
}

}  // namespace Game
