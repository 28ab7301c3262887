/*
 * Fills the references of the completed-location view from authored data and registers the
 * component under its authoring name. The base class reads its share first, and ReplayButton later
 * looks its button up through the replayButtonContainer read here.
 */
#include "game/Views/Dialogs/DialogSceneLevelsCompleted.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogSceneLevelsCompleted, "Views.DialogSceneLevelsCompleted");

namespace Views {

void DialogSceneLevelsCompleted::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogAllFoundBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "bonusGamesMode", bonusGamesMode);
  ctx.ReadRef(data, "unlimitedMode", unlimitedMode);
  ctx.ReadRef(data, "finale", finale);
  ctx.ReadRef(data, "panelSpecialItems", panelSpecialItems);
  ctx.ReadRef(data, "panelBonusItems", panelBonusItems);
  ctx.ReadRef(data, "panelUnlimited", panelUnlimited);
  ctx.ReadRef(data, "replayButtonContainer", replayButtonContainer);
}

}  // namespace Views
