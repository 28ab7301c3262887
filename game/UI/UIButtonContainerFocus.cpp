#include "game/UI/UIButtonContainerFocus.h"

#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/UI/UIButtonContainer.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIButtonContainerFocus, "UI.UIButtonContainerFocus");

namespace UI {

void UIButtonContainerFocus::Start() {
  uiButtonContainer_ = GetComponent<UIButtonContainer>();
  UIButtonContainer* container = uiButtonContainer_.Get();
  if (!container) return;
  Engine::Transform* t = container->GetTransform();
  namespace Tw = Engine::Tweening;
  sequence_ = Tw::NewSequence();
  sequence_.SetTarget(this).SetDelay(delay).SetLoops(-1, Tw::LoopType::Restart);
  sequence_.AppendInterval(pause)
      .Append(Tw::DoScale(t, scale, scaleInDuration))
      .Append(Tw::DoScale(t, Engine::Vector3{1, 1, 1}, scaleInDuration));
  if (Engine::UI::Image* ring = focusRing.Get()) {
    sequence_.Insert(scaleInDuration, Tw::DoScale(ring->GetTransform(), Engine::Vector3{1, 1, 1}, scaleOutDuration))
        .Insert(scaleInDuration, Tw::DoFade(static_cast<Engine::UI::Graphic*>(ring), 0.0f, scaleOutDuration));
  }
}

void UIButtonContainerFocus::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "focusRing", focusRing);
  ctx.Read(data, "delay", delay);
  ctx.Read(data, "pause", pause);
  ctx.Read(data, "scaleInDuration", scaleInDuration);
  ctx.Read(data, "scaleOutDuration", scaleOutDuration);
  ctx.Read(data, "scale", scale);
}

}  // namespace UI
