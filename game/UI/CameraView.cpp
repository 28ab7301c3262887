#include "game/UI/CameraView.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::CameraView, "UI.CameraView");

namespace UI {

void CameraView::Draw(Engine::UI::DrawContext& ctx, const Engine::UI::Detail::WalkNode& /*node*/) {
  Engine::Camera* lens = camera.Get();
  const Engine::LayoutRect* rect = GetLayoutRect();
  if (!lens || !rect) return;
  lens->SetTargetRect(rect->WorldRect());
  lens->DrawTarget(ctx.list);
}

void CameraView::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Graphic::Deserialize(data, ctx);
  // The magnifier hands it its lens camera when it sets up.
  ctx.ReadRef(data, "camera", camera, Engine::Authoring::WhenUnset::Fallback);
}

}  // namespace UI
