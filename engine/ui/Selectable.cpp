#include "engine/ui/Selectable.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/detail/Read.h"

namespace Engine::UI {

void Selectable::SetInteractable(bool v) {
  if (interactable_ == v) return;
  interactable_ = v;
  if (!v && Runtime::HasCurrent()) {
    auto& es = EventSystem::Current();
    if (Owner() && es.CurrentSelectedGameObject() == Owner()) es.SetSelectedGameObject(nullptr);
  }
  EvaluateAndTransition();
}

Image* Selectable::GetImage() const { return dynamic_cast<Image*>(targetGraphic_.Get()); }

Selectable::SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown_ && isPointerInside_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Awake() {
  if (!targetGraphic_.Get() && Owner()) targetGraphic_ = Owner()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  groupsAllowInteraction_ = Owner() ? CanvasGroup::GetGroupsAllowInteraction(*Owner()) : true;
  if (Runtime::HasCurrent() && Owner() && EventSystem::Current().CurrentSelectedGameObject() == Owner())
    hasSelection_ = true;
  isPointerDown_ = false;
  DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::OnDisable() {
  isPointerInside_ = false;
  isPointerDown_ = false;
  hasSelection_ = false;
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnCanvasGroupChanged() {
  const bool allow = Owner() ? CanvasGroup::GetGroupsAllowInteraction(*Owner()) : true;
  if (allow == groupsAllowInteraction_) return;
  groupsAllowInteraction_ = allow;
  EvaluateAndTransition();
}

void Selectable::EvaluateAndTransition() {
  if (!GetIsActiveAndEnabled()) return;
  DoStateTransition(CurrentSelectionState(), false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (transition_ == Transition::ColorTint) {
    Graphic* g = targetGraphic_.Get();
    if (!g) return;
    Color c = colors_.normalColor;
    switch (state) {
      case SelectionState::Normal: c = colors_.normalColor; break;
      case SelectionState::Highlighted: c = colors_.highlightedColor; break;
      case SelectionState::Pressed: c = colors_.pressedColor; break;
      case SelectionState::Selected: c = colors_.selectedColor; break;
      case SelectionState::Disabled: c = colors_.disabledColor; break;
    }
    const float m = colors_.colorMultiplier;
    g->CrossFadeColor(Color(c.r * m, c.g * m, c.b * m, c.a * m), instant ? 0 : colors_.fadeDuration, true, true);
  } else if (transition_ == Transition::SpriteSwap) {
    Image* img = GetImage();
    if (!img) return;
    Sprite* s = nullptr;
    switch (state) {
      case SelectionState::Normal: s = nullptr; break;
      case SelectionState::Highlighted: s = spriteState_.highlightedSprite.Get(); break;
      case SelectionState::Pressed: s = spriteState_.pressedSprite.Get(); break;
      case SelectionState::Selected: s = spriteState_.selectedSprite.Get(); break;
      case SelectionState::Disabled: s = spriteState_.disabledSprite.Get(); break;
    }
    img->SetOverrideSprite(s);
  }
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable() && Runtime::HasCurrent()) Select();
  isPointerDown_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  isPointerDown_ = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  isPointerInside_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  isPointerInside_ = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect() {
  hasSelection_ = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect() {
  hasSelection_ = false;
  EvaluateAndTransition();
}

void Selectable::Select() {
  auto& es = EventSystem::Current();
  if (es.GetIsAlreadySelecting()) return;
  es.SetSelectedGameObject(Owner());
}

void Selectable::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  static const char* const transitions[] = {"None", "ColorTint", "SpriteSwap", "Animation"};
  ctx.Read(data, "interactable", interactable_);
  Detail::ReadEnum(ctx, data, "transition", transition_, transitions);
  ctx.ReadRef(data, "targetGraphic", targetGraphic_);
  if (auto it = data.find("colors"); it != data.end() && it->is_object()) {
    const nlohmann::json& c = *it;
    ctx.Read(c, "normalColor", colors_.normalColor);
    ctx.Read(c, "highlightedColor", colors_.highlightedColor);
    ctx.Read(c, "pressedColor", colors_.pressedColor);
    ctx.Read(c, "selectedColor", colors_.selectedColor);
    ctx.Read(c, "disabledColor", colors_.disabledColor);
    ctx.Read(c, "colorMultiplier", colors_.colorMultiplier);
    ctx.Read(c, "fadeDuration", colors_.fadeDuration);
  }
  if (auto it = data.find("spriteState"); it != data.end() && it->is_object()) {
    const nlohmann::json& s = *it;
    Sprite* p = nullptr;
    if (ctx.ReadAsset(s, "highlightedSprite", p)) spriteState_.highlightedSprite = p;
    if (ctx.ReadAsset(s, "pressedSprite", p)) spriteState_.pressedSprite = p;
    if (ctx.ReadAsset(s, "selectedSprite", p)) spriteState_.selectedSprite = p;
    if (ctx.ReadAsset(s, "disabledSprite", p)) spriteState_.disabledSprite = p;
  }
}

}  // namespace Engine::UI
SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::Selectable, "Selectable");
