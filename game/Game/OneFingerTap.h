#pragma once
// The miss watcher's tap test, looked at once per watcher step: a finished one-finger touch that
// moved less than 30 pixels. A mouse click, a pinch or a drag is never a tap here.
#include "engine/core/Math.h"

namespace Game {

struct TapState {
  Engine::Vector3 touchStartPosition;
  Engine::Vector3 touchEndPosition;
  bool touchStarted = false;
  bool isTouchAccuracyInvalidated = false;
};

inline constexpr float MaxTapTravel = 30.0f;  // pixels

// `touchCount` touches are down now; `position` is the first one's screen position.
inline bool LookForTap(TapState& s, int touchCount, Engine::Vector2 position) {
  const Engine::Vector3 at(position.x, position.y, 0);
  if (!s.touchStarted) {
    if (touchCount == 1) {
      s.touchStartPosition = at;
      // A touch that lifts before the next look ends where it began, not where the last one did.
      s.touchEndPosition = at;
      s.touchStarted = true;
    }
    return false;
  }
  if (touchCount == 1) {
    s.touchEndPosition = at;
    return false;
  }
  if (touchCount >= 2) {
    s.isTouchAccuracyInvalidated = true;
    return false;
  }
  const bool isTap = !s.isTouchAccuracyInvalidated &&
                     Engine::Vector3::Distance(s.touchStartPosition, s.touchEndPosition) < MaxTapTravel;
  s.touchStarted = false;
  s.isTouchAccuracyInvalidated = false;
  return isTap;
}

}  // namespace Game
