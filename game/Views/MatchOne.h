#pragma once
// The Match-One screen's view: the mini-game bars and buttons, the board (its origin the centre of
// the grid) with the cells under the items, the covered-cells counter, the target panels in order,
// and the background that shows the current state's mini-game picture.
#include <vector>

#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/Panekit/UIBehaviour.h"
#include "game/UI/PanelMiniGame.h"
#include "game/Views/MiniGameBase.h"

namespace Views {

// One target panel: the picture of the item to find, or the wildcard.
class PanelMatchOne : public Panekit::UIBehaviour {
 public:
  Engine::Ref<Engine::UI::Image> target;
  bool isWildCard = false;

  void Show(Engine::Sprite* sprite, bool isWild);
  Engine::Tweening::Tween FadeIn(float duration);
  Engine::Tweening::Tween FadeOut(float duration);
  Engine::Sprite* Shown() const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }
};

class MatchOne : public MiniGameBase {
 public:
  void ShowTilesRemain(int numTiles, bool animate);
  void SetBackground(Engine::Sprite* sprite);

  Engine::Ref<Engine::LayoutRect> board;
  Engine::Ref<Engine::LayoutRect> cells;
  Engine::Ref<Engine::LayoutRect> items;
  Engine::Ref<UI::PanelMiniGame> panelTiles;
  std::vector<Engine::Ref<PanelMatchOne>> matchPanels;
  Engine::Ref<Engine::UI::Image> background;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
