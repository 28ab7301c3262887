#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"
#include "engine/tween/Ease.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {

struct EaseCase {
  Ease ease;
  float at0, at25, at50, at100;
};

// Reference values from the textbook forms of each formula, worked out apart from the library.
const EaseCase kCases[] = {
    {Ease::Linear, 0, 0.25f, 0.5f, 1},
    {Ease::InSine, 0, 0.0761204675f, 0.292893219f, 1},
    {Ease::OutSine, 0, 0.382683432f, 0.707106781f, 1},
    {Ease::InOutSine, 0, 0.146446609f, 0.5f, 1},
    {Ease::InQuad, 0, 0.0625f, 0.25f, 1},
    {Ease::OutQuad, 0, 0.4375f, 0.75f, 1},
    {Ease::InOutQuad, 0, 0.125f, 0.5f, 1},
    {Ease::InCubic, 0, 0.015625f, 0.125f, 1},
    {Ease::OutCubic, 0, 0.578125f, 0.875f, 1},
    {Ease::InOutCubic, 0, 0.0625f, 0.5f, 1},
    {Ease::InQuart, 0, 0.00390625f, 0.0625f, 1},
    {Ease::OutQuart, 0, 0.68359375f, 0.9375f, 1},
    {Ease::InOutQuart, 0, 0.03125f, 0.5f, 1},
    {Ease::InQuint, 0, 0.0009765625f, 0.03125f, 1},
    {Ease::OutQuint, 0, 0.762695312f, 0.96875f, 1},
    {Ease::InOutQuint, 0, 0.015625f, 0.5f, 1},
    {Ease::InExpo, 0, 0.00552427173f, 0.03125f, 1},
    {Ease::OutExpo, 0, 0.823223305f, 0.96875f, 1},
    {Ease::InOutExpo, 0, 0.015625f, 0.5f, 1},
    {Ease::InCirc, 0, 0.0317541634f, 0.133974596f, 1},
    {Ease::OutCirc, 0, 0.661437828f, 0.866025404f, 1},
    {Ease::InOutCirc, 0, 0.0669872981f, 0.5f, 1},
    {Ease::InElastic, 0, -0.00552427173f, -0.015625f, 1},
    {Ease::OutElastic, 0, 0.911611652f, 1.015625f, 1},
    {Ease::InOutElastic, 0, 0.0119694444f, 0.5f, 1},
    {Ease::InBack, 0, -0.0641365625f, -0.0876975f, 1},
    {Ease::OutBack, 0, 0.817409688f, 1.0876975f, 1},
    {Ease::InOutBack, 0, -0.0996818437f, 0.5f, 1},
    {Ease::InBounce, 0, 0.02734375f, 0.234375f, 1},
    {Ease::OutBounce, 0, 0.47265625f, 0.765625f, 1},
    {Ease::InOutBounce, 0, 0.1171875f, 0.5f, 1},
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

}  // namespace

TEST_P(EaseTable, MatchesTheStandardFormula) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(EvaluateEase(c.ease, 0.0f), c.at0, 1e-6);
  EXPECT_NEAR(EvaluateEase(c.ease, 0.25f), c.at25, 1e-6);
  EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.at50, 1e-6);
  EXPECT_NEAR(EvaluateEase(c.ease, 1.0f), c.at100, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(AllEasings, EaseTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(ToString(info.param.ease)); });

TEST(Ease, UnsetIsTheDefaultOutQuad) {
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::Unset, 0.5f), 0.75f);
}

TEST(Ease, BackTakesAnOvershootAndElasticAnAmplitudeAndPeriod) {
  // Out-back with overshoot 2 at the middle: (-0.5)^2 * (3 * -0.5 + 2) + 1.
  EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 2.0f, 0), 1.125f, 1e-6);
  EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, kDefaultOvershoot, 0), 1.0876975f, 1e-6);
  // Out-elastic with amplitude 2, period 0.4: s = 0.4 / 2pi * asin(1/2) = 1/30.
  const double s = 0.4 / (2 * 3.14159265358979) * std::asin(0.5);
  const double expected = 2 * std::pow(2.0, -2.5) * std::sin((0.25 - s) * 2 * 3.14159265358979 / 0.4) + 1;
  EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.25f, 2.0f, 0.4f), expected, 1e-6);
  // An amplitude below 1 counts as 1.
  EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.25f, 0.5f, 0), EvaluateEase(Ease::OutElastic, 0.25f), 1e-6);
}

TEST(Ease, ParsesNamesAndNumbers) {
  Ease e = Ease::Linear;
  EXPECT_TRUE(TryParseEase("OutBack", e));
  EXPECT_EQ(e, Ease::OutBack);
  EXPECT_TRUE(TryParseEase("6", e));
  EXPECT_EQ(e, Ease::OutQuad);
  EXPECT_FALSE(TryParseEase("outback", e));
  EXPECT_FALSE(TryParseEase("32", e));
  EXPECT_FALSE(TryParseEase("", e));
  EXPECT_EQ(e, Ease::OutQuad);
  EXPECT_EQ(ToString(Ease::InOutBounce), "InOutBounce");
}

class EaseOnTweens : public TweenTesting::TweenFixture {};

TEST_F(EaseOnTweens, ATweenWithoutAnEaseUsesOutQuadAndANamedOneItsOwn) {
  float a = 0, b = 0;
  To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f);
  To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).SetEase(Ease::InCubic);
  Steps(5);
  EXPECT_NEAR(a, 0.75f, 1e-5);
  EXPECT_NEAR(b, 0.125f, 1e-5);
}
