#pragma once
// Fits a camera's view to 16:9 with bars: above and below on a narrower screen, left and right on
// a wider one. The camera component applies the rectangle when it starts.
#include "engine/core/Math.h"

namespace Core {

class AspectRatioUtility {
 public:
  static constexpr float TargetAspectRatio = 1.7777778f;

  // The normalized viewport rectangle (x, y, width, height) for a screen of this size.
  static Engine::Rect GetViewportRect(float screenWidth, float screenHeight);
};

}  // namespace Core
