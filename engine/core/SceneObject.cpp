#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/LayoutRect.h"
#include "engine/core/Report.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Scene.h"

namespace Engine {

namespace {
// Hooks run here catch what escapes them: one faulty component must not stop the others.
template <class Fn>
void Guarded(Component& c, const char* hook, Fn&& fn) {
  try {
    fn();
  } catch (...) {
    Report::Exception(std::current_exception(), std::string(hook) + " of " + c.Owner()->Name());
  }
}
}  // namespace

SceneObject* SceneObject::CreateDetached(std::string name, bool ui) {
  auto* o = new SceneObject();
  o->SetName(std::move(name));
  o->building_ = true;
  if (ui) {
    o->Attach(std::make_unique<LayoutRect>());
  } else {
    o->Attach(std::make_unique<Transform>());
  }
  return o;
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent, bool ui) {
  SceneObject* o = CreateDetached(std::move(name), ui);
  o->building_ = false;
  if (parent) {
    o->scene_ = parent->scene_;
    o->parent_ = parent;
    parent->children_.emplace_back(o);
    o->UpdateActiveInHierarchy(parent->activeInHierarchy_);
  } else {
    Scene& scene = Runtime::Current().Scenes().TargetScene();
    o->scene_ = &scene;
    scene.AddRoot(std::unique_ptr<SceneObject>(o));
    o->UpdateActiveInHierarchy(true);
  }
  return o;
}

SceneObject* SceneObject::CreateInScene(std::string name, Scene& scene, bool ui) {
  SceneObject* o = CreateDetached(std::move(name), ui);
  o->building_ = false;
  o->scene_ = &scene;
  scene.AddRoot(std::unique_ptr<SceneObject>(o));
  o->UpdateActiveInHierarchy(true);
  return o;
}

SceneObject::~SceneObject() {
  // Children and components go with their object; their Refs become none.
  children_.clear();
  for (auto& c : components_) c->owner_ = this;
  components_.clear();
}

LayoutRect* SceneObject::GetLayoutRect() const { return dynamic_cast<LayoutRect*>(transform_); }

bool SceneObject::IsBuildingTree() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o->building_) return true;
  return false;
}

Component* SceneObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  if (auto* t = dynamic_cast<Transform*>(raw)) {
    if (!transform_) {
      transform_ = t;
      components_.insert(components_.begin(), std::move(c));
      if (Runtime::HasCurrent()) Runtime::Current().RegisterComponent(raw);
      return raw;
    }
    // A second transform replaces the first (a plain object becoming a UI element).
    ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(c.release())));
    return raw;
  }
  components_.push_back(std::move(c));
  if (Runtime::HasCurrent()) Runtime::Current().RegisterComponent(raw);
  if (!IsBuildingTree() && activeInHierarchy_) {
    AwakeComponent(*raw);
    if (raw->enabled_ && IsAlive(raw)) EnableComponent(*raw);
  }
  return raw;
}

void SceneObject::ReplaceTransform(std::unique_ptr<Transform> t) {
  Transform* old = transform_;
  t->owner_ = this;
  if (old) {
    t->SetLocalPosition(old->LocalPosition());
    t->SetLocalEulerZ(old->LocalEulerZ());
    t->SetLocalScale(old->LocalScale());
  }
  transform_ = t.get();
  Component* raw = t.get();
  if (!components_.empty() && components_.front().get() == old) {
    if (Runtime::HasCurrent()) Runtime::Current().UnregisterComponent(old);
    components_.front() = std::move(t);
  } else {
    components_.insert(components_.begin(), std::move(t));
  }
  if (Runtime::HasCurrent()) Runtime::Current().RegisterComponent(raw);
  raw->awoken_ = raw->started_ = true;  // transforms have no hooks
}

void SceneObject::AwakeComponent(Component& c) {
  if (c.awoken_ || c.destroying_) return;
  c.awoken_ = true;
  Guarded(c, "Awake", [&] { c.Awake(); });
}

