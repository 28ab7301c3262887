#include "engine/ui/Layout.h"

#include <climits>
#include <cstdint>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/detail/Kinds.h"
#include "engine/ui/detail/Read.h"

namespace Engine::UI {

namespace {

void ElementsOf(const SceneObject& o, std::vector<ILayoutElement*>& out) {
  out.clear();
  for (int i = 0; i < o.ComponentCount(); ++i) {
    Component* c = o.GetComponentAt(i);
    if (!(Detail::KindsOf(*c) & Detail::KindLayoutElement) || !c->GetIsActiveAndEnabled()) continue;
    out.push_back(Detail::AsLayoutElement(c));
  }
}

bool HasEnabled(const SceneObject& o, std::uint32_t kind) {
  for (int i = 0; i < o.ComponentCount(); ++i) {
    const Component* c = o.GetComponentAt(i);
    if ((Detail::KindsOf(*c) & kind) && c->GetIsActiveAndEnabled()) return true;
  }
  return false;
}

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

LayoutRect* RectOf(const SceneObject& o) {
  Transform* t = o.GetTransform();
  return t && (Detail::KindsOf(*t) & Detail::KindLayoutRect) ? static_cast<LayoutRect*>(t) : nullptr;
}

void Calculate(LayoutRect* rect, int axis) {
  if (!rect || !rect->Owner() || !rect->Owner()->ActiveInHierarchy()) return;
  SceneObject& o = *rect->Owner();
  if (!HasEnabled(o, Detail::KindLayoutElement | Detail::KindLayoutGroup)) return;
  // Children first: a group's sizes come from theirs. Only a group's do: below anything else,
  // controllers are trees of their own.
  if (HasEnabled(o, Detail::KindLayoutGroup))
    for (int i = 0; i < o.ChildCount(); ++i) Calculate(RectOf(*o.GetChild(i)), axis);
  for (int i = 0; i < o.ComponentCount(); ++i) {
    Component* c = o.GetComponentAt(i);
    if (!(Detail::KindsOf(*c) & Detail::KindLayoutElement) || !c->GetIsActiveAndEnabled()) continue;
    ILayoutElement* e = Detail::AsLayoutElement(c);
    axis == 0 ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
  }
}

// Runs the object's enabled controllers that are (or are not) self controllers.
void RunControllers(SceneObject& o, int axis, bool self) {
  for (int i = 0; i < o.ComponentCount(); ++i) {
    Component* c = o.GetComponentAt(i);
    const std::uint32_t k = Detail::KindsOf(*c);
    if (!(k & Detail::KindLayoutController) || ((k & Detail::KindLayoutSelfController) != 0) != self ||
        !c->GetIsActiveAndEnabled())
      continue;
    ILayoutController* l = Detail::AsLayoutController(c);
    axis == 0 ? l->SetLayoutHorizontal() : l->SetLayoutVertical();
  }
}

void Control(LayoutRect* rect, int axis) {
  if (!rect || !rect->Owner() || !rect->Owner()->ActiveInHierarchy()) return;
  SceneObject& o = *rect->Owner();
  // A rect without controllers ends the tree: controllers below it are roots of their own.
  if (!HasEnabled(o, Detail::KindLayoutController)) return;
  // Parents first (children take their sizes from them); self controllers before groups.
  RunControllers(o, axis, true);
  RunControllers(o, axis, false);
  for (int i = 0; i < o.ChildCount(); ++i) Control(RectOf(*o.GetChild(i)), axis);
}

}  // namespace

namespace LayoutUtility {

float GetLayoutProperty(const LayoutRect& rect, const std::function<float(const ILayoutElement&)>& property,
                        float fallback) {
  if (!rect.Owner()) return fallback;
  thread_local std::vector<ILayoutElement*> elements;
  ElementsOf(*rect.Owner(), elements);
  float value = fallback;
  int maxPriority = INT_MIN;
  for (const ILayoutElement* e : elements) {
    const int priority = e->LayoutPriority();
    if (priority < maxPriority) continue;
    const float p = property(*e);
    if (p < 0) continue;
    if (priority > maxPriority) {
      value = p;
      maxPriority = priority;
    } else if (p > value) {
      value = p;
    }
  }
  return value;
}

float GetMinSize(const LayoutRect& rect, int axis) {
  return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                   : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float GetPreferredSize(const LayoutRect& rect, int axis) {
  const float pref = axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                               : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
  return std::max(GetMinSize(rect, axis), pref);
}

float GetFlexibleSize(const LayoutRect& rect, int axis) {
  return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                   : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

bool GetHasLayoutGroup(const SceneObject& object) { return HasEnabled(object, Detail::KindLayoutGroup); }

bool GetIsIgnored(const SceneObject& object) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component* c = object.GetComponentAt(i);
    if (!(Detail::KindsOf(*c) & Detail::KindLayoutIgnorer) || !c->GetIsActiveAndEnabled()) continue;
    if (Detail::AsLayoutIgnorer(c)->IgnoreLayout()) return true;
  }
  return false;
}

}  // namespace LayoutUtility

void LayoutRebuilder::ForceRebuildLayoutImmediate(LayoutRect* rect) {
  if (!rect) return;
  Calculate(rect, 0);
  Control(rect, 0);
  Calculate(rect, 1);
  Control(rect, 1);
}

void LayoutControllerBehaviour::OnEnable() { UISystem::Current().RegisterLayoutController(this); }

void LayoutControllerBehaviour::OnDisable() {
  if (Runtime::HasCurrent())
    if (auto* ui = Runtime::Current().FindSystem<UISystem>()) ui->UnregisterLayoutController(this);
}

void LayoutElement::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  ctx.Read(data, "ignoreLayout", ignoreLayout_);
  ctx.Read(data, "minWidth", minWidth_);
  ctx.Read(data, "minHeight", minHeight_);
  ctx.Read(data, "preferredWidth", preferredWidth_);
  ctx.Read(data, "preferredHeight", preferredHeight_);
  ctx.Read(data, "flexibleWidth", flexibleWidth_);
  ctx.Read(data, "flexibleHeight", flexibleHeight_);
  ctx.Read(data, "layoutPriority", layoutPriority_);
}

