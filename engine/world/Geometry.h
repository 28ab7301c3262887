#pragma once
// Boxes and rays of the 2D world. A world object is flat at its z, so its bounds have no depth.
#include <algorithm>
#include <limits>

#include "engine/core/Math.h"

namespace Engine {

// An axis-aligned box by its centre and extents (half sizes). Tests include the faces.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

  constexpr Vector3 Size() const { return extents * 2.0f; }
  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }
  constexpr void SetMinMax(Vector3 mn, Vector3 mx) {
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
  }
  constexpr bool Contains(Vector3 p) const {
    const Vector3 mn = Min(), mx = Max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
  }
  constexpr bool Intersects(const Bounds& o) const {
    const Vector3 a = Min(), b = Max(), c = o.Min(), d = o.Max();
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
  }
  // Grows to hold `p`.
  constexpr void Encapsulate(Vector3 p) {
    const Vector3 mn = Min(), mx = Max();
    SetMinMax({std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)},
              {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)});
  }
  constexpr void Encapsulate(const Bounds& b) {
    Encapsulate(b.Min());
    Encapsulate(b.Max());
  }
  constexpr bool operator==(const Bounds&) const = default;
};

// A half line from `origin` along a unit `direction`.
struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};
  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace Engine
