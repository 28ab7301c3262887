#include "engine/ui/ParticleGraphic.h"

#include <algorithm>
#include <vector>

#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/detail/CanvasWalk.h"
#include "engine/world/ParticleSystem.h"

SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::ParticleGraphic, "ParticleGraphic");

namespace Engine::UI {

// Particles are no pointer target.
ParticleGraphic::ParticleGraphic() { raycastTarget_ = false; }

ParticleSystem* ParticleGraphic::Particles() const {
  if (!particles_ && Owner()) particles_ = Owner()->GetComponent<ParticleSystem>();
  return particles_.Get();
}

void ParticleGraphic::Draw(DrawContext& ctx, const Detail::WalkNode& node) {
  const ParticleSystem* system = Particles();
  if (!system || system->ParticleCount() == 0 || !Runtime::HasCurrent()) return;
  Color mul = Tint() * GetColor();
  mul.a *= node.alpha;
  if (mul.a <= 0) return;
  const Sprite* sprite = system->ParticleSprite();
  Vector2 uv[4];
  ParticleSystem::QuadUvs(*sprite, uv);
  const LayoutRect* rect = node.layoutRect;
  const bool inWorld = system->main.simulationSpace == ParticleSimulationSpace::World;
  thread_local std::vector<Render::Vertex> out;
  out.clear();
  for (const ParticleSystem::Particle& p : system->Particles()) {
    // Local units: the canvas's (a world-space particle is brought back under the object).
    Vector2 c = p.position;
    if (inWorld && rect) c = rect->InverseTransformPoint(Vector3(p.position.x, p.position.y, 0)).XY();
    const float h = p.size * 0.5f;
    const Vector2 local[4] = {{c.x - h, c.y - h}, {c.x - h, c.y + h}, {c.x + h, c.y + h}, {c.x + h, c.y - h}};
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = node.toScreen.Apply(Vector3(local[i].x, local[i].y, 0)).XY();
    const Color color = system->ParticleColor(p) * mul;
    for (int i : {0, 1, 2, 0, 2, 3}) out.push_back({screen[i], uv[i], color});
  }
  if (!out.empty()) ctx.list.AddTriangles(sprite, out.data(), static_cast<std::uint32_t>(out.size()));
}

}  // namespace Engine::UI
