#include "engine/world/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Points this close count as touching: the boundary of a shape belongs to it.
constexpr float kTouch = 1e-5f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

float PointSegmentDistanceSq(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float len = ab.SqrMagnitude();
  const float t = len > 0 ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / len) : 0.0f;
  return (a + ab * t - p).SqrMagnitude();
}

bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
  const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

float SegmentDistanceSq(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  if (SegmentsCross(a, b, c, d)) return 0;
  return std::min({PointSegmentDistanceSq(a, c, d), PointSegmentDistanceSq(b, c, d), PointSegmentDistanceSq(c, a, b),
                   PointSegmentDistanceSq(d, a, b)});
}

// The segments a shape is made of; a circle is its centre as one zero-length segment.
template <class Fn>
void ForEachSegment(const Shape2D& s, Fn&& fn) {
  const auto& p = s.points;
  if (p.empty()) return;
  if (s.kind == Shape2D::Kind::Circle || p.size() == 1) {
    fn(p[0], p[0]);
    return;
  }
  for (std::size_t i = 0; i + 1 < p.size(); ++i) fn(p[i], p[i + 1]);
  if (s.kind == Shape2D::Kind::Polygon && p.size() > 2) fn(p.back(), p.front());
}

float DistanceToSegmentsSq(const Shape2D& s, Vector2 q) {
  float best = std::numeric_limits<float>::max();
  ForEachSegment(s, [&](Vector2 a, Vector2 b) { best = std::min(best, PointSegmentDistanceSq(q, a, b)); });
  return best;
}

bool HasArea(const Shape2D& s) {
  return s.kind == Shape2D::Kind::Circle || (s.kind == Shape2D::Kind::Polygon && s.points.size() > 2);
}

// Even-odd rule; the boundary is tested separately.
bool InsideRing(std::span<const Vector2> ring, Vector2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const Vector2 a = ring[i], b = ring[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

Vector2 FacingNormal(Vector2 edge, Vector2 direction) {
  Vector2 n = Vector2{-edge.y, edge.x}.Normalized();
  return Vector2::Dot(n, direction) > 0 ? -n : n;
}

// Ray against one segment; the nearest hit is kept in `best`.
void RaySegment(Vector2 o, Vector2 d, Vector2 a, Vector2 b, float maxDistance, Shapes::RayHit& best, bool& found) {
  const Vector2 e = b - a;
  const float denom = Cross(d, e);
  if (std::fabs(denom) < 1e-12f) return;  // parallel: the end caps or neighbours catch it
  const float t = Cross(a - o, e) / denom;
  const float s = Cross(a - o, d) / denom;
  if (t < 0 || t > maxDistance || s < -kTouch || s > 1 + kTouch) return;
  if (found && t >= best.distance) return;
  found = true;
  best.distance = t;
  best.point = o + d * t;
  best.normal = FacingNormal(e, d);
}

void RayCircle(Vector2 o, Vector2 d, Vector2 c, float r, float maxDistance, Shapes::RayHit& best, bool& found) {
  if (r <= 0) return;
  const Vector2 m = o - c;
  const float b = Vector2::Dot(m, d);
  const float cc = m.SqrMagnitude() - r * r;
  if (cc > 0 && b > 0) return;
  const float disc = b * b - cc;
  if (disc < 0) return;
  const float t = std::max(0.0f, -b - std::sqrt(disc));
  if (t > maxDistance || (found && t >= best.distance)) return;
  found = true;
  best.distance = t;
  best.point = o + d * t;
  best.normal = (best.point - c) / r;
}

}  // namespace

Rect Shape2D::BoundingRect() const {
  if (points.empty()) return {};
  Vector2 mn = points[0], mx = points[0];
  for (Vector2 p : points) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  const Vector2 r{radius, radius};
  return Rect::MinMax(mn - r, mx + r);
}

namespace Shapes {

bool Contains(const Shape2D& s, Vector2 p) {
  if (s.points.empty()) return false;
  const float reach = s.kind == Shape2D::Kind::Polygon ? kTouch : s.radius + kTouch;
  if (DistanceToSegmentsSq(s, p) <= reach * reach) return true;
  return s.kind == Shape2D::Kind::Polygon && s.points.size() > 2 && InsideRing(s.points, p);
}

bool RingContains(std::span<const Vector2> ring, Vector2 p) {
  if (ring.empty()) return false;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Vector2 a = ring[i], b = ring[(i + 1) % ring.size()];
    if (PointSegmentDistanceSq(p, a, b) <= kTouch * kTouch) return true;
  }
  return ring.size() > 2 && InsideRing(ring, p);
}

bool Overlap(const Shape2D& a, const Shape2D& b) {
  if (a.points.empty() || b.points.empty()) return false;
  const Rect ra = a.BoundingRect(), rb = b.BoundingRect();
  if (ra.x > rb.x + rb.width + kTouch || rb.x > ra.x + ra.width + kTouch || ra.y > rb.y + rb.height + kTouch ||
      rb.y > ra.y + ra.height + kTouch)
    return false;
  // One inside the other: a point of the inner one lies in the outer one's area.
  if (HasArea(a) && Contains(a, b.points[0])) return true;
  if (HasArea(b) && Contains(b, a.points[0])) return true;
  const float reach = a.radius + b.radius + kTouch;
  bool touching = false;
  ForEachSegment(a, [&](Vector2 p, Vector2 q) {
    if (touching) return;
    ForEachSegment(b, [&](Vector2 r, Vector2 t) {
      if (!touching && SegmentDistanceSq(p, q, r, t) <= reach * reach) touching = true;
    });
  });
  return touching;
}

bool Raycast(const Shape2D& s, Vector2 origin, Vector2 direction, float maxDistance, RayHit& hit) {
  if (s.points.empty() || maxDistance < 0) return false;
  if (Contains(s, origin)) {
    hit.distance = 0;
    hit.point = origin;
    hit.normal = -direction;
    return true;
  }
  bool found = false;
  RayHit best;
  const float r = s.kind == Shape2D::Kind::Polygon ? 0.0f : s.radius;
  ForEachSegment(s, [&](Vector2 a, Vector2 b) {
    if (r <= 0) {
      RaySegment(origin, direction, a, b, maxDistance, best, found);
      return;
    }
    // A thick segment is a capsule: two end circles and the two sides.
    RayCircle(origin, direction, a, r, maxDistance, best, found);
    if (a == b) return;
    RayCircle(origin, direction, b, r, maxDistance, best, found);
    const Vector2 n = Vector2{-(b - a).y, (b - a).x}.Normalized() * r;
    RaySegment(origin, direction, a + n, b + n, maxDistance, best, found);
    RaySegment(origin, direction, a - n, b - n, maxDistance, best, found);
  });
  if (found) hit = best;
  return found;
}

}  // namespace Shapes
}  // namespace Engine
