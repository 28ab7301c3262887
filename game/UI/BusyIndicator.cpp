#include "game/UI/BusyIndicator.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::BusyIndicator, "UI.BusyIndicator");

namespace UI {

bool BusyIndicator::IsEnabled() const {
  const Engine::UI::Image* image = indicator.Get();
  return image && image->Owner() && image->Owner()->ActiveInHierarchy();
}

void BusyIndicator::ShowBusy(bool isEnabled) {
  Engine::SceneObject* object = Owner();
  if (!object) return;
  if (isEnabled) object->SetActive(true);
  // An overlay authored inactive wakes (and takes its canvas group) only now.
  if (!CanvasGroup()) SetCanvasGroup(GetComponent<Engine::UI::CanvasGroup>());
  Engine::UI::CanvasGroup* group = CanvasGroup();
  if (!group) {
    fade_.Kill();
    object->SetActive(isEnabled);
    return;
  }
  Engine::Tweening::Tween tween = Engine::Tweening::DoFade(group, isEnabled ? 1.0f : 0.0f, duration);
  if (!isEnabled) {
    const Engine::Ref<Engine::SceneObject> target(object);
    tween.OnComplete([target] {
      if (target) target->SetActive(false);
    });
  }
  fade_.Set(tween);
}

void BusyIndicator::Update() {
  if (Engine::UI::Image* image = indicator.Get()) {
    Engine::Transform* t = image->GetTransform();
    t->SetLocalEulerZ(t->LocalEulerZ() - Engine::Time::TimeSinceStart() * speed);
  }
}

void BusyIndicator::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  CanvasGroupBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "indicator", indicator);
  ctx.Read(data, "speed", speed);
  ctx.Read(data, "duration", duration);
}

}  // namespace UI
