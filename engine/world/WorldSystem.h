#pragma once
// The 2D world of one runtime: the enabled renderers, cameras, particle systems and animators,
// and its part of the frame:
//   Update phase (after the components' Updates): animators advance and fire their events;
//   LateUpdate phase (after the LateUpdates): particles advance, then renderers learn whether a
//   camera sees them (OnBecameVisible / OnBecameInvisible).
// Cameras build their drawing here: sprites and particles by sorting layer, sorting order,
// farther z first, then hierarchy order.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/world/Geometry.h"
#include "engine/world/HierarchyOrder.h"

namespace Engine {

class Animator;
class Camera;
class ParticleSystem;
class Sprite;
class SpriteRenderer;

class WorldSystem final : public IRuntimeSystem {
 public:
  explicit WorldSystem(Runtime& runtime);
  ~WorldSystem() override;
  static WorldSystem& Current();

  // The backend's drawable size, unless a size was set (tests without a backend).
  Vector2 ScreenSize() const;
  void SetScreenSize(std::optional<Vector2> size) { screenOverride_ = size; }

  void Add(SpriteRenderer* r);
  void Remove(SpriteRenderer* r);
  void Add(Camera* c);
  void Remove(Camera* c);
  void Add(ParticleSystem* p);
  void Remove(ParticleSystem* p);
  void Add(Animator* a);
  void Remove(Animator* a);

  // In the order they were enabled.
  const std::vector<Camera*>& Cameras() const { return cameras_; }
  const std::vector<SpriteRenderer*>& Renderers() const { return renderers_; }

  // Appends what `camera` sees, mapped into `pixelRect`, to `list`.
  void DrawCamera(const Camera& camera, Render::DrawList& list, Rect pixelRect);
  // Whether an enabled camera that draws sees the world box.
  bool GetIsSeen(const Bounds& bounds) const;

  // Seeds for particle systems that have none authored: distinct, and the same in every run.
  std::uint32_t NextParticleSeed() { return 0x9E3779B9u * ++particleSeeds_ + 0x7F4A7C15u; }

  // A round soft dot: the particles' picture when they have no sprite of their own.
  const Sprite* SoftDot();

  // The frame's steps (run by the phases; tests may call them).
  void UpdateAnimators();
  void UpdateParticles();
  void UpdateVisibility();

 private:
  struct DrawItem {
    int layer;
    int order;
    float z;
    std::uint64_t hierarchy;
    const SpriteRenderer* sprite;
    const ParticleSystem* particles;
    std::uint32_t corners;  // a sprite's four world corners in corners_
  };

  Runtime& runtime_;
  std::optional<Vector2> screenOverride_;
  std::vector<SpriteRenderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<ParticleSystem*> particles_;
  std::vector<Animator*> animators_;
  std::vector<DrawItem> items_;
  std::vector<Vector2> corners_;
  // Per-frame scratch of the animator and visibility walks.
  std::vector<Ref<Animator>> animatorSnapshot_;
  std::vector<Bounds> visibilityViews_;
  std::vector<std::pair<Ref<SpriteRenderer>, bool>> visibilityChanges_;
  HierarchyOrder hierarchy_;
  std::unique_ptr<Sprite> softDot_;
  std::uint32_t particleSeeds_ = 0;
};

}  // namespace Engine
