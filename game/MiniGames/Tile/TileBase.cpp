/*
 * Runs one puzzle tile from setup to landing: the picture setup records the home and the shadow
 * offset and cuts the sprite, then tweened moves and turns end in Land, which settles the lock and
 * calls back. The moving and rotating flags stay set from the start of a tween until Land, and
 * presses are refused while either is set. A tween's handle is killed before a new one takes its
 * place, so two of one kind don't compete. Picture setup has to come before the shadow is
 * reparented, because it reads the shadow's position relative to the tile.
 */
#include "game/MiniGames/Tile/TileBase.h"

#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tweens.h"
#include "game/MiniGames/Tile/Board.h"

namespace MiniGames::Tile {

namespace Tw = Engine::Tweening;

namespace {
std::string Text(Engine::Vector2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

void Reparent(Engine::UI::Image* image, Engine::LayoutRect* parent) {
  if (image && parent) image->Owner()->SetParent(parent->Owner(), true);
}

void SetAnchored(Engine::UI::Image* image, Engine::Vector2 position) {
  if (!image) return;
  if (auto* rect = image->Owner()->GetComponent<Engine::LayoutRect>()) rect->SetAnchoredPosition(position);
}

Engine::Vector2 AnchoredOf(Engine::UI::Image* image) {
  auto* rect = image ? image->Owner()->GetComponent<Engine::LayoutRect>() : nullptr;
  return rect ? rect->AnchoredPosition() : Engine::Vector2{};
}
}  // namespace

Engine::LayoutRect* TileBase::Rect() { return RectTransform(); }

Engine::Vector2 TileBase::AnchoredPosition() {
  Engine::LayoutRect* rect = Rect();
  return rect ? rect->AnchoredPosition() : Engine::Vector2{};
}

void TileBase::SetupPicture(Engine::Sprite* picture, Engine::Vector2 position, Engine::Vector2 offset) {
  origin_ = position;
  if (Engine::LayoutRect* rect = Rect()) rect->SetAnchoredPosition(position);
  // The shadow keeps its authored offset from the tile wherever the tile goes; it and the
  // highlight are still the tile's children here, so they follow it.
  shadowOffset_ = AnchoredOf(shadow.Get());
  Engine::UI::Image* image = background.Get();
  if (!picture || !image) return;
  auto* pieceRect = image->Owner()->GetComponent<Engine::LayoutRect>();
  const Engine::Vector2 size = pieceRect ? pieceRect->Size() : Engine::Vector2{};
  const int width = picture->Texture().width;
  const CropRect crop = GetCropRect({position.x, position.y}, {offset.x, offset.y}, {size.x, size.y}, width);
  // The picture addresses its whole texture; a crop off its edge would sample outside it.
  const float left = std::fmax(0.0f, crop.x), bottom = std::fmax(0.0f, crop.y);
  // With a texture 1024 wide, a crop at x -10 and 200 wide gives left 0, right 190 and so a width
  // of 190. A crop wholly off the texture would give a negative side, which fmax turns into an
  // empty one.
  const float right = std::fmin(static_cast<float>(width), crop.x + crop.width);
  const float top = std::fmin(static_cast<float>(picture->Texture().height), crop.y + crop.height);
  const Engine::Rect clamped{left, bottom, std::fmax(0.0f, right - left), std::fmax(0.0f, top - bottom)};
  // The tile owns the cropped sprite and the image gets a bare pointer to it, so crop_ has to live
  // as long as the image shows it.
  crop_ = std::make_unique<Engine::Sprite>(picture->SharedTexture(), clamped, Engine::Vector2{0.5f, 0.5f}, 100.0f);
  image->SetSprite(crop_.get());
  const std::string rectText = "(" + std::to_string(crop.x) + ", " + std::to_string(crop.y) + ", " + std::to_string(crop.width) +
                               ", " + std::to_string(crop.height) + ")";
  Log()->Debug("scale {Scale} position {Position} offset {Offset} rect {Rect}",
               {static_cast<float>(width) / ReferenceWidth, Text(position), Text(offset), rectText});
}

// Marks the tile as having an angle; from then on ShowAngle overwrites the label, while before
// that a text from SetLabel stays.
void TileBase::SetAngle(float angle) {
  hasAngle_ = true;
  if (Engine::LayoutRect* part = rotationRectTransform.Get()) part->SetLocalEulerZ(angle);
  ShowAngle();
}

// Folds the part's angle into 0 up to 360: 450 gives 90, -90 gives 270 and 360 gives 0, so a full
// turn counts as upright. Without a turning part the angle is 0.
float TileBase::CurrentAngle() const {
  const Engine::LayoutRect* part = rotationRectTransform.Get();
  if (!part) return 0;
  const float a = std::fmod(part->LocalEulerZ(), 360.0f);
  return a < 0 ? a + 360.0f : a;
}

void TileBase::ShowAngle() {
  const float angle = CurrentAngle();
  if (Engine::UI::Label* text = label.Get(); text && hasAngle_) text->SetText(Engine::Text::Format("{0:N0}°", angle));
  if (Engine::UI::Image* image = arc.Get()) image->SetFillAmount(angle / 360.0f);
}

void TileBase::SetLabel(const std::string& text) {
  if (Engine::UI::Label* l = label.Get()) l->SetText(text);
}

bool TileBase::GetIsLabelShown() const {
  const Engine::UI::Label* l = label.Get();
  return l && l->Owner()->ActiveSelf();
}

void TileBase::ShowHighlight() {
  Engine::UI::Image* image = highlight.Get();
  if (!image) return;
  image->Owner()->SetActive(true);
  pulseSequence_.Kill();
  // A killed pulse can leave the alpha anywhere between 0 and 1, so the colour is reset before the
  // new one starts.
  image->SetColor(highlightColor);
  // From opaque, so the first half-period holds, then down and back for ever.
  Tw::Sequence pulse = Tw::NewSequence();
  pulse.Append(Tw::DoFade(image, 1, highlightDuration));
  pulse.Append(Tw::DoFade(image, 0, highlightDuration));
  pulse.SetLoops(-1).SetTarget(this);
  pulseSequence_ = pulse;
}

void TileBase::ClearHighlight() {
  pulseSequence_.Kill();
  if (Engine::UI::Image* image = highlight.Get()) image->Owner()->SetActive(false);
}

void TileBase::ShowShadow(bool isEnabled) {
  if (Engine::UI::Image* image = shadow.Get()) image->Owner()->SetActive(isEnabled);
}

void TileBase::ReParentShadow(Engine::LayoutRect* parent) { Reparent(shadow.Get(), parent); }
void TileBase::ReParentHighlight(Engine::LayoutRect* parent) { Reparent(highlight.Get(), parent); }

void TileBase::ShowHintMarker(bool isEnabled) {
  Engine::UI::Image* image = hint.Get();
  if (!image) return;
  if (isEnabled) {
    image->Owner()->SetActive(true);
    hintTween_.Kill();
    hintTween_ = Tw::DoScale(image->Owner()->GetTransform(), 0.8f, hintDuration).SetLoops(-1, Engine::Tweening::LoopType::Yoyo).SetTarget(this);
    return;
  }
  image->Owner()->SetActive(false);
  // Killing the yoyo tween leaves the marker at some scale between 1 and 0.8; full size is
  // restored so that the next pulse starts from it.
  if (hintTween_.GetIsActive()) {
    hintTween_.Kill();
    image->Owner()->GetTransform()->SetLocalScale({1, 1, 1});
  }
  hintTween_.Reset();
}

bool TileBase::GetIsHintShown() const {
  const Engine::UI::Image* image = hint.Get();
  return image && image->Owner()->ActiveSelf();
}

// Only the tile itself is tweened. The highlight and shadow, which may sit under other parents,
// are switched off first and catch up in MoveImmediate when the tween completes.
void TileBase::Move(Engine::Vector2 end, float time, Engine::Tweening::Ease easing, std::function<void()> onComplete) {
  ClearHighlight();
  moveTween_.Kill();
  isMoving_ = true;
  ShowShadow(false);
  Engine::LayoutRect* rect = Rect();
  if (!rect) return;
  moveTween_ = Tw::DoAnchorPos(rect, end, time, true)
                   .SetEase(easing)
                   .SetTarget(this)
                   .OnComplete([this, end, onComplete = std::move(onComplete)]() mutable {
                     MoveImmediate(end);
                     // Land takes the callback by value, so it stays alive even if it starts
                     // another move that kills this tween.
                     Land(std::move(onComplete));
                   });
}

// Writes the tile's coordinates straight into the highlight and shadow, so both need to be on
// layers that share the tile's coordinate space; as children of the tile they would be shifted
// twice.
void TileBase::MoveImmediate(Engine::Vector2 end) {
  if (Engine::LayoutRect* rect = Rect()) rect->SetAnchoredPosition(end);
  SetAnchored(highlight.Get(), end);
  SetAnchored(shadow.Get(), end + shadowOffset_);
}

// Sweeps the plain number from start to target: 270 to 360 turns on by 90, while 270 to 0 turns
// back through 270.
void TileBase::Rotate(float targetAngle, float duration, Engine::Tweening::Ease easing, std::function<void()> onComplete) {
  Log()->Debug("current {CurrentAngle} target {TargetAngle}", CurrentAngle(), targetAngle);
  ClearHighlight();
  rotateTween_.Kill();
  isRotating_ = true;
  Engine::LayoutRect* part = rotationRectTransform.Get();
  // With nothing to turn, the landing happens at once, so onComplete runs before Rotate returns.
  if (!part) {
    Land(std::move(onComplete));
    return;
  }
  const float from = CurrentAngle();
  part->SetLocalEulerZ(from);
  rotateTween_ = Tw::Virtual(from, targetAngle, duration,
                             [this](float angle) {
                               if (Engine::LayoutRect* p = rotationRectTransform.Get()) p->SetLocalEulerZ(angle);
                               ShowAngle();
                             })
                     .SetEase(easing)
                     .SetTarget(this)
                     .OnComplete([this, targetAngle, onComplete = std::move(onComplete)]() mutable {
                       // The exact target is set before Land, since a tile's home test may compare
                       // the angle with 0 exactly.
                       SetAngle(targetAngle);
                       Log()->Debug("angle {CurrentAngle}", CurrentAngle());
                       Land(std::move(onComplete));
                     });
}

// Works out the lock afresh at each landing. The flags are cleared and the lock settled before
// onComplete, which can then read the result or start another move.
void TileBase::Land(std::function<void()> onComplete) {
  isMoving_ = false;
  isRotating_ = false;
  isLocked_ = GetIsHomeNow();
  if (isLocked_) {
    fadeTween_.Kill();
    if (Engine::UI::CanvasGroup* group = CanvasGroup()) fadeTween_ = Tw::DoFade(group, alpha, fadeDuration).SetTarget(this);
    ShowShadow(false);
  } else {
    ShowShadow(true);
  }
  if (onComplete) onComplete();
}

bool TileBase::GetIsAtOrigin() {
  const Engine::Vector2 p = AnchoredPosition();
  return GetIsAtHome({p.x, p.y}, {origin_.x, origin_.y});
}

void TileBase::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) {
  // isLocked_ changes only in Land, so placing a tile at home with MoveImmediate alone does not
  // lock it.
  if (!isInteractable_ || isLocked_ || isRotating_ || isMoving_) return;
  if (!OnPressed()) return;
  if (onMouseDownAction_) onMouseDownAction_(*this);
}

// The move and turn callbacks hold a bare pointer to the tile; killing the tweens keeps them from
// running after it is destroyed.
void TileBase::OnDestroy() {
  pulseSequence_.Kill();
  hintTween_.Kill();
  moveTween_.Kill();
  rotateTween_.Kill();
  fadeTween_.Kill();
}

void TileBase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  CanvasGroupBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "label", label);
  ctx.ReadRef(data, "shadow", shadow);
  ctx.ReadRef(data, "background", background);
  ctx.ReadRef(data, "highlight", highlight);
  // Not every kind of tile has these: one without shows no hint mark, turns as a whole, draws no arc.
  ctx.ReadRef(data, "hint", hint, Engine::Authoring::WhenUnset::Fallback);
  ctx.ReadRef(data, "rotationRectTransform", rotationRectTransform, Engine::Authoring::WhenUnset::Fallback);
  ctx.ReadRef(data, "arc", arc, Engine::Authoring::WhenUnset::Fallback);
  ctx.Read(data, "highlightDuration", highlightDuration);
  ctx.Read(data, "fadeDuration", fadeDuration);
  ctx.Read(data, "hintDuration", hintDuration);
  ctx.Read(data, "alpha", alpha);
}

}  // namespace MiniGames::Tile
