#pragma once
// Components for the authoring tests: they read one field of every kind and record their hooks.
#include <string>
#include <vector>

#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/TextAsset.h"

namespace AuthoringTest {

// The hooks that ran, in order: "Awake Name", "OnEnable Name", "Start Name".
std::vector<std::string>& Events();

class Probe : public Engine::Component {
 public:
  std::string label;
  float speed = 0;
  int count = 0;
  bool flag = false;
  Engine::Vector2 size;
  Engine::Color tint = Engine::Color::White();
  std::vector<std::string> tags;
  Engine::Ref<Engine::SceneObject> target;
  Engine::Ref<Probe> peer;
  Engine::Ref<Engine::Transform> place;
  std::vector<Engine::Ref<Engine::SceneObject>> list;
  Engine::TextAsset* text = nullptr;
  bool injected = false;  // set by a test between the detached build and the wake

  void Deserialize(const nlohmann::json& d, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
};

class Label : public Engine::Component {
 public:
  std::string text;
  Engine::Ref<Probe> owner;
  void Deserialize(const nlohmann::json& d, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
};

// Its fields can't be read: Deserialize throws.
class Thrower : public Engine::Component {
 public:
  void Deserialize(const nlohmann::json& d, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace AuthoringTest
