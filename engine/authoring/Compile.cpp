#include "engine/authoring/Compile.h"

#include <algorithm>
#include <initializer_list>

#include "engine/authoring/Registry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace Engine::Authoring::Detail {

namespace {

bool IsOneOf(const std::string& key, std::initializer_list<const char*> keys) {
  return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

std::string List(std::initializer_list<const char*> keys) {
  std::string out;
  for (const char* k : keys) out += (out.empty() ? "" : ", ") + std::string(k);
  return out;
}

void RemapScopes(ObjectBlueprint& o, int offset) {
  o.origin.scope += offset;
  for (int& s : o.scopeRoots) s += offset;
  for (auto& c : o.components) {
    c.origin.scope += offset;
    for (auto& [field, origin] : c.overridden) origin.scope += offset;
  }
  for (auto& ch : o.children) RemapScopes(ch, offset);
}

void Finalize(TreeBlueprint& tree) {
  struct Walk {
    static void Run(TreeBlueprint& t, const ObjectBlueprint& o) {
      ++t.objectCount;
      for (int s : o.scopeRoots) t.scopes[static_cast<std::size_t>(s)].root = &o;
      for (auto& ch : o.children) Run(t, ch);
    }
  };
  // Copied scopes still point into the tree they came from until their roots are found here.
  for (auto& s : tree.scopes) s.root = nullptr;
  tree.objectCount = 0;
  for (auto& r : tree.roots) Walk::Run(tree, r);
}

// Compiles the objects of one file; nested templates come compiled from the resources.
class Compiler {
 public:
  Compiler(TreeBlueprint& tree, std::shared_ptr<const SourceFile> file, ReadContext& ctx)
      : tree_(tree), file_(std::move(file)), ctx_(ctx) {}

  bool Object(const nlohmann::json& j, const JsonPath& path, ObjectBlueprint& out) {
    if (!j.is_object()) {
      Error(path, "an object is written {\"name\": ..., \"components\": [...], \"children\": [...]}");
      return false;
    }
    return j.contains("template") ? Nested(j, path, out) : Plain(j, path, out);
  }

 private:
  Origin At(const JsonPath& p) const { return Origin{file_, p, 0}; }
  void Error(const JsonPath& p, std::string_view message) { ctx_.ReportAt(Severity::Error, At(p), {}, message); }
  void Warning(const JsonPath& p, std::string_view message) { ctx_.ReportAt(Severity::Warning, At(p), {}, message); }

  template <class T>
  bool Field(const nlohmann::json& j, const JsonPath& path, const char* key, T& out, const char* expected) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    bool ok = false;
    if constexpr (std::is_same_v<T, bool>) {
      ok = it->is_boolean();
    } else {
      ok = it->is_string();
    }
    if (!ok) {
      Error(path.Key(key), std::string("expected ") + expected);
      return false;
    }
    out = it->template get<T>();
    return true;
  }

  bool Plain(const nlohmann::json& j, const JsonPath& path, ObjectBlueprint& out) {
    static constexpr std::initializer_list<const char*> keys = {"name", "active", "ui", "components", "children"};
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!IsOneOf(it.key(), keys)) Warning(path.Key(it.key()), "unknown key (an object has " + List(keys) + ")");
    out.name = "GameObject";
    Field(j, path, "name", out.name, "a string");
    Field(j, path, "active", out.active, "true or false");
    Field(j, path, "ui", out.ui, "true or false");
    out.origin = At(path);
    Components(j, path, out, false);
    Children(j, path, out);
    return true;
  }

