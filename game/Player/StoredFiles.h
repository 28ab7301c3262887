#pragma once
// What the three player files share: the JSON text writer (compact or indented), the float form
// they write, the typed member readers that skip a value of the wrong type instead of failing the
// whole file, and the handling of a file that does not parse (kept beside, under a new name).
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/authoring/JsonText.h"
#include "engine/platform/Files.h"
#include "engine/platform/IoResult.h"

namespace Engine {
class FileWriteQueue;
}
namespace Loomlog {
class ILog;
}

namespace Player::StoredFiles {

// A float as the files write it: the general format with 7 significant digits, or 9 when 7 do not
// read back to the same value; a point as decimal separator (whatever the locale); ".0" appended
// when there is neither a point nor an exponent ("12.0", "0.5", "1E-05", "1.00000012"). NaN and
// the infinities, which JSON cannot hold, are written as 0.0.
std::string FormatFloat(float value);

// A JSON string literal, quotes included. Invalid UTF-8 becomes U+FFFD rather than a file that no
// reader takes.
std::string Quote(std::string_view text);

// Writes JSON text token by token. Indent 0 gives the compact form (no whitespace at all); any
// other gives one member or element per line, `indent` blanks per level and ": " after keys.
// Empty objects and arrays stay "{}" and "[]".
class JsonTextWriter {
 public:
  explicit JsonTextWriter(int indent) : indent_(indent) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view key);
  void String(std::string_view value) { Raw(Quote(value)); }
  void Null() { Raw("null"); }
  void Bool(bool value) { Raw(value ? "true" : "false"); }
  void Int(std::int64_t value) { Raw(std::to_string(value)); }
  void Float(float value) { Raw(FormatFloat(value)); }

  const std::string& Text() const { return text_; }
  std::string Take() { return std::move(text_); }

 private:
  void Open(char bracket);
  void Close(char bracket);
  // A value (or an opening bracket) in the current container.
  void BeforeValue();
  void Raw(std::string_view token);
  void NewLine();

  struct Level {
    bool isEmpty = true;
  };
  int indent_;
  std::string text_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
};

// The text parsed as nlohmann::ordered_json::parse(text, nullptr, false) would parse it: the same
// values in the same member order, a repeated key keeping its first place and its last value, a
// discarded value when the text is not JSON. But in time linear in the number of members, where
// the library's own parser looks up every key in the members before it.
nlohmann::ordered_json ParseOrderedJson(std::string_view text);

// What a reader had to leave out of a file: values of the wrong type or out of range, entries it
// could not use. The rest of the file is read as usual.
class ReadProblems {
 public:
  void Add(std::string where, std::string what);
  bool empty() const { return count_ == 0; }
  int Count() const { return count_; }
  // The first few, one per line part: "scenes.a.passes: not an integer; ...".
  std::string Summary() const;

 private:
  static constexpr int kKept = 5;
  std::vector<std::string> first_;
  int count_ = 0;
};

// Member readers over a parsed object (either JSON flavour). A missing member or a null leaves
// `out` as it is and says nothing; a value of the wrong type or out of range leaves it too and is
// recorded in `problems` under `where`.`key`.
// A stored file's text as a document (discarded when it does not parse); a number beyond a
// double's range is a problem of its own field, which then reads as null.
template <class Json>
Json ParseStored(std::string_view text, std::string_view fileName, ReadProblems& problems) {
  auto parsed = [&] {
    if constexpr (std::is_same_v<Json, nlohmann::ordered_json>)
      return Engine::Authoring::ParseJsonTextWith<Json>(text, fileName, ParseOrderedJson);
    else
      return Engine::Authoring::ParseJsonText<Json>(text, fileName);
  }();
  for (const auto& e : parsed.fieldErrors)
    problems.Add("line " + std::to_string(e.at.line) + " column " + std::to_string(e.at.column), e.what);
  return std::move(parsed.value);
}

template <class Json>
bool ReadInt(const Json& value, std::string_view where, ReadProblems& problems, int& out) {
  if (value.is_number_integer()) {
    // Both signed and unsigned tokens: the limits decide.
    if (value.is_number_unsigned()) {
      const auto v = value.template get<std::uint64_t>();
      if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        out = static_cast<int>(v);
        return true;
      }
    } else {
      const auto v = value.template get<std::int64_t>();
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        out = static_cast<int>(v);
        return true;
      }
    }
    problems.Add(std::string(where), "integer out of range");
    return false;
  }
  if (!value.is_null()) problems.Add(std::string(where), "not an integer");
  return false;
}

