/*
 * Does the image work that hangs on alpha: recolouring and cropping premultiplied pixels, drawing
 * outlines from distance fields, and tracing the alpha edge into polygons. Outline builds two
 * distance fields on a finer mask, one for each side of the edge. TraceCollider chains the polygon
 * steps: TraceContours gives closed rings, SimplifyClosed thins the largest one, and SignedArea
 * settles its winding. Nothing is kept between calls.
 */
#include "tools/contentgen/core/AlphaOps.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ContentGen {
namespace {

// Cells per pixel along each axis, so Outline works on 16 cells for every pixel.
constexpr int kOutlineSupersample = 4;

// Squared distance transform of one line (Felzenszwalb and Huttenlocher): f holds 0 on seeds and
// a large value elsewhere; the result is the squared distance to the nearest seed.
void DistanceLine(const std::vector<float>& f, std::vector<float>& d, std::vector<int>& v, std::vector<float>& z) {
  // Each cell p stands for a parabola (q - p)^2 + f[p], and the answer is their lower envelope. v
  // lists the parabolas on it from left to right and z the borders between them, so z needs one
  // entry more than v.
  const int n = static_cast<int>(f.size());
  constexpr float kInf = std::numeric_limits<float>::infinity();
  int k = 0;
  v[0] = 0;
  z[0] = -kInf;
  z[1] = kInf;
  for (int q = 1; q < n; ++q) {
    float s = 0.0f;
    for (;;) {
      const int p = v[static_cast<size_t>(k)];
      // Where the parabolas of p and q cross. With f 0 at both p = 0 and q = 4 this is (16 - 0) /
      // 8 = 2, the midpoint.
      s = ((f[static_cast<size_t>(q)] + static_cast<float>(q * q)) - (f[static_cast<size_t>(p)] + static_cast<float>(p * p))) /
          static_cast<float>(2 * q - 2 * p);
      // If q takes over at or before the point where p begins, p is lowest nowhere; it is dropped
      // and q is compared with the one before it.
      if (s <= z[static_cast<size_t>(k)] && k > 0) {
        --k;
        continue;
      }
      break;
    }
    ++k;
    v[static_cast<size_t>(k)] = q;
    z[static_cast<size_t>(k)] = s;
    z[static_cast<size_t>(k) + 1] = kInf;
  }
  // The borders rise, so k only moves forward as q grows and the line takes linear time.
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[static_cast<size_t>(k) + 1] < static_cast<float>(q)) ++k;
    const int p = v[static_cast<size_t>(k)];
    d[static_cast<size_t>(q)] = static_cast<float>((q - p) * (q - p)) + f[static_cast<size_t>(p)];
  }
}

// Euclidean distance from every cell to the nearest seed cell, in cells.
std::vector<float> DistanceField(const std::vector<uint8_t>& seeds, int w, int h) {
  // Large but finite: with infinity, the crossing of two cells without a seed would be infinity
  // minus infinity, which is NaN. With no seed at all, distances come out near 1e10.
  constexpr float kFar = 1e20f;
  if (w == 0 || h == 0) return {};
  std::vector<float> grid(seeds.size());
  for (size_t i = 0; i < seeds.size(); ++i) grid[i] = seeds[i] ? 0.0f : kFar;
  const int longest = std::max(w, h);
  std::vector<float> f(static_cast<size_t>(longest)), d(static_cast<size_t>(longest)), z(static_cast<size_t>(longest) + 1);
  std::vector<int> v(static_cast<size_t>(longest));
  // DistanceLine takes the line's length from f, so f is resized for each pass, while v and z stay
  // long enough for either.
  f.resize(static_cast<size_t>(h));
  d.resize(static_cast<size_t>(h));
  // Columns first, then rows over the squared column results; the root waits for the second pass
  // because only squares add up. For a seed 3 across and 4 down, the column gives 16, the row adds
  // 9, and the root is 5.
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) f[static_cast<size_t>(y)] = grid[static_cast<size_t>(y) * w + x];
    DistanceLine(f, d, v, z);
    for (int y = 0; y < h; ++y) grid[static_cast<size_t>(y) * w + x] = d[static_cast<size_t>(y)];
  }
  f.resize(static_cast<size_t>(w));
  d.resize(static_cast<size_t>(w));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) f[static_cast<size_t>(x)] = grid[static_cast<size_t>(y) * w + x];
    DistanceLine(f, d, v, z);
    for (int x = 0; x < w; ++x) grid[static_cast<size_t>(y) * w + x] = std::sqrt(d[static_cast<size_t>(x)]);
  }
  return grid;
}

