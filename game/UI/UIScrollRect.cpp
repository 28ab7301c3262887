#include "game/UI/UIScrollRect.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIScrollRect, "UI.UIScrollRect");

namespace UI {

void UIScrollRect::SetInteractable(bool value) {
  isInteractable_ = value;
  if (!value && Engine::Runtime::HasCurrent()) {
    auto& events = Engine::UI::EventSystem::Current();
    if (Owner() && events.CurrentSelectedGameObject() == Owner()) events.SetSelectedGameObject(nullptr);
  }
}

bool UIScrollRect::IsActive() const { return ScrollRect::IsActive() && IsInteractable(); }

void UIScrollRect::OnCanvasGroupChanged() {
  groupsAllowInteraction_ = Owner() ? Engine::UI::CanvasGroup::GetGroupsAllowInteraction(*Owner()) : true;
}

void UIScrollRect::OnEnable() {
  ScrollRect::OnEnable();
  OnCanvasGroupChanged();
}

void UIScrollRect::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ScrollRect::Deserialize(data, ctx);
  ctx.Read(data, "isInteractable", isInteractable_);
}

}  // namespace UI
