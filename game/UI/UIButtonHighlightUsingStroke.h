#pragma once
// Hover highlight drawn as two fills: the highlight fills in, then the stroke; off, the stroke
// empties, then the highlight, and both are hidden at the end.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/UI/IUIButtonHighlight.h"

namespace UI {

class UIButtonHighlightUsingStroke : public Engine::Component, public IUIButtonHighlight {
 public:
  void SetHighlight(bool isEnabled) override;

  float duration = 0.3f;
  Engine::Ref<Engine::UI::Image> highlight;
  Engine::Ref<Engine::UI::Image> stroke;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  void OnDestroy() override { sequence_.Kill(); }
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Tweening::Sequence sequence_;
};

}  // namespace UI
