#include "engine/world/Collider2D.h"

#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Sprite.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SpriteRenderer.h"

namespace Engine {

namespace {

float LargerScale(const Affine2D& m) {
  return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

Affine2D WorldMatrix(const Component& c) {
  const Transform* t = c.GetTransform();
  return t ? t->LocalToWorld() : Affine2D{};
}

// The sprite's rect in local units around its pivot: centre and size.
void SpriteBox(const Sprite& s, Vector2& center, Vector2& size) {
  size = s.Size();
  center = (s.GetRect().Size() * 0.5f - s.PivotPixels()) / s.PixelsPerUnit();
}

bool ReadPoints(Authoring::ReadContext& ctx, const nlohmann::json& data, const char* key, std::vector<Vector2>& out) {
  auto it = data.find(key);
  if (it == data.end()) return false;
  if (!it->is_array()) {
    ctx.Warning(data, key, "points are [[x, y], ...]");
    return false;
  }
  std::vector<Vector2> points;
  for (const auto& p : *it) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
      ctx.Warning(p, {}, "a point is [x, y]");
      return false;
    }
    points.emplace_back(p[0].get<float>(), p[1].get<float>());
  }
  out = std::move(points);
  return true;
}

}  // namespace

// --- Collider2D

Collider2D::~Collider2D() {
  if (registered_ && Runtime::HasCurrent())
    if (auto* p = Runtime::Current().FindSystem<PhysicsSystem>()) p->Remove(this, false);
}

bool Collider2D::GetIsScreenSpace() const { return Owner() && Owner()->GetLayoutRect() != nullptr; }

float Collider2D::WorldZ() const {
  const Transform* t = GetTransform();
  return t ? t->Position().z : 0.0f;
}

void Collider2D::GetWorldShape(Shape2D& out) const {
  GetLocalShape(out);
  const Affine2D m = WorldMatrix(*this);
  for (Vector2& p : out.points) p = m.Apply(p).XY();
  if (GetIsRound()) out.radius *= LargerScale(m);
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  Shape2D s;
  GetWorldShape(s);
  return Shapes::Contains(s, worldPoint);
}

Bounds Collider2D::GetBounds() const {
  Shape2D s;
  GetWorldShape(s);
  const Rect r = s.BoundingRect();
  const float z = WorldZ();
  Bounds b;
  b.SetMinMax({r.x, r.y, z}, {r.x + r.width, r.y + r.height, z});
  return b;
}

bool Collider2D::FitToSprite() {
  const auto* r = GetComponent<SpriteRenderer>();
  const Sprite* s = r ? r->GetSprite() : nullptr;
  if (!s) return false;
  Fit(*s);
  shapeSet_ = true;
  return true;
}

void Collider2D::Awake() {
  if (!shapeSet_) FitToSprite();
}

void Collider2D::OnEnable() {
  PhysicsSystem::Current().Add(this);
  registered_ = true;
}

void Collider2D::OnDisable() {
  registered_ = false;
  PhysicsSystem::Current().Remove(this, true);
}

void Collider2D::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  ctx.Read(data, "isTrigger", isTrigger_);
  ctx.Read(data, "offset", offset_);
}

// --- BoxCollider2D

void BoxCollider2D::GetLocalShape(Shape2D& out) const {
  const Vector2 h = size_ * 0.5f;
  out.kind = Shape2D::Kind::Polygon;
  out.radius = 0;
  out.points = {offset_ - h, {offset_.x - h.x, offset_.y + h.y}, offset_ + h, {offset_.x + h.x, offset_.y - h.y}};
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
  const Affine2D inv = WorldMatrix(*this).Inverse();
  if (inv.a == 0 && inv.b == 0 && inv.c == 0 && inv.d == 0) return false;  // scaled flat
  const Vector2 p = inv.Apply(worldPoint).XY() - offset_;
  constexpr float kTouch = 1e-5f;
  return std::fabs(p.x) <= std::fabs(size_.x) * 0.5f + kTouch && std::fabs(p.y) <= std::fabs(size_.y) * 0.5f + kTouch;
}

