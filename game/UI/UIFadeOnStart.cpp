#include "game/UI/UIFadeOnStart.h"

#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/authoring/Registry.h"
#include "engine/ui/Tweens.h"
#include "game/UI/AuthoredValues.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIFadeOnStart, "UI.UIFadeOnStart");

namespace UI {

void UIFadeOnStart::Start() {
  if (!canvasGroup) canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
  if (onStart) DoFade(delay);
}

void UIFadeOnStart::DoFade(float fadeDelay) {
  Engine::UI::CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  group->SetAlpha(0);
  Engine::Tweening::Tween tween = Engine::Tweening::DoFade(group, alpha, duration);
  tween.SetDelay(fadeDelay).SetEase(ease);
  tween_.Set(tween);
}

void UIFadeOnStart::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "canvasGroup", canvasGroup);
  ctx.Read(data, "delay", delay);
  ctx.Read(data, "duration", duration);
  ReadEase(ctx, data, "ease", ease);
  ctx.Read(data, "onStart", onStart);
  ctx.Read(data, "alpha", alpha);
}

}  // namespace UI
