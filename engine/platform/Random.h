#pragma once
// The engine-wide random source, seedable so headless runs and tests repeat exactly (`--seed N`).
//
// Generator: Marsaglia's xorshift128 (2003) on four 32-bit words x, y, z, w:
//   t = x ^ (x << 11); x = y; y = z; z = w; w = w ^ (w >> 19) ^ t ^ (t >> 8); output w.
// Seeding with s: x = s, y = 1812433253 * x + 1, z = 1812433253 * y + 1, w = 1812433253 * z + 1
// (all modulo 2^32), which never gives the all-zero state.
// Draws made from the output u (one output per draw unless said otherwise):
//   Value()                = (u & 0x7FFFFF) / 8388607: 2^23 evenly spaced values, 0 and 1 included.
//   Range(int a, int b)    = a + u mod (b - a) for a < b (b excluded); a - u mod (a - b) for a > b
//                            (from b excluded up to a); a when a == b.
//   Range(float a, float b)= a * (1 - t) + b * t with t = Value(): both ends included.
//   InsideUnitCircle()     = angle 2 pi * Value(), then radius sqrt(Value()): uniform over the disc,
//                            boundary included.
#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

class RandomSource {
 public:
  struct State {
    std::uint32_t x = 0, y = 0, z = 0, w = 0;
    bool operator==(const State&) const = default;
  };

  explicit RandomSource(std::uint32_t seed) { InitState(seed); }
  void InitState(std::uint32_t seed);
  State GetState() const { return state_; }
  // An all-zero state would only ever give zeros: it is a programming error and throws.
  void SetState(const State& state);

  std::uint32_t NextUInt();
  float Value();
  int Range(int min, int maxExclusive);
  float Range(float min, float maxInclusive);
  Vector2 InsideUnitCircle();

 private:
  State state_;
};

// The shared source. Seeded from the system's entropy until InitState is called. Guarded, so an
// offline worker that draws by mistake does not corrupt it, but its sequence is only repeatable
// when every draw comes from one thread.
class Random {
 public:
  static void InitState(int seed);
  // The seed of the last InitState (or the one drawn from the system's entropy): what the game
  // derives seeds of its own from, so they do not hang on the draws made before.
  static std::uint32_t Seed();
  static RandomSource::State GetState();
  static void SetState(const RandomSource::State& state);
  static float Value();
  static int Range(int min, int maxExclusive);
  static float Range(float min, float maxInclusive);
  static Vector2 InsideUnitCircle();
};

}  // namespace Engine
