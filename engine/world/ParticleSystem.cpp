#include "engine/world/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Sprite.h"
#include "engine/world/WorldSystem.h"

namespace Engine {

namespace {

constexpr float kGravity = 9.81f;
// Simulate runs in steps no longer than this, so a jump ahead gives what playing would have.
constexpr float kSimulateStep = 1.0f / 30;

bool ReadRange(Authoring::ReadContext& ctx, const nlohmann::json& data, const char* key, MinMax& out) {
  auto it = data.find(key);
  if (it == data.end()) return false;
  if (it->is_number()) {
    out = MinMax(it->get<float>());
    return true;
  }
  if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
    out = MinMax((*it)[0].get<float>(), (*it)[1].get<float>());
    return true;
  }
  ctx.Warning(data, key, "a range is a number or [min, max]");
  return false;
}

}  // namespace

Color ColorGradient::Evaluate(float t) const {
  if (keys.empty()) return Color::White();
  if (t <= keys.front().time) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      return Color::Lerp(keys[i - 1].color, keys[i].color, span > 0 ? (t - keys[i - 1].time) / span : 1.0f);
    }
  return keys.back().color;
}

ParticleSystem::~ParticleSystem() {
  if (registered_ && Runtime::HasCurrent())
    if (auto* w = Runtime::Current().FindSystem<WorldSystem>()) w->Remove(this);
}

void ParticleSystem::Awake() {
  if (!seeded_) random_.InitState(seed != 0 ? seed : WorldSystem::Current().NextParticleSeed());
  seeded_ = true;
}

void ParticleSystem::OnEnable() {
  WorldSystem::Current().Add(this);
  registered_ = true;
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  Stop(false, ParticleStopBehavior::StopEmittingAndClear);
  WorldSystem::Current().Remove(this);
  registered_ = false;
}

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn) {
  if (!withChildren || !Owner()) {
    fn(*this);
    return;
  }
  for (ParticleSystem* p : Owner()->GetComponentsInChildren<ParticleSystem>()) fn(*p);
}

void ParticleSystem::Restart() {
  if (seed != 0) random_.InitState(seed);  // an authored seed replays the same effect
  time_ = 0;
  emitCarry_ = 0;
  delayLeft_ = main.startDelay.Draw(random_);
  burstFired_.assign(emission.bursts.size(), false);
  playing_ = true;
  emitting_ = true;
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    // A paused system goes on from where it is, even when that is past its end.
    if (p.paused_) {
      p.paused_ = false;
    } else if (!p.playing_) {
      p.Restart();
    }
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
    p.playing_ = false;
    p.emitting_ = false;
    p.paused_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) p.particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    if (p.playing_ || !p.particles_.empty()) p.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  ForSelfAndChildren(withChildren, [seconds, restart](ParticleSystem& p) {
    if (restart) {
      p.particles_.clear();
      p.Restart();
    } else if (!p.playing_ && p.particles_.empty()) {
      p.Restart();
    }
    p.paused_ = false;
    if (seconds > 0) {
      const int steps = std::max(1, static_cast<int>(std::ceil(seconds / kSimulateStep)));
      const float dt = seconds / static_cast<float>(steps);
      for (int i = 0; i < steps; ++i) p.Step(dt);
    }
    p.paused_ = true;
  });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  auto alive = [](const ParticleSystem& p) { return (p.playing_ && p.emitting_) || !p.particles_.empty(); };
  if (!withChildren || !Owner()) return alive(*this);
  for (const ParticleSystem* p : Owner()->GetComponentsInChildren<ParticleSystem>())
    if (alive(*p)) return true;
  return false;
}

void ParticleSystem::Emit(int count) { Spawn(QualityCount(count, QualityShare())); }

float ParticleSystem::QualityShare() {
  return Platform::GetHasCurrent() ? Platform::Current().QualitySettings().Current().particleShare : 1.0f;
}

int ParticleSystem::QualityCount(int count, float share) {
  if (count <= 0) return 0;
  // An effect asked for keeps at least one particle whatever the level.
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(count) * share)));
}

void ParticleSystem::Advance(float dt) {
  if (paused_) return;
  Step(dt * main.simulationSpeed);
}

void ParticleSystem::Step(float dt) {
  if (dt <= 0) return;
  // The living particles age and move first; those born below start this frame.
  const float fall = kGravity * main.gravityModifier * dt;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= fall;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  float left = dt;
  if (playing_ && emitting_ && delayLeft_ > 0) {
    const float used = std::min(delayLeft_, left);
    delayLeft_ -= used;
    left -= used;
  }
  const float duration = std::max(main.duration, 1e-4f);
  const float share = QualityShare();
  while (playing_ && emitting_ && delayLeft_ <= 0 && left > 0) {
    const float step = std::min(left, duration - time_);
    time_ += step;
    left -= step;
    emitCarry_ += emission.rateOverTime * share * step;
    const int byRate = static_cast<int>(std::floor(emitCarry_));
    emitCarry_ -= static_cast<float>(byRate);
    Spawn(byRate);
    for (std::size_t i = 0; i < emission.bursts.size(); ++i)
      if (!burstFired_[i] && emission.bursts[i].time <= time_) {
        burstFired_[i] = true;
        Spawn(QualityCount(emission.bursts[i].count, share));
      }
    if (time_ >= duration) {
      if (main.loop) {
        time_ = 0;
        burstFired_.assign(emission.bursts.size(), false);
      } else {
        emitting_ = false;
      }
    }
  }
  // A finished effect stops by itself once its last particle is gone.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Spawn(int count) {
  const Transform* t = GetTransform();
  const bool world = main.simulationSpace == ParticleSimulationSpace::World;
  const Affine2D m = t ? t->LocalToWorld() : Affine2D{};
  const int most = main.maxParticles > 0 ? QualityCount(main.maxParticles, QualityShare()) : 0;
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < most; ++i) {
    Particle p;
    p.lifetime = std::max(1e-4f, main.startLifetime.Draw(random_));
    const float speed = main.startSpeed.Draw(random_);
    p.size = main.startSize.Draw(random_);
    p.color = main.startColor.Draw(random_);
    // A direction of the arc, centred on up, and a point of the emission circle.
    const float angle = (90.0f + (random_.Value() - 0.5f) * shape.arc) * Mathf::Deg2Rad;
    const Vector2 dir{std::cos(angle), std::sin(angle)};
    const Vector2 at = shape.radius > 0 ? random_.InsideUnitCircle() * shape.radius : Vector2{};
    if (world) {
      p.position = m.Apply(at).XY();
      p.velocity = m.ApplyVector(dir).Normalized() * speed;
    } else {
      p.position = at;
      p.velocity = dir * speed;
    }
    particles_.push_back(p);
  }
}

