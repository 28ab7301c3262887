/*
 * Turns the state of one tile into pictures and tweens. Each lasting effect has its own handle,
 * killed before a new one starts, so an old fade cannot undo a newer state. A press on a free tile
 * toggles the selection and tells the screen, while a blocked tile only shakes. A match locks the
 * tile, plays its exit and destroys the object, and OnDestroy stops whatever still runs.
 */
#include "game/MiniGames/Mahjong/Tile.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/MiniGames/Mahjong/TileLayout.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::Mahjong::Tile, "Mahjong.Tile");

namespace MiniGames::Mahjong {

namespace Tw = Engine::Tweening;

namespace {
// White at zero alpha: where every fade-in starts.
constexpr Engine::Color Transparent{1, 1, 1, 0};

// Switches the image's whole object, and accepts null because an image reference may be unset.
void Show(Engine::UI::Image* image, bool isShown) {
  if (image) image->Owner()->SetActive(isShown);
}
bool IsShown(const Engine::UI::Image* image) { return image && image->Owner()->ActiveSelf(); }
}  // namespace

// The flag is set even without a glow image, since Press toggles from it.
void Tile::SetIsSelected(bool selected) {
  isSelected = selected;
  Engine::UI::Image* glow = highlight.Get();
  if (!glow) return;
  // Without this, a fade-out still running would hide the glow of a tile selected again.
  highlightTween_.Kill();
  if (selected) {
    glow->SetColor(Transparent);
    Show(glow, true);
    highlightTween_ = Tw::DoFade(glow, 1, 0.2f).SetTarget(this);
  } else if (IsShown(glow)) {
    highlightTween_ = Tw::DoFade(glow, 0, 0.2f).SetTarget(this).OnComplete([glow] { Show(glow, false); });
  }
}

// Hides the glow at once, without a fade; isSelected keeps its value.
void Tile::ClearHighlight() {
  highlightTween_.Kill();
  Show(highlight.Get(), false);
}

bool Tile::GetIsHighlightShown() const { return IsShown(highlight.Get()); }

// What counts is whether the veil is shown, not the previous flag. During the fade-out it still
// is, so a repeated call with true starts that fade again from the current alpha.
void Tile::SetIsFree(bool free) {
  isFree = free;
  Engine::UI::Image* veil = shade.Get();
  if (!veil) return;
  // A veil already in the wanted state is left alone; freeing is for good, so no fade turns back.
  if (free && IsShown(veil)) {
    shadeTween_.Kill();
    shadeTween_ = Tw::DoFade(veil, 0, shadeDurationOut).SetTarget(this).OnComplete([veil] { Show(veil, false); });
  } else if (!free && !IsShown(veil)) {
    shadeTween_.Kill();
    veil->SetColor(Transparent);
    Show(veil, true);
    shadeTween_ = Tw::DoFade(veil, 1, shadeDurationIn).SetTarget(this);
  }
}

bool Tile::GetIsVeiled() const { return IsShown(shade.Get()); }

void Tile::ShowShadow(bool isShown) { Show(shadow.Get(), isShown); }

void Tile::UpdateTileFace() {
  Engine::UI::Image* image = face.Get();
  if (!tileSet || value.empty()) {
    Show(image, false);
    return;
  }
  Show(image, true);
  if (const TileInfo* info = tileSet->GetTileInfoForValue(value); info && image) image->SetSprite(info->sprite);
  Owner()->SetName(std::to_string(index) + ":" + tileSet->Name() + "-" + value);
}

Engine::Sprite* Tile::Face() const {
  const Engine::UI::Image* image = face.Get();
  return image ? image->GetSprite() : nullptr;
}

// The running fade is killed first, or its next step would make the face visible again.
void Tile::ShowEmpty() {
  faceTween_.Kill();
  if (Engine::UI::Image* image = face.Get()) image->SetColor(Transparent);
}

Tw::Tween Tile::FadeIn(float duration) {
  faceTween_.Kill();
  Engine::UI::Image* image = face.Get();
  if (image) image->SetColor(Transparent);
  faceTween_ = Tw::DoFade(image, 1, duration).SetTarget(this);
  return faceTween_;
}

Tw::Sequence Tile::FadeOut(float duration) {
  Tw::Sequence sequence = Tw::NewSequence();
  sequence.SetTarget(this);
  // Done as a callback so that the veil goes when the sequence plays, not when it is built.
  sequence.AppendCallback([this] { Show(shade.Get(), false); });
  // The fade holds a checked reference, so a step after the tile is gone does nothing.
  Engine::Ref<Tile> self(this);
  sequence.Append(Tw::Virtual(1, 0, duration, [self](float alpha) {
    Tile* tile = self.Get();
    if (!tile) return;
    for (Engine::UI::Image* image : {tile->shadow.Get(), tile->blank.Get(), tile->face.Get()}) {
      if (!image) continue;
      Engine::Color c = image->GetColor();
      // The minimum keeps a faint image from brightening first: a shadow at 0.4 stays there while
      // alpha is 0.9, then follows it down, to 0.25 at 0.25.
      c.a = std::min(c.a, alpha);
      image->SetColor(c);
    }
  }));
  return sequence;
}

// With the default times the punch takes 0.25 s and the fade 0.3 s, so the object is destroyed
// about 0.55 s after the match.
void Tile::OnMatched() {
  // A leaving tile takes no press: it is off the board, and a second match of it would count twice.
  isInteractable = false;
  isActive = false;
  EnableHint(false);
  matched_.Kill();
  matched_ = Tw::NewSequence();
  matched_.SetTarget(this);
  matched_.Append(Tw::DoPunchScale(Owner()->GetTransform(), punchScale, punchScaleDuration, 1, 1));
  matched_.Append(FadeOut(matchFadeOutDuration));
  matched_.OnComplete([this] { Engine::SceneObject::Destroy(Owner()); });
}

void Tile::EnableHint(bool isEnabled) {
  Engine::UI::Image* light = shine.Get();
  if (!light) return;
  shineTween_.Kill();
  if (!isEnabled) {
    Show(light, false);
    return;
  }
  Engine::Color c = light->GetColor();
  // The loop swings between the starting alpha and lightMax, so the start has to be set here: by
  // default 0.15 up to 0.8 and back, 0.4 s each way. It has no end of its own and runs until
  // killed.
  c.a = lightMin;
  light->SetColor(c);
  Show(light, true);
  shineTween_ = Tw::DoFade(light, lightMax, lightDuration).SetLoops(-1, Tw::LoopType::Yoyo).SetTarget(this);
}

bool Tile::GetIsHintShown() const { return IsShown(shine.Get()); }

void Tile::OnPause(bool /*isPaused*/) {
  // The tile's own fades and shakes are short and run on: the base view blocks input meanwhile.
}

std::string Tile::ToString() const {
  return (tileSet ? tileSet->Name() : std::string("none")) + ":" + value + " r" + std::to_string(position.row) + " c" +
         std::to_string(position.col) + " l" + std::to_string(position.layer);
}

void Tile::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) { Press(); }

