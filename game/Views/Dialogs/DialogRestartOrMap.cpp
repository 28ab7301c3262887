/*
 * Registers the end-of-deal view under its authored name and reads its title, body and three
 * button containers after the base dialog's own fields, from keys spelled like the members they
 * fill.
 */
#include "game/Views/Dialogs/DialogRestartOrMap.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogRestartOrMap, "Views.DialogRestartOrMap");

namespace Views {

void DialogRestartOrMap::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "titleGroup", titleGroup);
  ctx.ReadRef(data, "body", body);
  ctx.ReadRef(data, "skipButtonContainer", skipButtonContainer);
  ctx.ReadRef(data, "abortButtonContainer", abortButtonContainer);
  ctx.ReadRef(data, "restartButtonContainer", restartButtonContainer);
}

}  // namespace Views
