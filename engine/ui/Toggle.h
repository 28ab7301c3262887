#pragma once
// An on/off selectable that shows its state through a graphic (a check mark), optionally in a
// group where turning one on turns the others off. A group that does not allow switching off
// keeps one toggle on: turning the only one off leaves it on.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  enum class ToggleTransition { None = 0, Fade = 1 };

  bool IsOn() const { return isOn_; }
  // Raises onValueChanged when the state changes.
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  Graphic* GetGraphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* g) { graphic_ = g; }
  ToggleTransition GetToggleTransition() const { return toggleTransition_; }
  void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }

  UIEvent<bool> onValueChanged;

  void OnPointerClick(PointerEventData& eventData) override;
  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool sendCallback);
  void SetToggleGroup(ToggleGroup* group, bool setMember);
  void PlayEffect(bool instant);

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
  ToggleTransition toggleTransition_ = ToggleTransition::Fade;
};

class ToggleGroup : public UIBehaviour {
 public:
  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Every other registered toggle goes off.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // One toggle on when switching off isn't allowed; never two.
  void EnsureValidState();
  const std::vector<Ref<Toggle>>& Toggles() const { return toggles_; }

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }

 private:
  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine::UI
