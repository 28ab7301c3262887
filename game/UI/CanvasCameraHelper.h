#pragma once
// Gives a canvas without a world camera the main camera, when it is created.
#include "engine/core/Component.h"

namespace UI {

class CanvasCameraHelper : public Engine::Component {
 protected:
  void Awake() override;
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace UI
