#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/detail/CanvasWalk.h"
#include "engine/world/Physics2D.h"

namespace Engine::UI {

namespace {

constexpr float DoubleClickSeconds = 0.3f;

class RaycastWalker final : public Detail::CanvasWalker {
 public:
  RaycastWalker(Vector2 point, std::vector<RaycastResult>& out) : point_(point), out_(out) { collectFilters_ = true; }
  void Run(Canvas& canvas) {
    canvas_ = &canvas;
    Walk(canvas);
  }

 protected:
  void VisitGraphic(Graphic& g, const Detail::WalkNode& node) override {
    const int depth = depth_++;
    if (!g.RaycastTarget() || !node.blocksRaycasts || !node.layoutRect) return;
    if (node.hasClip && !ClipHolds(node.clip)) return;
    if (!Detail::RectContainsScreenPoint(node.toScreen, node.rect, point_)) return;
    if (!PassesFilters(point_)) return;
    RaycastResult r;
    r.gameObject = g.Owner();
    r.graphic = &g;
    r.canvas = canvas_;
    r.sortingOrder = canvas_->SortingOrder();
    r.depth = depth;
    r.screenPosition = point_;
    out_.push_back(std::move(r));
  }
  bool GetWantsSubtree(const Detail::WalkNode& node) const override { return !node.hasClip || ClipHolds(node.clip); }