float DistanceToSegment(const Point& p, const Point& a, const Point& b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float length2 = dx * dx + dy * dy;
  // A segment without length would divide by zero below, so it is measured as a point.
  if (length2 <= 0.0f) return std::hypot(p.x - a.x, p.y - a.y);
  // The foot of the perpendicular as a share of the segment; clamping makes a point beyond an end
  // measure to that end.
  const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0f, 1.0f);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Marks the inner points the simplified chain needs; the caller marks the two ends. The farthest
// point from the chord is kept and splits the chain, until all points in between lie within the
// tolerance.
void DouglasPeucker(const Polygon& points, size_t first, size_t last, float tolerance, std::vector<bool>& keep) {
  if (last <= first + 1) return;
  float worst = -1.0f;
  size_t worstAt = first;
  for (size_t i = first + 1; i < last; ++i) {
    const float d = DistanceToSegment(points[i], points[first], points[last]);
    if (d > worst) {
      worst = d;
      worstAt = i;
    }
  }
  if (worst <= tolerance) return;
  keep[worstAt] = true;
  DouglasPeucker(points, first, worstAt, tolerance, keep);
  DouglasPeucker(points, worstAt, last, tolerance, keep);
}

}  // namespace

// Uses only the alpha of the source. Scaling an already premultiplied colour by it keeps the
// result premultiplied.
Image Silhouette(const Image& source, const Color& color) {
  Image out(source.Width(), source.Height());
  const Pixel solid = Premultiply(color);
  for (size_t i = 0; i < source.Pixels().size(); ++i) out.Pixels()[i] = Scale(solid, source.Pixels()[i].a);
  return out;
}

Image Greyed(const Image& source, float lighten) {
  Image out(source.Width(), source.Height());
  for (size_t i = 0; i < source.Pixels().size(); ++i) {
    const Pixel& p = source.Pixels()[i];
    // Premultiplied: the luminance and white both scale with alpha.
    const float grey = 0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b;
    // White at this alpha is p.a, so lighten 0 leaves the grey and 1 gives white. With alpha 0.5,
    // grey 0.2 and lighten 0.5, v is 0.35.
    const float v = grey + (p.a - grey) * lighten;
    out.Pixels()[i] = Pixel{v, v, v, p.a};
  }
  return out;
}

Image Disc(const Image& source) {
  Image out(source.Width(), source.Height());
  const float cx = static_cast<float>(source.Width()) * 0.5f;
  const float cy = static_cast<float>(source.Height()) * 0.5f;
  const float radius = std::min(cx, cy);
  for (int y = 0; y < source.Height(); ++y) {
    for (int x = 0; x < source.Width(); ++x) {
      const float dx = static_cast<float>(x) + 0.5f - cx;
      const float dy = static_cast<float>(y) + 0.5f - cy;
      // A ramp one pixel wide across the rim: coverage is 0.5 at exactly the radius and full from
      // half a pixel further in.
      const float coverage = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
      out.At(x, y) = Scale(source.At(x, y), coverage);
    }
  }
  return out;
}

// Returns the band alone, without the source picture. The result has the source's size, so
// whatever part of the band would pass the picture's border is cut off.
Image Outline(const Image& source, const Color& color, float thickness, OutlineAlign align) {
  // The band is found on a finer grid and averaged back down, which anti-aliases both of its
  // edges without a subpixel distance transform.
  const int s = kOutlineSupersample;
  const int w = source.Width() * s;
  const int h = source.Height() * s;
  std::vector<uint8_t> inside(static_cast<size_t>(w) * h), outside(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float sx = (static_cast<float>(x) + 0.5f) / s;
      const float sy = (static_cast<float>(y) + 0.5f) / s;
      const bool in = source.Sample(sx, sy).a >= 0.5f;
      inside[static_cast<size_t>(y) * w + x] = in;
      outside[static_cast<size_t>(y) * w + x] = !in;
    }
  }
  // Both fields are needed because each is 0 on its own seeds: the depth of an inside cell can
  // only come from toOutside.
  const std::vector<float> toInside = DistanceField(inside, w, h);
  const std::vector<float> toOutside = DistanceField(outside, w, h);
  float lo = 0.0f;
  float hi = thickness;
  if (align == OutlineAlign::Centre) {
    lo = -thickness * 0.5f;
    hi = thickness * 0.5f;
  } else if (align == OutlineAlign::Inside) {
    lo = -thickness;
    hi = 0.0f;
  }
  // Distances between cell centres run half a cell past the edge on either side.
  const float half = 0.5f / s;
  Image fine(w, h);
  const Pixel solid = Premultiply(color);
  for (size_t i = 0; i < inside.size(); ++i) {
    // Signed distance to the edge in source pixels, negative inside. The first cell outside is one
    // cell from its inside neighbour: 1/4 - 1/8 = 0.125.
    const float d = inside[i] ? -(toOutside[i] / s - half) : toInside[i] / s - half;
    if (d >= lo && d <= hi) fine.Pixels()[i] = solid;
  }
  return Resample(fine, source.Width(), source.Height());
}

