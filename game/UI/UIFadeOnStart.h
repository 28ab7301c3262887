#pragma once
// Fades a canvas group in from 0 to an authored alpha, on first enable when asked to.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSlot.h"
#include "engine/ui/CanvasGroup.h"

namespace UI {

class UIFadeOnStart : public Engine::Component {
 public:
  void DoFade(float fadeDelay);

  Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
  float delay = 0;
  float duration = 0.5f;
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::OutQuad;
  bool onStart = true;
  float alpha = 1;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Tweening::TweenSlot tween_;
};

}  // namespace UI
