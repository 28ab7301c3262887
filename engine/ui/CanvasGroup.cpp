#include "engine/ui/CanvasGroup.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/detail/Kinds.h"

namespace Engine::UI {

namespace {

void NotifySubtree(SceneObject& o) {
  if (!o.ActiveInHierarchy()) return;
  for (int i = 0; i < o.ComponentCount(); ++i)
    if (auto* b = dynamic_cast<UIBehaviour*>(o.GetComponentAt(i)); b && b->GetIsActiveAndEnabled()) b->OnCanvasGroupChanged();
  for (int i = 0; i < o.ChildCount(); ++i) NotifySubtree(*o.GetChild(i));
}

// Walks the groups from `object` up: `flag` of every enabled group must hold; a level where one
// doesn't, or where one ignores its parents, ends the walk.
template <class Flag>
bool AllowedUpwards(const SceneObject& object, Flag flag) {
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    bool stop = false;
    for (int i = 0; i < o->ComponentCount(); ++i) {
      const Component* c = o->GetComponentAt(i);
      if (!(Detail::KindsOf(*c) & Detail::KindCanvasGroup) || !c->GetIsActiveAndEnabled()) continue;
      auto* g = static_cast<const CanvasGroup*>(c);
      if (!flag(*g)) return false;
      if (g->IgnoreParentGroups()) stop = true;
    }
    if (stop) return true;
  }
  return true;
}

}  // namespace

void CanvasGroup::SetInteractable(bool v) {
  if (interactable_ == v) return;
  interactable_ = v;
  NotifyChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool v) {
  if (blocksRaycasts_ == v) return;
  blocksRaycasts_ = v;
  NotifyChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool v) {
  if (ignoreParentGroups_ == v) return;
  ignoreParentGroups_ = v;
  NotifyChanged();
}

void CanvasGroup::NotifyChanged() {
  if (Owner() && Owner()->ActiveInHierarchy()) NotifySubtree(*Owner());
}

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
  float a = 1;
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    bool stop = false;
    for (int i = 0; i < o->ComponentCount(); ++i) {
      const Component* c = o->GetComponentAt(i);
      if (!(Detail::KindsOf(*c) & Detail::KindCanvasGroup) || !c->GetIsActiveAndEnabled()) continue;
      auto* g = static_cast<const CanvasGroup*>(c);
      a *= g->Alpha();
      if (g->IgnoreParentGroups()) stop = true;
    }
    if (stop) break;
  }
  return a;
}

bool CanvasGroup::GetGroupsAllowInteraction(const SceneObject& object) {
  return AllowedUpwards(object, [](const CanvasGroup& g) { return g.Interactable(); });
}

bool CanvasGroup::GetGroupsBlockRaycasts(const SceneObject& object) {
  return AllowedUpwards(object, [](const CanvasGroup& g) { return g.BlocksRaycasts(); });
}

void CanvasGroup::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  ctx.Read(data, "alpha", alpha_);
  alpha_ = Mathf::Clamp01(alpha_);
  ctx.Read(data, "interactable", interactable_);
  ctx.Read(data, "blocksRaycasts", blocksRaycasts_);
  ctx.Read(data, "ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace Engine::UI

SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::CanvasGroup, "CanvasGroup");
