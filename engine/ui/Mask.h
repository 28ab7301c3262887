#pragma once
// Clipping: a Mask or a RectMask2D clips what its children draw, and the raycasts that reach
// them, to its rect's screen bounds. A Mask's own graphic shows unless showMaskGraphic is off;
// the shape of the mask's sprite is not used, only its rect.
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

class Mask : public UIBehaviour {
 public:
  bool ShowMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }
  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 private:
  bool showMaskGraphic_ = true;
};

class RectMask2D : public UIBehaviour {};

}  // namespace Engine::UI
