#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/ui/detail/Read.h"

namespace Engine::UI {

// --- Toggle

void Toggle::SetGroup(ToggleGroup* group) {
  SetToggleGroup(group, true);
  PlayEffect(true);
}

void Toggle::SetToggleGroup(ToggleGroup* newGroup, bool setMember) {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
  if (setMember) group_ = newGroup;
  if (newGroup && IsActive()) {
    newGroup->RegisterToggle(this);
    if (isOn_) newGroup->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  isOn_ = value;
  ToggleGroup* g = group_.Get();
  if (g && g->IsActive() && IsActive()) {
    if (isOn_ || (!g->AnyTogglesOn() && !g->AllowSwitchOff())) {
      isOn_ = true;
      g->NotifyToggleOn(this, sendCallback);
    }
  }
  PlayEffect(toggleTransition_ == ToggleTransition::None);
  if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
  if (Graphic* g = graphic_.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  SetToggleGroup(group_.Get(), false);
  PlayEffect(true);
}

void Toggle::OnDisable() {
  SetToggleGroup(nullptr, false);
  Selectable::OnDisable();
}

void Toggle::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  Selectable::Deserialize(data, ctx);
  static const char* const transitions[] = {"None", "Fade"};
  ctx.Read(data, "isOn", isOn_);
  ctx.ReadRef(data, "group", group_);
  ctx.ReadRef(data, "graphic", graphic_);
  Detail::ReadEnum(ctx, data, "toggleTransition", toggleTransition_, transitions);
}

// --- ToggleGroup

void ToggleGroup::RegisterToggle(Toggle* t) {
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r.Get(); });
  if (std::none_of(toggles_.begin(), toggles_.end(), [t](const Ref<Toggle>& r) { return r.Get() == t; }))
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r.Get() || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  const auto list = toggles_;
  for (const Ref<Toggle>& r : list) {
    Toggle* t = r.Get();
    if (!t || t == toggle) continue;
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r.Get() && r->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& r : toggles_)
    if (r.Get() && r->IsOn()) out.push_back(r.Get());
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  const auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool old = allowSwitchOff_;
  allowSwitchOff_ = true;
  const auto list = toggles_;
  for (const Ref<Toggle>& r : list)
    if (Toggle* t = r.Get()) sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
  allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r.Get(); });
  if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
    Toggle* first = toggles_.front().Get();
    first->SetIsOn(true);
    NotifyToggleOn(first);
  }
  const auto on = ActiveToggles();
  if (on.size() > 1) {
    Toggle* keep = on.front();
    for (Toggle* t : on)
      if (t != keep) t->SetIsOn(false);
  }
}

void ToggleGroup::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  ctx.Read(data, "allowSwitchOff", allowSwitchOff_);
}

}  // namespace Engine::UI

SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::Toggle, "Toggle");
SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::ToggleGroup, "ToggleGroup");