// The selection is toggled before the event, so the listener sees the new state.
void Tile::Press() {
  if (!isActive || !isInteractable) return;
  if (isFree) {
    SetIsSelected(!isSelected);
    if (selectedEvent) selectedEvent(*this);
    return;
  }
  // One shake at a time: a further press on a blocked tile waits for the current one to end.
  if (shake_.GetIsPlaying()) return;
  Engine::LayoutRect* rect = Owner()->GetLayoutRect();
  if (!rect) return;
  // The home comes from gridPosition, not from where the tile is now, so the tile ends exactly on
  // its place.
  const Engine::Vector2 home = gridPosition;
  shake_ = Tw::Shake([rect] { return rect->AnchoredPosition(); }, [rect](Engine::Vector2 v) { rect->SetAnchoredPosition(v); }, 1.0f,
                     Engine::Vector2{25, 0}, 5, 90, true)
               .SetTarget(this)
               .OnComplete([rect, home] { rect->SetAnchoredPosition(home); });
}

// The tweens' callbacks hold plain pointers to the images, the rect and this tile, so none may
// outlive the object.
void Tile::OnDestroy() {
  shake_.Kill();
  highlightTween_.Kill();
  shadeTween_.Kill();
  shineTween_.Kill();
  faceTween_.Kill();
  matched_.Kill();
}

void Tile::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "blank", blank);
  ctx.ReadRef(data, "face", face);
  ctx.ReadRef(data, "highlight", highlight);
  ctx.ReadRef(data, "shade", shade);
  ctx.ReadRef(data, "shadow", shadow);
  ctx.ReadRef(data, "shine", shine);
  ctx.Read(data, "shadeDurationIn", shadeDurationIn);
  ctx.Read(data, "shadeDurationOut", shadeDurationOut);
  ctx.Read(data, "lightMin", lightMin);
  ctx.Read(data, "lightMax", lightMax);
  ctx.Read(data, "lightDuration", lightDuration);
  ctx.Read(data, "matchFadeOutDuration", matchFadeOutDuration);
  ctx.Read(data, "punchScaleDuration", punchScaleDuration);
  ctx.Read(data, "punchScale", punchScale);
}

}  // namespace MiniGames::Mahjong
