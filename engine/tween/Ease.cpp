#include "engine/tween/Ease.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Engine::Tweening {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2;
constexpr double kTwoPi = kPi * 2;

double OutBounce(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return 7.5625 * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return 7.5625 * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}

double InBounce(double t) { return 1 - OutBounce(1 - t); }

// The phase shift of an elastic curve for amplitude a and period p.
double ElasticShift(double& a, double p) {
  if (a < 1) {
    a = 1;
    return p / 4;
  }
  return p / kTwoPi * std::asin(1 / a);
}

double Evaluate(Ease ease, double t, double s, double amplitude, double period) {
  switch (ease) {
    case Ease::Unset:
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -0.5 * (std::cos(kPi * t) - 1);
    case Ease::InQuad:
      return t * t;
    case Ease::InOutQuad:
      t *= 2;
      if (t < 1) return 0.5 * t * t;
      t -= 1;
      return -0.5 * (t * (t - 2) - 1);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      t -= 1;
      return t * t * t + 1;
    case Ease::InOutCubic:
      t *= 2;
      if (t < 1) return 0.5 * t * t * t;
      t -= 2;
      return 0.5 * (t * t * t + 2);
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      t -= 1;
      return -(t * t * t * t - 1);
    case Ease::InOutQuart:
      t *= 2;
      if (t < 1) return 0.5 * t * t * t * t;
      t -= 2;
      return -0.5 * (t * t * t * t - 2);
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      t -= 1;
      return t * t * t * t * t + 1;
    case Ease::InOutQuint:
      t *= 2;
      if (t < 1) return 0.5 * t * t * t * t * t;
      t -= 2;
      return 0.5 * (t * t * t * t * t + 2);
    case Ease::InExpo:
      return t == 0 ? 0 : std::pow(2.0, 10 * (t - 1));
    case Ease::OutExpo:
      return t == 1 ? 1 : 1 - std::pow(2.0, -10 * t);
    case Ease::InOutExpo:
      if (t == 0) return 0;
      if (t == 1) return 1;
      t *= 2;
      if (t < 1) return 0.5 * std::pow(2.0, 10 * (t - 1));
      return 0.5 * (2 - std::pow(2.0, -10 * (t - 1)));
    case Ease::InCirc:
      return -(std::sqrt(1 - t * t) - 1);
    case Ease::OutCirc:
      t -= 1;
      return std::sqrt(1 - t * t);
    case Ease::InOutCirc:
      t *= 2;
      if (t < 1) return -0.5 * (std::sqrt(1 - t * t) - 1);
      t -= 2;
      return 0.5 * (std::sqrt(1 - t * t) + 1);
    case Ease::InElastic: {
      if (t == 0) return 0;
      if (t == 1) return 1;
      const double p = period > 0 ? period : 0.3;
      double a = amplitude;
      const double shift = ElasticShift(a, p);
      t -= 1;
      return -(a * std::pow(2.0, 10 * t) * std::sin((t - shift) * kTwoPi / p));
    }
    case Ease::OutElastic: {
      if (t == 0) return 0;
      if (t == 1) return 1;
      const double p = period > 0 ? period : 0.3;
      double a = amplitude;
      const double shift = ElasticShift(a, p);
      return a * std::pow(2.0, -10 * t) * std::sin((t - shift) * kTwoPi / p) + 1;
    }
    case Ease::InOutElastic: {
      if (t == 0) return 0;
      if (t == 1) return 1;
      const double p = period > 0 ? period : 0.3 * 1.5;
      double a = amplitude;
      const double shift = ElasticShift(a, p);
      t = t * 2 - 1;
      if (t < 0) return -0.5 * (a * std::pow(2.0, 10 * t) * std::sin((t - shift) * kTwoPi / p));
      return 0.5 * a * std::pow(2.0, -10 * t) * std::sin((t - shift) * kTwoPi / p) + 1;
    }
    case Ease::InBack:
      return t * t * ((s + 1) * t - s);
    case Ease::OutBack:
      t -= 1;
      return t * t * ((s + 1) * t + s) + 1;
    case Ease::InOutBack:
      s *= 1.525;
      t *= 2;
      if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
      t -= 2;
      return 0.5 * (t * t * ((s + 1) * t + s) + 2);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5 ? InBounce(t * 2) * 0.5 : OutBounce(t * 2 - 1) * 0.5 + 0.5;
  }
  return -t * (t - 2);
}

constexpr std::array<std::string_view, 32> kNames = {
    "Unset",     "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",     "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",   "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo",  "InCirc",
    "OutCirc",   "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",     "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
  const bool given = !std::isnan(overshootOrAmplitude) && overshootOrAmplitude >= 0;
  const double overshoot = given ? overshootOrAmplitude : kDefaultOvershoot;
  const double amplitude = given ? overshootOrAmplitude : 1.0;
  return static_cast<float>(Evaluate(ease, t, overshoot, amplitude, period));
}

float EvaluateEase(Ease ease, float t) { return EvaluateEase(ease, t, -1.0f, 0.0f); }

std::string_view ToString(Ease ease) {
  const auto i = static_cast<std::size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view("Unset");
}

bool TryParseEase(std::string_view text, Ease& out) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == text) {
      out = static_cast<Ease>(i);
      return true;
    }
  }
  int n = -1;
  const auto* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, n);
  if (r.ec != std::errc{} || r.ptr != end || n < 0 || n >= static_cast<int>(kNames.size())) return false;
  out = static_cast<Ease>(n);
  return true;
}

}  // namespace Engine::Tweening
