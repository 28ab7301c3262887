/*
 * Passes a remaining count, two texts and a background picture to the widgets of one mini-game
 * screen. Deserialize binds those widgets after the base view has bound its own, and each setter
 * does nothing for a widget that is not bound.
 */
#include "game/Views/MemoryMatch.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::MemoryMatch, "Views.MemoryMatch");

namespace Views {

void MemoryMatch::ShowRemain(int count, bool animate) {
  if (UI::PanelMiniGame* panel = panelRemain.Get()) panel->ShowCount(count, animate);
}

void MemoryMatch::SetTexts(const std::string& titleText, const std::string& descriptionText) {
  // The two labels are checked separately, so a layout with only one of them still shows its text.
  if (Engine::UI::Label* label = title.Get()) label->SetText(titleText);
  if (Engine::UI::Label* label = description.Get()) label->SetText(descriptionText);
}

void MemoryMatch::SetBackground(Engine::Sprite* sprite) {
  if (Engine::UI::Image* image = background.Get(); image && sprite) image->SetSprite(sprite);
}

void MemoryMatch::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "grid", grid);
  ctx.ReadRef(data, "panelRemain", panelRemain);
  ctx.ReadRef(data, "title", title);
  ctx.ReadRef(data, "description", description);
  ctx.ReadRef(data, "background", background);
}

}  // namespace Views
