#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/detail/CanvasWalk.h"
#include "engine/ui/detail/Read.h"

namespace Engine::UI {

namespace {

LayoutRect* ParentRect(LayoutRect* r) {
  return r && r->Owner() && r->Owner()->Parent() ? r->Owner()->Parent()->GetLayoutRect() : nullptr;
}

bool ScreenToLocal(const LayoutRect& r, Vector2 screen, Vector2& out) {
  const Affine2D m = r.LocalToWorld();
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  out = m.Inverse().Apply(Vector3(screen)).XY();
  return true;
}

}  // namespace

float Slider::ClampValue(float v) const {
  v = Mathf::Clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  return wholeNumbers_ ? std::round(v) : v;
}

float Slider::Value() const { return wholeNumbers_ ? std::round(value_) : value_; }

float Slider::NormalizedValue() const {
  if (Mathf::Approximately(minValue_, maxValue_)) return 0;
  return Mathf::InverseLerp(minValue_, maxValue_, Value());
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}
void Slider::SetFillRect(LayoutRect* r) {
  fillRect_ = r;
  UpdateVisuals();
}
void Slider::SetHandleRect(LayoutRect* r) {
  handleRect_ = r;
  UpdateVisuals();
}

void Slider::Set(float v, bool sendCallback) {
  const float nv = ClampValue(v);
  if (value_ == nv) return;
  value_ = nv;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(nv);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  value_ = ClampValue(value_);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int axis = Axis();
  const float nv = NormalizedValue();
  if (LayoutRect* fill = fillRect_.Get()) {
    Image* image = fill->Owner() ? fill->Owner()->GetComponent<Image>() : nullptr;
    Vector2 mn{0, 0}, mx{1, 1};
    if (image && image->GetType() == Image::Type::Filled) {
      image->SetFillAmount(nv);
    } else if (Reversed()) {
      (axis == 0 ? mn.x : mn.y) = 1 - nv;
    } else {
      (axis == 0 ? mx.x : mx.y) = nv;
    }
    Detail::SetAnchors(*fill, mn, mx);
  }
  if (LayoutRect* handle = handleRect_.Get()) {
    Vector2 mn{0, 0}, mx{1, 1};
    const float at = Reversed() ? 1 - nv : nv;
    (axis == 0 ? mn.x : mn.y) = at;
    (axis == 0 ? mx.x : mx.y) = at;
    Detail::SetAnchors(*handle, mn, mx);
  }
}

bool Slider::MayDrag(const PointerEventData& e) const {
  return IsActive() && IsInteractable() && e.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& e) {
  LayoutRect* area = ParentRect(handleRect_.Get());
  if (!area) area = ParentRect(fillRect_.Get());
  if (!area) return;
  const int axis = Axis();
  const Rect r = area->GetRect();
  const float size = axis == 0 ? r.width : r.height;
  if (size <= 0) return;
  Vector2 local;
  if (!ScreenToLocal(*area, e.position, local)) return;
  local = local - r.Min() - offset_;
  const float t = Mathf::Clamp01((axis == 0 ? local.x : local.y) / size);
  SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!MayDrag(e)) return;
  Selectable::OnPointerDown(e);
  offset_ = {};
  LayoutRect* handle = handleRect_.Get();
  if (handle && Detail::RectContainsScreenPoint(handle->LocalToWorld(), handle->GetRect(), e.position)) {
    Vector2 local;
    // Keep the point of the handle that was grabbed under the pointer.
    if (ScreenToLocal(*handle, e.position, local)) offset_ = local - handle->GetRect().Center();
  } else {
    UpdateDrag(e);
  }
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
  if (!MayDrag(e)) return;
  UpdateDrag(e);
}

void Slider::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  Selectable::Deserialize(data, ctx);
  static const char* const directions[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
  ctx.Read(data, "minValue", minValue_);
  ctx.Read(data, "maxValue", maxValue_);
  ctx.Read(data, "wholeNumbers", wholeNumbers_);
  ctx.Read(data, "value", value_);
  Detail::ReadEnum(ctx, data, "direction", direction_, directions);
  ctx.ReadRef(data, "fillRect", fillRect_);
  ctx.ReadRef(data, "handleRect", handleRect_);
}

}  // namespace Engine::UI

SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::Slider, "Slider");
