#pragma once
// Builds held-back object trees from a compiled tree: every object and component made, fields read,
// references resolved at the end; no hook runs (the trees are woken later, after injection).
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Blueprint.h"
#include "engine/core/SceneObject.h"

namespace Engine::Authoring::Detail {

// The objects one build made, by the authored description each came from. A copy of a live object
// falls back to the record of the build it was copied from, so its references outside the copy
// reach the originals.
struct InstanceRecord {
  std::shared_ptr<const TreeBlueprint> tree;
  std::unordered_map<const ObjectBlueprint*, Ref<SceneObject>> objects;
  std::shared_ptr<const InstanceRecord> outer;
  SceneObject* Lookup(const ObjectBlueprint* blueprint) const;
};

// Where a live object came from.
struct SourceLink {
  std::shared_ptr<const InstanceRecord> record;
  const ObjectBlueprint* blueprint = nullptr;
};
// None for an object made in code (or whose build is gone).
const SourceLink* FindSource(const SceneObject& object);

class TreeBuild {
 public:
  TreeBuild(std::shared_ptr<const TreeBlueprint> tree, ReadContext& ctx,
            std::shared_ptr<const InstanceRecord> outer = nullptr);
  ~TreeBuild();
  TreeBuild(const TreeBuild&) = delete;
  TreeBuild& operator=(const TreeBuild&) = delete;

  // A detached tree for `blueprint` (a part of the tree given).
  SceneObject* Build(const ObjectBlueprint& blueprint);
  // Resolves the references read by every Build, and remembers where each object came from.
  void Finish();

 private:
  std::shared_ptr<const TreeBlueprint> tree_;
  ReadContext& ctx_;
  std::shared_ptr<InstanceRecord> record_;
  std::vector<std::pair<SceneObject*, const ObjectBlueprint*>> built_;
};

}  // namespace Engine::Authoring::Detail
