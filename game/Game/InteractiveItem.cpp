/*
 * Runs a drag from the press on a start item to the drop on or off its target. The start item
 * either wakes a separate drag object or is dragged itself, and registers itself with whichever
 * object moves. That object follows the pointer while its state is Drag, and on release either
 * snaps back or counts as found. The outcome goes back through the start item, which holds the
 * click flag and reports to the scene, so the start item must be set before a drop.
 */
#include "game/Game/InteractiveItem.h"

#include <algorithm>
#include <sstream>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Shortcuts.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/SpriteTweens.h"
#include "game/Game/ItemBase.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::InteractiveItem, "Game.InteractiveItem");
SEEKSCAPE_REGISTER_COMPONENT(Game::InteractiveDragItem, "Game.InteractiveDragItem");
SEEKSCAPE_REGISTER_COMPONENT(Game::InteractiveStartItem, "Game.InteractiveStartItem");
SEEKSCAPE_REGISTER_COMPONENT(Game::InteractiveEndItem, "Game.InteractiveEndItem");

namespace Game {

const std::shared_ptr<Loomlog::ILog> InteractiveDragItem::log = Loomlog::LogManager::GetLogger("InteractiveDragItem");

namespace {
std::string Describe(Engine::Vector3 v) {
  std::ostringstream s;
  s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return s.str();
}
}  // namespace

// The position and sorting order at awake are what a failed drop returns to, so the object should
// stand in its authored place by then.
void InteractiveDragItem::OnAwake() {
  main_ = Engine::Camera::Main();
  origin_ = GetTransform()->Position();
  if (auto* sprite = SpriteRenderer()) originalSortOrder_ = sprite->SortingOrder();
}

void InteractiveDragItem::MoveToFrontLayer() {
  if (auto* sprite = SpriteRenderer(); sprite && GetItemBase()) sprite->SetSortingOrder(GetItemBase()->SortingOrder());
}

void InteractiveDragItem::MoveBackToOriginalLayer() {
  if (auto* sprite = SpriteRenderer()) sprite->SetSortingOrder(originalSortOrder_);
}

// Only the Drag state follows the pointer; during the snap back or the fade the tween alone moves
// or changes the object.
void InteractiveDragItem::Update() {
  if (state_ != States::Drag) return;
  if (!main_) main_ = Engine::Camera::Main();
  if (!main_) return;
  Engine::Transform* t = GetTransform();
  const Engine::Vector2 mouse = Engine::Input::MousePosition();
  Engine::Vector3 point = main_->ScreenToWorldPoint({mouse.x, mouse.y, 0});
  // The camera's world point carries its own depth, so the object's z is put back to keep it on
  // its plane.
  point.z = t->Position().z;
  t->SetPosition(point);
  if (Engine::Input::GetMouseButtonUp(0)) Drop(point);
}

// A drag without an end item can't succeed: it snaps back wherever it is dropped.
void InteractiveDragItem::Drop(Engine::Vector3 point) {
  InteractiveEndItem* end = endItem_.Get();
  const Engine::Bounds bounds = end ? end->Bounds() : Engine::Bounds();
  log->Debug("point {0} bounds {1}", Describe(point), Describe(bounds.center) + " " + Describe(bounds.Size()));
  if (!end || !bounds.Contains(point)) {
    SnapBackToOrigin();
    return;
  }
  state_ = States::Found;
  // The fade's callback holds a reference to the object and checks it, as the object may be gone
  // when the fade ends.
  Engine::Ref<Engine::SceneObject> self = Owner();
  if (auto* sprite = SpriteRenderer()) {
    motion_ = Engine::Tweening::DoFade(sprite, 0, fadeOutDuration_).OnComplete([self] {
      if (self) self->SetActive(false);
    });
  } else {
    Owner()->SetActive(false);
  }
  end->OnFound();
  if (InteractiveStartItem* start = startItem_.Get()) start->OnFound();
}

void InteractiveDragItem::SnapBackToOrigin() {
  // Leaving Drag first stops Update from pulling the object back to the pointer during the move.
  state_ = States::SnapBack;
  motion_ = Engine::Tweening::DoMove(GetTransform(), origin_, snapBackDuration_);
  // Without authored keys the tween keeps its default ease.
  if (easing_.Length() > 0) motion_.SetEase(easing_);
  motion_.OnComplete([this] {
    state_ = States::Idle;
    InteractiveStartItem* start = startItem_.Get();
    if (start) start->SnapBack();
    // A start item that was dragged itself must stay active, as SnapBack has just made it tappable
    // again. A separate drag object is hidden until the next press.
    if (start != this) Owner()->SetActive(false);
  });
}

void InteractiveDragItem::OnDestroy() {
  InteractiveItem::OnDestroy();
  // The snap-back callback uses this object, so the tween must not outlive it.
  motion_.Kill();
}

void InteractiveDragItem::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  InteractiveItem::Deserialize(data, ctx);
  ctx.Read(data, "endItemId", endItemId_);
  ctx.Read(data, "snapBackDuration", snapBackDuration_);
  ctx.Read(data, "fadeOutDuration", fadeOutDuration_);
  // Durations are held between 0 and 1, so an authored 2.5 becomes 1.
  snapBackDuration_ = std::clamp(snapBackDuration_, 0.0f, 1.0f);
  fadeOutDuration_ = std::clamp(fadeOutDuration_, 0.0f, 1.0f);
  if (const auto it = data.find("easing"); it != data.end() && !Engine::AnimationCurve::FromJson(*it, easing_))
    ctx.Warning(data, "easing", "an easing curve is a list of keys");
}

