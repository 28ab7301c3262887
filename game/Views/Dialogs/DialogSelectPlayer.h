#pragma once
// The view of the player list: a vertical scroll view whose content holds the rows, the create
// and select buttons, the toggle group that joins the rows' toggles, and the avatar pictures.
#include <string_view>
#include <vector>

#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/UI/Dialog.h"
#include "game/UI/UIButtonContainer.h"
#include "game/UI/UIScrollRect.h"
#include "game/UI/UIToggleGroup.h"

namespace Engine {
class Sprite;
}

namespace Views {

class DialogSelectPlayer : public Dialog {
 public:
  UI::UIButton* CreateNewPlayerButton() const;
  UI::UIButton* SelectPlayerButton() const;
  Engine::LayoutRect* Content() const;
  UI::UIToggleGroup* ToggleGroup() const { return toggleGroup.Get(); }
  UI::UIScrollRect* ScrollRect() const { return scrollRect.Get(); }

  // The avatar's picture: the authored sprite whose name holds "avatar_" + id (the first such);
  // none when no sprite matches.
  Engine::Sprite* GetAvatarSprite(std::string_view avatarId) const;

  // For every row from the top, the content's place that shows it (the list scrolled from the
  // top, row 0, to the bottom, the last row).
  void RecordPositions(int rowCount);
  // The content at once at the recorded place of that row; nothing for an unknown row.
  void GotoPosition(int index);

  std::vector<Engine::Vector3> positions;
  Engine::Ref<UI::UIScrollRect> scrollRect;
  Engine::Ref<UI::UIButtonContainer> createNewPlayerButtonContainer;
  Engine::Ref<UI::UIButtonContainer> selectPlayerButtonContainer;
  Engine::Ref<UI::UIToggleGroup> toggleGroup;
  std::vector<Engine::Sprite*> avatars;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
