#pragma once
// The busy overlay of a screen: a spinner that fades in while something loads or is waited for.
// A new request replaces a fade still running, so a hide started just before a show never hides
// the shown overlay. Bound by the user-interface installer.
#include "engine/core/Object.h"
#include "engine/tween/TweenSlot.h"
#include "engine/ui/Image.h"
#include "game/Panekit/CanvasGroupBehaviour.h"

namespace UI {

class BusyIndicator : public Panekit::CanvasGroupBehaviour {
 public:
  // Shown and faded in, or faded out and hidden at the end.
  void ShowBusy(bool isEnabled);
  bool IsEnabled() const;

  Engine::Ref<Engine::UI::Image> indicator;
  float speed = 0.1f;
  float duration = 0.25f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  // Turns the spinner clockwise by a step that grows with the run's time.
  void Update() override;
  void OnDestroy() override { fade_.Kill(); }

 private:
  Engine::Tweening::TweenSlot fade_;
};

}  // namespace UI
