#pragma once
// One walk over a canvas's active tree in draw order (parents before children, siblings in order),
// shared by drawing and raycasting. Placement is composed on the way down, so a node's rect and
// screen matrix cost one step each; canvas groups and masks are applied as the walk goes.
#include <vector>

#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventData.h"

namespace Engine::UI {
class Canvas;
class Graphic;
}  // namespace Engine::UI

namespace Engine::UI::Detail {

struct WalkNode {
  SceneObject* object = nullptr;
  LayoutRect* layoutRect = nullptr;  // none for a plain transform
  Rect rect;                          // the layout rect's local rect (origin at its pivot)
  Affine2D toScreen;                  // local space to screen pixels
  float alpha = 1;                    // the canvas groups' alpha, multiplied down
  bool blocksRaycasts = true;
  bool interactable = true;
  bool hasClip = false;
  Rect clip;  // screen rect left by the masks above (when hasClip)
};

// Screen corners of a local rect through a matrix: bottom-left, top-left, top-right, bottom-right.
void ScreenCorners(const Affine2D& m, const Rect& r, Vector2 out[4]);
// The axis-aligned screen bounds of a local rect.
Rect ScreenBounds(const Affine2D& m, const Rect& r);
Rect Intersect(const Rect& a, const Rect& b);
// Whether a screen point lies in a node's rect (the rect may be turned or scaled; a rect scaled to
// nothing holds no point).
bool RectContainsScreenPoint(const Affine2D& toScreen, const Rect& rect, Vector2 screenPoint);

class CanvasWalker {
 public:
  virtual ~CanvasWalker() = default;
  // Walks `canvas`'s tree; nested canvases that sort themselves are left to their own walk.
  void Walk(Canvas& canvas);

 protected:
  virtual void VisitGraphic(Graphic& graphic, const WalkNode& node) = 0;
  virtual void OnPushClip(const Rect& /*clip*/) {}
  virtual void OnPopClip() {}
  // Whether to go into a node's subtree at all (drawing skips what is invisible, raycasts what the
  // point is outside of).
  virtual bool GetWantsSubtree(const WalkNode& /*node*/) const { return true; }
  // When set, the components of the path that filter raycasts (ICanvasRaycastFilter) are gathered
  // for VisitGraphic; PassesFilters asks them.
  bool collectFilters_ = false;
  std::vector<const Component*> filters_;
  bool PassesFilters(Vector2 screenPoint) const;
  // False while visiting a mask's graphic that the mask hides (it still takes raycasts).
  bool drawn_ = true;

 private:
  void Visit(SceneObject& o, const WalkNode& parent, bool isStart);
  WalkNode StartNode(Canvas& canvas) const;
};

}  // namespace Engine::UI::Detail
