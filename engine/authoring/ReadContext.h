#pragma once
// What a component's or data asset's Deserialize gets besides its fields: references to objects of
// the same file (resolved once the whole file is built, so forward references work), assets by
// resource path, typed field readers that warn about a value of the wrong type, and messages that
// name the file, line, column and JSON path of the value:
//   Scenes/title.json:12:21: objects[0].components[2].sprite: no sprite 'UI/missing'
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/authoring/Json.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/AssetType.h"

namespace Engine::Authoring {

namespace Detail {
struct SourceFile;
struct Origin;
}  // namespace Detail

enum class Severity { Warning, Error };

struct Diagnostic {
  Severity severity = Severity::Warning;
  std::string message;
};

// A reference or asset field that a component or data asset reads and its authored data leaves
// out. An explicit null is "none on purpose" and is not one.
struct UnsetField {
  std::string where;       // "file:line:column: path" of the data that lacks the field
  std::string key;
  std::string readerType;  // the C++ type whose Deserialize asked for it
};

// While one lives, every read on this thread notes the reference and asset fields it finds unset
// (a content pack's tests walk the pack with one). Watches nest; the innermost one takes the notes.
class UnsetFieldWatch {
 public:
  UnsetFieldWatch();
  ~UnsetFieldWatch();
  UnsetFieldWatch(const UnsetFieldWatch&) = delete;
  UnsetFieldWatch& operator=(const UnsetFieldWatch&) = delete;

  const std::vector<UnsetField>& Fields() const { return fields_; }
  static UnsetFieldWatch* Current();
  void Note(UnsetField field) { fields_.push_back(std::move(field)); }

 private:
  std::vector<UnsetField> fields_;
  UnsetFieldWatch* outer_ = nullptr;
};

// What a reader does with a reference or asset field its data leaves out: it is a feature the
// player never sees (noted by a watch), or the reader has a way of its own (its object's own
// component, a context that holds no such object) and says so here.
enum class WhenUnset { Noted, Fallback };

class ReadContext {
 public:
  explicit ReadContext(std::shared_ptr<const Detail::SourceFile> file);
  ~ReadContext();
  ReadContext(const ReadContext&) = delete;
  ReadContext& operator=(const ReadContext&) = delete;

  // The file being read, as messages name it ("Scenes/title.json").
  const std::string& FileName() const;

  // --- references to objects of the same file ---
  // The value is {"$ref": "Path/From/Root"} for the object, {"$ref": "Path", "component": "Type"}
  // for one of its components (without "component", the first of type T), or null for none. A
  // scene's paths start with a root object's name; a template's are below its root ("" is the root).
  // `out` is filled after the whole file is built, so it must stay where it is until then: read
  // into the component's own members.
  template <class T>
  bool ReadRef(const nlohmann::json& j, const char* key, Ref<T>& out, WhenUnset unset = WhenUnset::Noted) {
    const nlohmann::json* v = ReferenceMember(j, key, unset);
    return v && DeferTyped<T>(*v, j, key, out);
  }
  template <class T>
  bool ReadRefList(const nlohmann::json& j, const char* key, std::vector<Ref<T>>& out, WhenUnset unset = WhenUnset::Noted) {
    const nlohmann::json* v = ReferenceMember(j, key, unset);
    if (!v) return false;
    if (!v->is_array()) {
      WrongType(j, key, "a list of references");
      return false;
    }
    out.assign(v->size(), Ref<T>());
    for (std::size_t i = 0; i < v->size(); ++i) DeferTyped<T>((*v)[i], (*v)[i], {}, out[i]);
    return true;
  }
  // A reference that is itself the value (an element of a list of records).
  template <class T>
  bool ReadRefValue(const nlohmann::json& value, Ref<T>& out) {
    return DeferTyped<T>(value, value, {}, out);
  }

  // --- assets, by resource path ---
  // The value is "Path/Below/Resources", {"$asset": "Path"}, {"$asset": "Path", "sub": "name"} for a
  // named part (a sub-sprite), or null for none. A missing or mistyped asset is none and a warning.
  template <class T>
  T* LoadAsset(const nlohmann::json& value) {
    Object* o = LoadAssetObject(value, AssetTypeOf<T>());
    return o ? dynamic_cast<T*>(o) : nullptr;
  }
  template <class T>
  bool ReadAsset(const nlohmann::json& j, const char* key, T*& out, WhenUnset unset = WhenUnset::Noted) {
    const nlohmann::json* v = ReferenceMember(j, key, unset);
    if (!v) return false;
    out = LoadAsset<T>(*v);
    return true;
  }
  template <class T>
  bool ReadAssetList(const nlohmann::json& j, const char* key, std::vector<T*>& out, WhenUnset unset = WhenUnset::Noted) {
    const nlohmann::json* v = ReferenceMember(j, key, unset);
    if (!v) return false;
    if (!v->is_array()) {
      WrongType(j, key, "a list of assets");
      return false;
    }
    out.clear();
    for (auto& e : *v) out.push_back(LoadAsset<T>(e));
    return true;
  }

  // --- lists of records: `readOne(entry, record)` fills each record from its authored object ---
  // A value that is not a list is a warning ("expected a list of <what>") and leaves `out` as it is.
  template <class T, class ReadOne>
  bool ReadRecords(const nlohmann::json& j, const char* key, std::string_view what, std::vector<T>& out,
                   ReadOne readOne) {
    const nlohmann::json* v = Member(j, key);
    if (!v) return false;
    if (!v->is_array()) {
      WrongType(j, key, std::string("a list of ") + std::string(what));
      return false;
    }
    out.clear();
    for (const nlohmann::json& entry : *v) {
      T record;
      readOne(entry, record);
      out.push_back(std::move(record));
    }
    return true;
  }

