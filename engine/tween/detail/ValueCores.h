#pragma once
// Tweens of one value through a getter and a setter: straight (ValueCore) or along a list of
// offsets from the start value (PathCore: punches and shakes).
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/tween/detail/TweenCore.h"

namespace Engine::Tweening::Detail {

// Arithmetic on the tweenable types.
inline float Add(float a, float b) { return a + b; }
inline int Add(int a, int b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float Sub(float a, float b) { return a - b; }
inline int Sub(int a, int b) { return a - b; }
inline Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
inline Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float Mul(float a, float s) { return a * s; }
inline int Mul(int a, float s) { return static_cast<int>(std::nearbyint(static_cast<float>(a) * s)); }
inline Vector2 Mul(Vector2 a, float s) { return a * s; }
inline Vector3 Mul(Vector3 a, float s) { return a * s; }
inline Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
// start + change x t; ints round halves to even, so a counter does not drift upward.
inline float At(float s, float c, float t) { return s + c * t; }
inline int At(int s, int c, float t) {
  return static_cast<int>(std::nearbyint(static_cast<float>(s) + static_cast<float>(c) * t));
}
inline Vector2 At(Vector2 s, Vector2 c, float t) { return s + c * t; }
inline Vector3 At(Vector3 s, Vector3 c, float t) { return s + c * t; }
inline Color At(Color s, Color c, float t) { return Add(s, Mul(c, t)); }
inline float Snap(float v) { return std::nearbyint(v); }
inline int Snap(int v) { return v; }
inline Vector2 Snap(Vector2 v) { return {Snap(v.x), Snap(v.y)}; }
inline Vector3 Snap(Vector3 v) { return {Snap(v.x), Snap(v.y), Snap(v.z)}; }
inline Color Snap(Color v) { return v; }

template <class T>
bool Convert(const FromValue& v, T& out) {
  if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int>) {
    if (const float* f = std::get_if<float>(&v)) {
      if constexpr (std::is_same_v<T, int>) out = static_cast<int>(std::nearbyint(*f));
      else out = *f;
      return true;
    }
  } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
    if (const Vector2* v2 = std::get_if<Vector2>(&v)) {
      out = T(*v2);
      return true;
    }
    if (const Vector3* v3 = std::get_if<Vector3>(&v)) {
      if constexpr (std::is_same_v<T, Vector2>) out = v3->XY();
      else out = *v3;
      return true;
    }
  } else if (const Color* c = std::get_if<Color>(&v)) {
    out = *c;
    return true;
  }
  return false;
}

template <class T>
class ValueCore final : public TweenCore {
 public:
  ValueCore(TweenManager& m, std::function<T()> g, std::function<void(T)> s, T endValue, float seconds)
      : TweenCore(m, false), getter(std::move(g)), setter(std::move(s)), endInput(endValue) {
    duration = seconds;
  }

  void Startup() override {
    if (!isFrom) {
      start = Read();
      end = relative ? Add(start, endInput) : endInput;
      if constexpr (std::is_same_v<T, float>) {
        if (rotation && rotateMode == RotateMode::Fast) end = start + Mathf::DeltaAngle(start, end);
      }
    }
    change = Sub(end, start);
  }

  void ApplyState(int, double, int loop, double pos, GotoMode) override {
    if (TargetDead()) return;
    double fraction = duration > 0 ? pos / duration : 1.0;
    if (loopType == LoopType::Yoyo && (loop & 1)) fraction = 1 - fraction;
    T base = start;
    if (loopType == LoopType::Incremental && loop > 0) base = Add(start, Mul(change, static_cast<float>(loop)));
    Write(At(base, change, EaseFraction(fraction)));
  }

  bool SetFrom(const FromValue* value) override {
    T from{};
    if (value && !Convert(*value, from)) return false;
    const T now = Read();
    if (value) {
      start = relative ? Add(now, from) : from;
      end = relative ? Add(now, endInput) : endInput;
    } else {
      start = relative ? Add(now, endInput) : endInput;
      end = now;
    }
    isFrom = true;
    Write(start);
    return true;
  }

  std::function<T()> getter;
  std::function<void(T)> setter;
  T endInput{};
  T start{};
  T end{};
  T change{};
  bool isFrom = false;
  bool rotation = false;  // an angle in degrees (floats only)
  RotateMode rotateMode = RotateMode::Fast;

 private:
  T Read() const { return TargetDead() || !getter ? T{} : getter(); }
  void Write(T v) {
    if (TargetDead() || !setter) return;
    setter(snapping ? Snap(v) : v);
  }
};

// Moves through `points` (offsets from the start value, the last one back at zero) in equal
// parts of the eased time.
template <class T>
class PathCore final : public TweenCore {
 public:
  PathCore(TweenManager& m, std::function<T()> g, std::function<void(T)> s, std::vector<T> offsets, float seconds)
      : TweenCore(m, false), getter(std::move(g)), setter(std::move(s)), points(std::move(offsets)) {
    duration = seconds;
  }

  void Startup() override {
    if (!TargetDead() && getter) start = getter();
  }

  void ApplyState(int, double, int loop, double pos, GotoMode) override {
    if (TargetDead() || !setter || points.empty()) return;
    double fraction = duration > 0 ? pos / duration : 1.0;
    if (loopType == LoopType::Yoyo && (loop & 1)) fraction = 1 - fraction;
    const float eased = std::clamp(EaseFraction(fraction), 0.0f, 1.0f);
    const float f = eased * static_cast<float>(points.size());
    const std::size_t i = std::min(points.size() - 1, static_cast<std::size_t>(f));
    const T from = i == 0 ? T{} : points[i - 1];
    const T offset = Add(from, Mul(Sub(points[i], from), f - static_cast<float>(i)));
    const T v = Add(start, offset);
    setter(snapping ? Snap(v) : v);
  }

  std::function<T()> getter;
  std::function<void(T)> setter;
  std::vector<T> points;
  T start{};
};

}  // namespace Engine::Tweening::Detail
