#pragma once
// An on/off button on the button base (same gate, highlights, click effect and sound). On, its
// targets grow to an authored scale and a "selected" picture fades in. In a group it can only
// go off by another coming on.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEvent.h"
#include "game/UI/UIButtonBehaviour.h"

namespace UI {

class UIToggleGroup;

class UIToggleButton : public UIButtonBehaviour {
 public:
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value); }
  UIToggleGroup* ToggleGroup() const { return toggleGroup_.Get(); }
  // Joins the group (leaving the old one) and shows the state at once.
  void SetToggleGroup(UIToggleGroup* group);

  void Set(bool value);
  void SetToggleGroup(UIToggleGroup* newGroup, bool setMemberValue);
  void PlayEffect(bool instant);

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

  Engine::UI::UIEvent<bool> onValueChanged;

  float duration = 0.2f;
  Engine::Vector3 scale{1.1f, 1.1f, 1.1f};
  Engine::Tweening::Ease easing = Engine::Tweening::Ease::OutBack;
  std::vector<Engine::Ref<Engine::Transform>> targets;
  Engine::Ref<Engine::UI::Image> selected;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { KillTweens(); }

 private:
  void KillTweens();
  bool isOn_ = false;
  std::vector<Engine::Vector3> originalScales_;
  std::vector<Engine::Tweening::Tween> tweeners_;
  Engine::Ref<UIToggleGroup> toggleGroup_;
  // The group the toggle is registered with now.
  Engine::Ref<UIToggleGroup> registeredGroup_;
};

}  // namespace UI
