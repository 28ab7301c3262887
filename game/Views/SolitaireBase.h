#pragma once
// The view of both card games: the mini-game bars and buttons, the time, minimum-score, matches and
// remaining panels, the undo button, the board the cards lie on (its origin the table's centre),
// the places of the reserve, the waste pile and the box of taken pairs, the table's title, and the
// background.
#include <string>

#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/UI/PanelMiniGame.h"
#include "game/UI/UIButtonContainer.h"
#include "game/Views/MiniGameBase.h"

namespace Views {

class SolitaireBase : public MiniGameBase {
 public:
  UI::UIButton* UndoButton() const;
  Engine::LayoutRect* Board() const { return board.Get(); }
  void ShowMatches(int count, bool animate);
  void ShowRemain(int count, bool animate);
  // Only while the time panel is shown.
  void ShowTime(int min, int sec);
  // The goal's panels: the time panel with a time limit, the minimum-score panel with a minimum
  // score; the limit shown as minutes (59 at most) and seconds.
  void Setup(std::int32_t goal, int minScore, float time);
  void SetTitle(const std::string& text);
  void SetBackground(Engine::Sprite* sprite);

  Engine::Ref<UI::PanelMiniGameTime> panelSolitaireTime;
  Engine::Ref<UI::PanelMiniGame> panelSolitaireMinScore;
  Engine::Ref<UI::PanelMiniGame> panelMatches;
  Engine::Ref<UI::PanelMiniGame> panelRemain;
  Engine::Ref<UI::UIButtonContainer> undoButtonContainer;
  Engine::Ref<Engine::LayoutRect> board;
  Engine::Ref<Engine::UI::Label> title;
  Engine::Ref<Engine::UI::Image> background;
  Engine::Vector2 reservePosition{-300, -440};
  float reserveSpacing = 22;
  Engine::Vector2 wastePosition{300, -440};

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

// The two games' views add nothing; each has its own name in the scenes.
class Solitaire : public SolitaireBase {};
class SolitaireMatch : public SolitaireBase {};

}  // namespace Views
