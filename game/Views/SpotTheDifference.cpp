/*
 * Forwards the number of differences left to its counter panel; everything else comes from the
 * mini-game base.
 */
#include "game/Views/SpotTheDifference.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::SpotTheDifference, "Views.SpotTheDifference");

namespace Views {

// Does nothing when the scene has no counter panel.
void SpotTheDifference::ShowRemain(int numRemain, bool animate) {
  if (UI::PanelMiniGame* panel = panelMiniGame.Get()) panel->ShowCount(numRemain, animate);
}

void SpotTheDifference::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "panelMiniGame", panelMiniGame);
}

}  // namespace Views
