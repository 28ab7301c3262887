#pragma once
// The named easings of the tweening library: the standard formulas (Penner's), each mapping the
// elapsed fraction t in [0, 1] to an eased fraction with f(0) = 0 and f(1) = 1.
#include <string_view>

namespace Engine::Tweening {

// The numbers the authored files store; Unset (0) means the tweens' default ease (OutQuad),
// so a zero-initialised authored field eases like a tween that never named one.
enum class Ease {
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Back easings overshoot by this much unless told otherwise.
inline constexpr float kDefaultOvershoot = 1.70158f;

// `overshootOrAmplitude`: the overshoot of the Back easings, the amplitude of the Elastic ones
// (below 1 counts as 1). NaN or a negative value picks the standard default (1.70158 for Back,
// 1 for Elastic). `period`: the Elastic period; 0 or less picks the standard 0.3 (0.45 for
// InOutElastic). Unset evaluates as the default ease.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period);
float EvaluateEase(Ease ease, float t);

std::string_view ToString(Ease ease);
// Accepts the names above ("OutBack") and their numbers ("27"); false for anything else.
bool TryParseEase(std::string_view text, Ease& out);

}  // namespace Engine::Tweening
