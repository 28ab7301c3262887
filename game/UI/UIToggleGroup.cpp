#include "game/UI/UIToggleGroup.h"

#include <algorithm>

#include "engine/authoring/Registry.h"
#include "game/UI/UIToggleButton.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIToggleGroup, "UI.UIToggleGroup");

namespace UI {

std::vector<UIToggleButton*> UIToggleGroup::ToggleButtons() const {
  std::vector<UIToggleButton*> out;
  for (const auto& t : toggleButtons_)
    if (t) out.push_back(t.Get());
  return out;
}

void UIToggleGroup::Register(UIToggleButton* toggle) {
  if (!toggle) return;
  for (const auto& t : toggleButtons_)
    if (t.Get() == toggle) return;
  toggleButtons_.emplace_back(toggle);
}

void UIToggleGroup::Unregister(UIToggleButton* toggle) {
  std::erase_if(toggleButtons_, [toggle](const Engine::Ref<UIToggleButton>& t) { return !t || t.Get() == toggle; });
}

void UIToggleGroup::NotifyToggleOn(UIToggleButton* toggle) {
  for (UIToggleButton* other : ToggleButtons()) {
    if (other == toggle) continue;
    other->SetHighlights(false);
    other->Set(false);
  }
}

bool UIToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<UIToggleButton*> UIToggleGroup::ActiveToggles() const {
  std::vector<UIToggleButton*> out;
  for (UIToggleButton* t : ToggleButtons())
    if (t->IsOn()) out.push_back(t);
  return out;
}

UIToggleButton* UIToggleGroup::GetFirstActiveToggle() const {
  for (UIToggleButton* t : ToggleButtons())
    if (t->IsOn()) return t;
  return nullptr;
}

void UIToggleGroup::EnsureValidState() {
  const std::vector<UIToggleButton*> all = ToggleButtons();
  if (all.empty()) return;
  const std::vector<UIToggleButton*> on = ActiveToggles();
  if (on.empty()) {
    all.front()->Set(true);
    return;
  }
  if (on.size() >= 2)
    for (UIToggleButton* t : all)
      if (t != on.front()) t->Set(false);
}

}  // namespace UI
