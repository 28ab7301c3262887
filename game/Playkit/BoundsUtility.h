#pragma once
// The overlap of two axis-aligned boxes in the x/y plane.
#include "engine/core/Math.h"

namespace Playkit {

// An axis-aligned box by its centre and half-size, as colliders and renderers report their bounds.
struct Bounds {
  Engine::Vector3 center;
  Engine::Vector3 extents;

  Engine::Vector3 Min() const { return center - extents; }
  Engine::Vector3 Max() const { return center + extents; }
  Engine::Vector3 Size() const { return extents * 2.0f; }
};

class BoundsUtility {
 public:
  // The share of box `a` that box `b` covers, from 0 to 1; z is ignored. `a` must have a non-zero
  // width and height.
  static float GetIntersectionPercentage(const Bounds& a, const Bounds& b);
};

}  // namespace Playkit
