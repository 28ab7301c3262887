/*
 * Loads the three button containers of the options page after the base dialog has read its own
 * fields; the class adds no behaviour beyond handing these references out.
 */
#include "game/Views/Dialogs/DialogOptions.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogOptions, "Views.DialogOptions");

namespace Views {

void DialogOptions::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "settingsButtonContainer", settingsButtonContainer);
  ctx.ReadRef(data, "supportButtonContainer", supportButtonContainer);
  ctx.ReadRef(data, "creditsButtonContainer", creditsButtonContainer);
}

}  // namespace Views
