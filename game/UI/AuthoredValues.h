#pragma once
// Readers for authored values the engine's reader has no form for: enumerations by name or
// number, easings by name or number, and lists of component references.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/authoring/ReadContext.h"
#include "engine/tween/Ease.h"

namespace UI {

// `names` lists the values 0..N-1.
template <class E, std::size_t N>
bool ReadEnum(Engine::Authoring::ReadContext& ctx, const nlohmann::json& j, const char* key, E& out,
              const char* const (&names)[N]) {
  auto it = j.find(key);
  if (it == j.end()) return false;
  if (it->is_string()) {
    const std::string& s = it->template get_ref<const std::string&>();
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

// "OutBack" or 27.
inline bool ReadEase(Engine::Authoring::ReadContext& ctx, const nlohmann::json& j, const char* key,
                     Engine::Tweening::Ease& out) {
  auto it = j.find(key);
  if (it == j.end()) return false;
  if (it->is_string()) {
    if (Engine::Tweening::TryParseEase(it->get<std::string>(), out)) return true;
    ctx.Warning(j, key, "unknown easing '" + it->get<std::string>() + "'");
    return false;
  }
  return ctx.Read(j, key, out);
}

}  // namespace UI
