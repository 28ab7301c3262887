#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/detail/Read.h"

namespace Engine::UI {

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }


// How far content dragged `overStretching` past an edge follows the pointer: less and less.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return overStretching;
  return (1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

LayoutRect* ScrollRect::Viewport() const { return viewport_.Get() ? viewport_.Get() : GetLayoutRect(); }

bool ScrollRect::IsActive() const { return UIBehaviour::IsActive() && content_.Get(); }

void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

namespace {
// The content's own space in the view's. Walking up to the view leaves the scales above it out, so
// a scroll view inside a dialog scaled to nothing (its opening transition) still measures its
// content as it will be; content outside the view goes through world space.
Affine2D ContentToView(const LayoutRect& content, const LayoutRect& view) {
  Affine2D m = content.LocalMatrix();
  for (const Transform* t = content.ParentTransform(); t; t = t->ParentTransform()) {
    if (t == &view) return m;
    m = t->LocalMatrix() * m;
  }
  return view.WorldToLocal() * content.LocalToWorld();
}
}  // namespace

void ScrollRect::UpdateBounds() {
  LayoutRect* view = Viewport();
  LayoutRect* content = content_.Get();
  if (!view) return;
  const Rect vr = view->GetRect();
  viewBounds_ = {vr.Min(), vr.Max()};
  if (!content) {
    contentBounds_ = viewBounds_;
    return;
  }
  Vector3 corners[4];
  content->GetLocalCorners(corners);
  const Affine2D toView = ContentToView(*content, *view);
  Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 mx{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
  for (auto& c : corners) {
    const Vector2 p = toView.Apply(c).XY();
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Vector2 size = mx - mn, centre = (mn + mx) * 0.5f;
  const Vector2 excess = viewBounds_.Size() - size;
  const Vector2 pivot = content->Pivot();
  for (int a = 0; a < 2; ++a)
    if (At(excess, a) > 0) {
      At(centre, a) -= At(excess, a) * (At(pivot, a) - 0.5f);
      At(size, a) = At(viewBounds_.Size(), a);
    }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  const Vector2 mn = contentBounds_.min + delta, mx = contentBounds_.max + delta;
  // A gap at the low edge pulls the content back down (left); one at the high edge, up (right).
  // Content smaller than the view counts as view-sized (UpdateBounds), so only one can open.
  for (int a = 0; a < 2; ++a) {
    if (!(a == 0 ? horizontal_ : vertical_)) continue;
    const float maxOffset = At(viewBounds_.max, a) - At(mx, a);
    const float minOffset = At(viewBounds_.min, a) - At(mn, a);
    if (minOffset < -0.001f)
      At(offset, a) = minOffset;
    else if (maxOffset > 0.001f)
      At(offset, a) = maxOffset;
  }
  return offset;
}

float ScrollRect::HorizontalNormalizedPosition() {
  UpdateBounds();
  const float hidden = contentBounds_.Size().x - viewBounds_.Size().x;
  if (hidden <= 0.001f) return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
  return (viewBounds_.min.x - contentBounds_.min.x) / hidden;
}

float ScrollRect::VerticalNormalizedPosition() {
  UpdateBounds();
  const float hidden = contentBounds_.Size().y - viewBounds_.Size().y;
  if (hidden <= 0.001f) return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
  return (viewBounds_.min.y - contentBounds_.min.y) / hidden;
}

Vector2 ScrollRect::NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  LayoutRect* content = content_.Get();
  if (!content) return;
  UpdateBounds();
  const float hidden = At(contentBounds_.Size(), axis) - At(viewBounds_.Size(), axis);
  const float contentMin = At(viewBounds_.min, axis) - value * hidden;
  Vector2 anchored = content->AnchoredPosition();
  const float target = At(anchored, axis) + contentMin - At(contentBounds_.min, axis);
  if (std::fabs(At(anchored, axis) - target) > 0.01f) {
    At(anchored, axis) = target;
    content->SetAnchoredPosition(anchored);
    At(velocity_, axis) = 0;
    UpdateBounds();
  }
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  LayoutRect* content = content_.Get();
  if (!content) return;
  const Vector2 now = content->AnchoredPosition();
  if (!horizontal_) position.x = now.x;
  if (!vertical_) position.y = now.y;
  if (!(position == now)) {
    content->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

bool ScrollRect::LocalCursor(const PointerEventData& e, Vector2& out) const {
  const LayoutRect* view = Viewport();
  if (!view) return false;
  const Affine2D m = view->LocalToWorld();
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  out = m.Inverse().Apply(Vector3(e.position)).XY();
  return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsActive()) return;
  UpdateBounds();
  if (!LocalCursor(e, pointerStartLocalCursor_)) return;
  contentStartPosition_ = content_->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerEventData::InputButton::Left || !IsActive()) return;
  Vector2 cursor;
  if (!LocalCursor(e, cursor)) return;
  UpdateBounds();
  Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
  const Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.Size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.Size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!IsActive()) return;
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  // The wheel turned away from the player shows what is above: the content moves down.
  delta.y *= -1;
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content_->AnchoredPosition() + delta * scrollSensitivity_;
  if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->AnchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::Step(float dt) {
  LayoutRect* content = content_.Get();
  if (!content) return;
  UpdateBounds();
  const Vector2 offset = CalculateOffset({});
  if (!dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
    Vector2 position = content->AnchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType_ == MovementType::Elastic && At(offset, a) != 0) {
        float speed = At(velocity_, a);
        const float now = At(content->AnchoredPosition(), a);
        At(position, a) = Mathf::SmoothDamp(now, now + At(offset, a), speed, elasticity_, dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, a) = speed;
      } else if (inertia_) {
        At(velocity_, a) *= std::pow(decelerationRate_, dt);
        if (std::fabs(At(velocity_, a)) < 1) At(velocity_, a) = 0;
        At(position, a) += At(velocity_, a) * dt;
      } else {
        At(velocity_, a) = 0;
      }
    }
    if (movementType_ == MovementType::Clamped) {
      const Vector2 clamp = CalculateOffset(position - content->AnchoredPosition());
      position += clamp;
      // Content stopped by an edge stops gliding that way.
      for (int a = 0; a < 2; ++a)
        if (At(clamp, a) != 0) At(velocity_, a) = 0;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0) {
    const Vector2 newVelocity = (content->AnchoredPosition() - prevPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
  }
  const bool changed = !hasPrev_ || !(viewBounds_.min == prevViewBounds_.min) || !(viewBounds_.max == prevViewBounds_.max) ||
                       !(contentBounds_.min == prevContentBounds_.min) || !(contentBounds_.max == prevContentBounds_.max) ||
                       !(content->AnchoredPosition() == prevPosition_);
  if (changed) {
    const bool first = !hasPrev_;
    UpdatePrevData();
    if (!first) onValueChanged.Invoke(NormalizedPosition());
  }
}

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content_.Get() ? content_->AnchoredPosition() : Vector2{};
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

void ScrollRect::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  static const char* const types[] = {"Unrestricted", "Elastic", "Clamped"};
  ctx.ReadRef(data, "content", content_);
  ctx.ReadRef(data, "viewport", viewport_, Authoring::WhenUnset::Fallback);  // none: its own rect
  ctx.Read(data, "horizontal", horizontal_);
  ctx.Read(data, "vertical", vertical_);
  Detail::ReadEnum(ctx, data, "movementType", movementType_, types);
  ctx.Read(data, "elasticity", elasticity_);
  ctx.Read(data, "inertia", inertia_);
  ctx.Read(data, "decelerationRate", decelerationRate_);
  ctx.Read(data, "scrollSensitivity", scrollSensitivity_);
}

}  // namespace Engine::UI

SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::ScrollRect, "ScrollRect");
