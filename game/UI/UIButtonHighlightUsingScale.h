#pragma once
// Hover highlight: the targets grow to an authored scale, and go back to the scales they had
// when the component was created.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/UI/IUIButtonHighlight.h"

namespace UI {

class UIButtonHighlightUsingScale : public Engine::Component, public IUIButtonHighlight {
 public:
  void SetHighlight(bool isEnabled) override;

  float duration = 0.15f;
  Engine::Vector3 scale{1.1f, 1.1f, 1.1f};
  Engine::Tweening::Ease easing = Engine::Tweening::Ease::OutQuad;
  std::vector<Engine::Ref<Engine::Transform>> targets;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  void OnDestroy() override { Kill(); }
  bool GetWantsUpdate() const override { return false; }

 private:
  void Kill();
  std::vector<Engine::Vector3> originalScales_;
  std::vector<Engine::Tweening::Tween> tweeners_;
};

}  // namespace UI
