#include "game/UI/BlurPanel.h"

#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Material.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::BlurPanel, "UI.BlurPanel");

namespace UI {

void BlurPanel::Awake() {
  Image::Awake();
  originalSize_ = GetMaterialFloat(SizeProperty);
  // Tweening the strength must never touch the material other images share.
  MaterialInstance();
}

void BlurPanel::OnDestroy() {
  tweener_.Kill();
  SetMaterialFloat(SizeProperty, originalSize_);
  Image::OnDestroy();
}

float BlurPanel::Size() const { return GetMaterialFloat(SizeProperty); }
void BlurPanel::SetSize(float value) { SetMaterialFloat(SizeProperty, value); }

void BlurPanel::Setup() {
  if (!Owner()) return;
  Engine::UI::CanvasGroup* group = Owner()->GetComponent<Engine::UI::CanvasGroup>();
  if (!group) group = Owner()->AddComponent<Engine::UI::CanvasGroup>();
  canvasGroup_ = group;
}

void BlurPanel::UpdateBlur(float value) {
  SetSize(value);
  if (Engine::UI::CanvasGroup* group = canvasGroup_.Get()) group->SetAlpha(value);
}

Engine::Tweening::Tween BlurPanel::DoBlur(float endValue, float duration) {
  const Engine::Ref<BlurPanel> self(this);
  Engine::Tweening::Tween tween = Engine::Tweening::To(
      [self] { return self ? self->Size() : 0.0f; },
      [self](float v) {
        if (self) self->UpdateBlur(v);
      },
      endValue, duration);
  tween.SetTarget(this);
  return tweener_.Set(std::move(tween));
}

void BlurPanel::SetActive(bool active) {
  if (Owner()) Owner()->SetActive(active);
}

bool BlurPanel::GetIsActive() const { return Owner() && Owner()->ActiveSelf(); }

}  // namespace UI
