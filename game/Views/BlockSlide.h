#pragma once
// The block-slide screen's view: the mini-game bars, the board (its origin the board's centre),
// the slide counter, the restart button and the exit, which lights up while the key's way is clear.
#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/UI/PanelMiniGame.h"
#include "game/UI/UIButtonContainer.h"
#include "game/Views/MiniGameBase.h"

namespace Views {

class BlockSlide : public MiniGameBase {
 public:
  Engine::LayoutRect* Grid() const { return grid.Get(); }
  UI::UIButton* RestartButton() const;
  void ShowExitOpen(bool isOpen);
  void ShowMoves(int numMoves);
  // The exit stands at the right end of the key's row.
  void PlaceExit(float y);

  Engine::Ref<Engine::LayoutRect> grid;
  Engine::Ref<UI::PanelMiniGame> panelMoves;
  Engine::Ref<UI::UIButtonContainer> restartButtonContainer;
  Engine::Ref<Engine::UI::Image> exit;
  float alpha = 0.35f;
  float duration = 0.3f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;

 private:
  Engine::Tweening::Tween exitFade_;
};

}  // namespace Views
