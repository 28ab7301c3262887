#include "game/Core/AspectRatioUtility.h"

namespace Core {

Engine::Rect AspectRatioUtility::GetViewportRect(float screenWidth, float screenHeight) {
  const float r = (screenWidth / screenHeight) / TargetAspectRatio;
  if (r < 1.0f) return {0.0f, (1.0f - r) / 2.0f, 1.0f, r};
  return {(1.0f - 1.0f / r) / 2.0f, 0.0f, 1.0f / r, 1.0f};
}

}  // namespace Core
