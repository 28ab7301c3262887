#include "game/Panekit/CanvasGroupBehaviour.h"

#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"

namespace Panekit {

void CanvasGroupBehaviour::Awake() {
  if (!canvasGroup_) canvasGroup_ = GetComponent<Engine::UI::CanvasGroup>();
  PostAwake();
}

bool CanvasGroupBehaviour::GetIsInteractable() const {
  const Engine::UI::CanvasGroup* group = canvasGroup_.Get();
  return group && group->Interactable();
}

void CanvasGroupBehaviour::SetIsInteractable(bool value) {
  Engine::UI::CanvasGroup* group = canvasGroup_.Get();
  if (group && group->Interactable() != value) group->SetInteractable(value);
}

float CanvasGroupBehaviour::CalcScale(float width, float height) {
  return std::fabs(ReferenceHeight - height) < 1.0f ? width / ReferenceWidth : height / ReferenceHeight;
}

float CanvasGroupBehaviour::CalcScale() {
  const Engine::LayoutRect* rect = RectTransform();
  if (!rect) return 1.0f;
  const Engine::Vector2 size = rect->Size();
  return CalcScale(size.x, size.y);
}

void CanvasGroupBehaviour::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  // Without one, the group on the same object.
  ctx.ReadRef(data, "canvasGroup", canvasGroup_, Engine::Authoring::WhenUnset::Fallback);
}

}  // namespace Panekit
