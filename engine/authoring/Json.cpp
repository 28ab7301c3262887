#include "engine/authoring/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Report.h"

namespace Engine::Authoring {

namespace {
const nlohmann::json* Field(const nlohmann::json& j, const char* key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}
}  // namespace

std::optional<int> ToInt(const nlohmann::json& v) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(u);
  }
  if (v.is_number_integer()) {
    const auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
  }
  if (!v.is_number()) return std::nullopt;
  const double d = std::trunc(v.get<double>());
  if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())) return std::nullopt;
  return static_cast<int>(d);
}

std::optional<float> ToFloat(const nlohmann::json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (!(std::abs(d) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(d);
}

float ReadFloat(const nlohmann::json& j, const char* key, float def) {
  auto* f = Field(j, key);
  return f ? ToFloat(*f).value_or(def) : def;
}

int ReadInt(const nlohmann::json& j, const char* key, int def) {
  auto* f = Field(j, key);
  return f ? ToInt(*f).value_or(def) : def;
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

nlohmann::json ParseJson(std::string_view text, std::string_view fileName, std::string& error) {
  auto parsed = ParseJsonText(text, fileName);
  for (const JsonFieldError& fieldError : parsed.fieldErrors) Report::Error(fieldError.ToString());
  if (!parsed.Ok()) error = std::move(parsed.error);
  return std::move(parsed.value);
}

JsonPath JsonPath::Key(std::string_view key) const {
  JsonPath p = *this;
  p.segments_.push_back({std::string(key), 0, false});
  return p;
}

JsonPath JsonPath::Index(std::size_t index) const {
  JsonPath p = *this;
  p.segments_.push_back({{}, index, true});
  return p;
}

JsonPath JsonPath::Append(const JsonPath& tail) const {
  JsonPath p = *this;
  p.segments_.insert(p.segments_.end(), tail.segments_.begin(), tail.segments_.end());
  return p;
}

std::string JsonPath::ToString() const {
  std::string out;
  for (auto& s : segments_) {
    if (s.isIndex) {
      out += fmt::format("[{}]", s.index);
    } else {
      if (!out.empty()) out += '.';
      // A key that would read as path syntax is quoted.
      if (s.key.empty() || s.key.find_first_of(".[]\"") != std::string::npos) {
        out += nlohmann::json(s.key).dump();
      } else {
        out += s.key;
      }
    }
  }
  return out;
}

namespace {

// A forward scanner over text that is known to parse: it only needs to find where values start.
class Scanner {
 public:
  explicit Scanner(const std::string& text) : t_(text) {}

  std::size_t SkipSpace(std::size_t i) const {
    while (i < t_.size() && (t_[i] == ' ' || t_[i] == '\t' || t_[i] == '\n' || t_[i] == '\r')) ++i;
    return i;
  }

  // Reads the string starting at t_[i] == '"'; returns the index after it.
  std::size_t ReadString(std::size_t i, std::string* out) const {
    ++i;
    while (i < t_.size() && t_[i] != '"') {
      if (t_[i] == '\\' && i + 1 < t_.size()) {
        const char e = t_[i + 1];
        if (e == 'u' && i + 5 < t_.size()) {
          // Keys with \u escapes are compared through the parser's own decoding.
          if (out) {
            try {
              *out += nlohmann::json::parse("\"" + t_.substr(i, 6) + "\"").get<std::string>();
            } catch (...) {
            }
          }
          i += 6;
          continue;
        }
        if (out) {
          switch (e) {
            case 'n': *out += '\n'; break;
            case 't': *out += '\t'; break;
            case 'r': *out += '\r'; break;
            case 'b': *out += '\b'; break;
            case 'f': *out += '\f'; break;
            default: *out += e; break;
          }
        }
        i += 2;
        continue;
      }
      if (out) *out += t_[i];
      ++i;
    }
    return i < t_.size() ? i + 1 : i;
  }

  // Skips the value starting at i; returns the index after it.
  std::size_t SkipValue(std::size_t i) const {
    if (i >= t_.size()) return i;
    if (t_[i] == '"') return ReadString(i, nullptr);
    if (t_[i] == '{' || t_[i] == '[') {
      int depth = 0;
      while (i < t_.size()) {
        const char c = t_[i];
        if (c == '"') {
          i = ReadString(i, nullptr);
          continue;
        }
        if (c == '{' || c == '[') ++depth;
        if (c == '}' || c == ']') {
          if (--depth == 0) return i + 1;
        }
        ++i;
      }
      return i;
    }
    while (i < t_.size() && t_[i] != ',' && t_[i] != '}' && t_[i] != ']' && t_[i] != ' ' && t_[i] != '\n' &&
           t_[i] != '\r' && t_[i] != '\t')
      ++i;
    return i;
  }

  // The start of the member `key` of the object at i (the last one, as the parser keeps it).
  std::optional<std::size_t> Member(std::size_t i, const std::string& key) const {
    if (i >= t_.size() || t_[i] != '{') return std::nullopt;
    std::optional<std::size_t> found;
    i = SkipSpace(i + 1);
    while (i < t_.size() && t_[i] == '"') {
      std::string name;
      i = SkipSpace(ReadString(i, &name));
      if (i >= t_.size() || t_[i] != ':') return found;
      const std::size_t v = SkipSpace(i + 1);
      if (name == key) found = v;
      i = SkipSpace(SkipValue(v));
      if (i < t_.size() && t_[i] == ',') i = SkipSpace(i + 1);
    }
    return found;
  }

  std::optional<std::size_t> Element(std::size_t i, std::size_t index) const {
    if (i >= t_.size() || t_[i] != '[') return std::nullopt;
    i = SkipSpace(i + 1);
    for (std::size_t n = 0; i < t_.size() && t_[i] != ']'; ++n) {
      if (n == index) return i;
      i = SkipSpace(SkipValue(i));
      if (i < t_.size() && t_[i] == ',') i = SkipSpace(i + 1);
    }
    return std::nullopt;
  }

 private:
  const std::string& t_;
};

// The trail is one vector pushed and popped on the way down, so a deep document costs no copy of
// its path per level.
bool FindPathIn(const nlohmann::json& node, const nlohmann::json* value, std::vector<JsonPath::Segment>& trail) {
  if (&node == value) return true;
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      trail.push_back({it.key(), 0, false});
      if (FindPathIn(*it, value, trail)) return true;
      trail.pop_back();
    }
  } else if (node.is_array()) {
    for (std::size_t i = 0; i < node.size(); ++i) {
      trail.push_back({{}, i, true});
      if (FindPathIn(node[i], value, trail)) return true;
      trail.pop_back();
    }
  }
  return false;
}

}  // namespace

std::optional<TextPosition> FindPosition(const std::string& text, const JsonPath& path) {
  Scanner s(text);
  std::size_t at = s.SkipSpace(0);
  if (at >= text.size()) return std::nullopt;
  for (auto& seg : path.Segments()) {
    auto next = seg.isIndex ? s.Element(at, seg.index) : s.Member(at, seg.key);
    if (!next) break;
    at = *next;
  }
  return PositionOf(text, at);
}

std::optional<JsonPath> FindPathOf(const nlohmann::json& root, const nlohmann::json* value) {
  std::vector<JsonPath::Segment> trail;
  if (FindPathIn(root, value, trail)) return JsonPath(std::move(trail));
  return std::nullopt;
}

}  // namespace Engine::Authoring