void ContentSizeFitter::Fit(int axis) {
  LayoutRect* r = GetLayoutRect();
  if (!r) return;
  const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
  if (mode == FitMode::Unconstrained) return;
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*r, axis) : LayoutUtility::GetPreferredSize(*r, axis);
  Detail::SetSizeWithCurrentAnchors(*r, axis, size);
}

void ContentSizeFitter::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  static const char* const names[] = {"Unconstrained", "MinSize", "PreferredSize"};
  Detail::ReadEnum(ctx, data, "horizontalFit", horizontalFit_, names);
  Detail::ReadEnum(ctx, data, "verticalFit", verticalFit_, names);
}

namespace Detail {

void SetSizeDeltaAxis(LayoutRect& r, int axis, float value) {
  Vector2 s = r.SizeDelta();
  if (Axis(s, axis) == value) return;
  (axis == 0 ? s.x : s.y) = value;
  r.SetSizeDelta(s);
}

void SetAnchoredPositionAxis(LayoutRect& r, int axis, float value) {
  Vector2 p = r.AnchoredPosition();
  if (Axis(p, axis) == value) return;
  (axis == 0 ? p.x : p.y) = value;
  r.SetAnchoredPosition(p);
}

void SetAnchors(LayoutRect& r, Vector2 min, Vector2 max) {
  if (r.AnchorMin() == min && r.AnchorMax() == max) return;
  r.SetAnchors(min, max);
}

void SetSizeWithCurrentAnchors(LayoutRect& r, int axis, float size) {
  if (std::fabs(Axis(r.Size(), axis) - size) < 1e-4f) return;
  r.SetSizeWithCurrentAnchors(axis == 0 ? LayoutRect::Axis::Horizontal : LayoutRect::Axis::Vertical, size);
}

}  // namespace Detail

}  // namespace Engine::UI

SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::LayoutElement, "LayoutElement");
SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::ContentSizeFitter, "ContentSizeFitter");
