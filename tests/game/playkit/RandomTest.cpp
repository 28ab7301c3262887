// The seeded random source must give the same subtractive-generator sequence bit for bit in every
// build: stored seeds and seeded deals depend on it. The reference below is written again from the
// generator's description, in 64-bit arithmetic with the 32-bit wrap-around made explicit, so a
// mistake in the one under test does not repeat itself here.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

#include "game/Playkit/Random.h"

namespace {

constexpr std::int64_t kMBig = 2147483647;
constexpr std::int64_t kMSeed = 161803398;

// What a 32-bit signed register holds after the operation.
std::int64_t Wrap32(std::int64_t v) {
  v &= 0xFFFFFFFFLL;
  return v >= 0x80000000LL ? v - 0x100000000LL : v;
}

struct ReferenceGenerator {
  std::int64_t table[56] = {};
  int inext = 0;
  int inextp = 21;
  bool overflowed = false;  // whether any step needed the wrap-around

  std::int64_t Checked(std::int64_t exact) {
    const std::int64_t wrapped = Wrap32(exact);
    if (wrapped != exact) overflowed = true;
    return wrapped;
  }

  explicit ReferenceGenerator(std::int64_t seed) {
    const std::int64_t subtraction = seed == std::numeric_limits<std::int32_t>::min() ? kMBig : (seed < 0 ? -seed : seed);
    std::int64_t mj = Checked(kMSeed - subtraction);
    table[55] = mj;
    std::int64_t mk = 1;
    for (int i = 1; i <= 54; ++i) {
      const int ii = (21 * i) % 55;
      table[ii] = mk;
      mk = Checked(mj - mk);
      if (mk < 0) mk = Checked(mk + kMBig);
      mj = table[ii];
    }
    for (int pass = 0; pass < 4; ++pass) {
      for (int i = 1; i <= 55; ++i) {
        table[i] = Checked(table[i] - table[1 + (i + 30) % 55]);
        if (table[i] < 0) table[i] = Checked(table[i] + kMBig);
      }
    }
  }

  std::int64_t NextSample() {
    if (++inext == 56) inext = 1;
    if (++inextp == 56) inextp = 1;
    std::int64_t r = Checked(table[inext] - table[inextp]);
    if (r == kMBig) r = kMBig - 1;
    if (r < 0) r = Checked(r + kMBig);
    table[inext] = r;
    return r;
  }
  double Sample() { return static_cast<double>(NextSample()) * (1.0 / static_cast<double>(kMBig)); }
  std::int32_t Next(std::int32_t n) { return static_cast<std::int32_t>(Sample() * n); }
};

const std::int32_t kSeeds[] = {0,
                               1,
                               42,
                               -1,
                               -42,
                               12345,
                               161803397,
                               161803398,
                               161803399,  // from here on the first table value is negative
                               1000000000,
                               2147483646,
                               std::numeric_limits<std::int32_t>::max(),
                               std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::min() + 1};

}  // namespace

TEST(PlaykitRandom, RawSamplesMatchTheGeneratorsDescriptionForEverySeed) {
  for (const std::int32_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    Playkit::Random random(seed);
    ReferenceGenerator reference(seed);
    // Past 55 draws the table has been rewritten once over: the whole cycle of indices is covered.
    for (int draw = 0; draw < 200; ++draw) ASSERT_EQ(random.Next(), reference.NextSample()) << "draw " << draw;
  }
}

TEST(PlaykitRandom, BoundedDrawsAreTheSampleTimesTheBound) {
  const std::int32_t bounds[] = {1, 2, 3, 6, 10, 52, 100, 1000000, std::numeric_limits<std::int32_t>::max()};
  for (const std::int32_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    Playkit::Random random(seed);
    ReferenceGenerator reference(seed);
    for (int round = 0; round < 20; ++round) {
      for (const std::int32_t n : bounds) {
        const std::int32_t value = random.Next(n);
        ASSERT_EQ(value, reference.Next(n)) << "bound " << n;
        ASSERT_GE(value, 0);
        ASSERT_LT(value, n);
      }
    }
  }
}

