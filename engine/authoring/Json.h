#pragma once
// Readers for authored fields: a missing or mistyped field keeps the default.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Where a value sits in a document, as messages print it: objects[0].components[2].sprite
class JsonPath {
 public:
  struct Segment {
    std::string key;
    std::size_t index = 0;
    bool isIndex = false;
  };

  JsonPath() = default;
  JsonPath Key(std::string_view key) const;
  JsonPath Index(std::size_t index) const;
  JsonPath Append(const JsonPath& tail) const;
  bool Empty() const { return segments_.empty(); }
  const std::vector<Segment>& Segments() const { return segments_; }
  std::string ToString() const;

 private:
  std::vector<Segment> segments_;
};

// Where the value at `path` starts in `text` (a document that parsed). When part of the path is not
// in the text, the position of the deepest part that is; none only when the text is not JSON.
std::optional<TextPosition> FindPosition(const std::string& text, const JsonPath& path);

// The path of `value` inside `root` when it is one of its values (found by address), else none.
std::optional<JsonPath> FindPathOf(const nlohmann::json& root, const nlohmann::json* value);

}  // namespace Engine::Authoring
