#include "engine/ui/detail/CanvasWalk.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/detail/Kinds.h"

namespace Engine::UI::Detail {

void ScreenCorners(const Affine2D& m, const Rect& r, Vector2 out[4]) {
  const Vector2 local[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  for (int i = 0; i < 4; ++i) out[i] = m.Apply(Vector3(local[i])).XY();
}

Rect ScreenBounds(const Affine2D& m, const Rect& r) {
  Vector2 c[4];
  ScreenCorners(m, r, c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return Rect::MinMax({x0, y0}, {x1, y1});
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool RectContainsScreenPoint(const Affine2D& m, const Rect& rect, Vector2 p) {
  if (m.b == 0 && m.c == 0) {
    // Not turned: compare in screen space.
    if (m.a == 0 || m.d == 0) return false;
    const float x0 = m.tx + m.a * rect.x, x1 = m.tx + m.a * (rect.x + rect.width);
    const float y0 = m.ty + m.d * rect.y, y1 = m.ty + m.d * (rect.y + rect.height);
    return p.x >= std::min(x0, x1) && p.x <= std::max(x0, x1) && p.y >= std::min(y0, y1) && p.y <= std::max(y0, y1);
  }
  const float det = m.a * m.d - m.b * m.c;
  if (std::fabs(det) < 1e-12f) return false;
  const Vector3 local = m.Inverse().Apply(Vector3(p));
  return local.x >= rect.x && local.x <= rect.x + rect.width && local.y >= rect.y && local.y <= rect.y + rect.height;
}

namespace {

// The placement of a child from its parent's: the layout rect's rules, one step at a time.
void Place(const WalkNode& parent, SceneObject& child, WalkNode& out) {
  out.object = &child;
  Transform* t = child.GetTransform();
  out.layoutRect = t && (KindsOf(*t) & KindLayoutRect) ? static_cast<LayoutRect*>(t) : nullptr;
  if (out.layoutRect) {
    const LayoutRect& r = *out.layoutRect;
    const Vector2 amin = r.AnchorMin(), amax = r.AnchorMax(), pivot = r.Pivot();
    const Vector2 psize = parent.rect.Size();
    const Vector2 size = Vector2::Scale(psize, amax - amin) + r.SizeDelta();
    out.rect = Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Vector2 anchorRef{amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
    const Vector2 pos = parent.rect.Min() + Vector2::Scale(psize, anchorRef) + r.AnchoredPosition();
    const float angle = r.LocalEulerZ();
    const Vector3 scale = r.LocalScale();
    if (angle == 0) {
      // Most UI is not turned: no trigonometry.
      Affine2D local;
      local.a = scale.x;
      local.d = scale.y;
      local.tx = pos.x;
      local.ty = pos.y;
      local.zScale = scale.z;
      out.toScreen = parent.toScreen * local;
    } else {
      out.toScreen = parent.toScreen * Affine2D::TRS(Vector3(pos.x, pos.y, 0), angle, scale);
    }
  } else {
    out.rect = Rect{};
    out.toScreen = t ? parent.toScreen * t->LocalMatrix() : parent.toScreen;
  }
}

}  // namespace

bool CanvasWalker::PassesFilters(Vector2 p) const {
  for (const Component* c : filters_)
    if (!AsRaycastFilter(const_cast<Component*>(c))->IsRaycastLocationValid(p)) return false;
  return true;
}

WalkNode CanvasWalker::StartNode(Canvas& canvas) const {
  WalkNode n;
  SceneObject* o = canvas.Owner();
  n.object = o;
  n.layoutRect = o->GetLayoutRect();
  n.rect = n.layoutRect ? n.layoutRect->GetRect() : Rect{};
  n.toScreen = o->GetTransform()->LocalToWorld();
  // A nested canvas sorting itself still fades and blocks with the groups above it.
  if (const SceneObject* p = o->Parent()) {
    n.alpha = CanvasGroup::EffectiveAlpha(*p);
    n.blocksRaycasts = CanvasGroup::GetGroupsBlockRaycasts(*p);
    n.interactable = CanvasGroup::GetGroupsAllowInteraction(*p);
  }
  return n;
}

void CanvasWalker::Walk(Canvas& canvas) {
  SceneObject* o = canvas.Owner();
  if (!o || !o->ActiveInHierarchy() || !o->GetTransform()) return;
  // The filter list keeps its storage from walk to walk (a walk inside a walk makes its own).
  thread_local std::vector<const Component*> spareFilters;
  filters_ = std::move(spareFilters);
  filters_.clear();
  Visit(*o, StartNode(canvas), true);
  spareFilters = std::move(filters_);
}

void CanvasWalker::Visit(SceneObject& o, const WalkNode& placed, bool isStart) {
  WalkNode node = placed;
  const int count = o.ComponentCount();
  const Component* transform = o.GetTransform();
  // What this level holds, in one pass over its components.
  struct Entry {
    Component* c;
    std::uint32_t kinds;
  };
  Entry local[8];
  Entry* entries = local;
  int n = 0;
  // The entries are used only before the walk goes down to the children, so one buffer serves
  // every level and keeps its storage between frames; a walk started from a visit (none does
  // today) takes a buffer of its own.
  thread_local std::vector<Entry> shared;
  thread_local bool sharedInUse = false;
  std::vector<Entry> own;
  struct Release {
    bool* flag = nullptr;
    ~Release() {
      if (flag) *flag = false;
    }
  } release;
  if (count > 8) {
    std::vector<Entry>& many = sharedInUse ? own : shared;
    if (!sharedInUse) {
      sharedInUse = true;
      release.flag = &sharedInUse;
    }
    if (many.size() < static_cast<std::size_t>(count)) many.resize(static_cast<std::size_t>(count));
    entries = many.data();
  }
  std::uint32_t kinds = 0;
  bool ignoreParents = false;
  for (int i = 0; i < count; ++i) {
    Component* c = o.GetComponentAt(i);
    if (c == transform) continue;
    const std::uint32_t k = KindsOf(*c);
    if (!k || !c->GetIsActiveAndEnabled()) continue;
    entries[n++] = {c, k};
    kinds |= k;
    if (k & KindCanvasGroup) ignoreParents = ignoreParents || static_cast<const CanvasGroup*>(c)->IgnoreParentGroups();
  }
  if (!kinds && o.ChildCount() == 0) return;
  // A nested canvas that sorts itself is walked on its own.
  if (!isStart && (kinds & KindCanvas))
    for (int i = 0; i < n; ++i)
      if ((entries[i].kinds & KindCanvas) && static_cast<const Canvas*>(entries[i].c)->OverrideSorting()) return;

  // Canvas groups of this level: a group that ignores its parents starts afresh.
  if (kinds & KindCanvasGroup) {
    if (ignoreParents) {
      node.alpha = 1;
      node.blocksRaycasts = true;
      node.interactable = true;
    }
    for (int i = 0; i < n; ++i) {
      if (!(entries[i].kinds & KindCanvasGroup)) continue;
      auto* g = static_cast<const CanvasGroup*>(entries[i].c);
      node.alpha *= g->Alpha();
      node.blocksRaycasts = node.blocksRaycasts && g->BlocksRaycasts();
      node.interactable = node.interactable && g->Interactable();
    }
  }

  const std::size_t filterMark = filters_.size();
  const bool clips = (kinds & (KindMask | KindRectMask)) != 0;
  bool hideGraphic = false;
  for (int i = 0; i < n; ++i) {
    const std::uint32_t k = entries[i].kinds;
    if (k & KindMask) hideGraphic = hideGraphic || !static_cast<const Mask*>(entries[i].c)->ShowMaskGraphic();
    if (collectFilters_ && (k & KindRaycastFilter)) filters_.push_back(entries[i].c);
  }

  if (kinds & KindGraphic)
    for (int i = 0; i < n; ++i) {
      if (!(entries[i].kinds & KindGraphic)) continue;
      drawn_ = !hideGraphic;
      VisitGraphic(*static_cast<Graphic*>(entries[i].c), node);
    }

  if (release.flag) {
    *release.flag = false;
    release.flag = nullptr;
  }

  WalkNode childBase = node;
  if (clips) {
    const Rect cr = ScreenBounds(node.toScreen, node.rect);
    childBase.clip = node.hasClip ? Intersect(node.clip, cr) : cr;
    childBase.hasClip = true;
  }
  if (GetWantsSubtree(childBase) && o.ChildCount() > 0) {
    if (clips) OnPushClip(childBase.clip);
    WalkNode child;
    child.alpha = childBase.alpha;
    child.blocksRaycasts = childBase.blocksRaycasts;
    child.interactable = childBase.interactable;
    child.hasClip = childBase.hasClip;
    child.clip = childBase.clip;
    for (int i = 0; i < o.ChildCount(); ++i) {
      SceneObject* c = o.GetChild(i);
      if (!c->ActiveSelf() || c->GetIsDestroying()) continue;
      Place(childBase, *c, child);
      Visit(*c, child, false);
    }
    if (clips) OnPopClip();
  }
  filters_.resize(filterMark);
}

}  // namespace Engine::UI::Detail
