#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace Engine {

class SceneObject;
class Transform;
namespace Authoring { class ReadContext; }

// A behaviour attached to a scene object. The runtime calls the hooks:
//   Awake       when the component is created (or its object first becomes active), after injection
//   OnEnable    each time it becomes enabled and active in the hierarchy
//   Start       once, before its first Update, after everything else that frame set up
//   Update / LateUpdate / FixedUpdate  per frame / per fixed step while active and enabled
//   OnDisable   each time it stops being enabled and active
//   OnDestroy   when it is destroyed (only if it was awoken)
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  SceneObject* Owner() const { return owner_; }
  Transform* GetTransform() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool GetIsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  // Reads the component's authored fields. References to other objects are resolved by the
  // context once the whole file is built.
  virtual void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx);

  // The registered type name (set by the authoring registry; empty for unregistered types).
  const char* TypeName() const { return typeName_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // The object's parent changed (UI elements look their canvas up again).
  virtual void OnTransformParentChanged() {}
  // A component inherits to keep Update out of the per-frame walk when it has none.
  virtual bool GetWantsUpdate() const { return true; }

 private:
  friend class SceneObject;
  friend class Runtime;
  friend class ComponentHooks;
  SceneObject* owner_ = nullptr;
  const char* typeName_ = "";
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroying_ = false;
  int registryIndex_ = -1;
};

// Access to the hooks for engine code outside Component's friends (the scene loader, tests' helpers).
class ComponentHooks {
 public:
  static void Awake(Component& c) { c.Awake(); }
  static void Start(Component& c) { c.Start(); }
  static void Update(Component& c) { c.Update(); }
  static void LateUpdate(Component& c) { c.LateUpdate(); }
  static void FixedUpdate(Component& c) { c.FixedUpdate(); }
  static void OnEnable(Component& c) { c.OnEnable(); }
  static void OnDisable(Component& c) { c.OnDisable(); }
  static void OnDestroy(Component& c) { c.OnDestroy(); }
  static void OnApplicationPause(Component& c, bool p) { c.OnApplicationPause(p); }
  static void OnApplicationFocus(Component& c, bool f) { c.OnApplicationFocus(f); }
  static void OnApplicationQuit(Component& c) { c.OnApplicationQuit(); }
  static void OnTransformParentChanged(Component& c) { c.OnTransformParentChanged(); }
  static bool GetIsAwoken(const Component& c) { return c.awoken_; }
  static bool GetIsStarted(const Component& c) { return c.started_; }
  static void SetTypeName(Component& c, const char* name) { c.typeName_ = name; }
};

}  // namespace Engine
