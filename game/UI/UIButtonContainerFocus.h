#pragma once
// A pulse that draws the eye to a button: endlessly, after a pause the container swells and
// settles while a focus ring grows out of it and fades (a ripple). Each round starts from the
// values of the first.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace UI {

class UIButtonContainer;

class UIButtonContainerFocus : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Image> focusRing;
  float delay = 0;
  float pause = 1;
  float scaleInDuration = 0.25f;
  float scaleOutDuration = 0.6f;
  Engine::Vector3 scale{1.1f, 1.1f, 1.1f};

  bool GetIsPulsing() const { return sequence_.GetIsActive(); }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void OnDestroy() override { sequence_.Kill(); }
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Ref<UIButtonContainer> uiButtonContainer_;
  Engine::Tweening::Sequence sequence_;
};

}  // namespace UI
