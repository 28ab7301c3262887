#pragma once
// A UI area that shows what a camera sees: the camera renders into the area's screen rect, at the
// area's place among the canvas's graphics. It takes no pointer hits.
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/world/Camera.h"

namespace UI {

class CameraView : public Engine::UI::Graphic {
 public:
  CameraView() { raycastTarget_ = false; }

  Engine::Ref<Engine::Camera> camera;

  void Draw(Engine::UI::DrawContext& ctx, const Engine::UI::Detail::WalkNode& node) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace UI
