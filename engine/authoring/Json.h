#pragma once
// Readers for authored fields: a missing or mistyped field keeps the default.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/authoring/JsonText.h"
#include "engine/core/Math.h"

namespace Engine::Authoring {

// A number as an int or a float; none when it is not a number or beyond the type's range (a cast
// would be undefined). Fractions of an int field are cut off.
std::optional<int> ToInt(const nlohmann::json& v);
std::optional<float> ToFloat(const nlohmann::json& v);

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

// ParseJsonText for the engine's own loaders: field errors go to the engine's messages; on failure
// fills `error` and returns discarded.
nlohmann::json ParseJson(std::string_view text, std::string_view fileName, std::string& error);

// Where a value sits in a document, as messages print it: objects[0].components[2].sprite
class JsonPath {
 public:
  struct Segment {
    std::string key;
    std::size_t index = 0;
    bool isIndex = false;
  };

  JsonPath() = default;
  explicit JsonPath(std::vector<Segment> segments) : segments_(std::move(segments)) {}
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
