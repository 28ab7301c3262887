#pragma once
// Screen points and layout rects. Under a screen-space canvas a rect's world space is screen
// pixels (origin bottom-left), so these are its world matrix and its inverse.
#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"

namespace Engine::UI::RectUtility {

// The point in the rect's local space (origin at its pivot); false when the rect is scaled to
// nothing.
bool ScreenPointToLocalPointInRectangle(const LayoutRect& rect, Vector2 screenPoint, Vector2& localPoint);
bool RectangleContainsScreenPoint(const LayoutRect& rect, Vector2 screenPoint);
// The rect's bounds on the screen, in pixels (for a camera that draws into a UI rect).
Rect ScreenRect(const LayoutRect& rect);
Vector2 WorldToScreenPoint(Vector3 worldPoint);

}  // namespace Engine::UI::RectUtility
