#pragma once
// The game's seedable random source: Knuth's subtractive generator with a fixed table layout and
// seeding, so stored seeds (the bonus map's order) and seeded card deals give the same orders on
// every machine and in every build. Not the engine's random source: that one serves the global
// draws (Engine::Random).
//
// Seeding and sampling wrap around on 32-bit signed integers, and stored seeds rely on it: seeds
// above 161803398 make the first value of the table negative and the later subtractions overflow.
#include <array>
#include <cstdint>

namespace Playkit {

class Random {
 public:
  // Seeded from an unpredictable source: a new sequence each time.
  Random();
  explicit Random(std::int32_t seed);

  // An integer from 0 up to 2147483647 (excluded).
  std::int32_t Next();
  // An integer from 0 up to maxValue (excluded); 0 when maxValue is 0 or 1. A negative bound
  // throws std::out_of_range.
  std::int32_t Next(std::int32_t maxValue);
  // An integer from minValue up to maxValue (excluded); minValue when they are equal. minValue
  // above maxValue throws std::out_of_range.
  std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);
  // A double from 0 up to 1 (excluded).
  double NextDouble();

 private:
  static constexpr std::int32_t MBIG = 2147483647;
  static constexpr std::int32_t MSEED = 161803398;

  void Seed(std::int32_t seed);
  std::int32_t InternalSample();
  double Sample();
  double GetSampleForLargeRange();

  std::array<std::int32_t, 56> seedArray_{};
  int inext_ = 0;
  int inextp_ = 21;
};

}  // namespace Playkit
