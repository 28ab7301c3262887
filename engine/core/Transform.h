#pragma once
// Placement of an object in its parent: position (with z for draw depth), rotation about z only,
// and scale. World values compose up the parent chain.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

// A 2D affine map with a separate z: the world of a 2D game.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
  float zScale = 1, tz = 0;
  Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, zScale * p.z + tz}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2D operator*(const Affine2D& o) const;
  Affine2D Inverse() const;
  static Affine2D TRS(Vector3 t, float degrees, Vector3 s);
};

class Transform : public Component {
 public:
  Transform() = default;

  virtual Vector3 LocalPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  float LocalEulerZ() const { return localEulerZ_; }
  void SetLocalEulerZ(float degrees) { localEulerZ_ = degrees; }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  float EulerZ() const;
  void SetEulerZ(float worldDegrees);
  Vector3 LossyScale() const;

  Affine2D LocalMatrix() const { return Affine2D::TRS(LocalPosition(), localEulerZ_, localScale_); }
  Affine2D LocalToWorld() const;
  Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().Apply(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().Apply(world); }

  Transform* ParentTransform() const;
  Vector3 Right() const;
  Vector3 Up() const;

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }
  Vector3 localPosition_{};
  float localEulerZ_ = 0;
  Vector3 localScale_{1, 1, 1};
};

}  // namespace Engine
