#include "game/Playkit/RectTransformUtility.h"

namespace Playkit {

Engine::Vector2 RectTransformUtility::WorldToCanvasPosition(const Engine::LayoutRect& canvasRectTransform,
                                                            const WorldToViewportPoint& camera,
                                                            Engine::Vector3 position) {
  return ViewportToCanvasPosition(canvasRectTransform, camera(position));
}

Engine::Vector2 RectTransformUtility::ViewportToCanvasPosition(const Engine::LayoutRect& canvasRectTransform,
                                                               Engine::Vector3 viewportPoint) {
  const Engine::Vector2 s = canvasRectTransform.Size();
  const Engine::Vector2 p = canvasRectTransform.Pivot();
  return {viewportPoint.x * s.x - s.x * p.x, viewportPoint.y * s.y - s.y * p.y};
}

}  // namespace Playkit
