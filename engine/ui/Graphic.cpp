#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Material.h"
#include "engine/ui/detail/CanvasWalk.h"

namespace Engine::UI {

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::SetColor(Color c) {
  if (color_ == c) return;
  color_ = c;
  SetVerticesDirty();
}

Material* Graphic::GetMaterial() const {
  if (instance_) return instance_.get();
  return sharedMaterialRef_.Get() ? sharedMaterial_ : nullptr;
}

void Graphic::SetMaterial(Material* material) {
  sharedMaterial_ = material;
  sharedMaterialRef_ = material;
  instance_.reset();
}

Material& Graphic::MaterialInstance() {
  if (!instance_) {
    Material* shared = sharedMaterialRef_.Get() ? sharedMaterial_ : nullptr;
    instance_ = shared ? std::make_unique<Material>(*shared) : std::make_unique<Material>();
  }
  return *instance_;
}

float Graphic::GetMaterialFloat(const std::string& name, float fallback) const {
  const Material* m = GetMaterial();
  return m ? m->GetFloat(name, fallback) : fallback;
}

void Graphic::SetMaterialFloat(const std::string& name, float value) { MaterialInstance().SetFloat(name, value); }

Color Graphic::Tint() const {
  if (tintDuration_ <= 0) return tintTo_;
  const double now = tintUnscaled_ ? Time::UnscaledTimeAsDouble() : Time::TimeSinceStartAsDouble();
  const float t = static_cast<float>((now - tintStart_) / tintDuration_);
  if (t >= 1) return tintTo_;
  return Color::Lerp(tintFrom_, tintTo_, t < 0 ? 0 : t);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRgb) {
  const Color now = Tint();
  Color to = now;
  if (useRgb) {
    to.r = target.r;
    to.g = target.g;
    to.b = target.b;
  }
  if (useAlpha) to.a = target.a;
  tintFrom_ = now;
  tintTo_ = to;
  tintUnscaled_ = ignoreTimeScale;
  tintStart_ = ignoreTimeScale ? Time::UnscaledTimeAsDouble() : Time::TimeSinceStartAsDouble();
  tintDuration_ = duration > 0 ? duration : 0;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  CrossFadeColor(Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

Canvas* Graphic::GetCanvas() const { return Owner() ? Owner()->GetComponentInParent<Canvas>(true) : nullptr; }

Rect Graphic::GetPixelAdjustedRect() const {
  const LayoutRect* r = GetLayoutRect();
  return r ? r->GetRect() : Rect{};
}

const Mesh& Graphic::GetMesh(const Rect& rect) {
  if (verticesDirty_ || !(rect == meshRect_)) {
    mesh_.Clear();
    OnPopulateMesh(mesh_, rect);
    meshRect_ = rect;
    verticesDirty_ = false;
  }
  return mesh_;
}

void Graphic::OnPopulateMesh(Mesh& mesh, const Rect& rect) { mesh.AddQuad(rect, Rect{0, 0, 1, 1}, color_); }

void Graphic::Draw(DrawContext& ctx, const Detail::WalkNode& node) {
  EmitBlur(ctx, node);
  EmitMesh(ctx, node, GetMesh(node.rect), MainTexture());
}

void Graphic::EmitBlur(DrawContext& ctx, const Detail::WalkNode& node) const {
  const Material* m = GetMaterial();
  if (!m) return;
  const float amount = m->GetFloat(Material::BlurParameter, 0);
  if (amount <= 0) return;
  Rect area = Detail::ScreenBounds(node.toScreen, node.rect);
  if (node.hasClip) area = Detail::Intersect(area, node.clip);
  if (area.width <= 0 || area.height <= 0) return;
  const std::uint64_t frame = ctx.list.frame;
  if (frame == 0 || !Runtime::HasCurrent()) {
    backdropKey_ = 0;
  } else if (backdropKey_ == 0 || frame != backdropFrame_ + 1) {
    backdropKey_ = Runtime::Current().System<Render::RenderSystem>().NewBackdropKey();
  }
  backdropFrame_ = frame;
  ctx.list.BlurBackdrop(area, amount > 1 ? 1 : amount, ctx.canvasScale, backdropKey_);
}

void Graphic::EmitMesh(DrawContext& ctx, const Detail::WalkNode& node, const Mesh& mesh, const Sprite* sprite) const {
  const auto& verts = mesh.Vertices();
  const auto& idx = mesh.Indices();
  if (idx.empty()) return;
  Color mul = Tint();
  mul.a *= node.alpha;
  if (mul.a <= 0) return;
  thread_local std::vector<Render::Vertex> out;
  out.clear();
  out.reserve(idx.size());
  for (std::uint32_t i : idx) {
    const UIVertex& v = verts[i];
    const Vector3 p = node.toScreen.Apply(Vector3(v.position));
    out.push_back({{p.x, p.y}, v.uv, v.color * mul});
  }
  ctx.list.AddTriangles(sprite, out.data(), static_cast<std::uint32_t>(out.size()));
}

void Graphic::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.Read(data, "color", color_);
  ctx.Read(data, "raycastTarget", raycastTarget_);
  Material* m = nullptr;
  // None: drawn as it is, without a material's effect.
  if (ctx.ReadAsset(data, "material", m, Authoring::WhenUnset::Fallback)) SetMaterial(m);
  auto it = data.find("materialFloats");
  if (it != data.end() && it->is_object())
    for (auto f = it->begin(); f != it->end(); ++f)
      if (f->is_number()) SetMaterialFloat(f.key(), f->get<float>());
  SetVerticesDirty();
}

}  // namespace Engine::UI
