#include "game/UI/UIButtonHighlightUsingMaterial.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIButtonHighlightUsingMaterial, "UI.UIButtonHighlightUsingMaterial");

namespace UI {

void UIButtonHighlightUsingMaterial::Start() {
  if (label) normalMaterial_ = label->GetMaterial();
}

void UIButtonHighlightUsingMaterial::SetHighlight(bool isEnabled) {
  if (Engine::UI::Label* l = label.Get()) l->SetMaterial(isEnabled ? material : normalMaterial_);
}

void UIButtonHighlightUsingMaterial::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "label", label);
  ctx.ReadAsset(data, "material", material);
}

}  // namespace UI
