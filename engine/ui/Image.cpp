#include "engine/ui/Image.h"

#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/detail/Read.h"

namespace Engine::UI {

namespace {

// One axis of a point in the drawn rect mapped to the sprite's pixels through its slices.
float SlicedPixel(float local, float size, float borderLow, float borderHigh, float pixLow, float pixHigh, float pixSize,
                  bool tiled, float ppu) {
  if (local < borderLow) return borderLow > 0 ? local * pixLow / borderLow : 0;
  if (size - local < borderHigh) return pixSize - (size - local) * (borderHigh > 0 ? pixHigh / borderHigh : 0);
  const float centre = size - borderLow - borderHigh;
  const float pixCentre = pixSize - pixLow - pixHigh;
  if (centre <= 0 || pixCentre <= 0) return pixLow;
  if (tiled) return pixLow + std::fmod((local - borderLow) * ppu, pixCentre);
  return pixLow + (local - borderLow) / centre * pixCentre;
}

}  // namespace

void Image::SetSprite(Sprite* s) {
  if (sprite_.Get() == s) return;
  sprite_ = s;
  SetVerticesDirty();
}

void Image::SetOverrideSprite(Sprite* s) {
  if (overrideSprite_.Get() == s) return;
  overrideSprite_ = s;
  SetVerticesDirty();
}

Sprite* Image::ActiveSprite() const { return overrideSprite_.Get() ? overrideSprite_.Get() : sprite_.Get(); }

void Image::SetType(Type t) {
  type_ = t;
  SetVerticesDirty();
}
void Image::SetPreserveAspect(bool v) {
  preserveAspect_ = v;
  SetVerticesDirty();
}
void Image::SetFillCenter(bool v) {
  fillCenter_ = v;
  SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
  fillMethod_ = m;
  SetVerticesDirty();
}
void Image::SetFillAmount(float v) {
  v = Mathf::Clamp01(v);
  if (v == fillAmount_) return;
  fillAmount_ = v;
  SetVerticesDirty();
}
void Image::SetFillClockwise(bool v) {
  fillClockwise_ = v;
  SetVerticesDirty();
}
void Image::SetFillOrigin(int v) {
  fillOrigin_ = v;
  SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float v) {
  pixelsPerUnitMultiplier_ = v > 0.01f ? v : 0.01f;
  SetVerticesDirty();
}

float Image::PixelsPerUnit() const {
  const Sprite* s = ActiveSprite();
  const float spritePpu = s ? s->PixelsPerUnit() : 100;
  const Canvas* c = GetCanvas();
  const float reference = c ? c->ReferencePixelsPerUnit() : 100;
  return spritePpu / reference * pixelsPerUnitMultiplier_;
}

void Image::SetNativeSize() {
  const Sprite* s = ActiveSprite();
  LayoutRect* r = GetLayoutRect();
  if (!s || !r) return;
  const float ppu = PixelsPerUnit();
  r->SetAnchorMax(r->AnchorMin());
  r->SetSizeDelta(s->GetRect().Size() / ppu);
  SetVerticesDirty();
}

float Image::PreferredWidth() const {
  const Sprite* s = ActiveSprite();
  if (!s) return 0;
  if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->Border().left + s->Border().right) / PixelsPerUnit();
  return s->GetRect().width / PixelsPerUnit();
}

float Image::PreferredHeight() const {
  const Sprite* s = ActiveSprite();
  if (!s) return 0;
  if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->Border().bottom + s->Border().top) / PixelsPerUnit();
  return s->GetRect().height / PixelsPerUnit();
}

Rect Image::OuterUv(const Sprite& s) const {
  const SpriteTexture& t = s.Texture();
  if (t.width <= 0 || t.height <= 0) return Rect{0, 0, 1, 1};
  const Rect r = s.GetRect();
  return Rect{r.x / t.width, r.y / t.height, r.width / t.width, r.height / t.height};
}

Rect Image::InnerUv(const Sprite& s) const {
  const SpriteTexture& t = s.Texture();
  if (t.width <= 0 || t.height <= 0) return Rect{0, 0, 1, 1};
  const Rect r = s.GetRect();
  const SpriteBorder b = s.Border();
  return Rect::MinMax({(r.x + b.left) / t.width, (r.y + b.bottom) / t.height},
                      {(r.x + r.width - b.right) / t.width, (r.y + r.height - b.top) / t.height});
}

ImageGeometry::Border Image::BorderUnits(const Sprite& s) const {
  const float ppu = PixelsPerUnit();
  const SpriteBorder b = s.Border();
  return {b.left / ppu, b.bottom / ppu, b.right / ppu, b.top / ppu};
}

Rect Image::DrawnRect(const Rect& rect) const {
  const Sprite* s = ActiveSprite();
  if (!preserveAspect_ || !s || (type_ != Type::Simple && type_ != Type::Filled)) return rect;
  const LayoutRect* lr = GetLayoutRect();
  return ImageGeometry::PreserveAspect(rect, s->GetRect().Size(), lr ? lr->Pivot() : Vector2{0.5f, 0.5f});
}

