#pragma once
// An authored curve: keyframes (time, value, incoming and outgoing slope) joined by cubic Hermite
// segments. Tweens use it as an easing; particles and animations use it for values over time.
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  // Slopes (value per unit of time) on each side of the key. An infinite slope makes the segment
  // a step: it holds the left key's value up to the next key.
  float inTangent = 0;
  float outTangent = 0;
  constexpr bool operator==(const Keyframe&) const = default;
};

// What the curve gives before its first key / after its last key.
enum class CurveWrapMode { Clamp = 0, Loop = 1, PingPong = 2 };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; kept sorted by time (keys at equal times keep their given order).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends: starts and stops with zero slope.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  // No key gives 0, one key gives its value everywhere.
  float Evaluate(float time) const;

  // Inserts keeping the order; returns the new key's index.
  int AddKey(const Keyframe& key);
  void RemoveKey(int index);
  const std::vector<Keyframe>& Keys() const { return keys_; }
  int Length() const { return static_cast<int>(keys_.size()); }
  float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  CurveWrapMode PreWrapMode() const { return preWrap_; }
  CurveWrapMode PostWrapMode() const { return postWrap_; }
  void SetPreWrapMode(CurveWrapMode m) { preWrap_ = m; }
  void SetPostWrapMode(CurveWrapMode m) { postWrap_ = m; }

  // Reads the authored form: an array of keys, or {"keys": [...], "preWrapMode": "Clamp",
  // "postWrapMode": "Loop"}; a key is {"time", "value", "inTangent", "outTangent"} (the slopes
  // may also be named "inSlope"/"outSlope") or an array [time, value, in, out]. Missing numbers
  // are 0. False (and `out` untouched) when the value is not a curve.
  static bool FromJson(const nlohmann::json& j, AnimationCurve& out);

  bool operator==(const AnimationCurve&) const = default;

 private:
  float WrapTime(float time) const;
  std::vector<Keyframe> keys_;
  CurveWrapMode preWrap_ = CurveWrapMode::Clamp;
  CurveWrapMode postWrap_ = CurveWrapMode::Clamp;
};

}  // namespace Engine
