#pragma once
// A picture in a rect: a sprite (or an override sprite, which wins while set) drawn simple, in
// nine slices, tiled or filled, tinted by the colour. With no sprite it is a plain colour quad.
// The alpha hit-test threshold lets pointer hits through where the sprite is more transparent
// than the threshold.
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/Layout.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {

class Image : public Graphic, public ICanvasRaycastFilter, public ILayoutElement {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  using FillMethod = ImageGeometry::FillMethod;
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  Sprite* GetSprite() const { return sprite_.Get(); }
  void SetSprite(Sprite* s);
  Sprite* OverrideSprite() const { return overrideSprite_.Get(); }
  void SetOverrideSprite(Sprite* s);
  // The override sprite while set, else the sprite.
  Sprite* ActiveSprite() const;

  Type GetType() const { return type_; }
  void SetType(Type t);
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v);
  bool FillCenter() const { return fillCenter_; }
  void SetFillCenter(bool v);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m);
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float v);
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v);
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int v);
  float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float v);
  float AlphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
  void SetAlphaHitTestMinimumThreshold(float v) { alphaHitTestMinimumThreshold_ = v; }

  // Sprite pixels per layout unit.
  float PixelsPerUnit() const;
  // The rect takes the sprite's size in layout units (its anchors close on their minimum).
  void SetNativeSize() override;

  bool IsRaycastLocationValid(Vector2 screenPoint) const override;

  // Layout: the sprite's size (for slices and tiles, the borders).
  float MinWidth() const override { return 0; }
  float PreferredWidth() const override;
  float FlexibleWidth() const override { return -1; }
  float MinHeight() const override { return 0; }
  float PreferredHeight() const override;
  float FlexibleHeight() const override { return -1; }

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  void OnPopulateMesh(Mesh& mesh, const Rect& rect) override;
  const Sprite* MainTexture() const override { return ActiveSprite(); }

 private:
  Rect OuterUv(const Sprite& s) const;
  Rect InnerUv(const Sprite& s) const;
  ImageGeometry::Border BorderUnits(const Sprite& s) const;
  // The part of `rect` the picture covers (all of it, unless it keeps its aspect).
  Rect DrawnRect(const Rect& rect) const;

  Ref<Sprite> sprite_;
  Ref<Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  int fillOrigin_ = 0;
  float pixelsPerUnitMultiplier_ = 1;
  float alphaHitTestMinimumThreshold_ = 0;
};

}  // namespace Engine::UI
