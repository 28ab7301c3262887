#pragma once
// A named, timed animation: a length, whether it loops, events at times and key-framed properties
// of the animated object or of an object below it. Keys interpolate linearly; sprite keys switch.
// Authored as a data asset or inline in an animator's "clips":
//   {"$type": "AnimationClip", "length": 1.0, "loop": false,
//    "events": [{"time": 1.0, "function": "OnFoundComplete", "string": "", "float": 0, "int": 0}],
//    "curves": [{"path": "", "property": "scale", "keys": [[0, 1, 1, 1], [0.5, 1.3, 1.3, 1]]},
//               {"property": "alpha", "keys": [[0, 1], [1, 0]]},
//               {"path": "Glow", "property": "sprite", "keys": [[0, "FX/glow_a"], [0.5, "FX/glow_b"]]}]}
// Properties: position (local, x y z), scale (x y z), rotation (z degrees), color (r g b a of the
// object's sprite renderer), alpha (its alpha), sprite (its sprite). A clip without a length lasts
// until its last key or event.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/DataAsset.h"

namespace Engine {

class Animator;
class SceneObject;
class Sprite;

struct AnimationEvent {
  std::string functionName;
  float time = 0;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

enum class AnimatedProperty { Position, Scale, Rotation, Color, Alpha, Sprite };

struct AnimationKey {
  float time = 0;
  float value[4] = {0, 0, 0, 0};
  int count = 0;  // values given; the rest keep what the object has
  Sprite* sprite = nullptr;
};

struct AnimationCurveBinding {
  std::string path;  // below the animated object; empty: the object itself
  AnimatedProperty property = AnimatedProperty::Position;
  std::vector<AnimationKey> keys;  // by time
};

class AnimationClip final : public DataAsset {
 public:
  AnimationClip() = default;

  float Length() const { return length_; }
  void SetLength(float seconds) { length_ = seconds; }
  bool GetIsLooping() const { return loop_; }
  void SetLooping(bool loop) { loop_ = loop; }
  const std::vector<AnimationEvent>& Events() const { return events_; }
  // Kept in time order.
  void AddEvent(AnimationEvent e);
  const std::vector<AnimationCurveBinding>& Curves() const { return curves_; }
  void AddCurve(AnimationCurveBinding curve);

  // Puts `root` (and the objects below it the curves name) in the pose of `time` seconds.
  void SampleAnimation(SceneObject& root, float time) const;

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 private:
  float length_ = 0;
  bool lengthAuthored_ = false;
  bool loop_ = false;
  std::vector<AnimationEvent> events_;
  std::vector<AnimationCurveBinding> curves_;
};

}  // namespace Engine
