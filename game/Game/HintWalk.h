#pragma once
// Which item the next hint points at, and what the hint button may do. Plain rules over the
// controller's counters.
#include <cstddef>

#include "game/Player/PlayerSettings.h"

namespace Game {

using HintPolicy = Player::PlayerSettings::HintMode;

// The position of the next hint in the active items, or -1 when there are none. Successive hints
// walk the list and wrap to its start; finds shift later items up, so the walk skips them.
inline int NextHintIndex(int& hintIndex, std::size_t activeCount) {
  if (activeCount == 0) return -1;
  const int index = hintIndex >= 0 && static_cast<std::size_t>(hintIndex) < activeCount ? hintIndex : 0;
  hintIndex = index + 1;
  return index;
}

// `hintCountForLevel` counts the hints of the level's recorded play and of this one.
inline bool GetCanUseHint(HintPolicy policy, int hintCountForLevel, std::size_t activeCount) {
  if (policy == HintPolicy::None) return false;
  if (policy == HintPolicy::OnePerLevel && hintCountForLevel > 0) return false;
  return activeCount > 0;
}

// What the hint button becomes when its cool-down ends.
enum class HintButtonAfterCooldown {
  Usable,      // usable again
  NothingLeft, // no list item left to point at
  Disabled,    // the level's one hint is spent
  Notice       // spent, and this profile has not seen the out-of-hints notice yet
};

inline HintButtonAfterCooldown AfterHintCooldown(HintPolicy policy, int hintCountForLevel, std::size_t activeCount,
                                                 int noticeOpenedCount) {
  if (policy != HintPolicy::OnePerLevel || hintCountForLevel <= 0)
    return activeCount > 0 ? HintButtonAfterCooldown::Usable : HintButtonAfterCooldown::NothingLeft;
  return noticeOpenedCount != 0 ? HintButtonAfterCooldown::Disabled : HintButtonAfterCooldown::Notice;
}

}  // namespace Game
