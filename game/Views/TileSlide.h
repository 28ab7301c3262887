#pragma once
// The sliding-tile screen's view: the mini-game bars, the board (its origin the board's centre),
// the tiles-at-home counter, and the restart button.
#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/UI/PanelMiniGame.h"
#include "game/UI/UIButtonContainer.h"
#include "game/Views/MiniGameBase.h"

namespace Views {

class TileSlide : public MiniGameBase {
 public:
  Engine::LayoutRect* Grid() const { return grid.Get(); }
  UI::UIButton* RestartButton() const;
  Engine::Vector2 GetSafeAreaOffset();
  // "<at home> / <all>"
  void ShowInPosition(int count, int total);
  // The plate under the tiles, a margin wider than the board.
  void SetBoardSize(Engine::Vector2 size);

  Engine::Ref<Engine::LayoutRect> grid;
  Engine::Ref<UI::PanelMiniGame> panelMoves;
  Engine::Ref<UI::UIButtonContainer> restartButtonContainer;
  Engine::Ref<Engine::LayoutRect> board;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
