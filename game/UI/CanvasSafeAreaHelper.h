#pragma once
// Moves scene objects outside the canvas by the safe-area shift of a reference rect, once, when
// first enabled. The reference's pivot components must not be zero.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace UI {

class CanvasSafeAreaHelper : public Engine::Component {
 public:
  // (dx, dy): the reference's anchored position over its pivot, over the pixels per unit.
  static Engine::Vector2 Shift(const Engine::LayoutRect& reference, float referencePixelsPerUnit);

  float referencePixelsPerUnit = 100;
  Engine::Ref<Engine::LayoutRect> referenceRectTransform;
  std::vector<Engine::Ref<Engine::SceneObject>> targetTransforms;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace UI
