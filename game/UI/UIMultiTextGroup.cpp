#include "game/UI/UIMultiTextGroup.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIMultiTextGroup, "UI.UIMultiTextGroup");

namespace UI {

void UIMultiTextGroup::SetText(const std::string& text) {
  for (auto& l : labels)
    if (l) l->SetText(text);
}

void UIMultiTextGroup::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRefList(data, "labels", labels);
}

}  // namespace UI
