/*
 * Animates the two selected-tile slots and passes the screen's counts to their panels. Each slot
 * has two tweens that write the alpha of the same image: `fade_` for a face coming or going, and
 * `tweener_` for the dissolve after a match. Showing, clearing or matching a face therefore stops
 * both before starting its own. The slot's canvas group has a separate alpha, raised by FadeIn.
 * The screen addresses its slots as 1 and 2 and skips a missing one.
 */
#include "game/Views/Mahjong.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::SelectedTile, "Views.SelectedTile");
SEEKSCAPE_REGISTER_COMPONENT(Views::Mahjong, "Views.Mahjong");

namespace Views {

namespace Tw = Engine::Tweening;

void SelectedTile::Start() {
  CanvasGroupBehaviour::Start();
  if (Engine::Platform::GetHasCurrent()) {
    const Engine::Screen& screen = Engine::Platform::Current().Screen();
    // 1280 x 800 is exactly 1.6 and keeps the slot; 1024 x 768 (about 1.33) switches the whole
    // object off. Without a platform the authored state stands.
    Owner()->SetActive(GetCanShow(static_cast<float>(screen.Width()), static_cast<float>(screen.Height())));
  }
  // The group waits for FadeIn and the face for UpdateTile, so both calls are needed before
  // anything is seen.
  if (Engine::UI::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0);
  if (Engine::UI::Image* image = tile.Get()) image->Owner()->SetActive(false);
}

void SelectedTile::FadeIn() {
  if (Engine::UI::CanvasGroup* group = CanvasGroup()) {
    group->SetAlpha(0);
    Tw::DoFade(group, 1, fadeInDuration).SetTarget(this);
  }
}

void SelectedTile::SetDissolve(float factor) {
  dissolve_ = factor;
  // Dissolving reads as fading and shrinking a little.
  if (Engine::UI::Image* image = tile.Get()) {
    Engine::Color c = image->GetColor();
    c.a = 1 - factor;
    image->SetColor(c);
    // At factor 0.5 the face has alpha 0.5 and scale 0.85; at 1 it has alpha 0 and scale 0.7.
    const float s = 1 - 0.3f * factor;
    image->Owner()->GetTransform()->SetLocalScale({s, s, 1});
  }
}

// Stops the dissolve and restores the size, but leaves the alpha as it is. The callers that show a
// face again set the alpha themselves.
void SelectedTile::ClearDissolve() {
  tweener_.Kill();
  dissolve_ = 0;
  if (Engine::UI::Image* image = tile.Get()) image->Owner()->GetTransform()->SetLocalScale({1, 1, 1});
}

void SelectedTile::UpdateTile(Engine::Sprite* sprite) {
  ClearDissolve();
  Engine::UI::Image* image = tile.Get();
  if (!image) return;
  image->SetSprite(sprite);
  image->Owner()->SetActive(true);
  // The new face starts transparent and untinted, whatever alpha the previous one had reached.
  image->SetColor({1, 1, 1, 0});
  // A fade left from ClearTile would switch the object off at its end and hide the new face.
  fade_.Kill();
  fade_ = Tw::DoFade(image, 1, 0.2f).SetTarget(this);
}

void SelectedTile::ClearTile() {
  ClearDissolve();
  Engine::UI::Image* image = tile.Get();
  if (!image) return;
  fade_.Kill();
  // The fade starts from the present alpha, so a face cleared halfway through appearing does not
  // jump. The object goes off only at the end, so Shown still returns the face during these 0.2
  // seconds.
  fade_ = Tw::DoFade(image, 0, 0.2f).SetTarget(this).OnComplete([image] { image->Owner()->SetActive(false); });
}

void SelectedTile::MatchTile() {
  ClearDissolve();
  fade_.Kill();
  Engine::UI::Image* image = tile.Get();
  if (image) {
    Engine::Color c = image->GetColor();
    // A face still fading in is brought to full alpha, so the wait before the dissolve shows it
    // whole.
    c.a = 1;
    image->SetColor(c);
  }
  // ClearDissolve has set the start to 0. With the default times the face holds for 0.1 seconds
  // and dissolves over 0.5, so it is gone after 0.6. The factor runs to 1 even without an image,
  // and stays there until the next ClearDissolve.
  tweener_ = Tw::Virtual(dissolve_, 1, dissolveDuration, [this](float f) { SetDissolve(f); })
                 .SetDelay(dissolveDelay)
                 .SetEase(Tw::Ease::Linear)
                 .SetTarget(this)
                 .OnComplete([image] {
                   if (image) image->Owner()->SetActive(false);
                 });
}

void SelectedTile::OnPause(bool isPaused) {
  // Only a dissolve under way is held or resumed; the short fades of a face are not affected by a
  // pause.
  if (!tweener_.GetIsActive() || tweener_.GetIsComplete()) return;
  if (isPaused) tweener_.Pause();
  else tweener_.Play();
}

Engine::Sprite* SelectedTile::Shown() const {
  const Engine::UI::Image* image = tile.Get();
  // The sprite stays on the image after its object is switched off, so the active flag decides
  // whether there is a face.
  return image && image->Owner()->ActiveSelf() ? image->GetSprite() : nullptr;
}

// Unlike Shown, this also needs the slot itself to be active, so it is false on narrow screens.
// Neither looks at alpha.
bool SelectedTile::GetIsShown() const { return Owner()->ActiveInHierarchy() && Shown() != nullptr; }

void SelectedTile::OnDestroy() {
  // Both tweens must stop here, because the dissolve's steps call back into this slot.
  ClearDissolve();
  fade_.Kill();
}

void SelectedTile::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  CanvasGroupBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "tile", tile);
  ctx.Read(data, "fadeInDuration", fadeInDuration);
  ctx.Read(data, "dissolveDuration", dissolveDuration);
  ctx.Read(data, "dissolveDelay", dissolveDelay);
}