Vector3 ParticleSystem::ParticleWorldPosition(const Particle& p) const {
  const Transform* t = GetTransform();
  const float z = t ? t->Position().z : 0.0f;
  if (main.simulationSpace == ParticleSimulationSpace::World || !t) return {p.position.x, p.position.y, z};
  const Vector3 w = t->LocalToWorld().Apply(p.position);
  return {w.x, w.y, z};
}

const Sprite* ParticleSystem::ParticleSprite() const {
  return renderer.sprite ? renderer.sprite : WorldSystem::Current().SoftDot();
}

void ParticleSystem::QuadUvs(const Sprite& sprite, Vector2 out[4]) {
  const Rect r = sprite.GetRect();
  const float tw = static_cast<float>(std::max(1, sprite.Texture().width));
  const float th = static_cast<float>(std::max(1, sprite.Texture().height));
  out[0] = {r.x / tw, r.y / th};
  out[1] = {r.x / tw, (r.y + r.height) / th};
  out[2] = {(r.x + r.width) / tw, (r.y + r.height) / th};
  out[3] = {(r.x + r.width) / tw, r.y / th};
}

Color ParticleSystem::ParticleColor(const Particle& p) const {
  if (colorOverLifetime.keys.empty()) return p.color;
  return p.color * colorOverLifetime.Evaluate(p.age / p.lifetime);
}

void ParticleSystem::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  ctx.Read(data, "duration", main.duration);
  ctx.Read(data, "loop", main.loop);
  ReadRange(ctx, data, "startDelay", main.startDelay);
  ReadRange(ctx, data, "startLifetime", main.startLifetime);
  ReadRange(ctx, data, "startSpeed", main.startSpeed);
  ReadRange(ctx, data, "startSize", main.startSize);
  if (auto it = data.find("startColor"); it != data.end()) {
    if (it->is_array() && it->size() == 2 && !(*it)[0].is_number()) {
      main.startColor.min = Authoring::ToColor((*it)[0], main.startColor.min);
      main.startColor.max = Authoring::ToColor((*it)[1], main.startColor.max);
    } else {
      Color c = main.startColor.min;
      if (ctx.Read(data, "startColor", c)) main.startColor.min = main.startColor.max = c;
    }
  }
  ctx.Read(data, "gravityModifier", main.gravityModifier);
  ctx.Read(data, "simulationSpeed", main.simulationSpeed);
  ctx.Read(data, "playOnAwake", main.playOnAwake);
  ctx.Read(data, "maxParticles", main.maxParticles);
  ctx.Read(data, "simulationSpace", main.simulationSpace);
  ctx.Read(data, "useUnscaledTime", main.useUnscaledTime);
  ctx.Read(data, "rateOverTime", emission.rateOverTime);
  if (auto it = data.find("bursts"); it != data.end()) {
    if (!it->is_array()) {
      ctx.Warning(data, "bursts", "bursts are [{\"time\": 0, \"count\": 10}, ...]");
    } else {
      emission.bursts.clear();
      for (const auto& b : *it) {
        ParticleBurst burst;
        if (!b.is_object()) continue;
        ctx.Read(b, "time", burst.time);
        ctx.Read(b, "count", burst.count);
        emission.bursts.push_back(burst);
      }
    }
  }
  ctx.Read(data, "shapeRadius", shape.radius);
  ctx.Read(data, "shapeArc", shape.arc);
  if (auto it = data.find("colorOverLifetime"); it != data.end()) {
    colorOverLifetime.keys.clear();
    if (it->is_array()) {
      for (const auto& k : *it)
        if (k.is_array() && k.size() == 2 && k[0].is_number())
          colorOverLifetime.keys.push_back({k[0].get<float>(), Authoring::ToColor(k[1], Color::White())});
      std::stable_sort(colorOverLifetime.keys.begin(), colorOverLifetime.keys.end(),
                       [](const ColorGradient::Key& a, const ColorGradient::Key& b) { return a.time < b.time; });
    } else {
      ctx.Warning(data, "colorOverLifetime", "colour keys are [[time, colour], ...]");
    }
  }
  ctx.ReadAsset(data, "sprite", renderer.sprite);
  ctx.Read(data, "sortingOrder", renderer.sortingOrder);
  ctx.Read(data, "sortingLayer", renderer.sortingLayer);
  int s = static_cast<int>(seed);
  if (ctx.Read(data, "seed", s)) seed = static_cast<std::uint32_t>(s);
}

SEEKSCAPE_REGISTER_COMPONENT(Engine::ParticleSystem, "ParticleSystem");

}  // namespace Engine
