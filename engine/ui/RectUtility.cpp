#include "engine/ui/RectUtility.h"

#include <cmath>

#include "engine/ui/detail/CanvasWalk.h"

namespace Engine::UI::RectUtility {

bool ScreenPointToLocalPointInRectangle(const LayoutRect& rect, Vector2 screenPoint, Vector2& localPoint) {
  const Affine2D m = rect.LocalToWorld();
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  localPoint = m.Inverse().Apply(Vector3(screenPoint)).XY();
  return true;
}

bool RectangleContainsScreenPoint(const LayoutRect& rect, Vector2 screenPoint) {
  return Detail::RectContainsScreenPoint(rect.LocalToWorld(), rect.GetRect(), screenPoint);
}

Rect ScreenRect(const LayoutRect& rect) { return rect.WorldRect(); }

Vector2 WorldToScreenPoint(Vector3 worldPoint) { return worldPoint.XY(); }

}  // namespace Engine::UI::RectUtility
