#pragma once
// What the event system tells the objects under the pointer, and the interfaces through which it
// tells them. A component receives an event by deriving from the handler interface; events bubble
// up from the object under the pointer to the nearest object that has a handler, and every enabled
// handler component on that object receives it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Engine::UI {

class Graphic;
class Canvas;

// One hit of a raycast: the graphic, its object and where it stands in draw order.
struct RaycastResult {
  Ref<SceneObject> gameObject;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  int sortingOrder = 0;
  int depth = 0;  // draw order inside the canvas walk: higher is drawn later (on top)
  Vector2 screenPosition;
  SceneObject* Object() const { return gameObject.Get(); }
  bool GetIsValid() const { return gameObject.Get() != nullptr; }
};

class PointerEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  int pointerId = -1;  // -1, -2, -3 the mouse buttons; a finger's id for touches
  InputButton button = InputButton::Left;
  Vector2 position;       // screen pixels, origin bottom-left
  Vector2 delta;          // since the last frame
  Vector2 pressPosition;  // where the press began
  Vector2 scrollDelta;
  int clickCount = 0;
  float clickTime = 0;  // unscaled time of the last press
  bool eligibleForClick = false;
  bool dragging = false;
  // Begin-drag waits for the pointer to move a few pixels; a handler of the potential drag may
  // turn that off (a slider follows at once).
  bool useDragThreshold = true;
  bool used = false;

  Ref<SceneObject> pointerEnter;     // the object under the pointer (the raycast's hit)
  Ref<SceneObject> pointerPress;     // the object that took the press; the release goes to it
  Ref<SceneObject> rawPointerPress;  // the object that was hit by the press
  Ref<SceneObject> pointerClick;     // the object that gets the click if released over it
  Ref<SceneObject> pointerDrag;      // the object being dragged
  Ref<SceneObject> lastPress;
  std::vector<Ref<SceneObject>> hovered;  // pointerEnter and its ancestors that got an enter
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  bool GetIsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
  bool GetIsScrolling() const { return scrollDelta.SqrMagnitude() > 0.0f; }
  void Use() { used = true; }
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// Sent at the press to the object that would be dragged, before any drag begins.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
// Sent at the release of a drag to the object under the pointer.
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& eventData) = 0;
};
// Selection (EventSystem::SetSelectedGameObject).
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};
// Every frame, to the selected object (an input field reads typed text there).
class IUpdateSelectedHandler {
 public:
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected() = 0;
};

// A component on a graphic's object or an ancestor that can refuse a raycast hit at a point
// (an image's alpha threshold).
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace Engine::UI
