/*
 * Sizes, tints and fades the jigsaw board and hands out its trays. The layout starts invisible and
 * stays so until FadeIn raises its group's alpha. The background is first tinted with guideColor,
 * then brought to full white by a second tween. Each tween has its own handle, so restarting one
 * leaves the other running.
 */
#include "game/MiniGames/Jigsaw/JigsawLayout.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::Jigsaw::JigsawLayout, "MiniGames.Jigsaw.JigsawLayout");

namespace MiniGames::Jigsaw {

// Unresolved references are skipped but the order is kept, so an index into the result can differ
// from one into trays.
std::vector<JigsawTray*> JigsawLayout::Trays() const {
  std::vector<JigsawTray*> out;
  for (const Engine::Ref<JigsawTray>& tray : trays)
    if (JigsawTray* t = tray.Get()) out.push_back(t);
  return out;
}

void JigsawLayout::PostAwake() {
  if (Engine::UI::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0);
}

void JigsawLayout::FadeIn(std::function<void()> onComplete) {
  fade_.Kill();
  Engine::UI::CanvasGroup* group = CanvasGroup();
  // With nothing to fade, onComplete runs before this function returns; callers must be ready for
  // that.
  if (!group) {
    if (onComplete) onComplete();
    return;
  }
  fade_ = Engine::Tweening::DoFade(group, 1, fadeInDuration).SetTarget(this);
  if (onComplete) fade_.OnComplete(std::move(onComplete));
}

void JigsawLayout::SetSize(Engine::Vector2 size, float scale) {
  if (Engine::LayoutRect* rect = groupRect.Get()) rect->SetSizeDelta(size * scale);
  if (Engine::UI::Image* image = background.Get()) image->Owner()->GetLayoutRect()->SetSizeDelta(size * scale);
}

void JigsawLayout::SetBackgroundOffset(Engine::Vector2 offset) {
  // Measured from the group's current position, so place groupRect first; a repeated call replaces
  // the offset and does not add to it.
  if (Engine::UI::Image* image = background.Get())
    image->Owner()->GetLayoutRect()->SetAnchoredPosition((groupRect ? groupRect->AnchoredPosition() : Engine::Vector2{}) + offset);
}

void JigsawLayout::SetBackground(Engine::Sprite* sprite) {
  Engine::UI::Image* image = background.Get();
  if (!image) return;
  // A null sprite keeps the present picture, but the tint is applied either way.
  if (sprite) image->SetSprite(sprite);
  image->SetColor(guideColor);
}

void JigsawLayout::FadeInBackground(float duration) {
  colour_.Kill();
  if (Engine::UI::Image* image = background.Get()) colour_ = Engine::Tweening::DoColor(image, {1, 1, 1, 1}, duration).SetTarget(this);
}

void JigsawLayout::OnDestroy() {
  fade_.Kill();
  colour_.Kill();
}

void JigsawLayout::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  CanvasGroupBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "background", background);
  ctx.ReadRef(data, "groupRect", groupRect);
  ctx.ReadRefList(data, "trays", trays);
  ctx.Read(data, "fadeInDuration", fadeInDuration);
  ctx.Read(data, "guideColor", guideColor);
}

}  // namespace MiniGames::Jigsaw