 private:
  bool ClipHolds(const Rect& c) const {
    return point_.x >= c.x && point_.x <= c.x + c.width && point_.y >= c.y && point_.y <= c.y + c.height;
  }
  Vector2 point_;
  std::vector<RaycastResult>& out_;
  Canvas* canvas_ = nullptr;
  int depth_ = 0;
};

SceneObject* FindCommonRoot(SceneObject* a, SceneObject* b) {
  if (!a || !b) return nullptr;
  for (SceneObject* x = a; x; x = x->Parent())
    for (SceneObject* y = b; y; y = y->Parent())
      if (x == y) return x;
  return nullptr;
}

bool ShouldStartDrag(Vector2 press, Vector2 now, float threshold, bool useThreshold) {
  return !useThreshold || (press - now).SqrMagnitude() >= threshold * threshold;
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime) {
  // Input first: its phase handler must run before ours reads the frame's input.
  runtime.System<InputSystem>();
  runtime.System<UISystem>();
  for (int i = 0; i < 3; ++i) {
    mouse_[i].pointerId = -1 - i;
    mouse_[i].button = static_cast<PointerEventData::InputButton>(i);
  }
  runtime.AddPhaseHandler(FramePhase::Start, [this] { Process(); });
  // The world's pointer messages don't reach colliders under a graphic that takes raycasts. They
  // are picked right after this frame's pointers, so the raycast at the pointer already made
  // answers; a point not raycast this frame is walked for.
  PhysicsSystem& physics = runtime.System<PhysicsSystem>();
  physics.SetPointerBlocker([this](Vector2 screen) {
    for (const FrameRay& ray : frameRays_)
      if (ray.position == screen) return ray.hit;
    RaycastAll(screen, blockerHits_);
    return !blockerHits_.empty();
  });
  physics.SetProcessesPointerItself(false);
}

EventSystem::~EventSystem() {
  if (auto* physics = runtime_.FindSystem<PhysicsSystem>()) {
    physics->SetPointerBlocker(nullptr);
    physics->SetProcessesPointerItself(true);
  }
}

EventSystem& EventSystem::Current() { return Runtime::Current().System<EventSystem>(); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
  std::vector<RaycastResult> out;
  RaycastAll(screenPosition, out);
  return out;
}

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& out) {
  out.clear();
  std::vector<Canvas*> canvases = std::move(canvases_);  // none when a raycast runs inside another
  UISystem::Current().SortedCanvases(canvases);
  // Walked bottom first in draw order, so the reversed list has the topmost hit first.
  for (Canvas* c : canvases) {
    if (!c->GetIsRaycasting()) continue;
    RaycastWalker w(screenPosition, out);
    w.Run(*c);
  }
  canvases_ = std::move(canvases);
  std::reverse(out.begin(), out.end());
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
  if (selecting_) return;  // a select or deselect handler changing the selection again
  if (object == selected_.Get()) return;
  selecting_ = true;
  Execute<IDeselectHandler>(selected_.Get(), [](IDeselectHandler& h) { h.OnDeselect(); });
  selected_ = object;
  Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
  selecting_ = false;
}

bool EventSystem::GetIsPointerOverGameObject(int pointerId) const {
  const PointerEventData* d = GetPointerData(pointerId);
  return d && d->pointerEnter.Get() != nullptr;
}

bool EventSystem::GetIsPointerOver(const SceneObject& object, int pointerId) {
  const PointerEventData* data = GetPointerData(pointerId);
  // The mouse counts once it has been seen; a finger only while it is down.
  if (!data || (pointerId < 0 && !mouseSeen_)) return false;
  std::vector<RaycastResult> hits;
  RaycastAll(data->position, hits);
  if (hits.empty()) return false;
  for (const SceneObject* o = hits.front().Object(); o; o = o->Parent())
    if (o == &object) return true;
  return false;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  if (pointerId < 0 && pointerId >= -3) return &mouse_[-1 - pointerId];
  auto it = touches_.find(pointerId);
  return it == touches_.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
  InputSystem& input = runtime_.System<InputSystem>();
  frameRays_.clear();
  UISystem::Current().UpdateCanvases();
  SendUpdateToSelected();
  if (processing_) {
    if (input.GetIsTouchSupported() && input.TouchCount() > 0) {
      ProcessTouches(input);
    } else if (input.GetMousePresent()) {
      ProcessMouse(input);
    }
  }
  if (auto* physics = runtime_.FindSystem<PhysicsSystem>()) physics->ProcessPointer();
  frameRays_.clear();
}

void EventSystem::SendUpdateToSelected() {
  Execute<IUpdateSelectedHandler>(selected_.Get(), [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

void EventSystem::Raycast(PointerEventData& data) {
  RaycastAll(data.position, hits_);
  data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
  frameRays_.push_back({data.position, !hits_.empty()});
}

void EventSystem::ProcessMouse(InputSystem& input) {
  const Vector2 pos = input.MousePosition();
  if (!mouseSeen_) {
    for (auto& m : mouse_) m.position = pos;
    mouseSeen_ = true;
  }
  PointerEventData& left = mouse_[0];
  left.delta = pos - left.position;
  left.position = pos;
  left.scrollDelta = input.MouseScrollDelta();
  Raycast(left);
  for (int i = 1; i < 3; ++i) {
    mouse_[i].position = left.position;
    mouse_[i].delta = left.delta;
    mouse_[i].scrollDelta = left.scrollDelta;
    mouse_[i].pointerCurrentRaycast = left.pointerCurrentRaycast;
    mouse_[i].pointerEnter = left.pointerEnter;
  }
  // Hover first: a press where the pointer just arrived enters that object before pressing it.
  ProcessMove(left);
  ProcessPress(left, input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), false);
  ProcessDrag(left);
  for (int i = 1; i < 3; ++i) {
    ProcessPress(mouse_[i], input.GetMouseButtonDown(i), input.GetMouseButtonUp(i), false);
    ProcessDrag(mouse_[i]);
  }
  if (left.GetIsScrolling()) {
    SceneObject* target = GetEventHandler<IScrollHandler>(left.pointerCurrentRaycast.Object());
    ExecuteHierarchy<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(left); });
  }
}

void EventSystem::ProcessTouches(InputSystem& input) {
  for (const Touch& t : input.Touches()) {
    const bool pressed = t.phase == TouchPhase::Began;
    const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    auto [it, made] = touches_.try_emplace(t.fingerId);
    PointerEventData& data = it->second;
    if (made) {
      data.pointerId = t.fingerId;
      data.position = t.position;
    }
    data.delta = pressed ? Vector2{} : t.position - data.position;
    data.position = t.position;
    data.button = PointerEventData::InputButton::Left;
    data.scrollDelta = {};
    Raycast(data);
    ProcessPress(data, pressed, released, true);
    if (!released) {
      ProcessMove(data);
      ProcessDrag(data);
    } else {
      touches_.erase(it);
    }
  }
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
  SceneObject* currentOver = data.pointerCurrentRaycast.Object();
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.used = false;
    DeselectIfSelectionChanged(currentOver);
    if (isTouch && data.pointerEnter.Get() != currentOver) HandleExitAndEnter(data, currentOver);

    SceneObject* newPressed =
        ExecuteHierarchy<IPointerDownHandler>(currentOver, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    SceneObject* newClick = GetEventHandler<IPointerClickHandler>(currentOver);
    if (!newPressed) newPressed = newClick;
    const float now = Time::UnscaledTime();
    if (newPressed && newPressed == data.lastPress.Get()) {
      data.clickCount = now - data.clickTime < DoubleClickSeconds ? data.clickCount + 1 : 1;
    } else {
      data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = newPressed;
    data.rawPointerPress = currentOver;
    data.pointerClick = newClick;
    data.lastPress = newPressed;
    data.pointerDrag = GetEventHandler<IDragHandler>(currentOver);
    Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) {
      h.OnInitializePotentialDrag(data);
    });
  }
  if (released) {
    Release(data, currentOver);
    if (isTouch) HandleExitAndEnter(data, nullptr);
  }
}

