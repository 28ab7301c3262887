#include "game/Playkit/Random.h"

#include <cstdlib>
#include <random>
#include <stdexcept>

namespace Playkit {

namespace {

// The generator's sums and differences wrap around in 32 bits; signed overflow is undefined in
// C++, so they go through the unsigned type.
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t UnpredictableSeed() {
  std::random_device device;
  return static_cast<std::int32_t>(device());
}

}  // namespace

Random::Random() { Seed(UnpredictableSeed()); }

Random::Random(std::int32_t seed) { Seed(seed); }

void Random::Seed(std::int32_t seed) {
  const std::int32_t subtraction = seed == INT32_MIN ? INT32_MAX : std::abs(seed);
  std::int32_t mj = MSEED - subtraction;
  seedArray_[55] = mj;
  std::int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    const int ii = (21 * i) % 55;
    seedArray_[ii] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk = WrapAdd(mk, MBIG);
    mj = seedArray_[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      seedArray_[i] = WrapSub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
      if (seedArray_[i] < 0) seedArray_[i] = WrapAdd(seedArray_[i], MBIG);
    }
  }
  inext_ = 0;
  inextp_ = 21;
}

std::int32_t Random::InternalSample() {
  int locINext = inext_ + 1;
  int locINextp = inextp_ + 1;
  if (locINext >= 56) locINext = 1;
  if (locINextp >= 56) locINextp = 1;
  std::int32_t retVal = WrapSub(seedArray_[locINext], seedArray_[locINextp]);
  if (retVal == MBIG) --retVal;
  if (retVal < 0) retVal = WrapAdd(retVal, MBIG);
  seedArray_[locINext] = retVal;
  inext_ = locINext;
  inextp_ = locINextp;
  return retVal;
}

double Random::Sample() { return InternalSample() * (1.0 / MBIG); }

double Random::GetSampleForLargeRange() {
  // One sample has only 31 bits; a range wider than that takes a second draw for the sign.
  std::int32_t result = InternalSample();
  const bool negative = InternalSample() % 2 == 0;
  if (negative) result = -result;
  double d = result;
  d += (INT32_MAX - 1);
  d /= 2.0 * static_cast<std::uint32_t>(INT32_MAX) - 1;
  return d;
}

std::int32_t Random::Next() { return InternalSample(); }

std::int32_t Random::Next(std::int32_t maxValue) {
  if (maxValue < 0) throw std::out_of_range("maxValue must not be negative");
  return static_cast<std::int32_t>(Sample() * maxValue);
}

std::int32_t Random::Next(std::int32_t minValue, std::int32_t maxValue) {
  if (minValue > maxValue) throw std::out_of_range("minValue must not be greater than maxValue");
  const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
  if (range <= INT32_MAX) return static_cast<std::int32_t>(Sample() * static_cast<double>(range)) + minValue;
  return static_cast<std::int32_t>(static_cast<std::int64_t>(GetSampleForLargeRange() * static_cast<double>(range)) +
                                   minValue);
}

double Random::NextDouble() { return Sample(); }

}  // namespace Playkit
