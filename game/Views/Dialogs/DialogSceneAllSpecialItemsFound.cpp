/*
 * Reads the base view's fields first, then the two localized texts of the shield announcement;
 * nothing here decides which of them is shown.
 */
#include "game/Views/Dialogs/DialogSceneAllSpecialItemsFound.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogSceneAllSpecialItemsFound, "Views.DialogSceneAllSpecialItemsFound");

namespace Views {

void DialogSceneAllSpecialItemsFound::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogAllFoundBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "unlimitedMode", unlimitedMode);
  ctx.ReadRef(data, "robots", robots);
}

}  // namespace Views
