#include "engine/world/HierarchyOrder.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scene.h"

namespace Engine {

namespace {

std::uint64_t SceneRank(const Scene* scene) {
  if (!scene || !Runtime::HasCurrent()) return 0xFFFF;
  SceneManager& scenes = Runtime::Current().Scenes();
  for (int i = 0; i < scenes.SceneCount(); ++i)
    if (scenes.GetSceneAt(i) == scene) return static_cast<std::uint64_t>(i);
  return static_cast<std::uint64_t>(scenes.SceneCount());  // the keep-alive scene comes last
}

}  // namespace

void HierarchyOrder::Clear() { index_.clear(); }

std::uint64_t HierarchyOrder::Of(const SceneObject* object) {
  if (auto it = index_.find(object); it != index_.end()) return it->second;
  const SceneObject* root = object;
  while (root->Parent()) root = root->Parent();
  const Scene* scene = root->GetScene();
  const int rootIndex = scene ? scene->RootIndex(root) : 0;
  Walk(root, (SceneRank(scene) << 48) | (static_cast<std::uint64_t>(rootIndex < 0 ? 0xFFFF : rootIndex) << 32));
  return index_[object];
}

void HierarchyOrder::Walk(const SceneObject* root, std::uint64_t rootRank) {
  std::uint64_t next = 0;
  std::vector<const SceneObject*> stack{root};
  while (!stack.empty()) {
    const SceneObject* o = stack.back();
    stack.pop_back();
    index_[o] = rootRank | next++;
    for (int i = o->ChildCount() - 1; i >= 0; --i) stack.push_back(o->GetChild(i));
  }
}

}  // namespace Engine
