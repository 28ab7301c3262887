#pragma once
// Where objects stand in the object tree, as one number per object: the loaded scenes in order
// (the keep-alive scene last), their roots in order, then each root's objects depth first. Later
// in the hierarchy is drawn later, so it is on top when everything else ties.
#include <cstdint>
#include <unordered_map>

namespace Engine {

class SceneObject;

class HierarchyOrder {
 public:
  // Forgets what it has walked: the tree may have changed since.
  void Clear();
  // Comparable across every object asked about since the last Clear.
  std::uint64_t Of(const SceneObject* object);

 private:
  void Walk(const SceneObject* root, std::uint64_t rootRank);
  std::unordered_map<const SceneObject*, std::uint64_t> index_;
};

}  // namespace Engine
