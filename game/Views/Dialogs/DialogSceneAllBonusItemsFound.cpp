/*
 * Adds two localized texts to what the all-found base reads; this class only exposes them, and
 * whoever shows the view sets their content and visibility.
 */
#include "game/Views/Dialogs/DialogSceneAllBonusItemsFound.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogSceneAllBonusItemsFound, "Views.DialogSceneAllBonusItemsFound");

namespace Views {

void DialogSceneAllBonusItemsFound::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogAllFoundBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "bonusGamesMode", bonusGamesMode);
  ctx.ReadRef(data, "shields", shields);
}

}  // namespace Views
