#pragma once
// Readers for authored fields: a missing or mistyped field keeps the default.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Math.h"

namespace Engine::Authoring {

float ReadFloat(const nlohmann::json& j, const char* key, float def);
int ReadInt(const nlohmann::json& j, const char* key, int def);
bool ReadBool(const nlohmann::json& j, const char* key, bool def);
std::string ReadString(const nlohmann::json& j, const char* key, const std::string& def = {});
Vector2 ReadVector2(const nlohmann::json& j, const char* key, Vector2 def);
Vector3 ReadVector3(const nlohmann::json& j, const char* key, Vector3 def);
// [r, g, b(, a)] in 0..1 or "#rrggbb(aa)".
Color ReadColor(const nlohmann::json& j, const char* key, Color def);
Vector2 ToVector2(const nlohmann::json& v, Vector2 def);
Vector3 ToVector3(const nlohmann::json& v, Vector3 def);
Color ToColor(const nlohmann::json& v, Color def);

// Line and column (1-based) of a byte offset in a text, for error messages.
struct TextPosition {
  int line = 1;
  int column = 1;
};
TextPosition PositionOf(const std::string& text, std::size_t byteOffset);

// Parses JSON text; on failure fills `error` with "file:line:column: what" and returns discarded.
nlohmann::json ParseJson(const std::string& text, const std::string& fileName, std::string& error);

}  // namespace Engine::Authoring
