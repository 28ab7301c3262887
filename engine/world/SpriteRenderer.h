#pragma once
// A sprite drawn at its object's placement: the sprite's rect around its pivot, in world units of
// its pixels per unit, tinted by a colour, mirrored by the flips. Cameras draw renderers by sorting
// layer, then sorting order, then farther z first, then hierarchy order.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world/Geometry.h"

namespace Engine {

class Sprite;

// Told when a renderer of its object comes into or leaves the view of every camera. Components
// implement it beside Component; only enabled ones hear it.
class IVisibilityHandler {
 public:
  virtual ~IVisibilityHandler() = default;
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
};

class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  ~SpriteRenderer() override;

  Sprite* GetSprite() const { return sprite_.Get(); }
  void SetSprite(Sprite* sprite);
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float GetAlpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool v) { flipX_ = v; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool v) { flipY_ = v; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // The sorting layer by its place in the layer order: lower layers are drawn first.
  int SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { sortingLayer_ = layer; }

  // The world box of the drawn quad (flat at the object's z); a point at the position when there
  // is no sprite.
  Bounds GetBounds() const;
  // The quad in the object's local units: corners bottom-left, top-left, top-right, bottom-right
  // (as the sprite's picture has them, before the flips) and their uvs. False without a sprite.
  bool GetLocalQuad(Vector2 corners[4], Vector2 uvs[4]) const;
  // Seen by an enabled camera at the end of the last frame.
  bool GetIsVisible() const { return isVisible_; }

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

  // --- for the world ---
  void SetVisible(bool visible);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Ref<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  int sortingOrder_ = 0;
  int sortingLayer_ = 0;
  bool isVisible_ = false;
  bool registered_ = false;
};

}  // namespace Engine
