#include "game/UI/CanvasSafeAreaHelper.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Transform.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::CanvasSafeAreaHelper, "UI.CanvasSafeAreaHelper");

namespace UI {

Engine::Vector2 CanvasSafeAreaHelper::Shift(const Engine::LayoutRect& reference, float ppu) {
  const Engine::Vector2 p = reference.AnchoredPosition();
  const Engine::Vector2 pivot = reference.Pivot();
  return {p.x / pivot.x / ppu, p.y / pivot.y / ppu};
}

void CanvasSafeAreaHelper::Start() {
  const Engine::LayoutRect* reference = referenceRectTransform.Get();
  if (!reference || reference->Pivot().x == 0 || reference->Pivot().y == 0) return;
  const Engine::Vector2 d = Shift(*reference, referencePixelsPerUnit);
  for (auto& target : targetTransforms) {
    if (!target) continue;
    Engine::Transform* t = target->GetTransform();
    t->SetPosition(t->Position() + Engine::Vector3{d.x, d.y, 0});
  }
}

void CanvasSafeAreaHelper::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "referencePixelsPerUnit", referencePixelsPerUnit);
  ctx.ReadRef(data, "referenceRectTransform", referenceRectTransform);
  ctx.ReadRefList(data, "targetTransforms", targetTransforms);
}

}  // namespace UI
