/*
 * Finds avatar pictures by name and brings a score row into view. SetPositions must run after the
 * rows are in place, because GotoPosition only replays what it recorded.
 */
#include "game/Views/Dialogs/DialogHighScores.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogHighScores, "Views.DialogHighScores");

namespace Views {

Engine::Sprite* DialogHighScores::GetAvatar(const std::string& avatarName) const {
  const std::string wanted = std::string(AvatarPrefix) + avatarName;
  // The first match in list order wins, and a longer name matches too: "avatar_bear" is also found
  // in "avatar_bear2".
  for (Engine::Sprite* sprite : avatars)
    if (sprite && sprite->Name().find(wanted) != std::string::npos) return sprite;
  return nullptr;
}

void DialogHighScores::SetPositions() {
  positions.clear();
  Engine::LayoutRect* rect = content.Get();
  Engine::UI::ScrollRect* scroll = scrollRect.Get();
  if (!rect || !rect->Owner()) return;
  const int n = rect->Owner()->ChildCount();
  // A single row would divide by zero below.
  if (n == 1 || !scroll) {
    positions.push_back(rect->LocalPosition());
    return;
  }
  for (int i = 0; i < n; ++i) {
    // Scrolls through the list to read real positions: five rows use 1, 0.75, 0.5, 0.25 and 0. The
    // list is left at its end.
    scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(i) / static_cast<float>(n - 1));
    positions.push_back(rect->LocalPosition());
  }
}

void DialogHighScores::GotoPosition(int index) {
  Engine::LayoutRect* rect = content.Get();
  if (!rect || index < 0 || index >= static_cast<int>(positions.size())) return;
  rect->SetLocalPosition(positions[static_cast<std::size_t>(index)]);
}

void DialogHighScores::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "content", content);
  ctx.ReadRef(data, "scrollRect", scrollRect);
  ctx.ReadAssetList(data, "avatars", avatars);
}

}  // namespace Views