void InteractiveStartItem::OnMouseDownHandler() {
  // The click flag stays set for the whole drag and after a find; only a snap back or a reset
  // clears it for another press.
  if (IsClicked()) return;
  SetIsClicked(true);
  ReportClicked(true);
  if (InteractiveDragItem* drag = DragItem()) {
    drag->MoveToFrontLayer();
    drag->SetStartItem(this);
    drag->Owner()->SetActive(true);
    Owner()->SetActive(false);
    // The argument picks the shape and does not switch the collider off: false leaves the drag
    // object with an enabled box collider.
    drag->SetCollider(false);
    drag->SetState(States::Drag);
  } else {
    MoveToFrontLayer();
    SetStartItem(this);
    SetState(States::Drag);
  }
}

void InteractiveStartItem::OnFound() {
  InteractiveEndItem* end = EndItem();
  // The end item may be set on the start item or only on its drag object. With neither, the find
  // is reported at the start item's own place.
  if (!end && DragItem()) end = DragItem()->EndItem();
  ReportFound(end ? end->GetTransform()->Position() : GetTransform()->Position());
  if (ItemBase* base = GetItemBase()) base->OnFoundCompleteInteractive();
}

void InteractiveStartItem::SnapBack() {
  MoveBackToOriginalLayer();
  SetIsClicked(false);
  Owner()->SetActive(true);
}

void InteractiveStartItem::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  InteractiveDragItem::Deserialize(data, ctx);
  ctx.Read(data, "dragItemId", dragItemId_);
}

void InteractiveEndItem::OnFound() {
  Owner()->SetActive(onActiveDisplayOn_);
  if (auto* sprite = SpriteRenderer()) {
    // Alpha goes to 0 before the fade to 1, so a target that was already visible fades in too.
    sprite->SetAlpha(0);
    fade_ = Engine::Tweening::DoFade(sprite, 1, fadeInDuration_);
  }
}

void InteractiveEndItem::OnDestroy() {
  InteractiveItem::OnDestroy();
  fade_.Kill();
}

void InteractiveEndItem::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  InteractiveItem::Deserialize(data, ctx);
  ctx.Read(data, "onActiveDisplayOn", onActiveDisplayOn_);
  ctx.Read(data, "fadeInDuration", fadeInDuration_);
  fadeInDuration_ = std::clamp(fadeInDuration_, 0.0f, 1.0f);
}

}  // namespace Game
