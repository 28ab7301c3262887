/*
 * Shows and hides a cell's highlight image and runs the endless fade that makes it pulse. The
 * single tween handle is the shared state: showing replaces a running pulse and clearing stops it.
 */
#include "game/MiniGames/WordSearch/TileBase.h"

#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"

namespace MiniGames::WordSearch {

void TileBase::ShowHighlight() {
  Engine::UI::Image* image = highlight.Get();
  if (!image) return;
  image->Owner()->SetActive(true);
  // Stopped before the handle is overwritten; otherwise the old endless fade would run on with
  // nothing here able to stop it.
  if (pulse_.GetIsActive()) pulse_.Kill();
  pulse_ = Engine::Tweening::DoFade(image, 1, highlightDuration).SetLoops(-1, Engine::Tweening::LoopType::Yoyo).SetTarget(this);
}

void TileBase::ClearHighlight() {
  if (pulse_.GetIsActive()) pulse_.Kill();
  if (Engine::UI::Image* image = highlight.Get()) image->Owner()->SetActive(false);
}

// Reads the object's own active flag, so a hidden parent does not change the answer.
bool TileBase::GetIsHighlightShown() const {
  const Engine::UI::Image* image = highlight.Get();
  return image && image->Owner()->ActiveSelf();
}

bool TileBase::GetIsPulsing() const { return pulse_.GetIsActive(); }

void TileBase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "highlight", highlight);
  ctx.Read(data, "highlightDuration", highlightDuration);
  // The pulse does not use this one; GridTile fades in its found mark with it.
  ctx.Read(data, "fadeDuration", fadeDuration);
}

}  // namespace MiniGames::WordSearch