// Marching squares: each cell of four samples adds directed segments between its edges, next links
// every crossed edge to the following one, and the rings are read off by following the links.
// Points are in image space with y down. Holes come out as rings of their own, wound the other
// way.
std::vector<Polygon> TraceContours(const Image& source, float threshold) {
  // Samples sit on pixel centres with a transparent ring around the picture, so every contour closes.
  const int sw = source.Width() + 2;
  const int sh = source.Height() + 2;
  // Indices reach one sample past the picture on each side, so this relies on Get giving alpha 0
  // there.
  const auto value = [&](int i, int j) { return source.Get(i - 1, j - 1).a; };
  const auto position = [](int i, int j) { return Point{static_cast<float>(i) - 0.5f, static_cast<float>(j) - 0.5f}; };
  // Each sample owns two edges, an even id towards its right neighbour and an odd id towards the
  // one below. Neighbouring cells thus name a shared edge alike, and their segments join. With sw
  // 10, i 3 and j 2 the ids are 46 and 47.
  const auto horizontal = [&](int i, int j) { return (static_cast<long>(j) * sw + i) * 2; };
  const auto vertical = [&](int i, int j) { return (static_cast<long>(j) * sw + i) * 2 + 1; };
  const size_t edgeCount = static_cast<size_t>(sw) * sh * 2;
  std::vector<long> next(edgeCount, -1);
  std::vector<Point> crossing(edgeCount);

  const auto edgePoint = [&](long edge) {
    const long cell = edge / 2;
    const int i = static_cast<int>(cell % sw);
    const int j = static_cast<int>(cell / sw);
    const int i1 = (edge % 2 == 0) ? i + 1 : i;
    const int j1 = (edge % 2 == 0) ? j : j + 1;
    const float v0 = value(i, j);
    const float v1 = value(i1, j1);
    // Asked only for edges with one end inside and one outside, so the values differ and the
    // division is sound. From 0.2 to 0.6 with threshold 0.5, t is 0.75.
    const float t = std::clamp((threshold - v0) / (v1 - v0), 0.0f, 1.0f);
    const Point a = position(i, j);
    const Point b = position(i1, j1);
    return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  };

  for (int j = 0; j + 1 < sh; ++j) {
    for (int i = 0; i + 1 < sw; ++i) {
      // Corners clockwise from the top left; the edges between them likewise.
      const float corner[4] = {value(i, j), value(i + 1, j), value(i + 1, j + 1), value(i, j + 1)};
      const bool in[4] = {corner[0] >= threshold, corner[1] >= threshold, corner[2] >= threshold, corner[3] >= threshold};
      const long edge[4] = {horizontal(i, j), vertical(i + 1, j), horizontal(i, j + 1), vertical(i, j)};
      // Edge k joins corner k and corner k+1.
      std::vector<std::pair<int, int>> segments;
      // Bit k stands for corner k. Masks 5 and 10 have two opposite corners inside and cross all
      // four edges, so the pairing is ambiguous.
      const int mask = (in[0] ? 1 : 0) | (in[1] ? 2 : 0) | (in[2] ? 4 : 0) | (in[3] ? 8 : 0);
      if (mask == 0 || mask == 15) continue;
      if (mask == 5 || mask == 10) {
        const bool centreIn = (corner[0] + corner[1] + corner[2] + corner[3]) * 0.25f >= threshold;
        // Cut off the two corners that the centre does not join.
        const bool cutEven = (mask == 5) != centreIn;  // corners 0 and 2
        // For mask 5 with the centre outside, corners 0 and 2 are separate: edges 3 and 0 enclose
        // the first, 1 and 2 the second.
        if (cutEven) {
          segments = {{3, 0}, {1, 2}};
        } else {
          segments = {{0, 1}, {2, 3}};
        }
      } else {
        int crossed[2];
        int count = 0;
        for (int k = 0; k < 4; ++k) {
          if (in[k] != in[(k + 1) % 4]) crossed[count++] = k;
        }
        segments = {{crossed[0], crossed[1]}};
      }
      for (auto [ea, eb] : segments) {
        // Walk from the edge whose first corner is inside: that keeps the inside on the right.
        long from = edge[ea];
        long to = edge[eb];
        if (!in[ea]) std::swap(from, to);
        // The two cells at an edge run along it in opposite directions, so it starts a segment in
        // one and ends a segment in the other. That leaves one successor for each edge.
        next[static_cast<size_t>(from)] = to;
        crossing[static_cast<size_t>(from)] = edgePoint(from);
      }
    }
  }

  std::vector<Polygon> contours;
  std::vector<bool> used(edgeCount, false);
  for (size_t start = 0; start < edgeCount; ++start) {
    if (next[start] < 0 || used[start]) continue;
    Polygon polygon;
    long at = static_cast<long>(start);
    bool closed = false;
    while (at >= 0 && !used[static_cast<size_t>(at)]) {
      used[static_cast<size_t>(at)] = true;
      polygon.push_back(crossing[static_cast<size_t>(at)]);
      at = next[static_cast<size_t>(at)];
      if (at == static_cast<long>(start)) closed = true;
    }
    // Fewer than three points enclose no area.
    if (closed && polygon.size() >= 3) contours.push_back(std::move(polygon));
  }
  return contours;
}

