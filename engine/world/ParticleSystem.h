#pragma once
// A simple particle effect. Once played it waits its start delay, then emits for `duration`
// seconds (again and again when it loops): `rateOverTime` particles a second and the bursts at
// their times. Each particle takes a lifetime, speed, size and colour from its ranges (drawn from
// the system's own seeded random source), starts at a random point of the emission circle, moves
// along a random direction of the emission arc, falls with the gravity modifier and fades through
// the colour over lifetime. Particles live on when the system stops emitting; IsAlive holds until
// the last one has died. Time is the game's (scaled) time times the simulation speed.
//
// The quality level in force scales every count by its particle share: the rate, each burst and
// Emit (rounded, at least one of a count that is not 0) and maxParticles.
//
// Authored fields: duration, loop, startDelay, startLifetime, startSpeed, startSize (a number or
// [min, max]), startColor (a colour or [min, max]), gravityModifier, simulationSpeed, playOnAwake,
// maxParticles, simulationSpace (0 local, 1 world), useUnscaledTime, rateOverTime,
// bursts [{"time", "count"}], shapeRadius, shapeArc (degrees, centred on the object's up),
// colorOverLifetime [[t, colour], ...], sprite, sortingOrder, sortingLayer, seed (0: automatic).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/platform/Random.h"

namespace Engine {

class Sprite;

// A value between two bounds, both included.
struct MinMax {
  float min = 0;
  float max = 0;
  constexpr MinMax() = default;
  constexpr MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant converts as a range of one value
  constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
  float Draw(RandomSource& random) const { return min == max ? min : random.Range(min, max); }
};

struct ColorRange {
  Color min = Color::White();
  Color max = Color::White();
  Color Draw(RandomSource& random) const {
    return min == max ? min : Color::Lerp(min, max, random.Value());
  }
};

// Colour keys by time 0..1, linear between them; white without keys.
struct ColorGradient {
  struct Key {
    float time = 0;
    Color color;
  };
  std::vector<Key> keys;
  Color Evaluate(float t) const;
};

struct ParticleBurst {
  float time = 0;
  int count = 0;
};

enum class ParticleStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSimulationSpace { Local = 0, World = 1 };

class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    MinMax startDelay{0};
    MinMax startLifetime{5};
    MinMax startSpeed{5};
    MinMax startSize{1};
    ColorRange startColor;
    float gravityModifier = 0;
    float simulationSpeed = 1;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool useUnscaledTime = false;
  };
  struct EmissionModule {
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
  };
  struct ShapeModule {
    float radius = 0;
    float arc = 360;
  };
  struct RendererModule {
    Sprite* sprite = nullptr;  // none: a soft dot
    int sortingOrder = 0;
    int sortingLayer = 0;
  };
  struct Particle {
    Vector2 position;  // in the simulation space
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
  };

  ParticleSystem() = default;
  ~ParticleSystem() override;

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ColorGradient colorOverLifetime;
  RendererModule renderer;
  std::uint32_t seed = 0;

  // Starts (or resumes a paused system); a playing system plays on.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Runs `seconds` of simulation at once (from the start when `restart`), then pauses; Play goes on.
  void Simulate(float seconds, bool withChildren = true, bool restart = true);
  // Emits `count` particles now.
  void Emit(int count);
  // Still emitting (or waiting to) or some particle is alive.
  bool IsAlive(bool withChildren = true) const;
  bool GetIsPlaying() const { return playing_ && !paused_; }
  bool GetIsPaused() const { return paused_; }
  bool GetIsStopped() const { return !playing_ && !paused_; }
  bool GetIsEmitting() const { return playing_ && emitting_; }
  // Seconds into the current emission cycle.
  float Time() const { return time_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  float SimulationSpeed() const { return main.simulationSpeed; }
  void SetSimulationSpeed(float speed) { main.simulationSpeed = speed; }

  Vector3 ParticleWorldPosition(const Particle& p) const;
  Color ParticleColor(const Particle& p) const;
  // The picture every particle is drawn with (the renderer's, else the world's soft dot), and the
  // uvs of its quad: bottom-left, top-left, top-right, bottom-right.
  const Sprite* ParticleSprite() const;
  static void QuadUvs(const Sprite& sprite, Vector2 out[4]);

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

  // --- for the world: one frame of `dt` seconds of game time
  void Advance(float dt);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  template <class Fn>
  void ForSelfAndChildren(bool withChildren, Fn&& fn);
  void Restart();
  void Step(float dt);  // dt of simulation time
  void Spawn(int count);
  // The particle share of the quality level in force (1 without a platform), and a count scaled by it.
  static float QualityShare();
  static int QualityCount(int count, float share);

  RandomSource random_{1};
  std::vector<Particle> particles_;
  std::vector<bool> burstFired_;
  float time_ = 0;
  float delayLeft_ = 0;
  float emitCarry_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  bool seeded_ = false;
  bool registered_ = false;
};

}  // namespace Engine