void Mahjong::OnPause(bool isPaused) {
  MiniGameBase::OnPause(isPaused);
  // The base handles its own pause first; the slots' dissolves are not known to it and are passed
  // on here.
  for (int i = 1; i <= 2; ++i)
    if (SelectedTile* slot = Slot(i)) slot->OnPause(isPaused);
}

// Places count from 1. Any other number, such as 0 or 3, gives null, and the calls that take a
// place then do nothing.
SelectedTile* Mahjong::Slot(int index) const {
  if (index == 1) return selectedTile1.Get();
  if (index == 2) return selectedTile2.Get();
  return nullptr;
}

void Mahjong::FadeInSelectedTiles() {
  for (int i = 1; i <= 2; ++i)
    if (SelectedTile* slot = Slot(i)) slot->FadeIn();
}

// Both dissolves start in the same call, so slots with equal times vanish together.
void Mahjong::MatchSelected() {
  for (int i = 1; i <= 2; ++i)
    if (SelectedTile* slot = Slot(i)) slot->MatchTile();
}

void Mahjong::ShowSelectedTile(Engine::Sprite* sprite, int index) {
  if (SelectedTile* slot = Slot(index)) slot->UpdateTile(sprite);
}

void Mahjong::ClearSelectedTile(int index) {
  if (SelectedTile* slot = Slot(index)) slot->ClearTile();
}

void Mahjong::ShowMatches(int count, bool animate) {
  if (UI::PanelMiniGame* panel = panelMatches.Get()) panel->ShowCount(count, animate);
}

void Mahjong::ShowTilesRemain(int count, bool animate) {
  if (UI::PanelMiniGame* panel = panelTiles.Get()) panel->ShowCount(count, animate);
}

void Mahjong::SetBackground(Engine::Sprite* sprite) {
  // A null sprite keeps the background already there.
  if (Engine::UI::Image* image = background.Get(); image && sprite) image->SetSprite(sprite);
}

void Mahjong::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "board", board);
  ctx.ReadRef(data, "panelMatches", panelMatches);
  ctx.ReadRef(data, "panelTiles", panelTiles);
  ctx.ReadRef(data, "selectedTile1", selectedTile1);
  ctx.ReadRef(data, "selectedTile2", selectedTile2);
  ctx.ReadRef(data, "reshuffleButtonContainer", reshuffleButtonContainer);
  ctx.ReadRef(data, "background", background);
}

}  // namespace Views
