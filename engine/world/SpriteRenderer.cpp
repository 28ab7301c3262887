#include "engine/world/SpriteRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Report.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Sprite.h"
#include "engine/world/WorldSystem.h"

namespace Engine {

SpriteRenderer::~SpriteRenderer() {
  if (registered_ && Runtime::HasCurrent())
    if (auto* w = Runtime::Current().FindSystem<WorldSystem>()) w->Remove(this);
}

void SpriteRenderer::SetSprite(Sprite* sprite) { sprite_ = sprite; }

bool SpriteRenderer::GetLocalQuad(Vector2 corners[4], Vector2 uvs[4]) const {
  const Sprite* s = sprite_.Get();
  if (!s) return false;
  const Rect r = s->GetRect();
  const float ppu = s->PixelsPerUnit();
  Vector2 mn = -s->PivotPixels() / ppu;
  Vector2 mx = (r.Size() - s->PivotPixels()) / ppu;
  // A flip mirrors the quad about the object's origin; the uvs stay with their corners.
  if (flipX_) {
    mn.x = -mn.x;
    mx.x = -mx.x;
  }
  if (flipY_) {
    mn.y = -mn.y;
    mx.y = -mx.y;
  }
  corners[0] = {mn.x, mn.y};
  corners[1] = {mn.x, mx.y};
  corners[2] = {mx.x, mx.y};
  corners[3] = {mx.x, mn.y};
  const auto& tex = s->Texture();
  const float tw = tex.width > 0 ? static_cast<float>(tex.width) : 1.0f;
  const float th = tex.height > 0 ? static_cast<float>(tex.height) : 1.0f;
  const Vector2 u0{r.x / tw, r.y / th}, u1{(r.x + r.width) / tw, (r.y + r.height) / th};
  uvs[0] = {u0.x, u0.y};
  uvs[1] = {u0.x, u1.y};
  uvs[2] = {u1.x, u1.y};
  uvs[3] = {u1.x, u0.y};
  return true;
}

Bounds SpriteRenderer::GetBounds() const {
  const Transform* t = GetTransform();
  if (!t) return {};
  const Affine2D m = t->LocalToWorld();
  const Vector3 origin = m.Apply({0, 0, 0});
  Vector2 corners[4], uvs[4];
  if (!GetLocalQuad(corners, uvs)) return Bounds(origin, {0, 0, 0});
  Bounds b(m.Apply(corners[0]), {0, 0, 0});
  for (int i = 1; i < 4; ++i) b.Encapsulate(m.Apply(corners[i]));
  return b;
}

void SpriteRenderer::SetVisible(bool visible) {
  if (visible == isVisible_) return;
  isVisible_ = visible;
  SceneObject* o = Owner();
  if (!o) return;
  std::vector<Component*> handlers;
  for (int i = 0; i < o->ComponentCount(); ++i) handlers.push_back(o->GetComponentAt(i));
  for (Component* c : handlers) {
    auto* h = dynamic_cast<IVisibilityHandler*>(c);
    if (!h || !c->GetIsActiveAndEnabled()) continue;
    try {
      if (visible) {
        h->OnBecameVisible();
      } else {
        h->OnBecameInvisible();
      }
    } catch (...) {
      Report::Exception(std::current_exception(), visible ? "OnBecameVisible" : "OnBecameInvisible");
    }
  }
}

void SpriteRenderer::OnEnable() {
  WorldSystem::Current().Add(this);
  registered_ = true;
}

void SpriteRenderer::OnDisable() {
  WorldSystem::Current().Remove(this);
  registered_ = false;
  SetVisible(false);
}

void SpriteRenderer::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  Sprite* s = nullptr;
  if (ctx.ReadAsset(data, "sprite", s)) sprite_ = s;
  ctx.Read(data, "color", color_);
  ctx.Read(data, "flipX", flipX_);
  ctx.Read(data, "flipY", flipY_);
  ctx.Read(data, "sortingOrder", sortingOrder_);
  ctx.Read(data, "sortingLayer", sortingLayer_);
}

SEEKSCAPE_REGISTER_COMPONENT(Engine::SpriteRenderer, "SpriteRenderer");

}  // namespace Engine
