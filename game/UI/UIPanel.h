#pragma once
// A panel that moves from and to a screen edge with its authored delay, duration, edge and easing.
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Panekit/UIBehaviour.h"
#include "game/UI/AnimationType.h"
#include "game/UI/MoveDirection.h"
#include "game/UI/UIAnimController.h"

namespace UI {

class UICanvas;

class UIPanel : public Panekit::UIBehaviour {
 public:
  void Inject(Engine::Di::Container& container) override;
  // A move of the own rect (owned by the caller) as UIAnimController::CreateMove makes it.
  Engine::Tweening::Tween CreateMove(Engine::Vector3 startPosition, AnimationType type);

  float delay = 0;
  float duration = 0.5f;
  UI::MoveDirection moveDirection = UI::MoveDirection::Left;
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::OutBack;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  bool GetWantsUpdate() const override { return false; }
  UIAnimController& Anim();

 private:
  std::unique_ptr<UIAnimController> uiAnimController_;
  Engine::Ref<UICanvas> uiCanvas_;
};

}  // namespace UI
