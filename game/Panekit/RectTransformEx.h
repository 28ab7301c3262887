#pragma once
// Static helpers on layout rects: anchor presets, bounds and rects from corners, and the device
// safe area in pixels and in a rect's units.
#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "game/Playkit/BoundsUtility.h"

namespace Panekit {

// Offsets that keep a rect inside the safe area: left and bottom move the lower-left corner in,
// right and top (negative) the upper-right corner.
struct SafeAreaOffsets {
  float left = 0, right = 0, bottom = 0, top = 0;
  bool operator==(const SafeAreaOffsets&) const = default;
};

class RectTransformEx {
 public:
  // The device safe area in screen pixels, made symmetric around a landscape navigation bar when
  // the area reaches the right screen edge.
  static Engine::Rect GetSafeArea();
  static Engine::Rect GetSafeArea(Engine::Rect deviceSafeArea, Engine::Vector2 screenSize, int navigationBarSize);
  // The safe-area offsets in the rect's units (its width over the screen width per pixel).
  static SafeAreaOffsets GetSafeArea(const Engine::LayoutRect& rect);
  static SafeAreaOffsets GetSafeArea(float rectWidth, Engine::Rect safeArea, Engine::Vector2 screenSize);

  static void SetReset(Engine::LayoutRect& rect);
  static void SetStretchStretch(Engine::LayoutRect& rect);
  static void SetCenterMiddle(Engine::LayoutRect& rect);
  static void SetTopLeft(Engine::LayoutRect& rect);
  static void SetTopRight(Engine::LayoutRect& rect);
  static void SetBottomLeft(Engine::LayoutRect& rect);
  static void SetBottomRight(Engine::LayoutRect& rect);

  // The axis-aligned box of the four world corners.
  static Playkit::Bounds GetWorldBounds(const Engine::LayoutRect& rect);
  static void GetWorldBounds(const Engine::LayoutRect& rect, Playkit::Bounds& bounds);
  // From the first (bottom-left) corner to the third (top-right).
  static Engine::Rect GetWorldRect(const Engine::LayoutRect& rect);
  static Engine::Rect GetLocalRect(const Engine::LayoutRect& rect);
  // Centred on the anchored position, half the size delta wide and high.
  static Playkit::Bounds GetLocalBounds(const Engine::LayoutRect& rect);

  // The screen in pixels and the device safe area as the platform gives them (the whole screen
  // without a platform).
  static Engine::Vector2 ScreenSize();
  static Engine::Rect DeviceSafeArea();
};

}  // namespace Panekit