Polygon SimplifyClosed(const Polygon& polygon, float tolerance) {
  if (polygon.size() <= 3) return polygon;
  // Split the ring at two far-apart points and simplify both halves as open chains.
  size_t a = 0;
  // Starting from the leftmost point, with the smaller y on a tie, makes the split independent of
  // where the ring happened to begin.
  for (size_t i = 1; i < polygon.size(); ++i) {
    if (polygon[i].x < polygon[a].x || (polygon[i].x == polygon[a].x && polygon[i].y < polygon[a].y)) a = i;
  }
  Polygon ring(polygon.begin() + static_cast<std::ptrdiff_t>(a), polygon.end());
  ring.insert(ring.end(), polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(a));
  size_t b = 0;
  float far = -1.0f;
  for (size_t i = 1; i < ring.size(); ++i) {
    const float d = std::hypot(ring[i].x - ring[0].x, ring[i].y - ring[0].y);
    if (d > far) {
      far = d;
      b = i;
    }
  }
  // The start is repeated so the second half has an end point; the output loop stops before this
  // copy.
  ring.push_back(ring[0]);
  std::vector<bool> keep(ring.size(), false);
  keep[0] = keep[b] = keep[ring.size() - 1] = true;
  DouglasPeucker(ring, 0, b, tolerance, keep);
  DouglasPeucker(ring, b, ring.size() - 1, tolerance, keep);
  Polygon out;
  for (size_t i = 0; i + 1 < ring.size(); ++i) {
    if (keep[i]) out.push_back(ring[i]);
  }
  if (out.size() < 3) {
    // A sliver: keep the point farthest from the kept chord so the polygon still has area.
    size_t best = 1;
    float bestD = -1.0f;
    for (size_t i = 1; i + 1 < ring.size(); ++i) {
      const float d = DistanceToSegment(ring[i], ring[0], ring[b]);
      if (i != b && d > bestD) {
        bestD = d;
        best = i;
      }
    }
    out = {ring[0]};
    // The extra point goes in at its place in the ring, before or after b, so the winding is not
    // turned round.
    if (best < b) out.push_back(ring[best]);
    out.push_back(ring[b]);
    if (best > b) out.push_back(ring[best]);
  }
  return out;
}

// Shoelace sum, closing the ring through the modulo. With y up it is positive for an anticlockwise
// ring: the unit square from (0,0) by (1,0) gives 1. With y down the sign reads the other way.
float SignedArea(const Polygon& polygon) {
  double sum = 0.0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point& p = polygon[i];
    const Point& q = polygon[(i + 1) % polygon.size()];
    sum += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  return static_cast<float>(sum * 0.5);
}

// Only the ring with the largest absolute area is used, so holes and smaller islands do not shape
// the collider. The result is empty when no ring has area.
Polygon TraceCollider(const Image& source, float tolerance) {
  const std::vector<Polygon> contours = TraceContours(source, 0.5f);
  const Polygon* largest = nullptr;
  float largestArea = 0.0f;
  for (const Polygon& contour : contours) {
    const float area = std::abs(SignedArea(contour));
    if (area > largestArea) {
      largestArea = area;
      largest = &contour;
    }
  }
  if (largest == nullptr) return {};
  Polygon out = SimplifyClosed(*largest, tolerance);
  const float height = static_cast<float>(source.Height());
  for (Point& p : out) {
    p.x = std::clamp(p.x, 0.0f, static_cast<float>(source.Width()));
    // Turns y upward: in a picture 100 high, y 30 becomes 70. This mirrors the ring, so the
    // winding is settled only afterwards.
    p.y = std::clamp(height - p.y, 0.0f, height);
  }
  if (SignedArea(out) < 0.0f) std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace ContentGen
