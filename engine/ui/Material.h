#pragma once
// A graphic's material as the game sees it: named float parameters (a backdrop's blur strength
// "_Size"). Authored as a data asset {"$type": "UI.Material", "floats": {"_Size": 0}}; a graphic
// shares its material until it asks for a private copy.
#include <map>
#include <memory>
#include <string>

#include "engine/resources/DataAsset.h"

namespace Engine::UI {

class Material : public DataAsset {
 public:
  // The parameter an image's material sets to blur what is drawn behind it (0..1; 0: no blur).
  static constexpr const char* BlurParameter = "_Size";

  Material() = default;
  Material(const Material& other);
  Material& operator=(const Material&) = delete;

  bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }
  float GetFloat(const std::string& name, float fallback = 0) const;
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  const std::map<std::string, float>& Floats() const { return floats_; }

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 private:
  std::map<std::string, float> floats_;
};

}  // namespace Engine::UI
