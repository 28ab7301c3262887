#pragma once
// The high-score list: a vertical scroll view whose content stacks the rows, the avatar pictures,
// and one recorded content position per row so a row can be brought into view at once.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/ScrollRect.h"
#include "game/UI/Dialog.h"

namespace Views {

class DialogHighScores : public Dialog {
 public:
  static constexpr std::string_view AvatarPrefix = "avatar_";

  std::vector<Engine::Vector3> positions;
  Engine::Ref<Engine::LayoutRect> content;  // with a vertical layout group
  Engine::Ref<Engine::UI::ScrollRect> scrollRect;
  std::vector<Engine::Sprite*> avatars;

  Engine::LayoutRect* Content() const { return content.Get(); }

  // The picture whose name contains "avatar_" + the id; none when no picture matches.
  Engine::Sprite* GetAvatar(const std::string& avatarName) const;
  // Records the content position that shows each row at the top (as far as the list scrolls).
  void SetPositions();
  // The content at the recorded position of that row, at once; nothing for an unknown row.
  void GotoPosition(int index);

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
