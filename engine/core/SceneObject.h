#pragma once
// A node of the object tree: a name, an active flag, ordered children, components, and the scene it
// belongs to. Every object has a Transform (a LayoutRect for UI objects) as its first component.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class Scene;
class Transform;
class LayoutRect;

class SceneObject final : public Object {
 public:
  // Made under `parent`, or as a root of the active scene (the scene being loaded, while one is).
  static SceneObject* Create(std::string name, SceneObject* parent = nullptr, bool ui = false);
  static SceneObject* CreateInScene(std::string name, Scene& scene, bool ui = false);

  ~SceneObject() override;

  Transform* GetTransform() const { return transform_; }
  LayoutRect* GetLayoutRect() const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  SceneObject* Parent() const { return parent_; }
  // Keeps the world placement by default, so a reparented object stays where it is on screen.
  void SetParent(SceneObject* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)).get(); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A direct child by name, or a path of names "A/B/C" below this object.
  SceneObject* Find(std::string_view path) const;
  bool IsChildOf(const SceneObject* ancestor) const;
  SceneObject* Root();

  Scene* GetScene() const { return scene_; }
  // Moves a root object into the keep-alive scene that survives single-mode loads.
  void DontDestroyOnLoad();

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // Adds an already made component (the authoring loader makes components by type name).
  Component* AddComponent(std::unique_ptr<Component> c) { return Attach(std::move(c)); }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  // Self first, then the children depth first, in sibling order.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
      if (!includeInactive && !o->activeInHierarchy_) continue;
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  Component* GetComponentAt(int i) const { return components_.at(static_cast<std::size_t>(i)).get(); }

  // Destroy at the end of the frame / at once. Destroying an object destroys its children.
  static void Destroy(Object* o);
  static void DestroyImmediate(Object* o);
  bool GetIsDestroying() const { return destroying_; }

  // --- for the engine's own use ---
  // While a tree is being built (scene load, template instantiation) hooks are held back; Wake runs
  // Awake and OnEnable per object in hierarchy order once the tree is injected.
  static SceneObject* CreateDetached(std::string name, bool ui = false);
  void AttachTo(Scene& scene);  // a detached root joins a scene
  void SetBuilding(bool building);
  void AdoptChild(SceneObject* detachedChild);  // takes ownership; no hooks run
  void Wake();
  void ReplaceTransform(std::unique_ptr<Transform> t);
  void DestroyNow();
  std::unique_ptr<SceneObject> DetachFromParent();
  void SetSceneRecursive(Scene* scene);

 private:
  SceneObject() = default;
  Component* Attach(std::unique_ptr<Component> c);
  void UpdateActiveInHierarchy(bool parentActive);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void AwakeComponent(Component& c);
  void MarkDestroyingRecursive();
  void NotifyParentChanged();
  bool IsBuildingTree() const;

  friend class Component;
  friend class Scene;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  Transform* transform_ = nullptr;
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  bool building_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return owner_ ? owner_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}

}  // namespace Engine