void BoxCollider2D::Fit(const Sprite& sprite) { SpriteBox(sprite, offset_, size_); }

void BoxCollider2D::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  Collider2D::Deserialize(data, ctx);
  if (ctx.Read(data, "size", size_)) shapeSet_ = true;
}

// --- CircleCollider2D

void CircleCollider2D::GetLocalShape(Shape2D& out) const {
  out.kind = Shape2D::Kind::Circle;
  out.radius = radius_;
  out.points = {offset_};
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
  const Affine2D m = WorldMatrix(*this);
  const float r = radius_ * LargerScale(m) + 1e-5f;
  return (m.Apply(offset_).XY() - worldPoint).SqrMagnitude() <= r * r;
}

void CircleCollider2D::Fit(const Sprite& sprite) {
  Vector2 size;
  SpriteBox(sprite, offset_, size);
  radius_ = std::max(size.x, size.y) * 0.5f;
}

void CircleCollider2D::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  Collider2D::Deserialize(data, ctx);
  if (ctx.Read(data, "radius", radius_)) shapeSet_ = true;
}

// --- PolygonCollider2D

void PolygonCollider2D::GetLocalShape(Shape2D& out) const {
  out.kind = Shape2D::Kind::Polygon;
  out.radius = 0;
  out.points = points_;
  for (Vector2& p : out.points) p += offset_;
}

bool PolygonCollider2D::OverlapPoint(Vector2 worldPoint) const {
  if (points_.empty()) return false;
  const Affine2D inv = WorldMatrix(*this).Inverse();
  if (inv.a == 0 && inv.b == 0 && inv.c == 0 && inv.d == 0) return false;
  return Shapes::RingContains(points_, inv.Apply(worldPoint).XY() - offset_);
}

void PolygonCollider2D::Fit(const Sprite& sprite) {
  points_.clear();
  for (Vector2 p : sprite.Outline()) points_.push_back(sprite.PixelToLocal(p));
  if (!points_.empty()) return;
  Vector2 center, size;
  SpriteBox(sprite, center, size);
  const Vector2 h = size * 0.5f;
  points_ = {center - h, {center.x - h.x, center.y + h.y}, center + h, {center.x + h.x, center.y - h.y}};
}

void PolygonCollider2D::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  Collider2D::Deserialize(data, ctx);
  if (ReadPoints(ctx, data, "points", points_)) shapeSet_ = true;
  // "fromSprite": the outline of the object's sprite, taken when the collider wakes.
  bool fromSprite = false;
  if (ctx.Read(data, "fromSprite", fromSprite) && fromSprite) shapeSet_ = false;
}

// --- EdgeCollider2D

void EdgeCollider2D::GetLocalShape(Shape2D& out) const {
  out.kind = Shape2D::Kind::Polyline;
  out.radius = edgeRadius_;
  out.points = points_;
  for (Vector2& p : out.points) p += offset_;
}

void EdgeCollider2D::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  Collider2D::Deserialize(data, ctx);
  if (ReadPoints(ctx, data, "points", points_)) shapeSet_ = true;
  float r = edgeRadius_;
  if (ctx.Read(data, "edgeRadius", r)) SetEdgeRadius(r);
}

SEEKSCAPE_REGISTER_COMPONENT(Engine::BoxCollider2D, "BoxCollider2D");
SEEKSCAPE_REGISTER_COMPONENT(Engine::CircleCollider2D, "CircleCollider2D");
SEEKSCAPE_REGISTER_COMPONENT(Engine::PolygonCollider2D, "PolygonCollider2D");
SEEKSCAPE_REGISTER_COMPONENT(Engine::EdgeCollider2D, "EdgeCollider2D");

}  // namespace Engine
