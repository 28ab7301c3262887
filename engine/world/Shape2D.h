#pragma once
// A collider's shape in world space, and the tests the physics queries make of it. Every shape is
// a point set with a thickness: a circle is one point with a radius, a box or polygon a closed
// ring (its inside counts), an edge an open line with its edge radius.
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct Shape2D {
  enum class Kind { Circle, Polygon, Polyline };
  Kind kind = Kind::Polygon;
  std::vector<Vector2> points;
  float radius = 0;

  // The axis-aligned box around the shape, thickness included.
  Rect BoundingRect() const;
};

namespace Shapes {

// The point lies inside the shape or on its boundary.
bool Contains(const Shape2D& s, Vector2 p);
// The same for a closed ring of points (a polygon), without making a shape of it.
bool RingContains(std::span<const Vector2> ring, Vector2 p);
// The shapes touch or overlap.
bool Overlap(const Shape2D& a, const Shape2D& b);

struct RayHit {
  float distance = 0;
  Vector2 point;
  Vector2 normal;
};
// The first point of the shape along the ray from `origin` in the unit `direction`, no farther
// than `maxDistance`; an origin inside the shape hits at distance 0 with the normal against the ray.
bool Raycast(const Shape2D& s, Vector2 origin, Vector2 direction, float maxDistance, RayHit& hit);

}  // namespace Shapes
}  // namespace Engine
