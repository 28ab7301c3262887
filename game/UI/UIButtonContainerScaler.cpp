#include "game/UI/UIButtonContainerScaler.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "game/UI/AuthoredValues.h"
#include "game/UI/UIButtonContainer.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIButtonContainerScaler, "UI.UIButtonContainerScaler");

namespace UI {

void UIButtonContainerScaler::Start() {
  if (UIButtonContainer* c = uiButtonContainer.Get()) c->SetActive(false);
}

void UIButtonContainerScaler::SetActive(bool active) {
  UIButtonContainer* c = uiButtonContainer.Get();
  if (!c) return;
  Engine::Transform* t = c->GetTransform();
  const Engine::Ref<UIButtonContainer> target(c);
  if (active) {
    c->SetActive(true);
    t->SetLocalScale({0, 0, 0});
    Engine::Tweening::Tween tween = Engine::Tweening::DoScale(t, scale, duration);
    tween.SetDelay(delay).SetEase(ease).OnComplete([target] {
      if (target && target->Button()) target->Button()->SetInteractable(true);
    });
    tween_.Set(tween);
    return;
  }
  if (c->Button()) c->Button()->SetInteractable(false);
  Engine::Tweening::Tween tween = Engine::Tweening::DoScale(t, Engine::Vector3{0, 0, 0}, duration);
  tween.SetDelay(delay).SetEase(Engine::Tweening::Ease::Linear).OnComplete([target] {
    if (target) target->SetActive(false);
  });
  tween_.Set(tween);
}

void UIButtonContainerScaler::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "delay", delay);
  ctx.Read(data, "duration", duration);
  ReadEase(ctx, data, "ease", ease);
  ctx.Read(data, "scale", scale);
  ctx.ReadRef(data, "uiButtonContainer", uiButtonContainer);
}

}  // namespace UI
