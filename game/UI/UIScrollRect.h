#pragma once
// The toolkit's scroll view under the buttons' gate: its own interactable flag and the canvas
// groups above. One that fails the gate ignores drags and wheel scrolling.
#include "engine/ui/ScrollRect.h"

namespace UI {

class UIScrollRect : public Engine::UI::ScrollRect {
 public:
  bool Interactable() const { return isInteractable_; }
  // Turning it off drops the selection when this object holds it.
  void SetInteractable(bool value);
  bool IsInteractable() const { return groupsAllowInteraction_ && isInteractable_; }

  bool IsActive() const override;
  void OnCanvasGroupChanged() override;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnEnable() override;

 private:
  bool groupsAllowInteraction_ = true;
  bool isInteractable_ = true;
};

}  // namespace UI
