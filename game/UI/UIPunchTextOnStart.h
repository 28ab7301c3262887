#pragma once
// Punches the letters of authored labels one after another, after a delay: every visible
// character of every target, in order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace UI {

class UIPunchTextOnStart : public Engine::Component {
 public:
  void DoPunchScale();
  // The punches the last DoPunchScale appended.
  int PunchCount() const { return punchCount_; }
  bool GetIsPunching() const { return sequence_.GetIsActive(); }

  float delay = 0;
  float duration = 0.3f;
  bool onStart = true;
  float scale = 0.5f;
  std::vector<Engine::Ref<Engine::UI::Label>> targets;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void OnDestroy() override { sequence_.Kill(); }
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Tweening::Sequence sequence_;
  int punchCount_ = 0;
};

}  // namespace UI
