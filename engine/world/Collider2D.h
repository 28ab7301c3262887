#pragma once
// 2D colliders: a shape in the object's local units, placed in the world by its transform
// (position, rotation and scale). A collider on a UI object lives in the UI's world, which is
// screen pixels. Enabled colliders on active objects take part in the physics queries, the pointer
// messages and, in the fixed step, the trigger contacts.
//
// A box, circle or polygon collider added to an object with a sprite and given no shape of its own
// fits the sprite when it wakes: a box its rect, a circle its larger half side, a polygon its
// authored outline (else its rect).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world/Geometry.h"
#include "engine/world/Shape2D.h"

namespace Engine {

class Collider2D;
class Sprite;

// Pointer messages, sent to the enabled components of the collider's object that implement them.
// Only the topmost collider under the pointer hears enter, over, exit and down; drag, up and up-as-
// button go to the collider that took the press (up-as-button only when released over it).
class IMouseHandler {
 public:
  virtual ~IMouseHandler() = default;
  virtual void OnMouseEnter() {}
  virtual void OnMouseOver() {}
  virtual void OnMouseExit() {}
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
};

// Trigger contacts, checked in every fixed step between a trigger collider and any other
// collider; both objects hear them, each with the other collider.
class ITriggerHandler2D {
 public:
  virtual ~ITriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool GetIsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool v) { isTrigger_ = v; }
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 o) { offset_ = o; }

  // The world box around the shape, flat at the object's z.
  Bounds GetBounds() const;
  // The world point lies in the shape (its boundary included).
  virtual bool OverlapPoint(Vector2 worldPoint) const;
  // The shape in world space.
  void GetWorldShape(Shape2D& out) const;
  // Lives in the UI's world (screen pixels): its object is a UI object.
  bool GetIsScreenSpace() const;
  // The world z the shape lies at.
  float WorldZ() const;
  // Fits the shape to the sprite of the object's sprite renderer (see above); false without one.
  bool FitToSprite();

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  Collider2D() = default;
  // The shape in local units, the offset applied.
  virtual void GetLocalShape(Shape2D& out) const = 0;
  // Circles and edge radii keep their roundness: they scale by the larger axis.
  virtual bool GetIsRound() const { return false; }
  virtual void Fit(const Sprite& /*sprite*/) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool GetWantsUpdate() const override { return false; }

  Vector2 offset_{};
  bool shapeSet_ = false;  // a shape was authored or set, so none is fitted

 private:
  bool isTrigger_ = false;
  bool registered_ = false;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 s) {
    size_ = s;
    shapeSet_ = true;
  }
  bool OverlapPoint(Vector2 worldPoint) const override;
  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  void GetLocalShape(Shape2D& out) const override;
  void Fit(const Sprite& sprite) override;

 private:
  Vector2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float r) {
    radius_ = r;
    shapeSet_ = true;
  }
  bool OverlapPoint(Vector2 worldPoint) const override;
  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  void GetLocalShape(Shape2D& out) const override;
  bool GetIsRound() const override { return true; }
  void Fit(const Sprite& sprite) override;

 private:
  float radius_ = 0.5f;
};

class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& Points() const { return points_; }
  void SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    shapeSet_ = true;
  }
  bool OverlapPoint(Vector2 worldPoint) const override;
  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  void GetLocalShape(Shape2D& out) const override;
  void Fit(const Sprite& sprite) override;

 private:
  std::vector<Vector2> points_;
};

// An open line of points with a thickness (the edge radius). Its inside is only its thickness.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& Points() const { return points_; }
  void SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    shapeSet_ = true;
  }
  float EdgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float r) { edgeRadius_ = r < 0 ? 0 : r; }
  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  void GetLocalShape(Shape2D& out) const override;
  bool GetIsRound() const override { return true; }

 private:
  std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
  float edgeRadius_ = 0;
};

}  // namespace Engine
