#include "engine/world/WorldSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/Backend.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Sprite.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"

namespace Engine {

namespace {

template <class T>
void AddOnce(std::vector<T*>& v, T* x) {
  if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}

// Order does not matter where the list is sorted or walked whole: the last one takes the gap.
template <class T>
void SwapRemove(std::vector<T*>& v, T* x) {
  auto it = std::find(v.begin(), v.end(), x);
  if (it == v.end()) return;
  *it = v.back();
  v.pop_back();
}

std::unique_ptr<Sprite> MakeSoftDot() {
  constexpr int n = 32;
  auto tex = std::make_shared<SpriteTexture>();
  tex->width = n;
  tex->height = n;
  tex->pixels.resize(static_cast<std::size_t>(n * n * 4));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
      const float d = Mathf::Clamp01(1 - std::sqrt(dx * dx + dy * dy));
      const float a = d * d * (3 - 2 * d);  // smooth towards the rim
      auto* px = &tex->pixels[static_cast<std::size_t>((y * n + x) * 4)];
      px[0] = px[1] = px[2] = 255;
      px[3] = static_cast<std::uint8_t>(std::lround(a * 255));
    }
  auto dot = std::make_unique<Sprite>(tex, Rect{0, 0, n, n}, Vector2{0.5f, 0.5f}, static_cast<float>(n));
  dot->SetName("SoftDot");
  return dot;
}

bool InDepthRange(float z, float cameraZ, const Camera& c) {
  const float d = z - cameraZ;
  return d >= c.NearClipPlane() && d <= c.FarClipPlane();
}

}  // namespace

WorldSystem::WorldSystem(Runtime& runtime) : runtime_(runtime) {
  runtime.AddPhaseHandler(FramePhase::Update, [this] { UpdateAnimators(); });
  runtime.AddPhaseHandler(FramePhase::LateUpdate, [this] {
    UpdateParticles();
    UpdateVisibility();
  });
}

WorldSystem::~WorldSystem() = default;

WorldSystem& WorldSystem::Current() { return Runtime::Current().System<WorldSystem>(); }

Vector2 WorldSystem::ScreenSize() const {
  if (screenOverride_) return *screenOverride_;
  if (const IBackend* b = runtime_.Backend()) return b->ScreenSize();
  return {1280, 800};
}

void WorldSystem::Add(SpriteRenderer* r) { AddOnce(renderers_, r); }
void WorldSystem::Remove(SpriteRenderer* r) { SwapRemove(renderers_, r); }
void WorldSystem::Add(Camera* c) { AddOnce(cameras_, c); }
void WorldSystem::Remove(Camera* c) { std::erase(cameras_, c); }  // keeps the enable order
void WorldSystem::Add(ParticleSystem* p) { AddOnce(particles_, p); }
void WorldSystem::Remove(ParticleSystem* p) { SwapRemove(particles_, p); }
void WorldSystem::Add(Animator* a) { AddOnce(animators_, a); }
void WorldSystem::Remove(Animator* a) { std::erase(animators_, a); }  // keeps the enable order

const Sprite* WorldSystem::SoftDot() {
  if (!softDot_) softDot_ = MakeSoftDot();
  return softDot_.get();
}