  bool Nested(const nlohmann::json& j, const JsonPath& path, ObjectBlueprint& out) {
    static constexpr std::initializer_list<const char*> keys = {"template", "name",       "active",
                                                                "overrides", "components", "children"};
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!IsOneOf(it.key(), keys))
        Warning(path.Key(it.key()), "unknown key (a nested template has " + List(keys) + ")");
    const JsonPath tp = path.Key("template");
    const nlohmann::json& tv = j["template"];
    if (!tv.is_string()) {
      Error(tp, "expected the template's resource path");
      return false;
    }
    const std::string templatePath = tv.get<std::string>();
    ResourceSystem& resources = Resources::System();
    if (resources.GetIsLoading(templatePath)) {
      const auto& chain = resources.LoadingChain();
      std::string text;
      for (auto it = std::find(chain.begin(), chain.end(), templatePath); it != chain.end(); ++it) text += *it + " -> ";
      Error(tp, "template cycle: " + text + templatePath + "; the nested template is left out");
      return false;
    }
    const std::function<std::string()> where = [this, tp] { return ReadContext::FormatLocation(At(tp), {}); };
    auto* t = static_cast<Template*>(resources.LoadObject(templatePath, AssetTypeOf<Template>(), &where));
    if (!t || !t->Blueprint() || t->Blueprint()->roots.empty()) return false;
    const TreeBlueprint& inner = *t->Blueprint();
    out = inner.roots.front();
    const int offset = static_cast<int>(tree_.scopes.size());
    RemapScopes(out, offset);
    tree_.scopes.insert(tree_.scopes.end(), inner.scopes.begin(), inner.scopes.end());
    out.origin = At(path);
    Field(j, path, "name", out.name, "a string");
    Field(j, path, "active", out.active, "true or false");
    if (auto ov = j.find("overrides"); ov != j.end()) Overrides(*ov, path.Key("overrides"), out, templatePath);
    Components(j, path, out, true);
    Children(j, path, out);
    return true;
  }

  void Components(const nlohmann::json& j, const JsonPath& path, ObjectBlueprint& out, bool onInstance) {
    auto it = j.find("components");
    if (it == j.end()) return;
    const JsonPath lp = path.Key("components");
    if (!it->is_array()) {
      Error(lp, "expected a list of components");
      return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
      const nlohmann::json& c = (*it)[i];
      const JsonPath cp = lp.Index(i);
      if (!c.is_object()) {
        Error(cp, "a component is written {\"type\": \"Name\", ...fields}");
        continue;
      }
      auto t = c.find("type");
      if (t == c.end() || !t->is_string()) {
        Error(t == c.end() ? cp : cp.Key("type"), "a component needs its type name in \"type\"");
        continue;
      }
      const ComponentType* type = ComponentRegistry::Find(t->get_ref<const std::string&>());
      if (!type) {
        Error(cp.Key("type"), "unknown component type '" + t->get<std::string>() + "'; the component is left out");
        continue;
      }
      if (type->isLayoutRect) out.ui = true;
      if (onInstance && type->isTransform) {
        // Placement of a nested instance: merged over the template's, like an override.
        if (ComponentBlueprint* existing = FindComponent(out, *type)) {
          Merge(*existing, c, At(cp));
          continue;
        }
      }
      out.components.push_back(ComponentBlueprint{type, c, At(cp), {}});
    }
  }

  void Children(const nlohmann::json& j, const JsonPath& path, ObjectBlueprint& out) {
    auto it = j.find("children");
    if (it == j.end()) return;
    const JsonPath lp = path.Key("children");
    if (!it->is_array()) {
      Error(lp, "expected a list of objects");
      return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
      ObjectBlueprint child;
      if (Object((*it)[i], lp.Index(i), child)) out.children.push_back(std::move(child));
    }
  }

  static ComponentBlueprint* FindComponent(ObjectBlueprint& o, const ComponentType& type) {
    for (auto& c : o.components)
      if (c.type == &type || (type.isTransform && c.type->isTransform)) return &c;
    return nullptr;
  }

  // Each field given replaces the authored one as a whole.
  static void Merge(ComponentBlueprint& target, const nlohmann::json& fields, const Origin& origin) {
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      if (it.key() == "type") continue;
      target.data[it.key()] = *it;
      std::erase_if(target.overridden, [&](const auto& e) { return e.first == it.key(); });
      target.overridden.emplace_back(it.key(), origin);
    }
  }

  void Overrides(const nlohmann::json& ov, const JsonPath& path, ObjectBlueprint& root,
                 const std::string& templatePath) {
    if (!ov.is_object()) {
      Error(path, "overrides are written {\"Path/Below/Root\": {\"Component\": {fields}, \"$active\": bool}}");
      return;
    }
    for (auto it = ov.begin(); it != ov.end(); ++it) {
      const JsonPath op = path.Key(it.key());
      ObjectBlueprint* target = FindBelow(root, it.key());
      if (!target) {
        Warning(op, "template '" + templatePath + "' has no object '" + it.key() + "'");
        continue;
      }
      if (!it->is_object()) {
        Error(op, "expected {\"Component\": {fields}, \"$active\": bool, \"$name\": string}");
        continue;
      }
      for (auto ch = it->begin(); ch != it->end(); ++ch) {
        const std::string& key = ch.key();
        const JsonPath kp = op.Key(key);
        if (key == "$active") {
          if (ch->is_boolean()) {
            target->active = ch->get<bool>();
          } else {
            Error(kp, "expected true or false");
          }
          continue;
        }
        if (key == "$name") {
          if (ch->is_string()) {
            target->name = ch->get<std::string>();
          } else {
            Error(kp, "expected a string");
          }
          continue;
        }
        if (!key.empty() && key[0] == '$') {
          Warning(kp, "unknown override (an object's own are $active and $name)");
          continue;
        }
        const ComponentType* type = ComponentRegistry::Find(key);
        if (!type) {
          Error(kp, "unknown component type '" + key + "'");
          continue;
        }
        if (!ch->is_object()) {
          Error(kp, "expected the fields to change {\"field\": value}");
          continue;
        }
        ComponentBlueprint* cs = FindComponent(*target, *type);
        if (!cs && type->isTransform && (target->ui || !type->isLayoutRect)) {
          const ComponentType* own = ComponentRegistry::Find(target->ui ? "LayoutRect" : "Transform");
          target->components.insert(target->components.begin(),
                                    ComponentBlueprint{own, nlohmann::json{{"type", own->name}}, At(kp), {}});
          cs = &target->components.front();
        }
        if (!cs) {
          Warning(kp, "object '" + it.key() + "' of template '" + templatePath + "' has no " + key);
          continue;
        }
        Merge(*cs, *ch, At(kp));
      }
    }
  }

  TreeBlueprint& tree_;
  std::shared_ptr<const SourceFile> file_;
  ReadContext& ctx_;
};

}  // namespace

