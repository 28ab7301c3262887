#pragma once
// A button bar that slides down just below its anchor line and back.
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSlot.h"
#include "game/Panekit/UIBehaviour.h"

namespace UI {

class UIButtonsSlideOut : public Panekit::UIBehaviour {
 public:
  void Hide();
  void Show();

  float delay = 0;
  float duration = 0.3f;
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::OutQuad;
  Engine::Vector3 StartPosition() const { return startPosition_; }
  Engine::Vector3 EndPosition() const { return endPosition_; }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void OnDestroy() override { tweener_.Kill(); }
  bool GetWantsUpdate() const override { return false; }

 private:
  void MoveTo(Engine::Vector3 position);
  Engine::Vector3 startPosition_;
  Engine::Vector3 endPosition_;
  Engine::Tweening::TweenSlot tweener_;
};

}  // namespace UI
