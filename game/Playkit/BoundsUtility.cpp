#include "game/Playkit/BoundsUtility.h"

#include <algorithm>

namespace Playkit {

float BoundsUtility::GetIntersectionPercentage(const Bounds& a, const Bounds& b) {
  const Engine::Vector3 aMin = a.Min(), aMax = a.Max(), bMin = b.Min(), bMax = b.Max();
  const float overlapX = std::max(0.0f, std::min(aMax.x, bMax.x) - std::max(aMin.x, bMin.x));
  const float overlapY = std::max(0.0f, std::min(aMax.y, bMax.y) - std::max(aMin.y, bMin.y));
  const float area = (2.0f * a.extents.x) * (2.0f * a.extents.y);
  return Engine::Mathf::Clamp01(overlapX * overlapY / area);
}

}  // namespace Playkit
