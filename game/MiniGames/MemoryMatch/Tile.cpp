/*
 * Shows one memory card and passes clicks on to the onSelected callback. The tile never changes
 * its own selected and locked flags; it reads them to refuse clicks and hover. Two tween handles,
 * one for the highlight scale and one for the flip, are killed before they are replaced and again
 * on destruction. The flip swaps the visible sides through a callback into ShowFaceUp.
 */
#include "game/MiniGames/MemoryMatch/Tile.h"

#include <string>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tweens.h"
#include "game/Core/App.h"
#include "game/MiniGames/CardFlip.h"
#include "game/UI/ISfxPlayer.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::MemoryMatch::Tile, "MiniGames.MemoryMatch.Tile");

namespace MiniGames::MemoryMatch {

namespace Tw = Engine::Tweening;

void Tile::PostAwake() {
  if (Engine::UI::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0);
}

void Tile::SetMatchIndex(int matchIndex) {
  if (Engine::UI::Label* label = labelIndex.Get()) label->SetText(std::to_string(matchIndex));
}

void Tile::Setup(Engine::Sprite* sprite) {
  if (Engine::UI::Image* image = face.Get()) image->SetSprite(sprite);
}

void Tile::ShowHint(bool isEnabled) {
  if (Engine::SceneObject* marker = hint.Get()) marker->SetActive(isEnabled);
}

bool Tile::GetIsHintShown() const {
  const Engine::SceneObject* marker = hint.Get();
  return marker && marker->ActiveSelf();
}

void Tile::ShowDebug(bool isDebug) {
  isDebug_ = isDebug;
  // The label shows only on a face-down card, here and in ShowFaceUp, so switching debugging on
  // and turning the card may come in either order.
  if (Engine::UI::Label* label = labelIndex.Get()) label->Owner()->SetActive(isDebug && !isFaceUp_);
}

void Tile::SetHighlight(bool isEnabled) {
  // Killing the running tween first keeps two scalings from pulling at the same transform when the
  // pointer enters and leaves quickly.
  scaleTween_.Kill();
  scaleTween_ = Tw::DoScale(Owner()->GetTransform(), isEnabled ? scale : Engine::Vector3{1, 1, 1}, scaleDuration).SetTarget(this);
}

Engine::Tweening::Tween Tile::DoFadeIn(float duration, float delay) {
  return Engine::Tweening::DoFade(CanvasGroup(), 1, duration).SetDelay(delay).SetTarget(this);
}

Engine::Tweening::Sequence Tile::DoFlip(float duration, float delay, bool isFaceUp) {
  // The flag takes the new side at once, while the images swap only when the flip's callback runs,
  // so IsFaceUp gives the target side during the animation.
  isFaceUp_ = isFaceUp;
  flip_.Kill();
  flip_ = MiniGames::DoCardFlip(this, Owner()->GetTransform(), duration, delay, flipScale, scale, sfxPlayer,
                                [this, isFaceUp] { ShowFaceUp(isFaceUp); });
  return flip_;
}

void Tile::ShowFaceUp(bool isFaceUp) {
  if (Engine::UI::Image* image = face.Get()) image->Owner()->SetActive(isFaceUp);
  if (Engine::UI::Image* image = back.Get()) image->Owner()->SetActive(!isFaceUp);
  if (Engine::UI::Label* label = labelIndex.Get()) label->Owner()->SetActive(!isFaceUp && isDebug_);
}

void Tile::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) {
  if (isSelected || isLocked) return;
  // The hint marker goes away on an accepted click, before the listener runs.
  ShowHint(false);
  if (onSelected) onSelected(*this);
}

void Tile::OnPointerEnter(Engine::UI::PointerEventData& /*eventData*/) {
  if (Core::App::IsMobilePlatform() || isSelected || isLocked) return;
  SetHighlight(true);
}

void Tile::OnPointerExit(Engine::UI::PointerEventData& /*eventData*/) {
  if (Core::App::IsMobilePlatform() || isSelected || isLocked) return;
  SetHighlight(false);
}

void Tile::OnDestroy() {
  // The flip's callback captures this, so it must not outlive the tile.
  scaleTween_.Kill();
  flip_.Kill();
}

void Tile::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  CanvasGroupBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "hint", hint);
  ctx.ReadRef(data, "face", face);
  ctx.ReadRef(data, "back", back);
  ctx.ReadRef(data, "labelIndex", labelIndex);
  ctx.Read(data, "scaleDuration", scaleDuration);
  ctx.Read(data, "scale", scale);
  ctx.Read(data, "flipScale", flipScale);
}

}  // namespace MiniGames::MemoryMatch
