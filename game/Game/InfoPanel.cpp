/*
 * Fills a panel's two labels and reads its references from authored data.
 */
#include "game/Game/InfoPanel.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::InfoPanel, "Game.InfoPanel");

namespace Game {

// Each label is optional: a panel authored without a title still gets its body text. Both texts
// are replaced together, so an empty string clears its label.
void InfoPanel::SetText(const std::string& titleText, const std::string& bodyText) {
  if (Engine::UI::Label* t = title.Get()) t->SetText(titleText);
  if (Engine::UI::Label* b = body.Get()) b->SetText(bodyText);
}

void InfoPanel::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "closeButton", closeButton);
  ctx.ReadRef(data, "prevButton", prevButton);
  ctx.ReadRef(data, "nextButton", nextButton);
  ctx.ReadRef(data, "title", title);
  ctx.ReadRef(data, "body", body);
}

}  // namespace Game