void SceneObject::EnableComponent(Component& c) {
  if (c.enabledCalled_ || c.destroying_) return;
  c.enabledCalled_ = true;
  Guarded(c, "OnEnable", [&] { c.OnEnable(); });
  if (!c.started_ && !c.startQueued_ && Runtime::HasCurrent()) {
    c.startQueued_ = true;
    Runtime::Current().QueueStart(&c);
  }
}

void SceneObject::DisableComponent(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
  // Flags first for the whole subtree, hooks after, so an Awake or OnEnable sees its children as
  // active as they are about to be.
  std::vector<SceneObject*> changed;
  struct Flags {
    static void Set(SceneObject& o, bool parentActive, std::vector<SceneObject*>& out) {
      const bool now = parentActive && o.activeSelf_ && !o.destroying_;
      if (now == o.activeInHierarchy_) return;
      o.activeInHierarchy_ = now;
      out.push_back(&o);
      for (auto& ch : o.children_) Set(*ch, now, out);
    }
  };
  Flags::Set(*this, parentActive, changed);
  if (changed.empty() || building_ || IsBuildingTree()) return;
  std::vector<Ref<SceneObject>> refs(changed.begin(), changed.end());
  for (auto& ref : refs) {
    SceneObject* o = ref.Get();
    if (!o) continue;
    const bool now = o->activeInHierarchy_;
    // Index loops: a hook may add components.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (now) {
        o->AwakeComponent(c);
        if (c.enabled_ && o->activeInHierarchy_) o->EnableComponent(c);
      } else {
        o->DisableComponent(c);
      }
      if (o->activeInHierarchy_ != now) break;  // a hook flipped it back
    }
  }
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::SetBuilding(bool building) { building_ = building; }

void SceneObject::AdoptChild(SceneObject* child) {
  child->parent_ = this;
  child->scene_ = scene_;
  children_.emplace_back(child);
}

void SceneObject::Wake() {
  building_ = false;
  activeInHierarchy_ = false;
  // Awake and OnEnable per object in hierarchy order.
  struct Walker {
    static void Clear(SceneObject& o) {
      o.building_ = false;
      o.activeInHierarchy_ = false;
      for (auto& ch : o.children_) Clear(*ch);
    }
  };
  Walker::Clear(*this);
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::AttachTo(Scene& scene) {
  SetSceneRecursive(&scene);
  scene.AddRoot(std::unique_ptr<SceneObject>(this));
}

void SceneObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& ch : children_) ch->SetSceneRecursive(scene);
}

int SceneObject::SiblingIndex() const {
  if (parent_) {
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
      if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return -1;
  }
  return scene_ ? scene_->RootIndex(this) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent_) {
    if (scene_) scene_->MoveRoot(this, index);
    return;
  }
  auto& v = parent_->children_;
  const int from = SiblingIndex();
  if (from < 0) return;
  const int to = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
  if (from == to) return;
  auto self = std::move(v[static_cast<std::size_t>(from)]);
  v.erase(v.begin() + from);
  v.insert(v.begin() + to, std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty() && cur) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (auto& ch : cur->children_)
      if (ch->Name() == part && !ch->destroying_) {
        next = ch.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(cur);
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

SceneObject* SceneObject::Root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
  if (parent_) {
    auto& v = parent_->children_;
    for (auto it = v.begin(); it != v.end(); ++it)
      if (it->get() == this) {
        auto self = std::move(*it);
        v.erase(it);
        parent_ = nullptr;
        return self;
      }
    return nullptr;
  }
  if (scene_) return scene_->TakeRoot(this);
  return nullptr;
}

