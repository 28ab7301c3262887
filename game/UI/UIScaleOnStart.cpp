#include "game/UI/UIScaleOnStart.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "game/UI/AuthoredValues.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIScaleOnStart, "UI.UIScaleOnStart");

namespace UI {

void UIScaleOnStart::Start() {
  if (onStart) DoScale(delay);
}

void UIScaleOnStart::Kill() {
  for (auto& t : tweens_) t.Kill();
  tweens_.clear();
}

int UIScaleOnStart::RunningTweens() const {
  int n = 0;
  for (const auto& t : tweens_) n += t.GetIsActive() ? 1 : 0;
  return n;
}

void UIScaleOnStart::DoScale(float scaleDelay) {
  Kill();
  for (auto& ref : targets) {
    Engine::Transform* t = ref.Get();
    if (!t) continue;
    t->SetLocalScale({0, 0, 0});
    Engine::Tweening::Tween tween = Engine::Tweening::DoScale(t, scale, duration);
    tween.SetDelay(scaleDelay).SetEase(ease);
    tweens_.push_back(tween);
  }
}

void UIScaleOnStart::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "delay", delay);
  ctx.Read(data, "duration", duration);
  ReadEase(ctx, data, "ease", ease);
  ctx.Read(data, "onStart", onStart);
  ctx.Read(data, "scale", scale);
  ctx.ReadRefList(data, "targets", targets);
}

}  // namespace UI
