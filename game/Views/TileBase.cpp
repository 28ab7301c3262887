/*
 * Lays out the picture and the stacked board layers of a tile screen and plays the reveal. Setup
 * gives all layers the same size, after which FrameBoard may fit the backing alone to the board.
 * One reveal sequence is held at a time, and it is killed on a new reveal and on destruction.
 */
#include "game/Views/TileBase.h"

#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tweens.h"

namespace Views {

namespace {
// The fade needs a canvas group on the layer's own object; a layer without one gives null and is
// left out of the reveal.
Engine::UI::CanvasGroup* GroupOf(const Engine::Ref<Engine::LayoutRect>& layer) {
  return layer ? layer->Owner()->GetComponent<Engine::UI::CanvasGroup>() : nullptr;
}
}  // namespace

void TileBase::SetBackgroundSprite(Engine::Sprite* backgroundSprite) {
  if (Engine::UI::Image* image = background.Get(); image && backgroundSprite) image->SetSprite(backgroundSprite);
}

void TileBase::Setup(Engine::Sprite* backgroundSprite, float width, float height) {
  SetBackgroundSprite(backgroundSprite);
  // Cancels the view's shift: a view moved by (0, -40) puts the picture at (0, 40). The offset is
  // read once, so a later shift needs another Setup.
  if (Engine::UI::Image* image = background.Get())
    if (auto* rect = image->Owner()->GetComponent<Engine::LayoutRect>()) rect->SetAnchoredPosition(GetSafeAreaOffset() * -1.0f);
  for (const Engine::Ref<Engine::LayoutRect>* layer : {&back, &shadows, &grid, &highlights, &swap})
    if (Engine::LayoutRect* rect = layer->Get()) rect->SetSizeDelta({width, height});
}

// Call it after Setup, which would overwrite the size of the backing again.
void TileBase::FrameBoard(Engine::Vector2 centre, Engine::Vector2 size) {
  if (Engine::LayoutRect* rect = back.Get()) {
    rect->SetAnchoredPosition(centre);
    rect->SetSizeDelta(size);
  }
}

Engine::Vector2 TileBase::GetSafeAreaOffset() {
  Engine::LayoutRect* rect = RectTransform();
  return rect ? rect->AnchoredPosition() : Engine::Vector2{};
}

void TileBase::Reveal(std::function<void()> onComplete) {
  namespace Tw = Engine::Tweening;
  // Stops a reveal still under way, so two sequences never fade the same groups.
  reveal_.Kill();
  reveal_ = Tw::NewSequence();
  reveal_.SetTarget(this);
  for (const Engine::Ref<Engine::LayoutRect>* layer : {&shadows, &grid, &highlights})
    if (Engine::UI::CanvasGroup* group = GroupOf(*layer)) {
      reveal_.Insert(0, Tw::DoFade(group, 0, revealFadeDuration));
      // With the defaults the fade-out runs from 0 to 0.3 s, the layers stay hidden until 1.3 s
      // and are back at 1.6 s. revealDuration is thus the hidden time, not the whole length.
      reveal_.Insert(revealFadeDuration + revealDuration, Tw::DoFade(group, 1, revealFadeDuration));
    }
  if (Engine::UI::CanvasGroup* group = dim.Get()) {
    reveal_.Insert(0, Tw::DoFade(group, 0, revealFadeDuration));
    reveal_.Insert(revealFadeDuration + revealDuration, Tw::DoFade(group, 1, revealFadeDuration));
  }
  // An empty sequence still ends, so a view without layers gives input back too.
  reveal_.AppendInterval(0);
  if (onComplete) reveal_.OnComplete(std::move(onComplete));
}

void TileBase::ShowTilesRemain(int numTiles, bool animate) {
  if (UI::PanelMiniGame* panel = panelTiles.Get()) panel->ShowCount(numTiles, animate);
}

void TileBase::OnDestroy() {
  MiniGameBase::OnDestroy();
  // A running reveal would otherwise go on fading layers and could call onComplete after the view
  // is gone.
  reveal_.Kill();
}

void TileBase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "panelTiles", panelTiles);
  ctx.ReadRef(data, "background", background);
  ctx.ReadRef(data, "back", back);
  ctx.ReadRef(data, "dim", dim);
  ctx.ReadRef(data, "shadows", shadows);
  ctx.ReadRef(data, "grid", grid);
  ctx.ReadRef(data, "highlights", highlights);
  ctx.ReadRef(data, "swap", swap);
  ctx.ReadRef(data, "revealButtonContainer", revealButtonContainer);
  ctx.Read(data, "revealDuration", revealDuration);
  ctx.Read(data, "revealFadeDuration", revealFadeDuration);
}

}  // namespace Views
