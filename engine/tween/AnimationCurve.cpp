#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace Engine {

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Number(const nlohmann::json& j, const char* key, const char* alias = nullptr) {
  if (auto it = j.find(key); it != j.end() && it->is_number()) return it->get<float>();
  if (alias)
    if (auto it = j.find(alias); it != j.end() && it->is_number()) return it->get<float>();
  return 0.0f;
}

bool ReadKey(const nlohmann::json& j, Keyframe& k) {
  if (j.is_object()) {
    k = {Number(j, "time"), Number(j, "value"), Number(j, "inTangent", "inSlope"),
         Number(j, "outTangent", "outSlope")};
    return true;
  }
  if (!j.is_array() || j.size() < 2 || j.size() > 4) return false;
  float v[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    v[i] = j[i].get<float>();
  }
  k = {v[0], v[1], v[2], v[3]};
  return true;
}

bool ReadWrap(const nlohmann::json& j, const char* key, CurveWrapMode& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (it->is_number_integer()) {
    const int n = it->get<int>();
    if (n < 0 || n > 2) return false;
    out = static_cast<CurveWrapMode>(n);
    return true;
  }
  if (!it->is_string()) return false;
  const auto s = it->get<std::string>();
  if (s == "Clamp") out = CurveWrapMode::Clamp;
  else if (s == "Loop") out = CurveWrapMode::Loop;
  else if (s == "PingPong") out = CurveWrapMode::PingPong;
  else return false;
  return true;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), ByTime);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto it = std::upper_bound(keys_.begin(), keys_.end(), key, ByTime);
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) return;
  keys_.erase(keys_.begin() + index);
}

float AnimationCurve::WrapTime(float time) const {
  const float start = StartTime();
  const float end = EndTime();
  const float length = end - start;
  const bool before = time < start;
  if (!before && time <= end) return time;
  const CurveWrapMode mode = before ? preWrap_ : postWrap_;
  if (mode == CurveWrapMode::Clamp || length <= 0) return before ? start : end;
  float offset = std::fmod(time - start, mode == CurveWrapMode::Loop ? length : 2 * length);
  if (offset < 0) offset += mode == CurveWrapMode::Loop ? length : 2 * length;
  if (mode == CurveWrapMode::PingPong && offset > length) offset = 2 * length - offset;
  return start + offset;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1) return keys_.front().value;
  time = WrapTime(time);
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;

  // The segment whose right key is the first key after `time`.
  auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *right;
  const Keyframe& k0 = *(right - 1);
  const float dt = k1.time - k0.time;
  if (dt <= 0) return k1.value;
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

  const float s = (time - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

bool AnimationCurve::FromJson(const nlohmann::json& j, AnimationCurve& out) {
  const nlohmann::json* keys = &j;
  CurveWrapMode pre = CurveWrapMode::Clamp;
  CurveWrapMode post = CurveWrapMode::Clamp;
  if (j.is_object()) {
    auto it = j.find("keys");
    if (it == j.end()) return false;
    keys = &*it;
    if (!ReadWrap(j, "preWrapMode", pre) || !ReadWrap(j, "postWrapMode", post)) return false;
  }
  if (!keys->is_array()) return false;
  std::vector<Keyframe> read;
  read.reserve(keys->size());
  for (const auto& k : *keys) {
    Keyframe key;
    if (!ReadKey(k, key)) return false;
    read.push_back(key);
  }
  AnimationCurve curve(std::move(read));
  curve.preWrap_ = pre;
  curve.postWrap_ = post;
  out = std::move(curve);
  return true;
}

}  // namespace Engine
