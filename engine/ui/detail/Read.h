#pragma once
// Authoring helpers shared by the toolkit's components.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/authoring/ReadContext.h"

namespace Engine::UI::Detail {

// An enumeration authored by its number or by its name ("Sliced"); `names` lists the values 0..N-1.
template <class E, std::size_t N>
bool ReadEnum(Authoring::ReadContext& ctx, const nlohmann::json& j, const char* key, E& out,
              const char* const (&names)[N]) {
  auto it = j.find(key);
  if (it == j.end()) return false;
  if (it->is_string()) {
    const std::string& s = it->get_ref<const std::string&>();
    for (std::size_t i = 0; i < N; ++i)
      if (s == names[i]) {
        out = static_cast<E>(i);
        return true;
      }
    ctx.Warning(j, key, "unknown value '" + s + "'");
    return false;
  }
  return ctx.Read(j, key, out);
}

// A font is authored as its resource path, or as {"$asset": path}.
inline bool ReadFontPath(const nlohmann::json& j, const char* key, std::string& out) {
  auto it = j.find(key);
  if (it == j.end()) return false;
  if (it->is_string()) {
    out = it->get<std::string>();
    return true;
  }
  if (it->is_object()) {
    auto a = it->find("$asset");
    if (a != it->end() && a->is_string()) {
      out = a->get<std::string>();
      return true;
    }
  }
  if (it->is_null()) {
    out.clear();
    return true;
  }
  return false;
}

}  // namespace Engine::UI::Detail
