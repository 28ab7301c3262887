#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace Engine {

Affine2D Affine2D::operator*(const Affine2D& o) const {
  Affine2D r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  r.zScale = zScale * o.zScale;
  r.tz = zScale * o.tz + tz;
  return r;
}

Affine2D Affine2D::Inverse() const {
  Affine2D r;
  const float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return Affine2D{0, 0, 0, 0, 0, 0, 0, 0};
  const float inv = 1.0f / det;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  r.zScale = zScale != 0 ? 1.0f / zScale : 0.0f;
  r.tz = -tz * r.zScale;
  return r;
}

Affine2D Affine2D::TRS(Vector3 t, float degrees, Vector3 s) {
  const float rad = degrees * Mathf::Deg2Rad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  Affine2D m;
  m.a = cs * s.x;
  m.b = sn * s.x;
  m.c = -sn * s.y;
  m.d = cs * s.y;
  m.tx = t.x;
  m.ty = t.y;
  m.zScale = s.z;
  m.tz = t.z;
  return m;
}

Transform* Transform::ParentTransform() const {
  auto* o = Owner();
  return o && o->Parent() ? o->Parent()->GetTransform() : nullptr;
}

Affine2D Transform::LocalToWorld() const {
  Affine2D m = LocalMatrix();
  for (Transform* p = ParentTransform(); p; p = p->ParentTransform()) m = p->LocalMatrix() * m;
  return m;
}

Vector3 Transform::Position() const {
  Transform* p = ParentTransform();
  return p ? p->LocalToWorld().Apply(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = ParentTransform();
  SetLocalPosition(p ? p->WorldToLocal().Apply(world) : world);
}

float Transform::EulerZ() const {
  float z = localEulerZ_;
  for (Transform* p = ParentTransform(); p; p = p->ParentTransform()) z += p->localEulerZ_;
  return z;
}

void Transform::SetEulerZ(float worldDegrees) {
  Transform* p = ParentTransform();
  localEulerZ_ = p ? worldDegrees - p->EulerZ() : worldDegrees;
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = ParentTransform(); p; p = p->ParentTransform()) s = Vector3::Scale(s, p->localScale_);
  return s;
}

Vector3 Transform::Right() const {
  const float r = EulerZ() * Mathf::Deg2Rad;
  return {std::cos(r), std::sin(r), 0};
}

Vector3 Transform::Up() const {
  const float r = EulerZ() * Mathf::Deg2Rad;
  return {-std::sin(r), std::cos(r), 0};
}

}  // namespace Engine
