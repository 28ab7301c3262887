#pragma once
// Draws the particle effect on its own object on the canvas, in the object's local units, in the
// canvas's draw order: a display's panel can sparkle. The world's cameras leave an effect on a UI
// object alone, so it is drawn once, here.
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Engine {
class ParticleSystem;
}

namespace Engine::UI {

class ParticleGraphic : public Graphic {
 public:
  ParticleGraphic();
  ParticleSystem* Particles() const;

  void Draw(DrawContext& ctx, const Detail::WalkNode& node) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  mutable Ref<ParticleSystem> particles_;
};

}  // namespace Engine::UI
