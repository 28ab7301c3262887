/*
 * Binds the labels and avatar of one score row from authored data and styles the player's name. It
 * formats no values itself; whoever fills the row writes to the widgets through the accessors.
 */
#include "game/Views/PlayerHighScoresRow.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::PlayerHighScoresRow, "Views.PlayerHighScoresRow");

namespace Views {

void PlayerHighScoresRow::SetIsCurrentPlayer(bool isCurrentPlayer) {
  Engine::UI::Label* label = nameLabel.Get();
  if (!label) return;
  // Both cases set the full style, so a row reused for another player loses its underline.
  label->SetFontStyle(isCurrentPlayer ? Engine::UI::FontStyles::Italic | Engine::UI::FontStyles::Underline
                                      : Engine::UI::FontStyles::Italic);
}

void PlayerHighScoresRow::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "avatar", avatar);
  ctx.ReadRef(data, "nameLabel", nameLabel);
  ctx.ReadRef(data, "scoreLabel", scoreLabel);
  ctx.ReadRef(data, "timeLabel", timeLabel);
  ctx.ReadRef(data, "specialItemsLabel", specialItemsLabel);
  ctx.ReadRef(data, "bonusItemsLabel", bonusItemsLabel);
  ctx.ReadRef(data, "zubboLabel", zubboLabel);
  ctx.ReadRef(data, "bearLabel", bearLabel);
  ctx.ReadRef(data, "ninjaLabel", ninjaLabel);
}

}  // namespace Views
