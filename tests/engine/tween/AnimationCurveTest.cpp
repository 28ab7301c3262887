#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "TweenFixture.h"
#include "engine/tween/AnimationCurve.h"

using namespace Engine;

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
  EXPECT_EQ(AnimationCurve({{2, 5, 1, 1}}).Evaluate(-7.0f), 5.0f);
}

TEST(AnimationCurve, EvaluatesHermiteSegments) {
  struct Case {
    AnimationCurve curve;
    float time, value;
  };
  // Key slopes (per second) scale with the segment's length in the Hermite basis.
  const AnimationCurve custom({{0, 0, 0, 2}, {2, 1, -1, 0}});
  const float s = 0.25f;  // time 0.5 in a 2 s segment
  const float h10 = s * s * s - 2 * s * s + s, h01 = -2 * s * s * s + 3 * s * s, h11 = s * s * s - s * s;
  const Case cases[] = {
      {AnimationCurve::Linear(0, 0, 1, 10), 0.3f, 3.0f},
      {AnimationCurve::Linear(1, 4, 3, 0), 2.5f, 1.0f},
      {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},  // smoothstep
      {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {AnimationCurve::Constant(0, 1, 7), 0.6f, 7.0f},
      {custom, 0.5f, h10 * 2 * 2 + h01 * 1 + h11 * 2 * -1},
      {custom, 2.0f, 1.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5) << "at " << c.time;
}

TEST(AnimationCurve, KeepsKeysInTimeOrderAndStepsOnInfiniteSlopes) {
  AnimationCurve c({{1, 10, 0, 0}, {0, 0, 0, 0}});
  EXPECT_EQ(c.StartTime(), 0.0f);
  EXPECT_EQ(c.AddKey({0.5f, 3, 0, 0}), 1);
  EXPECT_EQ(c.Length(), 3);
  EXPECT_NEAR(c.Evaluate(0.5f), 3.0f, 1e-6);

  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve step({{0, 1, 0, inf}, {1, 5, inf, 0}});
  EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, WrapsOutsideItsKeys) {
  AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
  EXPECT_EQ(c.Evaluate(-1.0f), 0.0f);
  EXPECT_EQ(c.Evaluate(3.0f), 1.0f);
  c.SetPostWrapMode(CurveWrapMode::Loop);
  EXPECT_NEAR(c.Evaluate(2.25f), 0.25f, 1e-5);
  c.SetPostWrapMode(CurveWrapMode::PingPong);
  EXPECT_NEAR(c.Evaluate(1.25f), 0.75f, 1e-5);
  c.SetPreWrapMode(CurveWrapMode::Loop);
  EXPECT_NEAR(c.Evaluate(-0.25f), 0.75f, 1e-5);
}

TEST(AnimationCurve, ReadsItsAuthoredForms) {
  AnimationCurve c;
  ASSERT_TRUE(AnimationCurve::FromJson(nlohmann::json::parse(R"([[0, 0, 0, 1], [1, 1, 1, 0]])"), c));
  EXPECT_EQ(c.Keys()[1], (Keyframe{1, 1, 1, 0}));
  ASSERT_TRUE(AnimationCurve::FromJson(nlohmann::json::parse(R"({"keys": [{"time": 0, "value": 2, "outSlope": 3},
      {"time": 2, "value": 4, "inTangent": 1}], "postWrapMode": "PingPong"})"), c));
  EXPECT_EQ(c.Keys()[0], (Keyframe{0, 2, 0, 3}));
  EXPECT_EQ(c.Keys()[1], (Keyframe{2, 4, 1, 0}));
  EXPECT_EQ(c.PostWrapMode(), CurveWrapMode::PingPong);

  const AnimationCurve before = c;
  for (const char* bad : {R"("curve")", R"({"keys": 3})", R"([[0]])", R"([["a", 1]])", R"({"keys": [], "preWrapMode": "Spin"})"})
    EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(bad), c)) << bad;
  EXPECT_EQ(c, before);
}

class CurveOnTweens : public TweenTesting::TweenFixture {};

TEST_F(CurveOnTweens, ACurveEasesOverItsOwnTimeSpan) {
  // Keys from 0 to 2 s: the tween's middle evaluates the curve at 1 s.
  const AnimationCurve curve({{0, 0, 0, 0}, {1, 0.2f, 0, 0}, {2, 1, 0, 0}});
  float x = 0;
  Engine::Tweening::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f).SetEase(curve);
  Steps(5);
  EXPECT_NEAR(x, 2.0f, 1e-4);
  Steps(5);
  EXPECT_NEAR(x, 10.0f, 1e-4);
}
