/*
 * Gives the player list its buttons, avatar pictures and row-by-row scrolling. Scrolling takes two
 * steps: RecordPositions moves the list through its rows and stores where the content ends up for
 * each, and GotoPosition later puts the content back at a stored place. The stored places are a
 * snapshot, so they have to be recorded again when the rows or their layout change.
 */
#include "game/Views/Dialogs/DialogSelectPlayer.h"

#include <string>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/resources/Sprite.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogSelectPlayer, "Views.DialogSelectPlayer");

namespace Views {

UI::UIButton* DialogSelectPlayer::CreateNewPlayerButton() const {
  const UI::UIButtonContainer* c = createNewPlayerButtonContainer.Get();
  return c ? c->Button() : nullptr;
}

UI::UIButton* DialogSelectPlayer::SelectPlayerButton() const {
  const UI::UIButtonContainer* c = selectPlayerButtonContainer.Get();
  return c ? c->Button() : nullptr;
}

Engine::LayoutRect* DialogSelectPlayer::Content() const {
  const UI::UIScrollRect* s = scrollRect.Get();
  return s ? s->Content() : nullptr;
}

Engine::Sprite* DialogSelectPlayer::GetAvatarSprite(std::string_view avatarId) const {
  const std::string key = "avatar_" + std::string(avatarId);
  for (Engine::Sprite* sprite : avatars)
    if (sprite && sprite->Name().find(key) != std::string::npos) return sprite;
  return nullptr;
}

void DialogSelectPlayer::RecordPositions(int rowCount) {
  // Cleared before the checks, so without a scroll view or content the table stays empty and
  // GotoPosition does nothing.
  positions.clear();
  UI::UIScrollRect* scroll = scrollRect.Get();
  Engine::LayoutRect* content = Content();
  if (!scroll || !content) return;
  // Each place is measured by really scrolling there. With 5 rows, row 1 gives 1 - 1/4 = 0.75 and
  // row 4 gives 0. The list is left at the last row.
  for (int i = 0; i < rowCount; ++i) {
    // A single row sits at the top (there is nothing to scroll between).
    const float at = rowCount > 1 ? 1.0f - static_cast<float>(i) / static_cast<float>(rowCount - 1) : 1.0f;
    scroll->SetVerticalNormalizedPosition(at);
    const Engine::Vector2 p = content->AnchoredPosition();
    positions.push_back({p.x, p.y, 0});
  }
}

void DialogSelectPlayer::GotoPosition(int index) {
  Engine::LayoutRect* content = Content();
  if (!content || index < 0 || index >= static_cast<int>(positions.size())) return;
  const Engine::Vector3& p = positions[static_cast<std::size_t>(index)];
  // Stop a running scroll first, so that it does not carry the content away from the place set
  // next.
  if (UI::UIScrollRect* scroll = scrollRect.Get()) scroll->StopMovement();
  content->SetAnchoredPosition({p.x, p.y});
}

void DialogSelectPlayer::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "scrollRect", scrollRect);
  ctx.ReadRef(data, "createNewPlayerButtonContainer", createNewPlayerButtonContainer);
  ctx.ReadRef(data, "selectPlayerButtonContainer", selectPlayerButtonContainer);
  ctx.ReadRef(data, "toggleGroup", toggleGroup);
  ctx.ReadAssetList(data, "avatars", avatars);
}

}  // namespace Views
