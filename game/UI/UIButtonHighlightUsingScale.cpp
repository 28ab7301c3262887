#include "game/UI/UIButtonHighlightUsingScale.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "game/UI/AuthoredValues.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIButtonHighlightUsingScale, "UI.UIButtonHighlightUsingScale");

namespace UI {

void UIButtonHighlightUsingScale::Awake() {
  originalScales_.clear();
  for (auto& t : targets) originalScales_.push_back(t ? t->LocalScale() : Engine::Vector3{1, 1, 1});
}

void UIButtonHighlightUsingScale::Kill() {
  for (auto& t : tweeners_) t.Kill();
  tweeners_.clear();
}

void UIButtonHighlightUsingScale::SetHighlight(bool isEnabled) {
  Kill();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    Engine::Transform* target = targets[i].Get();
    if (!target) continue;
    const Engine::Vector3 end = isEnabled ? scale : originalScales_.at(i);
    Engine::Tweening::Tween tween = Engine::Tweening::DoScale(target, end, duration);
    tween.SetEase(easing);
    tweeners_.push_back(tween);
  }
}

void UIButtonHighlightUsingScale::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "duration", duration);
  ctx.Read(data, "scale", scale);
  ReadEase(ctx, data, "easing", easing);
  ctx.ReadRefList(data, "targets", targets);
}

}  // namespace UI