  // --- fields; a missing field leaves `out` as it is, a value of the wrong type too, with a warning ---
  bool Read(const nlohmann::json& j, const char* key, float& out);
  bool Read(const nlohmann::json& j, const char* key, int& out);
  bool Read(const nlohmann::json& j, const char* key, bool& out);
  bool Read(const nlohmann::json& j, const char* key, std::string& out);
  bool Read(const nlohmann::json& j, const char* key, Vector2& out);
  bool Read(const nlohmann::json& j, const char* key, Vector3& out);
  bool Read(const nlohmann::json& j, const char* key, Color& out);
  bool Read(const nlohmann::json& j, const char* key, std::vector<std::string>& out);
  bool Read(const nlohmann::json& j, const char* key, std::vector<int>& out);
  bool Read(const nlohmann::json& j, const char* key, std::vector<float>& out);
  // Enumerations are authored by their number.
  template <class E>
    requires std::is_enum_v<E>
  bool Read(const nlohmann::json& j, const char* key, E& out) {
    int v = static_cast<int>(out);
    if (!Read(j, key, v)) return false;
    out = static_cast<E>(v);
    return true;
  }

  // --- messages at a value (`at` is a value of the data being read; key a member of it, or none) ---
  void Warning(const nlohmann::json& at, std::string_view key, std::string_view message);
  void Error(const nlohmann::json& at, std::string_view key, std::string_view message);
  // "file:line:column: path" of a value, for messages raised elsewhere.
  std::string Where(const nlohmann::json& at, std::string_view key = {}) const;

  const std::vector<Diagnostic>& Diagnostics() const { return diagnostics_; }
  int ErrorCount() const;
  int WarningCount() const;

  // --- for the engine's own use ---
  // What is being read now: a component's (or asset's) data, where it was authored, and the fields
  // that overrides replaced.
  struct Subject {
    const nlohmann::json* data = nullptr;
    const Detail::Origin* origin = nullptr;
    const std::vector<std::pair<std::string, Detail::Origin>>* overridden = nullptr;
    // The component or data asset whose fields these are (none: a sidecar's).
    const Object* reader = nullptr;
  };
  void SetSubject(Subject s) { subject_ = s; }
  void ClearSubject() { subject_ = {}; }
  // A message at an authored place (the compiler's messages about the structure).
  void ReportAt(Severity severity, const Detail::Origin& origin, const JsonPath& sub, std::string_view message);
  // Finds the object a path names in a scope; none and `why` filled when it can't.
  using ObjectResolver = std::function<SceneObject*(int scope, std::string_view path, std::string& why)>;
  // Without a resolver (a data asset), references are warned about at once and stay none.
  void SetResolver(ObjectResolver resolver) { resolver_ = std::move(resolver); }
  // Fills every reference read so far, in the order they were read.
  void ResolveReferences();
  static std::string FormatLocation(const Detail::Origin& origin, const JsonPath& sub);

 private:
  // Assigns the resolved target; false and `why` filled when the target doesn't fit.
  using Assign = std::function<bool(SceneObject& target, const std::string& component, std::string& why)>;
  struct PendingRef {
    Subject subject;
    const nlohmann::json* at = nullptr;
    std::string key;
    int scope = 0;
    std::string path;
    std::string component;
    Assign assign;
  };

  static const nlohmann::json* Member(const nlohmann::json& j, const char* key);
  // The member, or none; a missing one is noted by a watch of this thread unless the reader has a
  // way of its own.
  const nlohmann::json* ReferenceMember(const nlohmann::json& j, const char* key, WhenUnset unset);
  bool Defer(const nlohmann::json& value, const nlohmann::json& at, std::string_view key, Assign assign);
  void WrongType(const nlohmann::json& j, const char* key, std::string_view expected);
  Object* LoadAssetObject(const nlohmann::json& value, const AssetTypeCheck& type);
  void Add(Severity severity, std::string message);
  // Where the value is and which origin (hence scope) it came from.
  std::pair<const Detail::Origin*, JsonPath> Locate(const Subject& s, const nlohmann::json* at, std::string_view key) const;
  std::string LocationText(const Subject& s, const nlohmann::json* at, std::string_view key) const;
  static Component* FindComponent(SceneObject& o, const std::string& typeName, bool (*isWanted)(const Component&));

  template <class T>
  bool DeferTyped(const nlohmann::json& value, const nlohmann::json& at, std::string_view key, Ref<T>& out) {
    static_assert(std::is_same_v<T, SceneObject> || std::is_base_of_v<Component, T>,
                  "a reference names a scene object or a component");
    return Defer(value, at, key, [&out](SceneObject& target, const std::string& component, std::string& why) {
      if constexpr (std::is_same_v<T, SceneObject>) {
        (void)component;
        (void)why;
        out = &target;
        return true;
      } else {
        Component* c = FindComponent(target, component,
                                     [](const Component& x) { return GetIsInstanceOf<T>(x); });
        if (!c) {
          why = "object '" + target.Name() + "' has no " +
                (component.empty() ? ReadableTypeName(typeid(T)) : "component '" + component + "' that is a " +
                                                                         ReadableTypeName(typeid(T)));
          return false;
        }
        out = dynamic_cast<T*>(c);
        return true;
      }
    });
  }

  std::shared_ptr<const Detail::SourceFile> file_;
  std::unique_ptr<Detail::Origin> fileOrigin_;
  Subject subject_;
  ObjectResolver resolver_;
  std::vector<PendingRef> pending_;
  std::vector<Diagnostic> diagnostics_;
};

}  // namespace Engine::Authoring
