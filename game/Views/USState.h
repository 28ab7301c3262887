#pragma once
// One state of the background map. Its object's name is the state's name; its layout rect is the
// state's. `state` is the state's base picture and `normal` its coloured face over it, which a
// state the game does not visit dims to `inActiveAlpha`. Its shadow and its label stand in layers
// of their own (under and over every state), so the entrance scales them beside the state.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Panekit/UIBehaviour.h"

namespace Views {

class USState : public Panekit::UIBehaviour {
 public:
  Engine::UI::Label* Label() const { return label_.Get(); }
  Engine::UI::Image* State() const { return state_.Get(); }
  Engine::UI::Image* Normal() const { return normal_.Get(); }
  Engine::UI::Image* Shadow() const { return shadow_.Get(); }
  void SetShadow(Engine::UI::Image* shadow) { shadow_ = shadow; }

  // Highlighted: the state's rect punched by `scaleActive` (one swing out, settling back);
  // otherwise `normal` fades to `inActiveAlpha`, linearly. An empty handle when the picture the
  // effect needs is missing.
  Engine::Tweening::Tween ShowActive(bool isActive, float duration, Engine::Vector3 scaleActive);
  // The final look at once: label and (highlighted) state at scale one, or `normal` dimmed.
  void ShowActiveImmediate(bool isActive);

  float inActiveAlpha = 0.3f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Ref<Engine::UI::Image> state_;
  Engine::Ref<Engine::UI::Image> normal_;
  Engine::Ref<Engine::UI::Image> shadow_;
  Engine::Ref<Engine::UI::Label> label_;
};

}  // namespace Views
