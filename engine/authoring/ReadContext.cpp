/*
 * Reads typed fields out of parsed JSON and reports what does not fit, with the place it was
 * authored. The Read overloads look a key up through Member, convert the value and write the
 * result only on success. Messages go through Locate and FormatLocation, which depend on the
 * current subject, and then through Add, which both reports and records them. References to scene
 * objects are queued by Defer and bound later by ResolveReferences, so the documents they came
 * from must stay alive and unmoved until then. Assets are loaded at once.
 */
#include "engine/authoring/ReadContext.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/authoring/Registry.h"
#include "engine/authoring/Blueprint.h"
#include "engine/core/Report.h"
#include "engine/resources/Resources.h"

namespace Engine::Authoring {

namespace {

// Words for the "found ..." half of a message. The three number types of the library (signed,
// unsigned, float) share the default branch.
const char* KindOf(const nlohmann::json& v) {
  switch (v.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::object: return "an object";
    default: return v.is_number() ? "a number" : "a value";
  }
}

}  // namespace

namespace {

// Innermost watch of this thread. Each watch remembers the one it replaced, so watches form a
// stack and must be destroyed in reverse order, on the thread that made them.
thread_local UnsetFieldWatch* currentWatch = nullptr;

}  // namespace

UnsetFieldWatch::UnsetFieldWatch() : outer_(currentWatch) { currentWatch = this; }
UnsetFieldWatch::~UnsetFieldWatch() { currentWatch = outer_; }
UnsetFieldWatch* UnsetFieldWatch::Current() { return currentWatch; }

ReadContext::ReadContext(std::shared_ptr<const Detail::SourceFile> file)
    : file_(std::move(file)), fileOrigin_(std::make_unique<Detail::Origin>()) {
  // A null file becomes an empty one, so `file_` can be dereferenced everywhere. With no text,
  // messages show no line or column.
  if (!file_) file_ = std::make_shared<Detail::SourceFile>();
  fileOrigin_->file = file_;
}

ReadContext::~ReadContext() = default;

const std::string& ReadContext::FileName() const { return file_->name; }

int ReadContext::ErrorCount() const {
  int n = 0;
  for (auto& d : diagnostics_) n += d.severity == Severity::Error ? 1 : 0;
  return n;
}

int ReadContext::WarningCount() const { return static_cast<int>(diagnostics_.size()) - ErrorCount(); }

// Null means the key is absent or `j` is no object; a key written as null still gives a pointer.
// The pointer leads into `j` itself, which FindPathOf relies on, since it finds values by address.
const nlohmann::json* ReadContext::Member(const nlohmann::json& j, const char* key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

// A lookup that also tells the current watch about an absent key. Without a watch, or when `j` is
// no object, nothing is noted.
const nlohmann::json* ReadContext::ReferenceMember(const nlohmann::json& j, const char* key, WhenUnset unset) {
  const nlohmann::json* v = Member(j, key);
  if (!v && unset == WhenUnset::Noted && j.is_object()) {
    if (UnsetFieldWatch* watch = UnsetFieldWatch::Current()) {
      // Where the data lacking the field is: the component's or asset's own place, or a record of it.
      watch->Note({LocationText(subject_, &j, {}), key,
                   subject_.reader ? ReadableTypeName(typeid(*subject_.reader)) : std::string()});
    }
  }
  return v;
}

// Gives "file:line:column: path". The origin's path comes first because `sub` is relative to the
// subject's data: origin objects[0] with sub sprite prints objects[0].sprite. The text is searched
// again for each message, so this is a cost of reporting, not of reading.
std::string ReadContext::FormatLocation(const Detail::Origin& origin, const JsonPath& sub) {
  const JsonPath full = origin.path.Append(sub);
  const std::string& name = origin.file ? origin.file->name : std::string();
  std::string out = name;
  if (origin.file && !origin.file->text.empty()) {
    if (auto pos = FindPosition(origin.file->text, full)) out += fmt::format(":{}:{}", pos->line, pos->column);
  }
  if (!full.Empty()) out += ": " + full.ToString();
  return out;
}

// Finds the origin and the path below it for a value of the subject's data. `at` must be the value
// inside that data, not a copy; if it is not found there, the path is just `key`. The returned
// pointer belongs to the subject, its overrides or this context, and must not outlive them.
std::pair<const Detail::Origin*, JsonPath> ReadContext::Locate(const Subject& s, const nlohmann::json* at,
                                                               std::string_view key) const {
  const Detail::Origin* origin = s.origin ? s.origin : fileOrigin_.get();
  JsonPath sub;
  if (s.data && at) {
    if (auto p = FindPathOf(*s.data, at)) sub = std::move(*p);
  }
  if (!key.empty()) sub = sub.Key(key);
  // A field an override replaced was authored where the override is, in that file's scope.
  if (s.overridden && !sub.Empty() && !sub.Segments().front().isIndex) {
    for (auto& [field, o] : *s.overridden)
      if (field == sub.Segments().front().key) origin = &o;
  }
  return {origin, std::move(sub)};
}

std::string ReadContext::LocationText(const Subject& s, const nlohmann::json* at, std::string_view key) const {
  auto [origin, sub] = Locate(s, at, key);
  return FormatLocation(*origin, sub);
}

std::string ReadContext::Where(const nlohmann::json& at, std::string_view key) const {
  return LocationText(subject_, &at, key);
}

// Every diagnostic passes through here, which keeps the counts equal to what was reported. The
// message is reported first because the push moves it away.
void ReadContext::Add(Severity severity, std::string message) {
  if (severity == Severity::Error) {
    Report::Error(message);
  } else {
    Report::Warning(message);
  }
  diagnostics_.push_back({severity, std::move(message)});
}

void ReadContext::Warning(const nlohmann::json& at, std::string_view key, std::string_view message) {
  Add(Severity::Warning, Where(at, key) + ": " + std::string(message));
}

void ReadContext::Error(const nlohmann::json& at, std::string_view key, std::string_view message) {
  Add(Severity::Error, Where(at, key) + ": " + std::string(message));
}

// For a caller that has an origin and path at hand; the current subject plays no part.
void ReadContext::ReportAt(Severity severity, const Detail::Origin& origin, const JsonPath& sub,
                           std::string_view message) {
  Add(severity, FormatLocation(origin, sub) + ": " + std::string(message));
}

void ReadContext::WrongType(const nlohmann::json& j, const char* key, std::string_view expected) {
  const nlohmann::json* v = Member(j, key);
  Warning(j, key, fmt::format("expected {}, found {}", expected, v ? KindOf(*v) : "nothing"));
}

// --- references ---

bool ReadContext::Defer(const nlohmann::json& value, const nlohmann::json& at, std::string_view key, Assign assign) {
  // Null is a valid way to leave a reference empty: nothing is queued, the field is not assigned,
  // and the caller gets true.
  if (value.is_null()) return true;
  const nlohmann::json* ref = value.is_object() ? Member(value, "$ref") : nullptr;
  if (!ref || !ref->is_string()) {
    Warning(at, key, fmt::format("expected a reference {{\"$ref\": \"Path\"}}, found {}", KindOf(value)));
    return false;
  }
  std::string component;
  if (const nlohmann::json* c = Member(value, "component")) {
    if (!c->is_string()) {
      Warning(at, key, "\"component\" of a reference is a type name");
      return false;
    }
    component = c->get<std::string>();
  }
  if (!resolver_) {
    Warning(at, key, "a reference to a scene object can't be used here: this file has no objects");
    return false;
  }
  PendingRef p;
  // The subject is copied because `subject_` may be another one when the reference is resolved.
  // `at` is kept as a bare pointer.
  p.subject = subject_;
  p.at = &at;
  p.key = std::string(key);
  // Only overridden fields come from another scope: most references skip the search for the field.
  const Detail::Origin* origin = subject_.origin ? subject_.origin : fileOrigin_.get();
  if (subject_.overridden && !subject_.overridden->empty()) origin = Locate(subject_, &at, key).first;
  p.scope = origin->scope;
  p.path = ref->get<std::string>();
  p.component = std::move(component);
  p.assign = std::move(assign);
  pending_.push_back(std::move(p));
  return true;
}

void ReadContext::ResolveReferences() {
  // Taking the list out first lets an `assign` call defer more references without disturbing this
  // loop; those wait for the next call.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& p : pending) {
    std::string why;
    // `why` starts empty for each reference, so a reason from one is not printed with the next.
    SceneObject* target = resolver_ ? resolver_(p.scope, p.path, why) : nullptr;
    if (!target) {
      Add(Severity::Warning,
          LocationText(p.subject, p.at, p.key) + ": missing reference '" + p.path + "'" + (why.empty() ? "" : ": " + why));
      continue;
    }
    if (!p.assign(*target, p.component, why))
      Add(Severity::Warning, LocationText(p.subject, p.at, p.key) + ": reference '" + p.path + "': " + why);
  }
}

// Returns the first living component, in index order, that passes both tests. An unknown type name
// gives null instead of falling back to any wanted component; an empty name leaves the choice to
// `isWanted` alone.
Component* ReadContext::FindComponent(SceneObject& o, const std::string& typeName,
                                      bool (*isWanted)(const Component&)) {
  const ComponentType* named = nullptr;
  if (!typeName.empty()) {
    named = ComponentRegistry::Find(typeName);
    if (!named) return nullptr;
  }
  for (int i = 0; i < o.ComponentCount(); ++i) {
    Component* c = o.GetComponentAt(i);
    if (!IsAlive(c)) continue;
    if (named && !named->isInstance(*c)) continue;
    if (isWanted(*c)) return c;
  }
  return nullptr;
}

// --- assets ---

Object* ReadContext::LoadAssetObject(const nlohmann::json& value, const AssetTypeCheck& type) {
  if (value.is_null()) return nullptr;
  std::string path;
  std::string sub;
  if (value.is_string()) {
    path = value.get<std::string>();
  } else if (const nlohmann::json* a = value.is_object() ? Member(value, "$asset") : nullptr; a && a->is_string()) {
    path = a->get<std::string>();
    if (const nlohmann::json* s = Member(value, "sub")) {
      if (!s->is_string()) {
        Warning(value, "sub", "the part of an asset is named by a string");
        return nullptr;
      }
      sub = s->get<std::string>();
    }
  } else {
    Warning(value, {}, fmt::format("expected an asset path or {{\"$asset\": \"Path\"}}, found {}", KindOf(value)));
    return nullptr;
  }
  // The location is handed over as a function, so no text is searched here. It holds a copy of the
  // subject but refers to `value`, and is passed by address, so it is valid only during this call.
  const Subject s = subject_;
  const std::function<std::string()> where = [this, s, &value] { return LocationText(s, &value, {}); };
  ResourceSystem& resources = Resources::System();
  if (sub.empty()) return resources.LoadObject(path, type, &where);
  // With a part named, the whole is loaded as a plain Object, because the wanted type applies to
  // the part and is checked below.
  Object* whole = resources.LoadObject(path, AssetTypeOf<Object>(), &where);
  if (!whole) return nullptr;
  auto* parts = dynamic_cast<const IHasSubAssets*>(whole);
  Object* part = parts ? parts->FindSubAsset(sub) : nullptr;
  if (!part) {
    Warning(value, {}, "asset '" + path + "' has no part '" + sub + "'");
    return nullptr;
  }
  if (!type.matches(*part)) {
    Warning(value, {}, "part '" + sub + "' of '" + path + "' is not a " + ReadableTypeName(*type.type));
    return nullptr;
  }
  return part;
}

// --- fields ---

bool ReadContext::Read(const nlohmann::json& j, const char* key, float& out) {
  const nlohmann::json* v = Member(j, key);
  if (!v) return false;
  const auto number = ToFloat(*v);
  if (!number) {
    WrongType(j, key, "a number");
    return false;
  }
  out = *number;
  return true;
}

bool ReadContext::Read(const nlohmann::json& j, const char* key, int& out) {
  const nlohmann::json* v = Member(j, key);
  if (!v) return false;
  // Since ToInt cuts fractions, 2.7 is read as 2 without a warning; the warning is for non-numbers
  // and values beyond an int.
  const auto number = ToInt(*v);
  if (!number) {
    WrongType(j, key, "a whole number");
    return false;
  }
  out = *number;
  return true;
}

bool ReadContext::Read(const nlohmann::json& j, const char* key, bool& out) {
  const nlohmann::json* v = Member(j, key);
  if (!v) return false;
  if (!v->is_boolean()) {
    WrongType(j, key, "true or false");
    return false;
  }
  out = v->get<bool>();
  return true;
}

bool ReadContext::Read(const nlohmann::json& j, const char* key, std::string& out) {
  const nlohmann::json* v = Member(j, key);
  if (!v) return false;
  if (!v->is_string()) {
    WrongType(j, key, "a string");
    return false;
  }
  out = v->get<std::string>();
  return true;
}

bool ReadContext::Read(const nlohmann::json& j, const char* key, Vector2& out) {
  const nlohmann::json* v = Member(j, key);
  if (!v) return false;
  // JSON cannot write NaN, so a NaN x in the result shows that the default came back and the value
  // did not fit.
  const Vector2 nan{std::nanf(""), std::nanf("")};
  const Vector2 r = ToVector2(*v, nan);
  if (std::isnan(r.x)) {
    WrongType(j, key, "[x, y]");
    return false;
  }
  out = r;
  return true;
}

bool ReadContext::Read(const nlohmann::json& j, const char* key, Vector3& out) {
  const nlohmann::json* v = Member(j, key);
  if (!v) return false;
  // The z handed in is the caller's own, so a z taken from the default is the current one, not
  // NaN.
  const Vector3 r = ToVector3(*v, {std::nanf(""), std::nanf(""), out.z});
  if (std::isnan(r.x)) {
    WrongType(j, key, "[x, y, z]");
    return false;
  }
  out = r;
  return true;
}

bool ReadContext::Read(const nlohmann::json& j, const char* key, Color& out) {
  const nlohmann::json* v = Member(j, key);
  if (!v) return false;
  const Color r = ToColor(*v, {std::nanf(""), 0, 0, 0});
  if (std::isnan(r.r)) {
    WrongType(j, key, "a colour [r, g, b, a] or \"#rrggbb\"");
    return false;
  }
  out = r;
  return true;
}

namespace {
template <class T, class Check>
bool ReadList(const nlohmann::json* v, std::vector<T>& out, Check isElement) {
  if (!v->is_array()) return false;
  for (auto& e : *v)
    if (!isElement(e)) return false;
  out.clear();
  for (auto& e : *v) {
    if constexpr (std::is_same_v<T, int>) {
      // Dereferencing is valid only because `isElement` has already run the same conversion; the
      // pairs are FitsInt with int and FitsFloat with float.
      out.push_back(*ToInt(e));
    } else if constexpr (std::is_same_v<T, float>) {
      out.push_back(*ToFloat(e));
    } else {
      out.push_back(e.get<T>());
    }
  }
  return true;
}
}  // namespace

namespace {
// One list field: none when absent, a wrong-type warning when an element doesn't fit.
template <class T, class Fits, class Warn>
bool ReadListField(const nlohmann::json* v, std::vector<T>& out, Fits fits, Warn wrongType) {
  // Tells absence, which is silent, from a misfit, which warns; ReadList alone returns false
  // without saying why.
  if (!v) return false;
  if (!ReadList(v, out, fits)) {
    wrongType();
    return false;
  }
  return true;
}
bool IsString(const nlohmann::json& e) { return e.is_string(); }
bool FitsInt(const nlohmann::json& e) { return ToInt(e).has_value(); }
bool FitsFloat(const nlohmann::json& e) { return ToFloat(e).has_value(); }
}  // namespace

bool ReadContext::Read(const nlohmann::json& j, const char* key, std::vector<std::string>& out) {
  return ReadListField(Member(j, key), out, IsString, [&] { WrongType(j, key, "a list of strings"); });
}

bool ReadContext::Read(const nlohmann::json& j, const char* key, std::vector<int>& out) {
  return ReadListField(Member(j, key), out, FitsInt, [&] { WrongType(j, key, "a list of numbers"); });
}

bool ReadContext::Read(const nlohmann::json& j, const char* key, std::vector<float>& out) {
  return ReadListField(Member(j, key), out, FitsFloat, [&] { WrongType(j, key, "a list of numbers"); });
}

}  // namespace Engine::Authoring
