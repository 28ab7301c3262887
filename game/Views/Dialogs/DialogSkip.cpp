/*
 * Reads the dialog's four scene references from authored data, once the base dialog has read its
 * own part. A button whose container was left unset comes back from its getter as null.
 */
#include "game/Views/Dialogs/DialogSkip.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogSkip, "Views.DialogSkip");

namespace Views {

void DialogSkip::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "titleGroup", titleGroup);
  ctx.ReadRef(data, "skipButtonContainer", skipButtonContainer);
  ctx.ReadRef(data, "abortButtonContainer", abortButtonContainer);
  ctx.ReadRef(data, "skipPanel", skipPanel);
}

}  // namespace Views
