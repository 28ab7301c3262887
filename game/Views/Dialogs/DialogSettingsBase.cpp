/*
 * Reads the two button containers that the settings views share and looks the buttons up through
 * them. A button is fetched from its container at each call and not kept, and the result can be
 * null, so a caller has to test it.
 */
#include "game/Views/Dialogs/DialogSettingsBase.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogSettingsBase, "Views.DialogSettingsBase");

namespace Views {

UI::UIButton* DialogSettingsBase::ApplyButton() const {
  UI::UIButtonContainer* c = ApplyButtonContainer();
  return c ? c->Button() : nullptr;
}

UI::UIButton* DialogSettingsBase::CancelButton() const {
  UI::UIButtonContainer* c = CancelButtonContainer();
  return c ? c->Button() : nullptr;
}

void DialogSettingsBase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "applyButtonContainer", applyButtonContainer);
  ctx.ReadRef(data, "cancelButtonContainer", cancelButtonContainer);
}

}  // namespace Views
