#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using namespace Engine;

TEST(RandomSource, FollowsTheDocumentedGenerator) {
  // The first outputs for seed 1, worked by hand from the formulas in the header.
  RandomSource r(1);
  RandomSource::State s = r.GetState();
  EXPECT_EQ(s.x, 1u);
  EXPECT_EQ(s.y, 1812433254u);
  EXPECT_EQ(s.z, static_cast<std::uint32_t>(1812433253ull * 1812433254ull + 1));
  auto step = [](RandomSource::State& st) {
    std::uint32_t t = st.x ^ (st.x << 11);
    st.x = st.y, st.y = st.z, st.z = st.w;
    st.w = st.w ^ (st.w >> 19) ^ t ^ (t >> 8);
    return st.w;
  };
  for (int i = 0; i < 5; ++i) EXPECT_EQ(r.NextUInt(), step(s)) << i;
}

TEST(Random, SameSeedSameSequence) {
  auto draw = [] {
    std::vector<float> values;
    for (int i = 0; i < 50; ++i) {
      values.push_back(Random::Value());
      values.push_back(static_cast<float>(Random::Range(0, 10)));
      values.push_back(Random::Range(-2.0f, 2.0f));
      Vector2 p = Random::InsideUnitCircle();
      values.push_back(p.x);
      values.push_back(p.y);
    }
    return values;
  };
  Random::InitState(20240501);
  const auto first = draw();
  Random::InitState(20240501);
  EXPECT_EQ(draw(), first);
  Random::InitState(20240502);
  EXPECT_NE(draw(), first);
}

TEST(Random, StateCanBeSavedAndRestored) {
  Random::InitState(7);
  Random::Value();
  const auto saved = Random::GetState();
  const float next = Random::Value();
  Random::Range(0, 100);
  Random::SetState(saved);
  EXPECT_EQ(Random::Value(), next);
  EXPECT_THROW(Random::SetState({}), std::invalid_argument);
}

TEST(RandomSource, ValueIncludesBothEnds) {
  // States whose next output has the low 23 bits all clear / all set (x = 0 makes the output
  // w ^ (w >> 19)): the API must give exactly 0 and exactly 1 for them.
  RandomSource r(0);
  r.SetState({0, 1, 1, 0});
  EXPECT_EQ(r.Value(), 0.0f);
  r.SetState({0, 1, 1, 0x7FFFF0u});
  EXPECT_EQ(r.Value(), 1.0f);
  r.SetState({0, 1, 1, 0x7FFFF0u});
  EXPECT_EQ(r.Range(-3.5f, 8.25f), 8.25f) << "the float range includes its maximum";
  r.SetState({0, 1, 1, 0});
  EXPECT_EQ(r.Range(-3.5f, 8.25f), -3.5f);

  RandomSource many(99);
  for (int i = 0; i < 20000; ++i) {
    const float v = many.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
}

TEST(RandomSource, IntRangesExcludeTheMaximum) {
  struct Case {
    int min, max, lowest, highest;
  };
  const std::vector<Case> cases{
      {0, 3, 0, 2},
      {-2, 2, -2, 1},
      {5, 5, 5, 5},
      {5, 1, 2, 5},  // reversed: from above the second up to the first
  };
  RandomSource r(42);
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(r.Range(c.min, c.max));
    EXPECT_EQ(*seen.begin(), c.lowest) << c.min << ".." << c.max;
    EXPECT_EQ(*seen.rbegin(), c.highest) << c.min << ".." << c.max;
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest - c.lowest + 1));
  }
  for (int i = 0; i < 200; ++i) {
    const int v = r.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX) << "the widest span neither overflows nor reaches the maximum";
  }
}

TEST(RandomSource, PointsLieInsideTheUnitCircleAndFillIt) {
  RandomSource r(3);
  int quadrants[4] = {};
  for (int i = 0; i < 4000; ++i) {
    const Vector2 p = r.InsideUnitCircle();
    ASSERT_LE(p.SqrMagnitude(), 1.0f);
    ++quadrants[(p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0)];
  }
  for (int q : quadrants) EXPECT_GT(q, 800) << "roughly a quarter each";
}
