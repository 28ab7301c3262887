#include "game/UI/UIButtonHighlightUsingTexture.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIButtonHighlightUsingTexture, "UI.UIButtonHighlightUsingTexture");

namespace UI {

void UIButtonHighlightUsingTexture::SetHighlight(bool isEnabled) {
  if (Engine::UI::Image* i = image.Get()) i->SetOverrideSprite(isEnabled ? sprite.Get() : nullptr);
}

void UIButtonHighlightUsingTexture::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "image", image);
  Engine::Sprite* s = nullptr;
  if (ctx.ReadAsset(data, "sprite", s)) sprite = s;
}

}  // namespace UI
