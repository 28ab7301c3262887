#include "game/MiniGames/BlockSlide/Block.h"

#include <cmath>
#include <string>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::BlockSlide::Block, "MiniGames.BlockSlide.Block");
SEEKSCAPE_REGISTER_COMPONENT(MiniGames::BlockSlide::Key, "MiniGames.BlockSlide.Key");

namespace MiniGames::BlockSlide {

namespace {
Engine::LayoutRect* RectOf(Engine::UI::Image* image) {
  return image ? image->Owner()->GetComponent<Engine::LayoutRect>() : nullptr;
}
}  // namespace

void Block::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Panekit::UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "shadow", shadow);
  ctx.ReadRef(data, "normal", normal);
  ctx.ReadRef(data, "over", over);
  int axis = static_cast<int>(direction);
  ctx.Read(data, "direction", axis);
  direction = axis == 1 ? Solver::Block::Orientation::Vertical : Solver::Block::Orientation::Horizontal;
  ctx.Read(data, "width", width);
  ctx.Read(data, "height", height);
}

std::string Block::ToString() const { return Owner()->Name() + ":" + std::to_string(Row) + "," + std::to_string(Col); }

void Block::Start() {
  if (Engine::UI::Image* image = normal.Get()) image->Owner()->SetActive(true);
  if (Engine::UI::Image* image = over.Get()) image->Owner()->SetActive(false);
}

void Block::OnDestroy() { move_.Kill(); }

void Block::Setup(Engine::Vector2 position) {
  if (Engine::LayoutRect* rect = RectTransform()) rect->SetAnchoredPosition(position);
  if (Engine::LayoutRect* s = RectOf(shadow.Get())) shadowOrigin_ = s->AnchoredPosition();
}

void Block::ReparentShadow(Engine::SceneObject* grid) {
  Engine::UI::Image* image = shadow.Get();
  if (!image || !grid) return;
  image->Owner()->SetParent(grid, false);
  image->Owner()->SetAsFirstSibling();
  FollowShadow();
}

void Block::FollowShadow() {
  Engine::LayoutRect* s = RectOf(shadow.Get());
  Engine::LayoutRect* rect = RectTransform();
  if (s && rect && s->Owner()->Parent() != Owner()) s->SetAnchoredPosition(rect->AnchoredPosition() + shadowOrigin_);
}

void Block::ResetBlock(Engine::Vector2 position) {
  move_.Kill();
  IsMoving = false;
  if (Engine::LayoutRect* rect = RectTransform()) rect->SetAnchoredPosition(position);
  FollowShadow();
}

void Block::Move(Engine::Vector2 position, float time, Engine::Tweening::Ease easing, std::function<void()> onComplete) {
  move_.Kill();
  Engine::LayoutRect* rect = RectTransform();
  if (!rect) return;
  IsMoving = true;
  move_ = Engine::Tweening::DoAnchorPos(rect, position, time).SetEase(easing).SetTarget(this);
  move_.OnUpdate([this] { FollowShadow(); });
  move_.OnComplete([this, position, done = std::move(onComplete)] {
    if (Engine::LayoutRect* r = RectTransform()) r->SetAnchoredPosition(position);
    FollowShadow();
    if (done) done();
    IsMoving = false;
  });
}

void Block::OnPointerDown(Engine::UI::PointerEventData& eventData) {
  if (!IsInteractable || IsMoving) return;
  isPressed_ = true;
  lastPosition_ = pointer_ = eventData.position;
}

void Block::OnDrag(Engine::UI::PointerEventData& eventData) { pointer_ = eventData.position; }

// A release always ends the press, taken or not: no later hover may slide the block.
void Block::OnPointerUp(Engine::UI::PointerEventData& /*eventData*/) { isPressed_ = false; }

void Block::Update() {
  if (!isPressed_ || IsMoving || !IsInteractable) return;
  const Engine::Vector2 d = pointer_ - lastPosition_;
  if (std::sqrt(d.x * d.x + d.y * d.y) < 3.0f) return;
  // Screen y grows upwards in pointer events.
  if (std::fabs(d.x) > std::fabs(d.y)) {
    if (direction == Solver::Block::Orientation::Horizontal && DragEvent)
      DragEvent(*this, d.x > 0 ? Direction::Right : Direction::Left);
  } else if (direction == Solver::Block::Orientation::Vertical && DragEvent) {
    DragEvent(*this, d.y > 0 ? Direction::Up : Direction::Down);
  }
}

}  // namespace MiniGames::BlockSlide
