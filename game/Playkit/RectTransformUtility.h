#pragma once
// World points onto a canvas: where over the canvas a point of the world shows.
#include <functional>

#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"

namespace Playkit {

class RectTransformUtility {
 public:
  // What the function needs of a camera: the viewport point of a world point (x and y from 0 to 1
  // across the visible area, bottom-left (0, 0)).
  using WorldToViewportPoint = std::function<Engine::Vector3(Engine::Vector3 worldPoint)>;

  // The position in the canvas's local units, relative to its pivot, that lies over `position`.
  static Engine::Vector2 WorldToCanvasPosition(const Engine::LayoutRect& canvasRectTransform,
                                               const WorldToViewportPoint& camera, Engine::Vector3 position);
  // The same from a viewport point already known.
  static Engine::Vector2 ViewportToCanvasPosition(const Engine::LayoutRect& canvasRectTransform,
                                                  Engine::Vector3 viewportPoint);
};

}  // namespace Playkit
