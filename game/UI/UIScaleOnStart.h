#pragma once
// Grows authored targets from nothing to an authored scale, on first enable when asked to. A new
// growth kills the running one first, so every target restarts from zero.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace UI {

class UIScaleOnStart : public Engine::Component {
 public:
  void DoScale(float scaleDelay);

  float Duration() const { return duration; }
  float Delay() const { return delay; }
  Engine::Tweening::Ease Easing() const { return ease; }
  int RunningTweens() const;

  float delay = 0;
  float duration = 0.4f;
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::OutBack;
  bool onStart = true;
  Engine::Vector3 scale{1, 1, 1};
  std::vector<Engine::Ref<Engine::Transform>> targets;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void OnDestroy() override { Kill(); }
  bool GetWantsUpdate() const override { return false; }

 private:
  void Kill();
  std::vector<Engine::Tweening::Tween> tweens_;
};

}  // namespace UI
