/*
 * Registers the pause menu view, reads its six button containers and lets a caller switch the map
 * entry. The getters reach each button through its container and give null when that container is
 * not set.
 */
#include "game/Views/Dialogs/DialogMenu.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogMenu, "Views.DialogMenu");

namespace Views {

// Acts on the container rather than on the button inside it.
void DialogMenu::SetEnableMapButton(bool enable) {
  if (UI::UIButtonContainer* container = mapButtonContainer.Get()) container->SetActive(enable);
}

void DialogMenu::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "mainMenuButtonContainer", mainMenuButtonContainer);
  ctx.ReadRef(data, "mapButtonContainer", mapButtonContainer);
  ctx.ReadRef(data, "settingsButtonContainer", settingsButtonContainer);
  ctx.ReadRef(data, "helpButtonContainer", helpButtonContainer);
  ctx.ReadRef(data, "supportButtonContainer", supportButtonContainer);
  ctx.ReadRef(data, "resumeButtonContainer", resumeButtonContainer);
}

}  // namespace Views
