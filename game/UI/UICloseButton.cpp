#include "game/UI/UICloseButton.h"

#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/authoring/Registry.h"
#include "game/UI/UIButtonContainer.h"
#include "game/UI/UICanvasGroup.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UICloseButton, "UI.UICloseButton");

namespace UI {

void UICloseButton::Start() {
  container_ = GetComponent<UIButtonContainer>();
  if (UIButtonContainer* c = container_.Get())
    if (UIButton* b = c->Button()) b->onClick.AddListener(this, &UICloseButton::OnClose);
}

void UICloseButton::OnDestroy() {
  if (UIButtonContainer* c = container_.Get())
    if (UIButton* b = c->Button()) b->onClick.RemoveListener(this, &UICloseButton::OnClose);
}

void UICloseButton::OnClose() {
  UICanvasGroup* view = uiCanvasGroup.Get();
  if (!view) return;
  view->SetIsInteractable(false);
  view->Close(false);
}

void UICloseButton::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "uiCanvasGroup", uiCanvasGroup);
}

}  // namespace UI