// A count or an index (passes, a level index, how often something was shown): 0 or more. A
// negative value reads as 0 and one beyond the int range as the largest int, each recorded, so a
// damaged file can neither show "-5 / 12" nor play a level of another list.
template <class Json>
bool ReadCount(const Json& value, std::string_view where, ReadProblems& problems, int& out) {
  if (value.is_number_integer()) {
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (!value.is_number_unsigned() && value.template get<std::int64_t>() < 0) {
      out = 0;
      problems.Add(std::string(where), "below 0, read as 0");
    } else if (const auto v = value.template get<std::uint64_t>(); v > largest) {
      out = std::numeric_limits<int>::max();
      problems.Add(std::string(where), "integer out of range, read as the largest");
    } else {
      out = static_cast<int>(v);
    }
    return true;
  }
  if (!value.is_null()) problems.Add(std::string(where), "not an integer");
  return false;
}

template <class Json>
bool ReadFloat(const Json& value, std::string_view where, ReadProblems& problems, float& out) {
  if (value.is_number()) {
    const double v = value.template get<double>();
    // Half a step above the largest float: anything below rounds to a finite float.
    const double limit = static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
    if (v > -limit && v < limit) {
      out = static_cast<float>(v);
      return true;
    }
    problems.Add(std::string(where), "number out of range");
    return false;
  }
  if (!value.is_null()) problems.Add(std::string(where), "not a number");
  return false;
}

template <class Json>
bool ReadBool(const Json& value, std::string_view where, ReadProblems& problems, bool& out) {
  if (value.is_boolean()) {
    out = value.template get<bool>();
    return true;
  }
  if (!value.is_null()) problems.Add(std::string(where), "not true or false");
  return false;
}

template <class Json>
bool ReadString(const Json& value, std::string_view where, ReadProblems& problems, std::string& out) {
  if (value.is_string()) {
    out = value.template get<std::string>();
    return true;
  }
  if (!value.is_null()) problems.Add(std::string(where), "not a string");
  return false;
}

// A string member that may be null in the file (null is kept as none).
template <class Json>
bool ReadNullableString(const Json& value, std::string_view where, ReadProblems& problems,
                        std::optional<std::string>& out) {
  if (value.is_null()) {
    out.reset();
    return true;
  }
  if (value.is_string()) {
    out = value.template get<std::string>();
    return true;
  }
  problems.Add(std::string(where), "not a string");
  return false;
}

inline std::string Join(std::string_view where, std::string_view key) {
  return where.empty() ? std::string(key) : std::string(where) + "." + std::string(key);
}
inline std::string JoinIndex(std::string_view where, std::size_t index) {
  return std::string(where) + "[" + std::to_string(index) + "]";
}

// The outcome of reading one stored file.
enum class LoadOutcome {
  Missing,     // no file: the defaults stand
  Loaded,      // read (perhaps with some values left out, see the problems)
  Unreadable,  // the file could not be read: the defaults stand, the file stays
  Damaged,     // not JSON of the expected form: set aside, the defaults stand
};

// The largest player file read: far above what play can produce, small enough to read at start-up.
inline constexpr std::size_t kMaxFileBytes = std::size_t{8} << 20;

using Engine::Files::SetAsideDamagedFile;

// Writes one stored file atomically: through `queue` when there is one (the disk work happens off
// the main thread, and a failure reaches `onFailure` on the main thread a frame or more later;
// true: queued), else at once (false: it failed, and `onFailure` has been told why).
bool SaveFile(const std::filesystem::path& file, std::string text, Engine::FileWriteQueue* queue,
              const std::function<void(const std::string& error)>& onFailure);

// Reads one stored file through `read` (false: not of the expected form), saying in the owner's log
// what went wrong: a file that cannot be read stays as it is, a damaged one is set aside, and the
// values a reader left out are named.
LoadOutcome LoadFile(const std::filesystem::path& fileName,
                     const std::function<bool(std::string_view text, ReadProblems& problems)>& read, Loomlog::ILog& log);

}  // namespace Player::StoredFiles
