#include "game/UI/UIButtonSelected.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Tweens.h"
#include "game/UI/AuthoredValues.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIButtonSelected, "UI.UIButtonSelected");

namespace UI {

void UIButtonSelected::Start() {
  if (Engine::UI::Image* image = selected.Get()) image->SetEnabled(false);
}

void UIButtonSelected::ShowSelected() {
  Engine::UI::Image* image = selected.Get();
  if (!image) return;
  fade_.Kill();
  grow_.Kill();
  image->SetEnabled(true);
  image->SetAlpha(1);
  fade_ = Engine::Tweening::DoFade(static_cast<Engine::UI::Graphic*>(image), 0.0f, duration);
  fade_.SetDelay(delay).SetEase(Engine::Tweening::Ease::Linear);
  Engine::Transform* t = image->GetTransform();
  t->SetLocalScale({0, 0, 0});
  const Engine::Ref<Engine::UI::Image> target(image);
  grow_ = Engine::Tweening::DoScale(t, scale, duration);
  grow_.SetEase(easing).OnComplete([target] {
    if (target) target->SetEnabled(false);
  });
}

void UIButtonSelected::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "selected", selected);
  ctx.Read(data, "duration", duration);
  ctx.Read(data, "delay", delay);
  ctx.Read(data, "scale", scale);
  ReadEase(ctx, data, "easing", easing);
}

}  // namespace UI
