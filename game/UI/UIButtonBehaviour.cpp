#include "game/UI/UIButtonBehaviour.h"

#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/UI/IUIButtonAudio.h"
#include "game/UI/IUIButtonHighlight.h"
#include "game/UI/IUIButtonSelected.h"
#include "game/UI/UIButtonDisable.h"

namespace UI {

bool UIButtonBehaviour::GetIsMobilePlatform() {
  return Engine::Platform::GetHasCurrent() && Engine::Platform::Current().Application().GetIsMobilePlatform();
}

void UIButtonBehaviour::Awake() {
  if (Engine::SceneObject* o = Owner()) {
    o->GetComponents<IUIButtonHighlight>(uiButtonHighlights_);
    o->GetComponents<IUIButtonSelected>(uiButtonSelected_);
    uiButtonAudio_ = o->GetComponent<IUIButtonAudio>();
  }
}

void UIButtonBehaviour::Start() {
  // Pictures are always readable here: transparent parts let clicks through.
  if (auto* image = GetComponent<Engine::UI::Image>(); image && image->GetSprite())
    image->SetAlphaHitTestMinimumThreshold(alphaHitTest_);
}

void UIButtonBehaviour::OnEnable() { OnCanvasGroupChanged(); }

void UIButtonBehaviour::SetInteractable(bool value) {
  isInteractable_ = value;
  if (!value && Engine::Runtime::HasCurrent()) {
    auto& events = Engine::UI::EventSystem::Current();
    if (Owner() && events.CurrentSelectedGameObject() == Owner()) events.SetSelectedGameObject(nullptr);
  }
  UpdateDisabledLook();
}

void UIButtonBehaviour::OnCanvasGroupChanged() {
  groupsAllowInteraction_ = Owner() ? Engine::UI::CanvasGroup::GetGroupsAllowInteraction(*Owner()) : true;
  UpdateDisabledLook();
}

void UIButtonBehaviour::UpdateDisabledLook() {
  if (auto* disable = GetComponent<UIButtonDisable>()) disable->SetDisable(!IsInteractable(), false);
}

void UIButtonBehaviour::SetHighlights(bool isEnabled) {
  for (IUIButtonHighlight* h : uiButtonHighlights_) h->SetHighlight(isEnabled);
}

void UIButtonBehaviour::CheckIfMouseOver() {
  if (GetIsMobilePlatform() || !Owner() || !Engine::Runtime::HasCurrent()) return;
  SetHighlights(IsInteractable() && Engine::UI::EventSystem::Current().GetIsPointerOver(*Owner()));
}

void UIButtonBehaviour::ShowSelected() {
  for (IUIButtonSelected* s : uiButtonSelected_) s->ShowSelected();
}

void UIButtonBehaviour::PlaySfx() {
  if (uiButtonAudio_) uiButtonAudio_->PlaySfx();
}

void UIButtonBehaviour::OnPointerEnter(Engine::UI::PointerEventData&) {
  if (!GetIsMobilePlatform() && IsInteractable()) SetHighlights(true);
}

void UIButtonBehaviour::OnPointerExit(Engine::UI::PointerEventData&) {
  if (!GetIsMobilePlatform() && IsInteractable()) SetHighlights(false);
}

void UIButtonBehaviour::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.Read(data, "isInteractable", isInteractable_);
  ctx.Read(data, "clickDelay", clickDelay_);
  ctx.Read(data, "alphaHitTest", alphaHitTest_);
}

}  // namespace UI
