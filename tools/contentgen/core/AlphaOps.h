#pragma once

#include <vector>

#include "tools/contentgen/core/Color.h"
#include "tools/contentgen/core/Image.h"

namespace ContentGen {

struct Point {
  float x = 0.0f;
  float y = 0.0f;
};
using Polygon = std::vector<Point>;

// Where an outline band sits against the edge of the alpha.
enum class OutlineAlign { Outside, Centre, Inside };

// The picture's alpha filled with one colour.
Image Silhouette(const Image& source, const Color& color);
// The picture in greys (its luminance), moved `lighten` (0..1) toward white; alpha kept. The
// disabled look of a coloured icon.
Image Greyed(const Image& source, float lighten);
// The picture cut to the disc inscribed in it (anti-aliased edge): a portrait for a round frame.
Image Disc(const Image& source);
// A band `thickness` pixels wide along the edge where alpha crosses one half, anti-aliased.
Image Outline(const Image& source, const Color& color, float thickness, OutlineAlign align);

// Closed contours where alpha crosses `threshold`, in pixel space (y down, corners at integers).
// Each keeps the inside on its right as it is walked on screen.
std::vector<Polygon> TraceContours(const Image& source, float threshold);
// Douglas-Peucker on a closed polygon; keeps at least three points.
Polygon SimplifyClosed(const Polygon& polygon, float tolerance);
// Shoelace area, positive for counter-clockwise in a y-up frame.
float SignedArea(const Polygon& polygon);
// The largest contour, simplified, in sidecar space: origin bottom-left, y up, counter-clockwise.
// Empty when the picture has no visible pixels.
Polygon TraceCollider(const Image& source, float tolerance);

}  // namespace ContentGen
