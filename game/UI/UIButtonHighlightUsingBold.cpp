#include "game/UI/UIButtonHighlightUsingBold.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIButtonHighlightUsingBold, "UI.UIButtonHighlightUsingBold");

namespace UI {

void UIButtonHighlightUsingBold::Start() {
  if (label) normalFontStyle_ = label->FontStyle();
}

void UIButtonHighlightUsingBold::SetHighlight(bool isEnabled) {
  if (Engine::UI::Label* l = label.Get()) 
    l->SetFontStyle(isEnabled ? static_cast<std::uint8_t>(normalFontStyle_ | Engine::UI::FontStyles::Bold) : normalFontStyle_);
}

void UIButtonHighlightUsingBold::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "label", label);
}

}  // namespace UI
