#include "engine/world/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/world/WorldSystem.h"

namespace Engine {

Camera::~Camera() {
  if (!registered_ || !Runtime::HasCurrent()) return;
  Runtime& rt = Runtime::Current();
  if (auto* w = rt.FindSystem<WorldSystem>()) w->Remove(this);
  if (auto* r = rt.FindSystem<Render::RenderSystem>()) r->Unregister(this);
}

Camera* Camera::Main() {
  if (!Runtime::HasCurrent()) return nullptr;
  auto* w = Runtime::Current().FindSystem<WorldSystem>();
  if (!w) return nullptr;
  for (Camera* c : w->Cameras())
    if (c->isMain_ && c->GetIsActiveAndEnabled()) return c;
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> out;
  if (!Runtime::HasCurrent()) return out;
  if (auto* w = Runtime::Current().FindSystem<WorldSystem>())
    for (Camera* c : w->Cameras())
      if (c->GetIsActiveAndEnabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
  return out;
}

Vector2 Camera::ScreenSize() const { return WorldSystem::Current().ScreenSize(); }

Rect Camera::PixelRect() const { return PixelRectFor(ScreenSize()); }

Rect Camera::PixelRectFor(Vector2 screenSize) const {
  const Rect base = targetRect_ ? *targetRect_ : Rect{0, 0, screenSize.x, screenSize.y};
  const float x0 = Mathf::Clamp01(rect_.x), y0 = Mathf::Clamp01(rect_.y);
  const float x1 = Mathf::Clamp01(rect_.x + rect_.width), y1 = Mathf::Clamp01(rect_.y + rect_.height);
  return {base.x + x0 * base.width, base.y + y0 * base.height, std::max(0.0f, x1 - x0) * base.width,
          std::max(0.0f, y1 - y0) * base.height};
}

float Camera::AspectFor(Rect px) const {
  if (aspect_) return *aspect_;
  return px.height > 0 && px.width > 0 ? px.width / px.height : 1.0f;
}

float Camera::Aspect() const { return AspectFor(PixelRect()); }

Affine2D Camera::WorldToScreenMatrix(Rect px) const {
  const Transform* t = GetTransform();
  const Vector3 pos = t ? t->Position() : Vector3{};
  const float angle = t ? t->EulerZ() : 0.0f;
  const float halfH = orthographicSize_ != 0 ? orthographicSize_ : 1.0f;
  const float halfW = halfH * AspectFor(px);
  const float w = px.width > 0 ? px.width : 1.0f, h = px.height > 0 ? px.height : 1.0f;
  const Affine2D toCamera = Affine2D::TRS(-pos, 0, {1, 1, 1});
  const Affine2D unturn = Affine2D::TRS({}, -angle, {1, 1, 1});
  const Vector2 c = px.Center();
  const Affine2D toPixels = Affine2D::TRS({c.x, c.y, 0}, 0, {w / (2 * halfW), h / (2 * halfH), 1});
  return toPixels * unturn * toCamera;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return WorldToScreenMatrix(PixelRect()).Apply(world); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return WorldToScreenMatrix(PixelRect()).Inverse().Apply(screen);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect px = PixelRect();
  return {px.width > 0 ? (screen.x - px.x) / px.width : 0.0f, px.height > 0 ? (screen.y - px.y) / px.height : 0.0f,
          screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  const Rect px = PixelRect();
  return {px.x + v.x * px.width, px.y + v.y * px.height, v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  return {ScreenToWorldPoint({screen.x, screen.y, nearClip_}), {0, 0, 1}};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const { return ScreenPointToRay(ViewportToScreenPoint(viewport)); }

Bounds Camera::ViewBounds() const {
  const Rect px = PixelRect();
  const Affine2D toWorld = WorldToScreenMatrix(px).Inverse();
  const Vector3 camera = GetTransform() ? GetTransform()->Position() : Vector3{};
  const float zMid = camera.z + (nearClip_ + farClip_) * 0.5f;
  Bounds b(toWorld.Apply({px.x, px.y, 0}), {});
  b.Encapsulate(toWorld.Apply({px.x + px.width, px.y, 0}));
  b.Encapsulate(toWorld.Apply({px.x, px.y + px.height, 0}));
  b.Encapsulate(toWorld.Apply({px.x + px.width, px.y + px.height, 0}));
  b.center.z = zMid;
  b.extents.z = std::fabs(farClip_ - nearClip_) * 0.5f;
  return b;
}

int Camera::DrawOrder() const { return Mathf::FloorToInt(depth_); }

bool Camera::GetIsDrawing() const { return GetIsActiveAndEnabled() && !rendersToTarget_; }

void Camera::Draw(Render::DrawList& list, Vector2 screenSize) { DrawInto(list, PixelRectFor(screenSize)); }

void Camera::DrawTarget(Render::DrawList& list) {
  if (GetIsActiveAndEnabled()) DrawInto(list, PixelRect());
}

void Camera::DrawInto(Render::DrawList& list, Rect pixelRect) const {
  if (pixelRect.width <= 0 || pixelRect.height <= 0) return;
  WorldSystem::Current().DrawCamera(*this, list, pixelRect);
}

void Camera::OnEnable() {
  Runtime& rt = Runtime::Current();
  rt.System<WorldSystem>().Add(this);
  rt.System<Render::RenderSystem>().Register(this);
  registered_ = true;
}

void Camera::OnDisable() {
  Runtime& rt = Runtime::Current();
  rt.System<WorldSystem>().Remove(this);
  rt.System<Render::RenderSystem>().Unregister(this);
  registered_ = false;
}

void Camera::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  ctx.Read(data, "orthographicSize", orthographicSize_);
  ctx.Read(data, "depth", depth_);
  std::vector<float> r;
  if (ctx.Read(data, "rect", r)) {
    if (r.size() == 4) {
      rect_ = {r[0], r[1], r[2], r[3]};
    } else {
      ctx.Warning(data, "rect", "a viewport rect is [x, y, width, height]");
    }
  }
  ctx.Read(data, "backgroundColor", backgroundColor_);
  ctx.Read(data, "clearFlags", clearFlags_);
  ctx.Read(data, "nearClipPlane", nearClip_);
  ctx.Read(data, "farClipPlane", farClip_);
  std::string tag;
  if (ctx.Read(data, "tag", tag)) isMain_ = tag == "MainCamera";
  ctx.Read(data, "main", isMain_);
  ctx.Read(data, "receivesPointer", receivesPointer_);
  ctx.Read(data, "renderToTarget", rendersToTarget_);
}

SEEKSCAPE_REGISTER_COMPONENT(Engine::Camera, "Camera");

}  // namespace Engine
