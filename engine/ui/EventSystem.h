#pragma once
// The pointer side of the UI, one per runtime. Every frame (after the Starts, before Update) it
// raycasts the topmost graphic under each pointer, in draw order (canvas sorting order, then the
// canvas walk: parents under children, later siblings on top), honouring raycast targets, canvas
// groups, masks and raycast filters such as alpha thresholds; then it sends:
//   enter / exit  to the hit object and its ancestors as the pointer moves (also while dragging)
//   down          bubbling up to the nearest handler, which becomes the pressed object
//   up            to the pressed object, wherever the pointer is released
//   click         to the pressed object's click handler when released over it (or its children)
//   begin-drag, drag, end-drag  to the nearest drag handler of the press, once the pointer moved
//                 the drag threshold; a drag takes the press away from a pressed object that is
//                 not the dragged one (a button in a scroll view doesn't click after a scroll)
//   scroll        bubbling up from the hit object
// It also keeps the current selection. Touches act as pointers when touch input is on and fingers
// are down; otherwise the mouse's three buttons do. A graphic under the pointer also keeps the
// world's colliders from getting pointer messages: the event system steps the physics system's
// pointer right after its own, which asks whether the point was found over a graphic.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventData.h"

namespace Engine {
class InputSystem;
}

namespace Engine::UI {

class EventSystem : public IRuntimeSystem {
 public:
  explicit EventSystem(Runtime& runtime);
  ~EventSystem() override;
  // The event system of the current runtime (made on first use).
  static EventSystem& Current();

  // Every hit under a screen point (pixels, origin bottom-left), topmost first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
  void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& out);

  SceneObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  // Deselects the old selection, then selects the new one (either may be none).
  void SetSelectedGameObject(SceneObject* object);
  bool GetIsAlreadySelecting() const { return selecting_; }

  // Pixels the pointer must move from the press before a drag begins.
  int PixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }
  // Off: the frame sends no pointer events (the current selection still updates).
  bool GetIsProcessing() const { return processing_; }
  void SetIsProcessing(bool on) { processing_ = on; }

  // Whether a pointer is over a UI object (the mouse by default, or a finger by id).
  bool GetIsPointerOverGameObject(int pointerId = -1) const;
  // Whether the topmost graphic under a pointer (the mouse by default, or a finger that is down)
  // is `object` or lies inside it, raycast now at the pointer's last position: a widget that
  // moved, grew or became interactable under a pointer standing still can ask again.
  bool GetIsPointerOver(const SceneObject& object, int pointerId = -1);
  const PointerEventData* GetPointerData(int pointerId) const;

  // One frame of pointer input; the frame runs it.
  void Process();

  // --- dispatch: `fn` is called on every enabled component of the object that is a T ---
  template <class T, class F>
  static bool Execute(SceneObject* target, F&& fn) {
    if (!target || !target->GetIsAlive() || !target->ActiveInHierarchy()) return false;
    std::vector<std::pair<Ref<Component>, T*>> handlers;
    for (int i = 0; i < target->ComponentCount(); ++i) {
      Component* c = target->GetComponentAt(i);
      if (auto* t = dynamic_cast<T*>(c); t && c->GetIsActiveAndEnabled()) handlers.emplace_back(c, t);
    }
    for (auto& [ref, t] : handlers)
      if (ref.Get() && ref->GetIsActiveAndEnabled()) fn(*t);
    return !handlers.empty();
  }
  // The nearest object at or above `root` with an enabled T, or none.
  template <class T>
  static SceneObject* GetEventHandler(SceneObject* root) {
    for (SceneObject* o = root; o; o = o->Parent())
      if (CanHandle<T>(o)) return o;
    return nullptr;
  }
  // Sends to the nearest handler at or above `root`; returns the object that took it.
  template <class T, class F>
  static SceneObject* ExecuteHierarchy(SceneObject* root, F&& fn) {
    SceneObject* h = GetEventHandler<T>(root);
    if (h) Execute<T>(h, std::forward<F>(fn));
    return h;
  }
  template <class T>
  static bool CanHandle(const SceneObject* o) {
    if (!o || !o->GetIsAlive() || !o->ActiveInHierarchy()) return false;
    for (int i = 0; i < o->ComponentCount(); ++i) {
      Component* c = o->GetComponentAt(i);
      if (dynamic_cast<T*>(c) && c->GetIsActiveAndEnabled()) return true;
    }
    return false;
  }

 private:
  void ProcessMouse(InputSystem& input);
  void ProcessTouches(InputSystem& input);
  void Raycast(PointerEventData& data);
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
  void Release(PointerEventData& data, SceneObject* currentOver);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandleExitAndEnter(PointerEventData& data, SceneObject* newEnter);
  void DeselectIfSelectionChanged(SceneObject* currentOver);
  void SendUpdateToSelected();

  Runtime& runtime_;
  Ref<SceneObject> selected_;
  bool selecting_ = false;
  bool processing_ = true;
  int dragThreshold_ = 10;
  PointerEventData mouse_[3];
  bool mouseSeen_ = false;
  std::map<int, PointerEventData> touches_;
  std::vector<RaycastResult> hits_;
  std::vector<Canvas*> canvases_;  // the raycast's sorted canvases, storage kept between frames
  std::vector<RaycastResult> blockerHits_;
  // The points the pointers were raycast at during this frame's processing, and whether a graphic
  // was there: the world's pointer pick that follows asks these instead of walking again.
  struct FrameRay {
    Vector2 position;
    bool hit = false;
  };
  std::vector<FrameRay> frameRays_;
};

}  // namespace Engine::UI
