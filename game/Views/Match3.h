#pragma once
// The Match-3 screen's view: the mini-game bars and buttons, the board (its origin the centre of
// the grid) with its layers of cells, pieces and effects and the rect that takes the pointer, the
// moves and minimum-score panels, the target panels (per-type targets from the first, the
// grey-cell panel the last) and the notice shown when no swap is left.
#include <vector>

#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "game/Panekit/UIBehaviour.h"
#include "game/UI/PanelMiniGame.h"
#include "game/Views/MiniGameBase.h"

namespace Views {

// A target panel: the picture of what it counts and the number still to go.
class PanelMatch3 : public UI::PanelMiniGame {
 public:
  Engine::UI::Image* Target() const { return target.Get(); }
  // Counts from the number shown to `newCount`; nothing when it is already the target.
  void UpdateCount(int newCount);

  Engine::Ref<Engine::UI::Image> target;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 private:
  int target_ = -1;
};

// The board's pointer: a press, the pointer passing on while held, and the release, as board
// positions (canvas units from the board's centre). Mouse and touch both arrive here.
class BoardInput : public Panekit::UIBehaviour,
                   public Engine::UI::IPointerDownHandler,
                   public Engine::UI::IPointerUpHandler,
                   public Engine::UI::IBeginDragHandler,
                   public Engine::UI::IDragHandler {
 public:
  std::function<void(Engine::Vector2)> onPress;
  std::function<void(Engine::Vector2)> onOver;
  std::function<void()> onRelease;

  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
  void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
  void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
  void OnDrag(Engine::UI::PointerEventData& eventData) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  bool Local(Engine::UI::PointerEventData& eventData, Engine::Vector2& out) const;
};

class Match3 : public MiniGameBase {
 public:
  void ShowMoves(int numMoves);
  void ShowMinScore(int score);
  void SetDisplayed(bool showNumMoves, bool showMinScore);
  const std::vector<Engine::Ref<PanelMatch3>>& TargetPanels() const { return targetPanels; }
  void SetBackground(Engine::Sprite* sprite);

  Engine::Ref<UI::PanelMiniGame> panelMoves;
  Engine::Ref<UI::PanelMiniGame> panelTargetScore;
  std::vector<Engine::Ref<PanelMatch3>> targetPanels;
  Engine::Ref<Engine::LayoutRect> board;
  Engine::Ref<Engine::LayoutRect> cells;
  Engine::Ref<Engine::LayoutRect> pieces;
  Engine::Ref<Engine::LayoutRect> effects;
  Engine::Ref<BoardInput> input;
  Engine::Ref<Engine::SceneObject> popup;
  Engine::Ref<Engine::UI::Image> background;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
