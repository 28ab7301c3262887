/*
 * Fades a help panel through one canvas group and keeps the running tween, so that a new fade or
 * the panel's destruction can stop it.
 */
#include "game/HelpInfo/HelpPanel.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(HelpInfo::HelpPanel, "HelpInfo.HelpPanel");

namespace HelpInfo {

// An authored canvas group wins; otherwise the one on the same object is used.
void HelpPanel::Awake() {
  if (!canvasGroup) canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
}

void HelpPanel::Start() {
  // A fade that already began keeps its own value.
  if (Engine::UI::CanvasGroup* group = canvasGroup.Get(); group && !tween.GetIsActive()) group->SetAlpha(0);
}

void HelpPanel::OnDestroy() { tween.Kill(); }

float HelpPanel::Alpha() const {
  const Engine::UI::CanvasGroup* group = canvasGroup.Get();
  return group ? group->Alpha() : 0.0f;
}

Engine::Tweening::Tween HelpPanel::Fade(float alpha, float duration, float delay) {
  // Killed before the group is checked, so a call without a group still stops the old fade and
  // returns an empty tween.
  tween.Kill();
  Engine::UI::CanvasGroup* group = canvasGroup.Get();
  if (!group) return {};
  tween = Engine::Tweening::DoFade(group, alpha, duration);
  tween.SetDelay(delay);
  return tween;
}

void HelpPanel::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "canvasGroup", canvasGroup);
  ctx.ReadRefList(data, "pages", pages);
}

}  // namespace HelpInfo