void WorldSystem::DrawCamera(const Camera& camera, Render::DrawList& list, Rect px) {
  const Affine2D toScreen = camera.WorldToScreenMatrix(px);
  const Affine2D toWorld = toScreen.Inverse();
  const float cameraZ = camera.GetTransform() ? camera.GetTransform()->Position().z : 0.0f;
  // The world area in view, as a box (a turned camera sees a turned rect).
  Vector2 viewMin{kInfinity, kInfinity}, viewMax{-kInfinity, -kInfinity};
  for (Vector2 c : {px.Min(), px.Max(), Vector2{px.x, px.y + px.height}, Vector2{px.x + px.width, px.y}}) {
    const Vector3 w = toWorld.Apply({c.x, c.y, 0});
    viewMin = {std::min(viewMin.x, w.x), std::min(viewMin.y, w.y)};
    viewMax = {std::max(viewMax.x, w.x), std::max(viewMax.y, w.y)};
  }

  list.PushClip(px);
  if (camera.GetClearFlags() == Camera::ClearFlags::SolidColor) {
    const Vector2 corners[4] = {px.Min(), {px.x, px.y + px.height}, px.Max(), {px.x + px.width, px.y}};
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    list.AddQuad(nullptr, corners, uvs, camera.BackgroundColor());
  }

  items_.clear();
  corners_.clear();
  Vector2 local[4], uvs[4];
  for (const SpriteRenderer* r : renderers_) {
    if (r->GetColor().a <= 0 || !r->GetLocalQuad(local, uvs)) continue;
    const Affine2D m = r->GetTransform()->LocalToWorld();
    const float z = m.tz;
    if (!InDepthRange(z, cameraZ, camera)) continue;
    Vector2 w[4];
    Vector2 mn{kInfinity, kInfinity}, mx{-kInfinity, -kInfinity};
    for (int i = 0; i < 4; ++i) {
      w[i] = m.Apply(local[i]).XY();
      mn = {std::min(mn.x, w[i].x), std::min(mn.y, w[i].y)};
      mx = {std::max(mx.x, w[i].x), std::max(mx.y, w[i].y)};
    }
    if (mx.x < viewMin.x || mn.x > viewMax.x || mx.y < viewMin.y || mn.y > viewMax.y) continue;
    items_.push_back({r->SortingLayer(), r->SortingOrder(), z, 0, r, nullptr, static_cast<std::uint32_t>(corners_.size())});
    corners_.insert(corners_.end(), w, w + 4);
  }
  for (const ParticleSystem* p : particles_) {
    // An effect on a UI object is the canvas's to draw (ParticleGraphic).
    if (p->ParticleCount() == 0 || p->Owner()->GetLayoutRect()) continue;
    const float z = p->GetTransform()->Position().z;
    if (!InDepthRange(z, cameraZ, camera)) continue;
    items_.push_back({p->renderer.sortingLayer, p->renderer.sortingOrder, z, 0, nullptr, p, 0});
  }

  // Farther first; ties by hierarchy order, looked up only where they happen.
  auto primary = [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.z > b.z;
  };
  std::sort(items_.begin(), items_.end(), primary);
  hierarchy_.Clear();
  for (std::size_t i = 0; i < items_.size();) {
    std::size_t j = i + 1;
    while (j < items_.size() && !primary(items_[i], items_[j]) && !primary(items_[j], items_[i])) ++j;
    if (j - i > 1) {
      for (std::size_t k = i; k < j; ++k) {
        const Component* c = items_[k].sprite ? static_cast<const Component*>(items_[k].sprite) : items_[k].particles;
        items_[k].hierarchy = hierarchy_.Of(c->Owner());
      }
      std::sort(items_.begin() + static_cast<std::ptrdiff_t>(i), items_.begin() + static_cast<std::ptrdiff_t>(j),
                [](const DrawItem& a, const DrawItem& b) { return a.hierarchy < b.hierarchy; });
    }
    i = j;
  }

  for (const DrawItem& item : items_) {
    if (item.sprite) {
      item.sprite->GetLocalQuad(local, uvs);
      Vector2 screen[4];
      for (int i = 0; i < 4; ++i) screen[i] = toScreen.Apply(corners_[item.corners + static_cast<std::uint32_t>(i)]).XY();
      list.AddQuad(item.sprite->GetSprite(), screen, uvs, item.sprite->GetColor());
      continue;
    }
    const ParticleSystem& p = *item.particles;
    const Sprite* sprite = p.ParticleSprite();
    Vector2 pu[4];
    ParticleSystem::QuadUvs(*sprite, pu);
    for (const auto& particle : p.Particles()) {
      const Vector2 c = p.ParticleWorldPosition(particle).XY();
      const float h = particle.size * 0.5f;
      const Vector2 w[4] = {{c.x - h, c.y - h}, {c.x - h, c.y + h}, {c.x + h, c.y + h}, {c.x + h, c.y - h}};
      Vector2 screen[4];
      for (int i = 0; i < 4; ++i) screen[i] = toScreen.Apply(w[i]).XY();
      list.AddQuad(sprite, screen, pu, p.ParticleColor(particle));
    }
  }
  list.PopClip();
}

bool WorldSystem::GetIsSeen(const Bounds& bounds) const {
  for (const Camera* c : cameras_) {
    if (!c->GetIsActiveAndEnabled()) continue;
    if (c->ViewBounds().Intersects(bounds)) return true;
  }
  return false;
}

void WorldSystem::UpdateAnimators() {
  if (animators_.empty()) return;
  // Events may enable, disable or destroy animators: walk a copy, through weak handles. The copy's
  // storage is kept for the next frame (taken out, so a nested walk would use its own).
  std::vector<Ref<Animator>> snapshot = std::move(animatorSnapshot_);
  snapshot.assign(animators_.begin(), animators_.end());
  const float dt = Time::DeltaTime(), unscaled = Time::UnscaledDeltaTime();
  for (auto& ref : snapshot)
    if (Animator* a = ref.Get(); a && a->GetIsActiveAndEnabled()) a->Advance(dt, unscaled);
  snapshot.clear();
  animatorSnapshot_ = std::move(snapshot);
}

void WorldSystem::UpdateParticles() {
  const float dt = Time::DeltaTime(), unscaled = Time::UnscaledDeltaTime();
  for (ParticleSystem* p : particles_) p->Advance(p->main.useUnscaledTime ? unscaled : dt);
}

void WorldSystem::UpdateVisibility() {
  // Scratch storage kept between frames, taken out while in use.
  std::vector<Bounds> views = std::move(visibilityViews_);
  views.clear();
  for (const Camera* c : cameras_)
    if (c->GetIsActiveAndEnabled()) views.push_back(c->ViewBounds());
  std::vector<std::pair<Ref<SpriteRenderer>, bool>> changes = std::move(visibilityChanges_);
  changes.clear();
  for (SpriteRenderer* r : renderers_) {
    bool seen = false;
    if (r->GetSprite()) {
      const Bounds b = r->GetBounds();
      seen = std::any_of(views.begin(), views.end(), [&](const Bounds& v) { return v.Intersects(b); });
    }
    if (seen != r->GetIsVisible()) changes.emplace_back(r, seen);
  }
  // Handlers run after the walk: they may change the lists.
  for (auto& [ref, seen] : changes)
    if (SpriteRenderer* r = ref.Get(); r && r->GetIsActiveAndEnabled()) r->SetVisible(seen);
  changes.clear();
  visibilityViews_ = std::move(views);
  visibilityChanges_ = std::move(changes);
}

}  // namespace Engine
