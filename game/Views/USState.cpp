/*
 * Gives one map state its highlighted or dimmed look, either as a tween handed to the caller or at
 * once. Both ways dim to the same `inActiveAlpha`, so they end on the same picture.
 */
#include "game/Views/USState.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::USState, "Views.USState");

namespace Views {

namespace Tw = Engine::Tweening;

Tw::Tween USState::ShowActive(bool isActive, float duration, Engine::Vector3 scaleActive) {
  // A highlighted state needs only its layout rect and a dimmed one only `normal_`, so each branch
  // checks its own part.
  if (isActive) {
    Engine::LayoutRect* rect = RectTransform();
    return rect ? Tw::DoPunchScale(rect, scaleActive, duration, 1, 1.0f) : Tw::Tween();
  }
  if (!normal_) return Tw::Tween();
  return Tw::DoFade(normal_.Get(), inActiveAlpha, duration).SetEase(Tw::Ease::Linear);
}

void USState::ShowActiveImmediate(bool isActive) {
  // Done for both looks, because USStates::ScaleOut leaves the label at scale zero.
  if (label_) label_->GetLayoutRect()->SetLocalScale(Engine::Vector3{1, 1, 1});
  if (isActive) {
    if (Engine::LayoutRect* rect = RectTransform()) rect->SetLocalScale(Engine::Vector3{1, 1, 1});
  } else if (normal_) {
    normal_->SetAlpha(inActiveAlpha);
  }
}

void USState::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "state", state_);
  ctx.ReadRef(data, "normal", normal_);
  ctx.ReadRef(data, "shadow", shadow_);
  ctx.ReadRef(data, "label", label_);
  ctx.Read(data, "inActiveAlpha", inActiveAlpha);
}

}  // namespace Views
