#pragma once
// The Memory screen's view: the mini-game bars and buttons, the card grid (its origin the centre of
// the cards), the pairs-left counter, the level's title and description, and the background that
// shows the current state's mini-game picture.
#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/UI/PanelMiniGame.h"
#include "game/Views/MiniGameBase.h"

namespace Views {

class MemoryMatch : public MiniGameBase {
 public:
  Engine::LayoutRect* Grid() const { return grid.Get(); }
  void ShowRemain(int count, bool animate);
  void SetTexts(const std::string& titleText, const std::string& descriptionText);
  // The picture of the state the level belongs to, when there is one; else the authored one.
  void SetBackground(Engine::Sprite* sprite);

  Engine::Ref<Engine::LayoutRect> grid;
  Engine::Ref<UI::PanelMiniGame> panelRemain;
  Engine::Ref<Engine::UI::Label> title;
  Engine::Ref<Engine::UI::Label> description;
  Engine::Ref<Engine::UI::Image> background;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
