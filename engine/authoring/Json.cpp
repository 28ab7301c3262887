#include "engine/authoring/Json.h"

#include <fmt/format.h>

namespace Engine::Authoring {

namespace {
const nlohmann::json* Field(const nlohmann::json& j, const char* key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}
}  // namespace

float ReadFloat(const nlohmann::json& j, const char* key, float def) {
  auto* f = Field(j, key);
  return f && f->is_number() ? f->get<float>() : def;
}

int ReadInt(const nlohmann::json& j, const char* key, int def) {
  auto* f = Field(j, key);
  if (!f || !f->is_number()) return def;
  if (f->is_number_integer()) return f->get<int>();
  return static_cast<int>(f->get<double>());
}

bool ReadBool(const nlohmann::json& j, const char* key, bool def) {
  auto* f = Field(j, key);
  return f && f->is_boolean() ? f->get<bool>() : def;
}

std::string ReadString(const nlohmann::json& j, const char* key, const std::string& def) {
  auto* f = Field(j, key);
  return f && f->is_string() ? f->get<std::string>() : def;
}

Vector2 ToVector2(const nlohmann::json& v, Vector2 def) {
  if (v.is_array() && v.size() >= 2 && v[0].is_number() && v[1].is_number())
    return {v[0].get<float>(), v[1].get<float>()};
  if (v.is_object()) return {ReadFloat(v, "x", def.x), ReadFloat(v, "y", def.y)};
  return def;
}

Vector3 ToVector3(const nlohmann::json& v, Vector3 def) {
  if (v.is_array() && v.size() >= 2 && v[0].is_number() && v[1].is_number()) {
    const float z = v.size() >= 3 && v[2].is_number() ? v[2].get<float>() : def.z;
    return {v[0].get<float>(), v[1].get<float>(), z};
  }
  if (v.is_object()) return {ReadFloat(v, "x", def.x), ReadFloat(v, "y", def.y), ReadFloat(v, "z", def.z)};
  return def;
}

Color ToColor(const nlohmann::json& v, Color def) {
  if (v.is_string()) {
    Color c;
    return Color::TryParseHtml(v.get<std::string>().c_str(), c) ? c : def;
  }
  if (v.is_array() && v.size() >= 3) {
    for (auto& e : v)
      if (!e.is_number()) return def;
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() >= 4 ? v[3].get<float>() : 1.0f};
  }
  return def;
}

Vector2 ReadVector2(const nlohmann::json& j, const char* key, Vector2 def) {
  auto* f = Field(j, key);
  return f ? ToVector2(*f, def) : def;
}

Vector3 ReadVector3(const nlohmann::json& j, const char* key, Vector3 def) {
  auto* f = Field(j, key);
  return f ? ToVector3(*f, def) : def;
}

Color ReadColor(const nlohmann::json& j, const char* key, Color def) {
  auto* f = Field(j, key);
  return f ? ToColor(*f, def) : def;
}

TextPosition PositionOf(const std::string& text, std::size_t byteOffset) {
  TextPosition p;
  const std::size_t end = std::min(byteOffset, text.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++p.line;
      p.column = 1;
    } else {
      ++p.column;
    }
  }
  return p;
}

nlohmann::json ParseJson(const std::string& text, const std::string& fileName, std::string& error) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser's byte is one past the offending character.
    const auto pos = PositionOf(text, e.byte > 0 ? e.byte - 1 : 0);
    std::string what = e.what();
    if (auto k = what.find("parse error"); k != std::string::npos) what = what.substr(k);
    error = fmt::format("{}:{}:{}: {}", fileName, pos.line, pos.column, what);
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
}

}  // namespace Engine::Authoring
