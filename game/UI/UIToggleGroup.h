#pragma once
// Makes its toggles mutually exclusive and keeps exactly one on. Only enabled toggles are
// registered; the group checks its state once, when first enabled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace UI {

class UIToggleButton;

class UIToggleGroup : public Engine::Component {
 public:
  void Register(UIToggleButton* toggle);
  void Unregister(UIToggleButton* toggle);
  // Every other registered toggle loses its highlight and goes off.
  void NotifyToggleOn(UIToggleButton* toggle);
  bool AnyTogglesOn() const;
  std::vector<UIToggleButton*> ActiveToggles() const;
  UIToggleButton* GetFirstActiveToggle() const;
  // None on: the first registered comes on. Two or more on: the first of them stays.
  void EnsureValidState();
  std::vector<UIToggleButton*> ToggleButtons() const;
  // Once the group checked its state: until then toggles that join it on leave the choice of
  // the one that stays on to that check (the first).
  bool GetIsValidated() const { return validated_; }

 protected:
  void Start() override {
    EnsureValidState();
    validated_ = true;
  }
  bool GetWantsUpdate() const override { return false; }

 private:
  std::vector<Engine::Ref<UIToggleButton>> toggleButtons_;
  bool validated_ = false;
};

}  // namespace UI