std::shared_ptr<TreeBlueprint> CompileScene(const nlohmann::json& doc, const std::shared_ptr<const SourceFile>& file,
                                       ReadContext& ctx, std::string& fatal) {
  const Origin top{file, {}, 0};
  if (!doc.is_object()) {
    fatal = ReadContext::FormatLocation(top, {}) + ": a scene file is written {\"objects\": [object, ...]}";
    return nullptr;
  }
  auto objects = doc.find("objects");
  if (objects == doc.end() || !objects->is_array()) {
    fatal = ReadContext::FormatLocation(top, objects == doc.end() ? JsonPath() : JsonPath().Key("objects")) +
            ": a scene file is written {\"objects\": [object, ...]}";
    return nullptr;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "objects") ctx.ReportAt(Severity::Warning, top, JsonPath().Key(it.key()), "unknown key");
  auto tree = std::make_shared<TreeBlueprint>();
  tree->scopes.push_back({file, {}, nullptr});
  Compiler c(*tree, file, ctx);
  for (std::size_t i = 0; i < objects->size(); ++i) {
    ObjectBlueprint o;
    if (c.Object((*objects)[i], JsonPath().Key("objects").Index(i), o)) tree->roots.push_back(std::move(o));
  }
  Finalize(*tree);
  return tree;
}

std::shared_ptr<TreeBlueprint> CompileTemplate(const nlohmann::json& doc, const std::shared_ptr<const SourceFile>& file,
                                          const std::string& templatePath, const std::string& rootName,
                                          ReadContext& ctx) {
  const Origin top{file, {}, 0};
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "$template") ctx.ReportAt(Severity::Warning, top, JsonPath().Key(it.key()), "unknown key");
  auto tree = std::make_shared<TreeBlueprint>();
  tree->scopes.push_back({file, templatePath, nullptr});
  Compiler c(*tree, file, ctx);
  ObjectBlueprint root;
  if (!c.Object(doc["$template"], JsonPath().Key("$template"), root)) {
    ctx.ReportAt(Severity::Error, top, JsonPath().Key("$template"), "the template's root can't be read; no template");
    return nullptr;
  }
  // The system keys stored counts by a template's root name: it is always the file's name.
  root.name = rootName;
  root.scopeRoots.push_back(0);
  tree->roots.push_back(std::move(root));
  Finalize(*tree);
  return tree;
}

// --- finding objects by path ---

namespace {
template <class O>
O* FindBelowImpl(O& root, std::string_view path) {
  O* cur = &root;
  while (!path.empty() && cur) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    O* next = nullptr;
    for (auto& ch : cur->children)
      if (ch.name == part) {
        next = &ch;
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return cur;
}
}  // namespace

const ObjectBlueprint* FindBelow(const ObjectBlueprint& root, std::string_view path) {
  return FindBelowImpl(root, path);
}
ObjectBlueprint* FindBelow(ObjectBlueprint& root, std::string_view path) { return FindBelowImpl(root, path); }

const ObjectBlueprint* FindInScope(const TreeBlueprint& tree, int scope, std::string_view path) {
  if (scope < 0 || static_cast<std::size_t>(scope) >= tree.scopes.size()) return nullptr;
  const ScopeInfo& s = tree.scopes[static_cast<std::size_t>(scope)];
  if (s.root) return FindBelow(*s.root, path);
  if (path.empty()) return nullptr;
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (auto& r : tree.roots) {
    if (r.name != head) continue;
    if (slash == std::string_view::npos) return &r;
    if (auto* found = FindBelow(r, path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace Engine::Authoring::Detail
