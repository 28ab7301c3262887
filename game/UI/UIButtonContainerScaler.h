#pragma once
// Scales a button container in (shown, then interactable) and out (non-interactable at once,
// then hidden). Hidden when first enabled.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSlot.h"

namespace UI {

class UIButtonContainer;

class UIButtonContainerScaler : public Engine::Component {
 public:
  void SetActive(bool active);

  float delay = 0;
  float duration = 0.3f;
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::OutBack;
  Engine::Vector3 scale{1, 1, 1};
  Engine::Ref<UIButtonContainer> uiButtonContainer;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Tweening::TweenSlot tween_;
};

}  // namespace UI
