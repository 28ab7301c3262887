#pragma once
// The click effect: a picture that shows, grows from nothing and fades out.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/UI/IUIButtonSelected.h"

namespace UI {

class UIButtonSelected : public Engine::Component, public IUIButtonSelected {
 public:
  void ShowSelected() override;

  Engine::Ref<Engine::UI::Image> selected;
  float duration = 0.4f;
  float delay = 0;
  Engine::Vector3 scale{1.5f, 1.5f, 1.5f};
  Engine::Tweening::Ease easing = Engine::Tweening::Ease::OutQuad;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Tweening::Tween fade_;
  Engine::Tweening::Tween grow_;
};

}  // namespace UI
