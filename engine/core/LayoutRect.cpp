#include "engine/core/LayoutRect.h"

#include "engine/core/SceneObject.h"

namespace Engine {

Rect LayoutRect::ParentRect() const {
  if (auto* o = Owner(); o && o->Parent())
    if (auto* pr = o->Parent()->GetLayoutRect()) return pr->GetRect();
  return Rect{};
}

Rect LayoutRect::GetRect() const {
  Vector2 size;
  if (hasRootSize_) {
    size = rootSize_;
  } else {
    const Rect p = ParentRect();
    size = Vector2::Scale(p.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
  }
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector3 LayoutRect::LocalPosition() const {
  if (hasRootSize_) return localPosition_;
  const Rect p = ParentRect();
  const Vector2 anchorRef{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                          anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  const Vector2 xy = p.Min() + Vector2::Scale(p.Size(), anchorRef) + anchoredPosition_;
  return {xy.x, xy.y, localPosition_.z};
}

void LayoutRect::SetLocalPosition(Vector3 pos) {
  if (hasRootSize_) {
    localPosition_ = pos;
    Changed();
    return;
  }
  const Vector3 now = LocalPosition();
  anchoredPosition_ += Vector2{pos.x - now.x, pos.y - now.y};
  localPosition_.z = pos.z;
  Changed();
}

Vector2 LayoutRect::OffsetMin() const {
  return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 LayoutRect::OffsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void LayoutRect::SetOffsetMin(Vector2 v) {
  const Vector2 offset = v - OffsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
  Changed();
}

void LayoutRect::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - OffsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += Vector2::Scale(offset, pivot_);
  Changed();
}

void LayoutRect::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect p = ParentRect();
  const int i = axis == Axis::Horizontal ? 0 : 1;
  const float parentSize = i == 0 ? p.width : p.height;
  const float span = i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
  (i == 0 ? sizeDelta_.x : sizeDelta_.y) = size - parentSize * span;
  Changed();
}

void LayoutRect::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const bool horizontal = edge == Edge::Left || edge == Edge::Right;
  const bool fromMax = edge == Edge::Right || edge == Edge::Top;
  const float anchor = fromMax ? 1.0f : 0.0f;
  if (horizontal) {
    anchorMin_.x = anchorMax_.x = anchor;
    sizeDelta_.x = size;
    anchoredPosition_.x = fromMax ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
  } else {
    anchorMin_.y = anchorMax_.y = anchor;
    sizeDelta_.y = size;
    anchoredPosition_.y = fromMax ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
  }
  Changed();
}

void LayoutRect::GetLocalCorners(Vector3 out[4]) const {
  const Rect r = GetRect();
  out[0] = {r.x, r.y, 0};
  out[1] = {r.x, r.y + r.height, 0};
  out[2] = {r.x + r.width, r.y + r.height, 0};
  out[3] = {r.x + r.width, r.y, 0};
}

void LayoutRect::GetWorldCorners(Vector3 out[4]) const {
  GetLocalCorners(out);
  const Affine2D m = LocalToWorld();
  for (int i = 0; i < 4; ++i) out[i] = m.Apply(out[i]);
}

Rect LayoutRect::WorldRect() const {
  Vector3 c[4];
  GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return Rect::MinMax({x0, y0}, {x1, y1});
}

}  // namespace Engine