TEST(PlaykitRandom, LargeSeedsReallyNeedTheWrapAround) {
  // The reference notes whether its exact arithmetic left the 32-bit range: small seeds never do,
  // seeds above 161803398 do, so these cases pin the wrap-around and not just the common path.
  EXPECT_FALSE(ReferenceGenerator(0).overflowed);
  EXPECT_FALSE(ReferenceGenerator(161803398).overflowed);
  EXPECT_TRUE(ReferenceGenerator(std::numeric_limits<std::int32_t>::max()).overflowed);
  EXPECT_TRUE(ReferenceGenerator(1000000000).overflowed);
}

TEST(PlaykitRandom, KnownOutputsForSeedsZeroAndOne) {
  // First values for seeds 0 and 1, as stored seeds in players' files expect them.
  Playkit::Random zero(0);
  const std::vector<std::int32_t> expectedZero = {1559595546, 1755192844, 1649316166, 1198642031, 442452829};
  for (const std::int32_t expected : expectedZero) EXPECT_EQ(zero.Next(), expected);
  Playkit::Random one(1);
  const std::vector<std::int32_t> expectedOne = {534011718, 237820880, 1002897798, 1657007234, 1412011072};
  for (const std::int32_t expected : expectedOne) EXPECT_EQ(one.Next(), expected);
}

TEST(PlaykitRandom, NegativeSeedsAndTheirAbsoluteValueGiveOneSequence) {
  // The seed's sign is dropped; the smallest integer, which has no absolute value, counts as the
  // largest.
  const std::pair<std::int32_t, std::int32_t> same[] = {
      {-1, 1}, {-42, 42}, {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}};
  for (const auto& [a, b] : same) {
    Playkit::Random x(a), y(b);
    for (int i = 0; i < 60; ++i) ASSERT_EQ(x.Next(), y.Next()) << a << " vs " << b;
  }
}

TEST(PlaykitRandom, DoublesAndRangesComeFromTheSameSamples) {
  Playkit::Random a(7), b(7), c(7);
  for (int i = 0; i < 50; ++i) {
    const double d = a.NextDouble();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
    EXPECT_EQ(b.Next(10, 20), static_cast<std::int32_t>(d * 10) + 10);
    EXPECT_EQ(c.Next(5, 5), 5);  // an empty range still draws
  }
}

TEST(PlaykitRandom, RangesWiderThanOneSampleStayInsideTheirBounds) {
  Playkit::Random random(99);
  const std::int32_t lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
  bool sawNegative = false, sawPositive = false;
  for (int i = 0; i < 200; ++i) {
    const std::int32_t v = random.Next(lo, hi);
    EXPECT_LT(v, hi);
    sawNegative |= v < 0;
    sawPositive |= v > 0;
  }
  EXPECT_TRUE(sawNegative);
  EXPECT_TRUE(sawPositive);
}

TEST(PlaykitRandom, BadBoundsThrow) {
  Playkit::Random random(1);
  EXPECT_THROW(random.Next(-1), std::out_of_range);
  EXPECT_THROW(random.Next(5, 4), std::out_of_range);
  EXPECT_EQ(random.Next(0), 0);
}

TEST(PlaykitRandom, UnseededSourcesDiffer) {
  // 20 draws each from 2^31 values: equal sequences would mean the same seed was taken twice.
  std::set<std::vector<std::int32_t>> sequences;
  for (int s = 0; s < 3; ++s) {
    Playkit::Random random;
    std::vector<std::int32_t> draws;
    for (int i = 0; i < 20; ++i) draws.push_back(random.Next());
    sequences.insert(draws);
  }
  EXPECT_EQ(sequences.size(), 3u);
}

TEST(PlaykitRandom, BoundsOfZeroAndOneGiveZeroAndStillUseADraw) {
  // Stored deals count draws: a draw whose answer is known must move the sequence on all the same.
  for (const std::int32_t bound : {0, 1}) {
    SCOPED_TRACE(bound);
    Playkit::Random random(12345);
    ReferenceGenerator reference(12345);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(random.Next(bound), 0);
      reference.NextSample();
    }
    EXPECT_EQ(random.Next(), reference.NextSample());
  }
}
