#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>
#include <random>
#include <stdexcept>

namespace Engine {

void RandomSource::InitState(std::uint32_t seed) {
  constexpr std::uint32_t k = 1812433253u;
  state_.x = seed;
  state_.y = k * state_.x + 1u;
  state_.z = k * state_.y + 1u;
  state_.w = k * state_.z + 1u;
}

void RandomSource::SetState(const State& state) {
  if (state == State{}) throw std::invalid_argument("RandomSource: the all-zero state is not valid");
  state_ = state;
}

std::uint32_t RandomSource::NextUInt() {
  std::uint32_t t = state_.x ^ (state_.x << 11);
  state_.x = state_.y;
  state_.y = state_.z;
  state_.z = state_.w;
  state_.w = state_.w ^ (state_.w >> 19) ^ t ^ (t >> 8);
  return state_.w;
}

float RandomSource::Value() {
  // 23 bits fit a float's mantissa exactly, so every quotient is exact and 1 is reachable.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

int RandomSource::Range(int min, int maxExclusive) {
  if (min == maxExclusive) return min;
  // The span can exceed int (from INT_MIN to INT_MAX): work in 64 bits.
  const std::int64_t a = min, b = maxExclusive;
  const std::uint32_t u = NextUInt();
  if (a < b) return static_cast<int>(a + static_cast<std::int64_t>(u % static_cast<std::uint64_t>(b - a)));
  return static_cast<int>(a - static_cast<std::int64_t>(u % static_cast<std::uint64_t>(a - b)));
}

float RandomSource::Range(float min, float maxInclusive) {
  const float t = Value();
  // This form gives min exactly at t = 0 and max exactly at t = 1; the clamp keeps rounding in
  // between from stepping past either end.
  const float value = min * (1.0f - t) + maxInclusive * t;
  return std::clamp(value, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

Vector2 RandomSource::InsideUnitCircle() {
  const float angle = Value() * 2.0f * std::numbers::pi_v<float>;
  const float radius = std::sqrt(Value());
  // Rounding in cos/sin can push a point on the rim a hair outside; keep the contract.
  Vector2 p{radius * std::cos(angle), radius * std::sin(angle)};
  const float m = p.Magnitude();
  return m > 1.0f ? p / m : p;
}

namespace {

struct Shared {
  std::mutex mutex;
  std::uint32_t seed = std::random_device{}();
  RandomSource source{seed};
};

Shared& State() {
  static Shared shared;
  return shared;
}

}  // namespace

void Random::InitState(int seed) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.seed = static_cast<std::uint32_t>(seed);
  s.source.InitState(s.seed);
}

std::uint32_t Random::Seed() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.seed;
}

RandomSource::State Random::GetState() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.source.GetState();
}

void Random::SetState(const RandomSource::State& state) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.source.SetState(state);
}

float Random::Value() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.source.Value();
}

int Random::Range(int min, int maxExclusive) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.source.Range(min, maxExclusive);
}

float Random::Range(float min, float maxInclusive) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.source.Range(min, maxInclusive);
}

Vector2 Random::InsideUnitCircle() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.source.InsideUnitCircle();
}

}  // namespace Engine
