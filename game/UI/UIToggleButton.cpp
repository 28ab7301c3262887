#include "game/UI/UIToggleButton.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Tweens.h"
#include "game/UI/AuthoredValues.h"
#include "game/UI/UIToggleGroup.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIToggleButton, "UI.UIToggleButton");

namespace UI {

void UIToggleButton::Awake() {
  UIButtonBehaviour::Awake();
  originalScales_.clear();
  for (auto& t : targets) originalScales_.push_back(t ? t->LocalScale() : Engine::Vector3{1, 1, 1});
}

void UIToggleButton::Start() {
  UIButtonBehaviour::Start();
  PlayEffect(true);
}

void UIToggleButton::OnEnable() {
  UIButtonBehaviour::OnEnable();
  SetToggleGroup(toggleGroup_.Get(), false);
  PlayEffect(true);
}

void UIToggleButton::OnDisable() {
  SetToggleGroup(nullptr, false);
  UIButtonBehaviour::OnDisable();
}

void UIToggleButton::SetToggleGroup(UIToggleGroup* group) {
  SetToggleGroup(group, true);
  PlayEffect(true);
}

void UIToggleButton::SetToggleGroup(UIToggleGroup* newGroup, bool setMemberValue) {
  if (UIToggleGroup* current = registeredGroup_.Get()) current->Unregister(this);
  registeredGroup_ = nullptr;
  if (setMemberValue) toggleGroup_ = newGroup;
  if (newGroup && GetIsActiveAndEnabled()) {
    newGroup->Register(this);
    registeredGroup_ = newGroup;
    if (isOn_ && newGroup->GetIsValidated()) newGroup->NotifyToggleOn(this);
  }
}

void UIToggleButton::Set(bool value) {
  if (value == isOn_) return;
  isOn_ = value;
  UIToggleGroup* group = toggleGroup_.Get();
  if (group && group->GetIsActiveAndEnabled() && GetIsActiveAndEnabled()) {
    if (isOn_) {
      group->NotifyToggleOn(this);
    } else if (!group->AnyTogglesOn()) {
      // A group always keeps one on: this one stays until another comes on.
      isOn_ = true;
      group->NotifyToggleOn(this);
    }
  }
  PlayEffect(false);
  onValueChanged.Invoke(isOn_);
}

void UIToggleButton::KillTweens() {
  for (auto& t : tweeners_) t.Kill();
  tweeners_.clear();
}

void UIToggleButton::PlayEffect(bool instant) {
  Engine::UI::Image* image = selected.Get();
  if (instant) {
    for (std::size_t i = 0; i < targets.size(); ++i)
      if (Engine::Transform* t = targets[i].Get()) t->SetLocalScale(isOn_ ? scale : originalScales_.at(i));
    if (image) image->SetEnabled(isOn_);
    return;
  }
  KillTweens();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    Engine::Transform* t = targets[i].Get();
    if (!t) continue;
    Engine::Tweening::Tween tween = Engine::Tweening::DoScale(t, isOn_ ? scale : originalScales_.at(i), duration);
    tween.SetEase(easing);
    tweeners_.push_back(tween);
  }
  if (image) {
    if (!image->Enabled() && isOn_) image->SetEnabled(true);
    image->SetAlpha(isOn_ ? 0.0f : 1.0f);
    const Engine::Ref<Engine::UI::Image> target(image);
    const Engine::Ref<UIToggleButton> self(this);
    Engine::Tweening::Tween fade = Engine::Tweening::DoFade(static_cast<Engine::UI::Graphic*>(image), isOn_ ? 1.0f : 0.0f, duration);
    fade.OnComplete([target, self] {
      if (target && self) target->SetEnabled(self->IsOn());
    });
    tweeners_.push_back(fade);
  }
}

void UIToggleButton::OnPointerClick(Engine::UI::PointerEventData& eventData) {
  if (eventData.button != Engine::UI::PointerEventData::InputButton::Left) return;
  if (!IsActive() || !IsInteractable()) return;
  PlaySfx();
  ShowSelected();
  Set(!isOn_);
}

void UIToggleButton::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIButtonBehaviour::Deserialize(data, ctx);
  ctx.Read(data, "isOn", isOn_);
  ctx.Read(data, "duration", duration);
  ctx.Read(data, "scale", scale);
  ReadEase(ctx, data, "easing", easing);
  // A toggle may scale nothing and stand in no group.
  ctx.ReadRefList(data, "targets", targets, Engine::Authoring::WhenUnset::Fallback);
  ctx.ReadRef(data, "toggleGroup", toggleGroup_, Engine::Authoring::WhenUnset::Fallback);
  ctx.ReadRef(data, "selected", selected);
}

}  // namespace UI
