#pragma once
// The geometry of an image in its rect's local space, as pure functions: a plain quad, nine
// slices, tiles, and the filled forms (horizontal, vertical, radial about a corner, an edge or the
// centre). UV rects are fractions of the sprite's texture, v up.
#include "engine/core/Math.h"
#include "engine/ui/Mesh.h"

namespace Engine::UI::ImageGeometry {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// Left, bottom, right, top, in local units.
struct Border {
  float left = 0, bottom = 0, right = 0, top = 0;
};

// The part of `rect` a picture of `contentSize` takes when it keeps its aspect, placed by `pivot`.
Rect PreserveAspect(Rect rect, Vector2 contentSize, Vector2 pivot);
// Borders too wide for the rect shrink in proportion, so the two edges meet.
Border FitBorder(Border border, Vector2 rectSize);

void Simple(Mesh& mesh, Rect rect, Rect uv, Color color);
// `innerUv` is the sprite's rect inside its border.
void Sliced(Mesh& mesh, Rect rect, Rect outerUv, Rect innerUv, Border border, bool fillCenter, Color color);
// The centre repeats at `tileSize` from the bottom-left; the last row and column are cut short.
void Tiled(Mesh& mesh, Rect rect, Rect outerUv, Rect innerUv, Border border, Vector2 tileSize, bool fillCenter,
           Color color);
// `origin` by method: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 90 the corner
// 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; radial 180 the edge 0 bottom, 1 left,
// 2 top, 3 right; radial 360 the start 0 bottom, 1 right, 2 top, 3 left.
void Filled(Mesh& mesh, Rect rect, Rect uv, FillMethod method, float amount, int origin, bool clockwise, Color color);

}  // namespace Engine::UI::ImageGeometry