void EventSystem::Release(PointerEventData& data, SceneObject* currentOver) {
  Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  SceneObject* clickHandler = GetEventHandler<IPointerClickHandler>(currentOver);
  if (data.eligibleForClick && data.pointerClick.Get() && data.pointerClick.Get() == clickHandler)
    Execute<IPointerClickHandler>(data.pointerClick.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  const bool wasDragging = data.pointerDrag.Get() && data.dragging;
  if (wasDragging) ExecuteHierarchy<IDropHandler>(currentOver, [&](IDropHandler& h) { h.OnDrop(data); });
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerClick = nullptr;
  if (wasDragging) Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.dragging = false;
  data.pointerDrag = nullptr;
  // What the pointer went over during the press gets its enter now.
  if (currentOver != data.pointerEnter.Get()) {
    HandleExitAndEnter(data, nullptr);
    HandleExitAndEnter(data, currentOver);
  }
}

void EventSystem::ProcessMove(PointerEventData& data) { HandleExitAndEnter(data, data.pointerCurrentRaycast.Object()); }

void EventSystem::ProcessDrag(PointerEventData& data) {
  if (!data.GetIsPointerMoving() || !data.pointerDrag.Get()) return;
  if (!data.dragging &&
      ShouldStartDrag(data.pressPosition, data.position, static_cast<float>(dragThreshold_), data.useDragThreshold)) {
    Execute<IBeginDragHandler>(data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  if (!data.dragging) return;
  if (data.pointerPress.Get() != data.pointerDrag.Get()) {
    Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::HandleExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
  // Hovered objects that died are forgotten without an exit.
  std::erase_if(data.hovered, [](const Ref<SceneObject>& r) { return !r.Get(); });
  if (!newEnter || !data.pointerEnter.Get()) {
    auto hovered = data.hovered;
    for (auto& h : hovered) Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter.Get() == newEnter) return;
  SceneObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnter);
  for (SceneObject* t = data.pointerEnter.Get(); t && t != commonRoot; t = t->Parent()) {
    Execute<IPointerExitHandler>(t, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    std::erase_if(data.hovered, [t](const Ref<SceneObject>& r) { return r.Get() == t; });
  }
  data.pointerEnter = newEnter;
  for (SceneObject* t = newEnter; t && t != commonRoot; t = t->Parent()) {
    Execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
    data.hovered.emplace_back(t);
  }
}

void EventSystem::DeselectIfSelectionChanged(SceneObject* currentOver) {
  SceneObject* selectable = GetEventHandler<ISelectHandler>(currentOver);
  if (selectable != selected_.Get()) SetSelectedGameObject(nullptr);
}

}  // namespace Engine::UI
