#include "game/UI/LoadingProgressManager.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::LoadingProgressManager, "UI.LoadingProgressManager");

namespace UI {

void LoadingProgressManager::Start() {
  if (Engine::UI::CanvasGroup* group = loadingGroup.Get()) {
    group->SetAlpha(0);
    if (group->Owner()) group->Owner()->SetActive(false);
  }
  SetLoadingProgress(0);
}

void LoadingProgressManager::ShowLoading(bool isEnabled) {
  Engine::UI::CanvasGroup* group = loadingGroup.Get();
  if (!group || !group->Owner()) return;
  Engine::SceneObject* object = group->Owner();
  if (isEnabled) object->SetActive(true);
  Engine::Tweening::Tween tween = Engine::Tweening::DoFade(group, isEnabled ? 1.0f : 0.0f, loadingGroupFadeDuration);
  if (!isEnabled) {
    const Engine::Ref<Engine::SceneObject> target(object);
    tween.OnComplete([target] {
      if (target) target->SetActive(false);
    });
  }
  fade_.Set(tween);
}

void LoadingProgressManager::SetLoadingProgress(float progress) {
  if (Engine::UI::Label* label = loadingValue.Get())
    label->SetText(Engine::Text::Format(Engine::Text::Culture::Current(), "{0:P0}", progress));
  if (Engine::UI::Image* fill = loadingFill.Get()) fill->SetFillAmount(progress);
}

void LoadingProgressManager::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  CanvasGroupBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "loadingValue", loadingValue);
  ctx.ReadRef(data, "loadingFill", loadingFill);
  ctx.ReadRef(data, "loadingGroup", loadingGroup);
  ctx.Read(data, "loadingGroupFadeDuration", loadingGroupFadeDuration);
}

}  // namespace UI