void SceneObject::NotifyParentChanged() {
  for (std::size_t i = 0; i < components_.size(); ++i)
    Guarded(*components_[i], "OnTransformParentChanged", [&] { components_[i]->OnTransformParentChanged(); });
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyParentChanged();
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  Vector3 worldPos{};
  float worldRot = 0;
  Vector3 worldScale{1, 1, 1};
  if (worldPositionStays && transform_) {
    worldPos = transform_->Position();
    worldRot = transform_->EulerZ();
    worldScale = transform_->LossyScale();
  }
  auto self = DetachFromParent();
  if (!self) return;
  if (parent) {
    parent_ = parent;
    SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(self));
  } else {
    Scene& scene = scene_ ? *scene_ : Runtime::Current().Scenes().TargetScene();
    SetSceneRecursive(&scene);
    scene.AddRoot(std::move(self));
  }
  if (worldPositionStays && transform_) {
    Transform* pt = parent ? parent->GetTransform() : nullptr;
    if (pt) {
      const Vector3 ps = pt->LossyScale();
      transform_->SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                 ps.z != 0 ? worldScale.z / ps.z : 0});
      transform_->SetLocalEulerZ(worldRot - pt->EulerZ());
    } else {
      transform_->SetLocalScale(worldScale);
      transform_->SetLocalEulerZ(worldRot);
    }
    transform_->SetPosition(worldPos);
  }
  NotifyParentChanged();
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::DontDestroyOnLoad() {
  SceneObject* root = Root();
  Scene& keep = Runtime::Current().Scenes().KeepAliveScene();
  if (root->scene_ == &keep) return;
  auto self = root->DetachFromParent();
  if (!self) return;
  root->SetSceneRecursive(&keep);
  keep.AddRoot(std::move(self));
}

void SceneObject::Destroy(Object* o) {
  if (!IsAlive(o)) return;
  if (Runtime::HasCurrent()) {
    Runtime::Current().QueueDestroy(o);
  } else {
    DestroyImmediate(o);
  }
}

void SceneObject::MarkDestroyingRecursive() {
  destroying_ = true;
  for (auto& ch : children_) ch->MarkDestroyingRecursive();
}

void SceneObject::DestroyNow() {
  if (!GetIsAlive() || destroying_) return;
  // Hooks first, in hierarchy order, while the tree is whole.
  struct Walk {
    static void Disable(SceneObject& o) {
      if (o.activeInHierarchy_)
        for (std::size_t i = 0; i < o.components_.size(); ++i) o.DisableComponent(*o.components_[i]);
      o.activeInHierarchy_ = false;
      for (std::size_t i = 0; i < o.children_.size(); ++i) Disable(*o.children_[i]);
    }
    static void Destroy(SceneObject& o) {
      for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        c.destroying_ = true;
        if (c.awoken_ && !dynamic_cast<Transform*>(&c)) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
      }
      for (std::size_t i = 0; i < o.children_.size(); ++i) Destroy(*o.children_[i]);
    }
    static void Kill(SceneObject& o) {
      for (auto& c : o.components_) c->MarkDestroyed();
      o.MarkDestroyed();
      for (auto& ch : o.children_) Kill(*ch);
    }
  };
  Walk::Disable(*this);
  MarkDestroyingRecursive();
  Walk::Destroy(*this);
  Walk::Kill(*this);
  auto self = DetachFromParent();
  // `self` frees the tree here; a detached object that was never placed frees itself.
  if (!self) delete this;
}

void SceneObject::DestroyImmediate(Object* o) {
  if (!IsAlive(o)) return;
  if (auto* so = dynamic_cast<SceneObject*>(o)) {
    so->DestroyNow();
    return;
  }
  if (auto* c = dynamic_cast<Component*>(o)) {
    SceneObject* owner = c->owner_;
    if (!owner || c == owner->transform_) {
      if (owner) owner->DestroyNow();  // removing the transform removes the object
      return;
    }
    owner->DisableComponent(*c);
    c->destroying_ = true;
    if (c->awoken_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
    c->MarkDestroyed();
    auto& v = owner->components_;
    for (auto it = v.begin(); it != v.end(); ++it)
      if (it->get() == c) {
        v.erase(it);
        break;
      }
    return;
  }
  // Other objects (assets) only die: their owner frees them.
  o->MarkDestroyed();
}

}  // namespace Engine
