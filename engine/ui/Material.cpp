#include "engine/ui/Material.h"

#include <nlohmann/json.hpp>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

namespace Engine::UI {

Material::Material(const Material& other) : DataAsset(), floats_(other.floats_) { SetName(other.Name()); }

float Material::GetFloat(const std::string& name, float fallback) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? fallback : it->second;
}

void Material::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  auto it = data.find("floats");
  if (it == data.end()) return;
  if (!it->is_object()) {
    ctx.Warning(data, "floats", "expected an object of names and numbers");
    return;
  }
  for (auto f = it->begin(); f != it->end(); ++f) {
    if (f->is_number())
      floats_[f.key()] = f->get<float>();
    else
      ctx.Warning(*it, f.key(), "expected a number");
  }
}

}  // namespace Engine::UI

SEEKSCAPE_REGISTER_ASSET(Engine::UI::Material, "UI.Material");
