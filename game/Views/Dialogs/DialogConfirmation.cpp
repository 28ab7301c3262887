/*
 * Registers the yes/no dialog view for templates and fills its references from authored data. The
 * base dialog reads its own part first, and the button getters then reach through the containers
 * read here.
 */
#include "game/Views/Dialogs/DialogConfirmation.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogConfirmation, "Views.DialogConfirmation");

namespace Views {

void DialogConfirmation::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "titleGroup", titleGroup);
  ctx.ReadRef(data, "body", body);
  ctx.ReadRef(data, "noButtonContainer", noButtonContainer);
  ctx.ReadRef(data, "yesButtonContainer", yesButtonContainer);
}

}  // namespace Views
