/*
 * Gives the jigsaw's controller its screen measurements and passes its requests on to the rotation
 * knob, the piece counter and the fading board. The scale is worked out from the screen's current
 * size at each call, so it follows a resize only when asked again. Requests to a missing part do
 * nothing.
 */
#include "game/Views/Jigsaw.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/Loomlog/LogManager.h"
#include "game/Panekit/RectTransformEx.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::Jigsaw, "Views.Jigsaw");

namespace Views {

const std::shared_ptr<Loomlog::ILog> Jigsaw::log = Loomlog::LogManager::GetLogger("Jigsaw");

float Jigsaw::GetScale(float aspectRatio) {
  // The wider limit is tested first, and both limits are exclusive. 1920 x 1080 is exactly 16:9
  // and keeps 1, 2340 x 1080 (about 2.17) gets 0.8, and 3440 x 1440 (about 2.39) gets 0.7.
  if (aspectRatio > 64.0f / 27.0f) return 0.7f;
  if (aspectRatio > 16.0f / 9.0f) return 0.8f;
  return 1.0f;
}

float Jigsaw::GetScale() const {
  const Engine::Vector2 screen = Panekit::RectTransformEx::ScreenSize();
  // A screen without height counts as square, which avoids dividing by zero and gives scale 1.
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
  log->Debug("aspectRatio {AspectRatio}", aspect);
  return GetScale(aspect);
}

Engine::Vector2 Jigsaw::GetSafeAreaOffset() const {
  const Engine::LayoutRect* rect = Owner()->GetLayoutRect();
  // Without a layout rectangle the view counts as not moved.
  return rect ? rect->AnchoredPosition() : Engine::Vector2{};
}

void Jigsaw::ShowHandle(bool isEnabled) {
  if (MiniGames::Jigsaw::JigsawPieceHandle* handle = jigsawPieceHandle.Get()) handle->Show(isEnabled);
}

void Jigsaw::AttachHandle(int piece, Engine::Vector2 position, float degrees, float radius) {
  MiniGames::Jigsaw::JigsawPieceHandle* handle = jigsawPieceHandle.Get();
  if (!handle) return;
  handle->Show(true);
  handle->Setup(piece, position, degrees, radius);
}

void Jigsaw::ShowPiecesRemain(int numPieces, bool animate) {
  if (UI::PanelMiniGame* panel = panelPieces.Get()) panel->ShowCount(numPieces, animate);
}

void Jigsaw::FadeOutPlaced(float duration) {
  // Stops an earlier fade so that two tweens do not write the same alpha. The fade works on the
  // canvas group, not on the `placed` layer itself.
  fade_.Kill();
  if (Engine::UI::CanvasGroup* group = boardGroup.Get()) fade_ = Engine::Tweening::DoFade(group, 0, duration).SetTarget(this);
}

void Jigsaw::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "behind", behind);
  ctx.ReadRef(data, "placed", placed);
  ctx.ReadRef(data, "shadows", shadows);
  ctx.ReadRef(data, "free", free);
  ctx.ReadRef(data, "boardGroup", boardGroup);
  ctx.ReadRef(data, "jigsawPieceHandle", jigsawPieceHandle);
  ctx.ReadRef(data, "panelPieces", panelPieces);
}

}  // namespace Views
