#pragma once
// Instances of templates, and copies of live objects that were made from authored data. A scene
// load and the container follow the same two steps: a held-back tree first (so every component can
// be injected before any hook runs), then AttachAndWake.
#include "engine/core/SceneObject.h"

namespace Engine {

class Template;

// A clone of the template outside every scene: every component made and its fields read,
// references resolved, no hook run yet. The root's name gets "(Clone)".
SceneObject* InstantiateDetached(const Template& original);

// A copy of a live object rebuilt from the authored data it was made from (a scene's or a
// template's): the copy's root takes the original's current name + "(Clone)", active flag and local
// placement; everything else is as authored, not as changed since. References to objects inside the
// copied tree point into the copy, others at the originals. None and a warning for an object that
// was made in code.
SceneObject* InstantiateDetached(SceneObject& original);

// The held-back root joins `parent` (keeping its local placement unless `worldPositionStays`) or,
// with no parent, the scene new objects go to; then Awake and OnEnable run per object in hierarchy
// order (once the parent is active, when it is not yet).
void AttachAndWake(SceneObject* detachedRoot, SceneObject* parent, bool worldPositionStays = false);

SceneObject* Instantiate(const Template& original, SceneObject* parent = nullptr);
SceneObject* Instantiate(SceneObject& original, SceneObject* parent = nullptr);

// The same component on a copy of its object.
template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(T& original, SceneObject* parent = nullptr) {
  SceneObject* owner = original.Owner();
  if (!owner) return nullptr;
  int index = 0;
  for (int i = 0; i < owner->ComponentCount(); ++i)
    if (owner->GetComponentAt(i) == &original) index = i;
  SceneObject* copy = Instantiate(*owner, parent);
  if (!copy) return nullptr;
  if (index < copy->ComponentCount())
    if (auto* same = dynamic_cast<T*>(copy->GetComponentAt(index))) return same;
  return copy->GetComponent<T>();
}

}  // namespace Engine
