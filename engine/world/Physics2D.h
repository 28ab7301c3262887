#pragma once
// The 2D physics of one runtime: point and ray queries over the enabled colliders, the pointer
// messages (once a frame: in the Input phase, after the input is applied, or right after the UI's
// pointers where the UI has an event system) and the trigger contacts (each fixed step, after the
// FixedUpdates).
//
// Where several colliders answer, the topmost wins: the higher sorting layer and sorting order of
// the object's sprite renderer (none counts as 0), then the smaller z (nearer the camera), then
// the later in the hierarchy. Triggers are hit by the queries like any other collider; a ray that
// starts inside a collider hits it at distance 0.
//
// The pointer is the mouse (touches arrive as the mouse too). Each frame it picks the topmost
// collider under it: first among colliders on UI objects (at the screen point itself), then
// through the cameras that take pointer messages (the main camera and any asking for them), the
// highest depth first, among the world colliders inside the camera's clip range. A UI graphic
// under the pointer (the UI's hook says so) hides the world colliders, not those on UI objects.
// Where the UI has a pointer of its own it steps this pick itself, right after its own, so the
// one raycast through the canvases answers both.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/world/Geometry.h"
#include "engine/world/HierarchyOrder.h"
#include "engine/world/Shape2D.h"

namespace Engine {

class Camera;
class Collider2D;
class Transform;

struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;  // of the ray's length (0 for a ray without an end)
  explicit operator bool() const { return collider.Get() != nullptr; }
};

class PhysicsSystem final : public IRuntimeSystem {
 public:
  explicit PhysicsSystem(Runtime& runtime);
  ~PhysicsSystem() override;
  static PhysicsSystem& Current();

  void Add(Collider2D* c);
  // `notify`: its trigger contacts end with exit messages (a collider being disabled).
  void Remove(Collider2D* c, bool notify);
  const std::vector<Collider2D*>& Colliders() const { return colliders_; }

  Collider2D* OverlapPoint(Vector2 point);
  // Topmost first.
  std::vector<Collider2D*> OverlapPointAll(Vector2 point);
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity);
  // Nearest first.
  std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity);
  // The topmost world collider the 3D ray meets at its z plane within `distance`.
  RaycastHit2D GetRayIntersection(const Ray& ray, float distance = kInfinity);

  // The topmost collider under a screen point, as the pointer messages pick it.
  Collider2D* PickAt(Vector2 screenPoint);
  // The UI's answer to "is a graphic under this screen point?"; none: never.
  void SetPointerBlocker(std::function<bool(Vector2)> blocker) { pointerBlocker_ = std::move(blocker); }
  // Off: the Input phase leaves the pointer alone and whoever turned it off calls ProcessPointer
  // once a frame (the UI's event system, after its own pointer).
  void SetProcessesPointerItself(bool on) { processesPointer_ = on; }
  // The collider the pointer is over, and the one holding the press.
  Collider2D* HoveredCollider() const { return hovered_.Get(); }
  Collider2D* PressedCollider() const { return pressed_.Get(); }

  // The frame's steps (run by the phases; tests may call them).
  void ProcessPointer();
  void ProcessTriggers();

 private:
  struct Candidate {
    Collider2D* collider;
    int layer;
    int order;
    float z;
  };
  struct Contact {
    const Collider2D* first;  // the pair by address, to find it again
    const Collider2D* second;
    Ref<Collider2D> a, b;
    bool seen = false;
  };

  Candidate MakeCandidate(Collider2D* c) const;
  Collider2D* Topmost(std::vector<Candidate>& candidates);

  Runtime& runtime_;
  std::vector<Collider2D*> colliders_;
  std::function<bool(Vector2)> pointerBlocker_;
  bool processesPointer_ = true;
  int pointerFrame_ = -1;  // the frame whose pointer was last picked
  Ref<Collider2D> hovered_;
  Ref<Collider2D> pressed_;
  std::vector<Contact> contacts_;  // few: only pairs with a trigger
  std::vector<Shape2D> shapes_;  // reused by the trigger step
  std::vector<Rect> boxes_;
  std::vector<Candidate> candidates_;
  std::vector<Collider2D*> worldColliders_;
  std::vector<const Camera*> pickCameras_;  // reused by the pointer pick
  HierarchyOrder hierarchy_;
};

// The physics of the current runtime, as the game calls it.
class Physics2D {
 public:
  static Collider2D* OverlapPoint(Vector2 point) { return PhysicsSystem::Current().OverlapPoint(point); }
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point) { return PhysicsSystem::Current().OverlapPointAll(point); }
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity) {
    return PhysicsSystem::Current().Raycast(origin, direction, distance);
  }
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity) {
    return PhysicsSystem::Current().RaycastAll(origin, direction, distance);
  }
  static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = kInfinity) {
    return PhysicsSystem::Current().GetRayIntersection(ray, distance);
  }
};

}  // namespace Engine
