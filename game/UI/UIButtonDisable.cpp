#include "game/UI/UIButtonDisable.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIButtonDisable, "UI.UIButtonDisable");

namespace UI {

void UIButtonDisable::SetDisable(bool isDisabled, bool forceOverride) {
  if (!isInteractable && !forceOverride) return;
  Engine::UI::Image* target = image.Get();
  if (!target) return;
  target->SetOverrideSprite(isDisabled ? sprite.Get() : nullptr);
  target->SetRaycastTarget(!isDisabled);
}

void UIButtonDisable::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "image", image);
  Engine::Sprite* s = nullptr;
  if (ctx.ReadAsset(data, "sprite", s)) sprite = s;
  ctx.Read(data, "isInteractable", isInteractable);
}

}  // namespace UI
