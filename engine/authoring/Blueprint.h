#pragma once
// The compiled form of an authored object tree (a scene file or a template): nested templates are
// expanded and their overrides merged, so building an instance is one walk with no lookups by
// path. Every part remembers where it was authored, for messages with file, line and column.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/authoring/Json.h"

namespace Engine::Authoring {

struct ComponentType;

namespace Detail {

// An authored file as read: its name for messages ("Scenes/title.json") and its text, kept so a
// message can find the line and column of any value in it.
struct SourceFile {
  std::string name;
  std::string text;
};

// Where something was authored, and in which file's object tree its references resolve.
struct Origin {
  std::shared_ptr<const SourceFile> file;
  JsonPath path;
  int scope = 0;
};

struct ComponentBlueprint {
  const ComponentType* type = nullptr;
  nlohmann::json data;  // the authored fields, overrides merged in
  Origin origin;
  // Fields an override replaced: where the override was authored (and its scope).
  std::vector<std::pair<std::string, Origin>> overridden;
};

struct ObjectBlueprint {
  std::string name;
  bool active = true;
  bool ui = false;
  // The scopes this object is the root of: a template's root, a nested instance's root (both, for a
  // template whose root is itself a nested template).
  std::vector<int> scopeRoots;
  std::vector<ComponentBlueprint> components;
  std::vector<ObjectBlueprint> children;
  Origin origin;
};

// One authored file in the tree: the file itself (scope 0) and every nested template instance.
struct ScopeInfo {
  std::shared_ptr<const SourceFile> file;
  std::string templatePath;              // empty for a scene file
  const ObjectBlueprint* root = nullptr;  // none: a scene file, whose paths start at a root's name
};

struct TreeBlueprint {
  std::vector<ObjectBlueprint> roots;
  std::vector<ScopeInfo> scopes;
  std::size_t objectCount = 0;
};

// Written by the asset loader, read again by new copies.
struct AssetSource {
  std::shared_ptr<const SourceFile> file;
  nlohmann::json document;
};

// The object `path` names in a scope ("A/B" below the scope's root; "" is the root itself), found by
// authored names, first match; none when there is no such object.
const ObjectBlueprint* FindInScope(const TreeBlueprint& tree, int scope, std::string_view path);
const ObjectBlueprint* FindBelow(const ObjectBlueprint& root, std::string_view path);
ObjectBlueprint* FindBelow(ObjectBlueprint& root, std::string_view path);

}  // namespace Detail
}  // namespace Engine::Authoring
