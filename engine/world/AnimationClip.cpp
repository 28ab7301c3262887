#include "engine/world/AnimationClip.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Sprite.h"
#include "engine/world/SpriteRenderer.h"

namespace Engine {

namespace {

constexpr std::array<std::pair<std::string_view, AnimatedProperty>, 6> kProperties = {{
    {"position", AnimatedProperty::Position},
    {"scale", AnimatedProperty::Scale},
    {"rotation", AnimatedProperty::Rotation},
    {"color", AnimatedProperty::Color},
    {"alpha", AnimatedProperty::Alpha},
    {"sprite", AnimatedProperty::Sprite},
}};

// Linear between the keys around `t`; the first and last keys hold before and after.
void Interpolate(const std::vector<AnimationKey>& keys, float t, float out[4], int& count) {
  const AnimationKey* a = &keys.front();
  const AnimationKey* b = a;
  if (t >= keys.back().time) {
    a = b = &keys.back();
  } else if (t > keys.front().time) {
    for (std::size_t i = 1; i < keys.size(); ++i)
      if (t < keys[i].time) {
        a = &keys[i - 1];
        b = &keys[i];
        break;
      }
  }
  const float span = b->time - a->time;
  const float f = span > 0 ? (t - a->time) / span : 0.0f;
  count = std::min(a->count, b->count);
  for (int i = 0; i < 4; ++i) out[i] = a->value[i] + (b->value[i] - a->value[i]) * f;
}

const AnimationKey& StepKey(const std::vector<AnimationKey>& keys, float t) {
  const AnimationKey* k = &keys.front();
  for (const auto& key : keys)
    if (key.time <= t) k = &key;
  return *k;
}

void Fill(float v[4], int count, Vector3 current) {
  const float now[3] = {current.x, current.y, current.z};
  for (int i = count; i < 3; ++i) v[i] = now[i];
}

}  // namespace

void AnimationClip::AddEvent(AnimationEvent e) {
  auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events_.insert(at, std::move(e));
  if (!lengthAuthored_) length_ = std::max(length_, events_.back().time);
}

void AnimationClip::AddCurve(AnimationCurveBinding curve) {
  std::stable_sort(curve.keys.begin(), curve.keys.end(),
                   [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  if (curve.keys.empty()) return;
  if (!lengthAuthored_) length_ = std::max(length_, curve.keys.back().time);
  curves_.push_back(std::move(curve));
}

void AnimationClip::SampleAnimation(SceneObject& root, float time) const {
  for (const auto& curve : curves_) {
    SceneObject* target = curve.path.empty() ? &root : root.Find(curve.path);
    if (!target) continue;
    Transform* t = target->GetTransform();
    float v[4];
    int count = 0;
    switch (curve.property) {
      case AnimatedProperty::Position:
        Interpolate(curve.keys, time, v, count);
        Fill(v, count, t->LocalPosition());
        t->SetLocalPosition({v[0], v[1], v[2]});
        break;
      case AnimatedProperty::Scale:
        Interpolate(curve.keys, time, v, count);
        Fill(v, count, t->LocalScale());
        t->SetLocalScale({v[0], v[1], v[2]});
        break;
      case AnimatedProperty::Rotation:
        Interpolate(curve.keys, time, v, count);
        if (count > 0) t->SetLocalEulerZ(v[0]);
        break;
      case AnimatedProperty::Color:
        if (auto* r = target->GetComponent<SpriteRenderer>()) {
          Interpolate(curve.keys, time, v, count);
          const Color c = r->GetColor();
          const float now[4] = {c.r, c.g, c.b, c.a};
          for (int i = count; i < 4; ++i) v[i] = now[i];
          r->SetColor({v[0], v[1], v[2], v[3]});
        }
        break;
      case AnimatedProperty::Alpha:
        if (auto* r = target->GetComponent<SpriteRenderer>()) {
          Interpolate(curve.keys, time, v, count);
          if (count > 0) r->SetAlpha(v[0]);
        }
        break;
      case AnimatedProperty::Sprite:
        if (auto* r = target->GetComponent<SpriteRenderer>()) r->SetSprite(StepKey(curve.keys, time).sprite);
        break;
    }
  }
}

void AnimationClip::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  if (ctx.Read(data, "length", length_)) lengthAuthored_ = true;
  ctx.Read(data, "loop", loop_);
  if (auto it = data.find("events"); it != data.end()) {
    if (!it->is_array()) {
      ctx.Warning(data, "events", "events are [{\"time\": 1, \"function\": \"Name\"}, ...]");
    } else {
      for (const auto& e : *it) {
        if (!e.is_object()) {
          ctx.Warning(e, {}, "an event is {\"time\": 1, \"function\": \"Name\"}");
          continue;
        }
        AnimationEvent ev;
        ctx.Read(e, "time", ev.time);
        ctx.Read(e, "function", ev.functionName);
        ctx.Read(e, "string", ev.stringParameter);
        ctx.Read(e, "float", ev.floatParameter);
        ctx.Read(e, "int", ev.intParameter);
        if (ev.functionName.empty()) {
          ctx.Warning(e, "function", "an event needs the name of its function");
          continue;
        }
        AddEvent(std::move(ev));
      }
    }
  }
  auto curves = data.find("curves");
  if (curves == data.end()) return;
  if (!curves->is_array()) {
    ctx.Warning(data, "curves", "curves are [{\"property\": \"scale\", \"keys\": [[0, 1, 1, 1], ...]}, ...]");
    return;
  }
  for (const auto& c : *curves) {
    if (!c.is_object()) continue;
    AnimationCurveBinding curve;
    ctx.Read(c, "path", curve.path);
    std::string property;
    ctx.Read(c, "property", property);
    auto p = std::find_if(kProperties.begin(), kProperties.end(), [&](const auto& e) { return e.first == property; });
    if (p == kProperties.end()) {
      ctx.Warning(c, "property", "unknown property '" + property +
                                     "' (position, scale, rotation, color, alpha, sprite)");
      continue;
    }
    curve.property = p->second;
    auto keys = c.find("keys");
    if (keys == c.end() || !keys->is_array()) {
      ctx.Warning(c, "keys", "keys are [[time, value...], ...]");
      continue;
    }
    for (const auto& k : *keys) {
      if (!k.is_array() || k.empty() || !k[0].is_number()) {
        ctx.Warning(k, {}, "a key is [time, value...]");
        continue;
      }
      AnimationKey key;
      key.time = k[0].get<float>();
      if (curve.property == AnimatedProperty::Sprite) {
        key.sprite = k.size() > 1 ? ctx.LoadAsset<Sprite>(k[1]) : nullptr;
        key.count = 1;
      } else if (k.size() > 1 && k[1].is_string()) {
        const Color color = Authoring::ToColor(k[1], Color::White());
        key.value[0] = color.r;
        key.value[1] = color.g;
        key.value[2] = color.b;
        key.value[3] = color.a;
        key.count = 4;
      } else {
        for (std::size_t i = 1; i < k.size() && i <= 4; ++i)
          if (k[i].is_number()) key.value[key.count++] = k[i].get<float>();
      }
      curve.keys.push_back(key);
    }
    AddCurve(std::move(curve));
  }
}

SEEKSCAPE_REGISTER_ASSET(Engine::AnimationClip, "AnimationClip");

}  // namespace Engine
