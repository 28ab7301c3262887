#pragma once
// The base of the picture-tile screens: the whole picture behind the board, dimmed, the board's
// layers (backing with the board's frame, shadows, tiles, highlights and the layer that lifts the two tiles of an exchange above
// the others; siblings anchored alike, so one anchored position names one spot in each), the
// tiles-remaining counter and the reveal button, whose reveal hides the layers for a moment so the
// picture shows through.
#include <functional>

#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/UI/PanelMiniGame.h"
#include "game/UI/UIButtonContainer.h"
#include "game/Views/MiniGameBase.h"

namespace Views {

class TileBase : public MiniGameBase {
 public:
  UI::UIButton* RevealButton() const { return revealButtonContainer ? revealButtonContainer->Button() : nullptr; }
  Engine::UI::Image* Background() const { return background.Get(); }
  Engine::LayoutRect* Shadows() const { return shadows.Get(); }
  Engine::LayoutRect* TileGrid() const { return grid.Get(); }
  Engine::LayoutRect* Highlights() const { return highlights.Get(); }
  Engine::LayoutRect* Swap() const { return swap.Get(); }

  // The picture, kept in its place on the canvas whatever shift the view has, and the layers sized
  // to the board.
  void Setup(Engine::Sprite* backgroundSprite, float width, float height);
  void SetBackgroundSprite(Engine::Sprite* backgroundSprite);
  // The board's backing layer, and with it the frame around the board, over the board's area (its
  // centre and size in the layers' frame).
  void FrameBoard(Engine::Vector2 centre, Engine::Vector2 size);
  Engine::Vector2 GetSafeAreaOffset();
  // Shadows, tiles and highlights fade out, stay hidden for `revealDuration` and fade back.
  void Reveal(std::function<void()> onComplete);
  void ShowTilesRemain(int numTiles, bool animate);

  Engine::Ref<UI::PanelMiniGame> panelTiles;
  Engine::Ref<Engine::UI::Image> background;
  Engine::Ref<Engine::LayoutRect> back;
  // Over the whole picture behind the board, so the board stands out from the same picture; the
  // reveal fades it with the tiles, and the picture shows in full.
  Engine::Ref<Engine::UI::CanvasGroup> dim;
  Engine::Ref<Engine::LayoutRect> shadows;
  Engine::Ref<Engine::LayoutRect> grid;
  Engine::Ref<Engine::LayoutRect> highlights;
  Engine::Ref<Engine::LayoutRect> swap;
  Engine::Ref<UI::UIButtonContainer> revealButtonContainer;
  float revealDuration = 1.0f;
  float revealFadeDuration = 0.3f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override;

 private:
  Engine::Tweening::Sequence reveal_;
};

}  // namespace Views
