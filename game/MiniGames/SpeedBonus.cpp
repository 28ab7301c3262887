#include "game/MiniGames/SpeedBonus.h"

namespace MiniGames {

int SpeedBonus::OnScored(float now, bool isHintUsed) {
  if (isHintUsed) return 0;
  // A flag rather than "last time above 0": an action in the level's first frame still starts the
  // clock.
  const bool earned = hasScored_ && now - lastTime_ <= maxGap_;
  hasScored_ = true;
  lastTime_ = now;
  return earned ? points_ : 0;
}

}  // namespace MiniGames