void Image::OnPopulateMesh(Mesh& mesh, const Rect& rect) {
  const Sprite* s = ActiveSprite();
  if (!s) {
    if (type_ == Type::Filled)
      ImageGeometry::Filled(mesh, rect, Rect{0, 0, 1, 1}, fillMethod_, fillAmount_, fillOrigin_, fillClockwise_, color_);
    else
      ImageGeometry::Simple(mesh, rect, Rect{0, 0, 1, 1}, color_);
    return;
  }
  const Rect outer = OuterUv(*s);
  switch (type_) {
    case Type::Simple:
      ImageGeometry::Simple(mesh, DrawnRect(rect), outer, color_);
      break;
    case Type::Sliced:
      if (s->Border().GetIsZero())
        ImageGeometry::Simple(mesh, rect, outer, color_);
      else
        ImageGeometry::Sliced(mesh, rect, outer, InnerUv(*s), BorderUnits(*s), fillCenter_, color_);
      break;
    case Type::Tiled: {
      const SpriteBorder b = s->Border();
      const float ppu = PixelsPerUnit();
      const Vector2 tile{(s->GetRect().width - b.left - b.right) / ppu, (s->GetRect().height - b.bottom - b.top) / ppu};
      ImageGeometry::Tiled(mesh, rect, outer, InnerUv(*s), BorderUnits(*s), tile, fillCenter_, color_);
      break;
    }
    case Type::Filled:
      ImageGeometry::Filled(mesh, DrawnRect(rect), outer, fillMethod_, fillAmount_, fillOrigin_, fillClockwise_, color_);
      break;
  }
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint) const {
  if (alphaHitTestMinimumThreshold_ <= 0) return true;
  if (alphaHitTestMinimumThreshold_ > 1) return false;
  const Sprite* s = ActiveSprite();
  const LayoutRect* lr = GetLayoutRect();
  if (!s || !lr) return true;
  const Affine2D m = lr->LocalToWorld();
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  const Vector2 local = m.Inverse().Apply(Vector3(screenPoint)).XY();
  const Rect full = lr->GetRect();
  const Rect drawn = DrawnRect(full);
  const Vector2 p = local - drawn.Min();
  if (p.x < 0 || p.y < 0 || p.x > drawn.width || p.y > drawn.height) return false;
  const Rect sr = s->GetRect();
  if (sr.width <= 0 || sr.height <= 0) return false;
  float u, v;
  if ((type_ == Type::Sliced || type_ == Type::Tiled) && !s->Border().GetIsZero()) {
    const SpriteBorder pb = s->Border();
    const ImageGeometry::Border b = ImageGeometry::FitBorder(BorderUnits(*s), drawn.Size());
    const bool tiled = type_ == Type::Tiled;
    const float ppu = PixelsPerUnit();
    u = SlicedPixel(p.x, drawn.width, b.left, b.right, pb.left, pb.right, sr.width, tiled, ppu) / sr.width;
    v = SlicedPixel(p.y, drawn.height, b.bottom, b.top, pb.bottom, pb.top, sr.height, tiled, ppu) / sr.height;
  } else {
    u = drawn.width > 0 ? p.x / drawn.width : 0;
    v = drawn.height > 0 ? p.y / drawn.height : 0;
  }
  return s->GetAlphaAt(Mathf::Clamp01(u), Mathf::Clamp01(v)) >= alphaHitTestMinimumThreshold_;
}

void Image::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  Graphic::Deserialize(data, ctx);
  static const char* const types[] = {"Simple", "Sliced", "Tiled", "Filled"};
  static const char* const methods[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
  Sprite* s = nullptr;
  // None: a plain rect in the colour, and the sprite itself.
  if (ctx.ReadAsset(data, "sprite", s, Authoring::WhenUnset::Fallback)) sprite_ = s;
  Sprite* o = nullptr;
  if (ctx.ReadAsset(data, "overrideSprite", o, Authoring::WhenUnset::Fallback)) overrideSprite_ = o;
  // "type" names the component in the authoring format, so the image type has a key of its own.
  Detail::ReadEnum(ctx, data, "imageType", type_, types);
  ctx.Read(data, "preserveAspect", preserveAspect_);
  ctx.Read(data, "fillCenter", fillCenter_);
  Detail::ReadEnum(ctx, data, "fillMethod", fillMethod_, methods);
  ctx.Read(data, "fillAmount", fillAmount_);
  fillAmount_ = Mathf::Clamp01(fillAmount_);
  ctx.Read(data, "fillClockwise", fillClockwise_);
  ctx.Read(data, "fillOrigin", fillOrigin_);
  ctx.Read(data, "pixelsPerUnitMultiplier", pixelsPerUnitMultiplier_);
  ctx.Read(data, "alphaHitTestMinimumThreshold", alphaHitTestMinimumThreshold_);
  SetVerticesDirty();
}

}  // namespace Engine::UI

SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::Image, "Image");
