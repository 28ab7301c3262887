#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine::UI::ImageGeometry {

namespace {

Vector2 UvAt(const Rect& rect, const Rect& uv, Vector2 p) {
  const float fx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
  const float fy = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
  return {uv.x + fx * uv.width, uv.y + fy * uv.height};
}

float NormalizeDegrees(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

// Where a ray from `p` (inside or on `r`) at `degrees` leaves the rect.
Vector2 RayExit(const Rect& r, Vector2 p, float degrees) {
  const float rad = degrees * Mathf::Deg2Rad;
  const float dx = std::cos(rad), dy = std::sin(rad);
  float t = 1e30f;
  if (dx > 1e-6f) t = std::min(t, (r.x + r.width - p.x) / dx);
  if (dx < -1e-6f) t = std::min(t, (r.x - p.x) / dx);
  if (dy > 1e-6f) t = std::min(t, (r.y + r.height - p.y) / dy);
  if (dy < -1e-6f) t = std::min(t, (r.y - p.y) / dy);
  if (t > 1e29f) t = 0;
  return {p.x + dx * t, p.y + dy * t};
}

// The part of the rect swept from `centre` starting at `startDeg` over `sweepDeg` (turning
// clockwise when asked), as a fan around the centre. The rect is convex and holds the centre, so
// the region is star-shaped about it and a fan covers it exactly.
void Sector(Mesh& mesh, const Rect& rect, const Rect& uv, Vector2 centre, float startDeg, float sweepDeg, bool clockwise,
            Color color) {
  if (sweepDeg <= 0) return;
  const float dir = clockwise ? -1.0f : 1.0f;
  struct Pt {
    float s;
    Vector2 p;
  };
  std::vector<Pt> pts;
  pts.push_back({0, RayExit(rect, centre, startDeg)});
  const Vector2 corners[4] = {{rect.x, rect.y}, {rect.x, rect.y + rect.height}, {rect.x + rect.width, rect.y + rect.height},
                              {rect.x + rect.width, rect.y}};
  for (const Vector2& c : corners) {
    const Vector2 d = c - centre;
    if (d.SqrMagnitude() < 1e-10f) continue;
    const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    const float s = NormalizeDegrees((angle - startDeg) * dir);
    if (s > 1e-3f && s < sweepDeg - 1e-3f) pts.push_back({s, c});
  }
  std::sort(pts.begin() + 1, pts.end(), [](const Pt& a, const Pt& b) { return a.s < b.s; });
  pts.push_back({sweepDeg, RayExit(rect, centre, startDeg + dir * sweepDeg)});
  const int first = mesh.VertexCount();
  mesh.AddVert(centre, color, UvAt(rect, uv, centre));
  for (const Pt& p : pts) mesh.AddVert(p.p, color, UvAt(rect, uv, p.p));
  for (int i = 0; i + 1 < static_cast<int>(pts.size()); ++i) {
    const Vector2 a = pts[static_cast<std::size_t>(i)].p, b = pts[static_cast<std::size_t>(i) + 1].p;
    if ((a - b).SqrMagnitude() < 1e-10f) continue;
    // Counter-clockwise triangles whichever way the fill turns.
    if (clockwise)
      mesh.AddTriangle(first, first + i + 2, first + i + 1);
    else
      mesh.AddTriangle(first, first + i + 1, first + i + 2);
  }
}

}  // namespace

Rect PreserveAspect(Rect r, Vector2 size, Vector2 pivot) {
  if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float spriteRatio = size.x / size.y;
  const float rectRatio = r.width / r.height;
  if (spriteRatio > rectRatio) {
    const float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    const float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

Border FitBorder(Border b, Vector2 size) {
  const float h = b.left + b.right;
  if (h > 0 && size.x < h) {
    const float k = size.x / h;
    b.left *= k;
    b.right *= k;
  }
  const float v = b.bottom + b.top;
  if (v > 0 && size.y < v) {
    const float k = size.y / v;
    b.bottom *= k;
    b.top *= k;
  }
  return b;
}

void Simple(Mesh& mesh, Rect rect, Rect uv, Color color) { mesh.AddQuad(rect, uv, color); }

void Sliced(Mesh& mesh, Rect rect, Rect outer, Rect inner, Border border, bool fillCenter, Color color) {
  const Border b = FitBorder(border, rect.Size());
  const float xs[4] = {rect.x, rect.x + b.left, rect.x + rect.width - b.right, rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + b.bottom, rect.y + rect.height - b.top, rect.y + rect.height};
  const float us[4] = {outer.x, inner.x, inner.x + inner.width, outer.x + outer.width};
  const float vs[4] = {outer.y, inner.y, inner.y + inner.height, outer.y + outer.height};
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) {
      if (!fillCenter && x == 1 && y == 1) continue;
      const Rect q = Rect::MinMax({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]});
      if (q.width <= 0 || q.height <= 0) continue;
      mesh.AddQuad(q, Rect::MinMax({us[x], vs[y]}, {us[x + 1], vs[y + 1]}), color);
    }
}

void Tiled(Mesh& mesh, Rect rect, Rect outer, Rect inner, Border border, Vector2 tile, bool fillCenter, Color color) {
  const Border b = FitBorder(border, rect.Size());
  const bool hasBorder = b.left > 0 || b.right > 0 || b.bottom > 0 || b.top > 0;
  if (hasBorder) {
    // The edges stretch as in nine slices; only the centre repeats.
    Sliced(mesh, rect, outer, inner, border, false, color);
  }
  if (!fillCenter && hasBorder) return;
  const Rect centre = Rect::MinMax({rect.x + b.left, rect.y + b.bottom}, {rect.x + rect.width - b.right, rect.y + rect.height - b.top});
  const Rect uv = hasBorder ? inner : outer;
  if (tile.x <= 0 || tile.y <= 0 || centre.width <= 0 || centre.height <= 0) return;
  // Too many tiles would flood the draw list; past that the centre stretches.
  const float cols = std::ceil(centre.width / tile.x), rows = std::ceil(centre.height / tile.y);
  if (cols * rows > 16384) {
    mesh.AddQuad(centre, uv, color);
    return;
  }
  for (float y = centre.y; y < centre.y + centre.height - 1e-4f; y += tile.y) {
    const float h = std::min(tile.y, centre.y + centre.height - y);
    for (float x = centre.x; x < centre.x + centre.width - 1e-4f; x += tile.x) {
      const float w = std::min(tile.x, centre.x + centre.width - x);
      mesh.AddQuad(Rect{x, y, w, h}, Rect{uv.x, uv.y, uv.width * w / tile.x, uv.height * h / tile.y}, color);
    }
  }
}

void Filled(Mesh& mesh, Rect r, Rect uv, FillMethod method, float amount, int origin, bool clockwise, Color color) {
  amount = Mathf::Clamp01(amount);
  if (amount < 0.001f || r.width <= 0 || r.height <= 0) return;
  switch (method) {
    case FillMethod::Horizontal: {
      Rect q = r, u = uv;
      q.width = r.width * amount;
      u.width = uv.width * amount;
      if (origin == 1) {
        q.x = r.x + r.width - q.width;
        u.x = uv.x + uv.width - u.width;
      }
      mesh.AddQuad(q, u, color);
      return;
    }
    case FillMethod::Vertical: {
      Rect q = r, u = uv;
      q.height = r.height * amount;
      u.height = uv.height * amount;
      if (origin == 1) {
        q.y = r.y + r.height - q.height;
        u.y = uv.y + uv.height - u.height;
      }
      mesh.AddQuad(q, u, color);
      return;
    }
    default:
      break;
  }
  if (amount >= 0.999f) {
    mesh.AddQuad(r, uv, color);
    return;
  }
  const Vector2 mn = r.Min(), mx = r.Max(), c = r.Center();
  if (method == FillMethod::Radial90) {
    // About a corner, between its two edges; clockwise starts at the edge counter-clockwise of it.
    const Vector2 corners[4] = {{mn.x, mn.y}, {mn.x, mx.y}, {mx.x, mx.y}, {mx.x, mn.y}};
    const float firstEdge[4] = {0, 270, 180, 90};  // the inward quarter starts here, counter-clockwise
    const int o = ((origin % 4) + 4) % 4;
    const float start = clockwise ? firstEdge[o] + 90 : firstEdge[o];
    Sector(mesh, r, uv, corners[o], start, 90 * amount, clockwise, color);
  } else if (method == FillMethod::Radial180) {
    // About the middle of an edge, over the half facing inwards.
    const Vector2 mids[4] = {{c.x, mn.y}, {mn.x, c.y}, {c.x, mx.y}, {mx.x, c.y}};
    const float inward[4] = {90, 0, 270, 180};
    const int o = ((origin % 4) + 4) % 4;
    const float start = clockwise ? inward[o] + 90 : inward[o] - 90;
    Sector(mesh, r, uv, mids[o], start, 180 * amount, clockwise, color);
  } else {
    const float starts[4] = {270, 0, 90, 180};  // bottom, right, top, left
    Sector(mesh, r, uv, c, starts[((origin % 4) + 4) % 4], 360 * amount, clockwise, color);
  }
}

}  // namespace Engine::UI::ImageGeometry
