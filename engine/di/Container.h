#pragma once
// The dependency-injection container. Installers bind types to the objects that serve them; a class
// receives its services in `Inject(Container&)` (the stand-in for field injection), which the
// container calls when it creates the object, when the object is queued for injection, or when the
// object belongs to a tree the container injects (a scene load, a template instance).
//
// Bindings are lazy: nothing is made before its first request. Each binding statement makes at most
// one object, shared by every type the statement lists. A container without a binding asks its
// parent (a scene's container falls back to the project's); a binding found in a parent makes and
// injects its object with that parent, so run-long services never see one scene's services.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace Engine {
class Scene;
}

namespace Engine::Di {

class Container;

// A binding that can't make its object, or a request nothing serves. The message names the type.
class DiError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The readable name of a type ("Game::PlayerProgress"), for messages and object names.
std::string TypeName(std::type_index type);

template <class T>
concept Injectable = requires(T& t, Container& c) { t.Inject(c); };

namespace Detail {

using Caster = void* (*)(void*);

struct Contract {
  std::type_index type;
  Caster cast;  // from the concrete type to this contract type
};

// A binding's object as its kind made it.
struct Made {
  void* instance = nullptr;
  std::shared_ptr<void> keep;         // set when the container owns it
  std::shared_ptr<ObjectLife> life;   // set for engine objects, so a destroyed one is noticed
  SceneObject* root = nullptr;        // a new object tree: injected whole, then woken
  void (*inject)(void*, Container&) = nullptr;  // a lone instance's Inject, when it has one
};

struct Binding {
  std::vector<Contract> contracts;
  std::string id;
  std::string concreteName;
  std::function<Made(Container& owner)> make;  // empty for an existing instance
  std::function<void(Container&, void*)> onInstantiated;
  bool isInstance = false;
  void* instance = nullptr;
  std::shared_ptr<void> shared;
  std::shared_ptr<ObjectLife> instanceLife;
  bool scoped = false;  // AsSingle or AsCached was given
  bool made = false;
  bool making = false;
  Made result;
};

template <class T>
void InjectPlain(void* p, Container& c) {
  static_cast<T*>(p)->Inject(c);
}

template <class T>
Made MadeOwned(std::unique_ptr<T> p) {
  Made m;
  m.instance = p.get();
  if constexpr (std::is_base_of_v<Object, T>) m.life = p->Life();
  if constexpr (Injectable<T>) m.inject = &InjectPlain<T>;
  m.keep = std::shared_ptr<T>(std::move(p));
  return m;
}

// The default kind: a new T made by the container.
template <class T>
Made FromNew(Container& owner) {
  if constexpr (std::is_base_of_v<Component, T>) {
    throw DiError(TypeName(typeid(T)) +
                  " is a component: bind it FromNewComponentOnNewGameObject or FromComponentInNewPrefab");
  } else if constexpr (std::is_abstract_v<T>) {
    throw DiError(TypeName(typeid(T)) + " is abstract: bind an implementation or an instance");
  } else if constexpr (std::is_constructible_v<T, Container&>) {
    // A class that keeps the container (a factory) gets the one holding its binding.
    return MadeOwned(std::make_unique<T>(owner));
  } else if constexpr (std::is_default_constructible_v<T>) {
    return MadeOwned(std::make_unique<T>());
  } else {
    throw DiError(TypeName(typeid(T)) + " has no default constructor: bind an instance instead");
  }
}

template <class T>
T* FindComponentIn(const SceneObject& root) {
  std::vector<T*> found;
  root.GetComponentsInChildren<T>(found, true);
  return found.empty() ? nullptr : found.front();
}

}  // namespace Detail

template <class T>
class BindingBuilder;

class Container {
 public:
  explicit Container(Container* parent = nullptr);
  ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  Container* Parent() const { return parent_; }

  // Where objects made by this container's bindings, and template instances made without a parent,
  // go: the keep-alive scene for the project context, its scene for a scene context. None: where
  // the engine puts new objects at that moment.
  void SetScene(Scene* scene) { scene_ = scene; }
  Scene* GetScene() const { return scene_; }

  // --- binding (two bindings of one type and id in one container make its requests fail) ---
  template <class T>
  BindingBuilder<T> Bind() {
    auto& b = NewBinding<T>();
    AddContract<T, T>(b);
    return BindingBuilder<T>(*this, b);
  }
  template <class Contract, class Impl>
    requires(!std::is_same_v<Contract, Impl>)
  BindingBuilder<Impl> Bind() {
    static_assert(std::is_convertible_v<Impl*, Contract*>, "the implementation must derive from the contract");
    auto& b = NewBinding<Impl>();
    AddContract<Contract, Impl>(b);
    return BindingBuilder<Impl>(*this, b);
  }
  // C++ can't list a class's interfaces: name them. One object serves them all, and the class.
  template <class T, class... Interfaces>
  BindingBuilder<T> BindInterfacesAndSelfTo() {
    auto& b = NewBinding<T>();
    AddContract<T, T>(b);
    (AddContract<Interfaces, T>(b), ...);
    return BindingBuilder<T>(*this, b);
  }
  template <class T, class I1, class... Interfaces>
  BindingBuilder<T> BindInterfacesTo() {
    auto& b = NewBinding<T>();
    AddContract<I1, T>(b);
    (AddContract<Interfaces, T>(b), ...);
    return BindingBuilder<T>(*this, b);
  }

  // --- requests ---
  // The object bound for T here or in a parent (none when it was bound empty). Throws DiError
  // naming T when nothing is bound for it.
  template <class T>
  T* Resolve() {
    return static_cast<T*>(Provide(typeid(T), {}, true));
  }
  template <class T>
  T* ResolveId(const std::string& id) {
    return static_cast<T*>(Provide(typeid(T), id, true));
  }
  // None when nothing is bound (optional services).
  template <class T>
  T* TryResolve() {
    return static_cast<T*>(Provide(typeid(T), {}, false));
  }
  template <class T>
  T* TryResolveId(const std::string& id) {
    return static_cast<T*>(Provide(typeid(T), id, false));
  }
  // Whether this container or a parent has a binding for T; makes nothing.
  template <class T>
  bool HasBinding(const std::string& id = {}) const {
    return FindBinding(typeid(T), id) != nullptr;
  }

  // --- injection ---
  // Injected when the container finishes installing, in queue order; at once after that. The same
  // object may be queued in several containers: each injects it with its own services.
  void QueueForInject(Object* o);
  // The installers are done: runs the queued injections.
  void FinishInstall();
  bool GetIsInstalled() const { return installed_; }

  void Inject(Object& o) { o.Inject(*this); }
  // Every component of the tree, inactive ones included, in hierarchy order. A component whose
  // Inject throws is reported and the others are still injected.
  void InjectGameObject(SceneObject& root);
  // A template instance under `parent` (none: a root of this container's scene), injected before any
  // of its hooks run, then woken. None when the template can't be instantiated.
  SceneObject* InstantiatePrefab(const Template& t, SceneObject* parent);
  // The same, returning the instance's first component T (hierarchy order); none without one.
  template <class T>
  T* InstantiatePrefabForComponent(const Template& t, SceneObject* parent) {
    SceneObject* root = InstantiatePrefab(t, parent);
    return root ? Detail::FindComponentIn<T>(*root) : nullptr;
  }

  // --- for the binding kinds ---
  void ChangeId(Detail::Binding& b, std::string id);
  // A detached template instance placed in this container's scene; not injected, not woken.
  SceneObject* InstantiateInScene(const Template& t);
  // A new object placed in this container's scene; its components' hooks wait for Wake.
  SceneObject* NewObject(const std::string& name);

 private:
  struct Key {
    std::type_index type;
    std::string id;
    bool operator<(const Key& o) const { return type != o.type ? type < o.type : id < o.id; }
  };
  struct Entry {
    Detail::Binding* binding;
    std::size_t contract;
  };

  template <class Impl>
  Detail::Binding& NewBinding() {
    auto b = std::make_unique<Detail::Binding>();
    b->concreteName = TypeName(typeid(Impl));
    b->make = &Detail::FromNew<Impl>;
    bindings_.push_back(std::move(b));
    return *bindings_.back();
  }
  template <class C, class Impl>
  void AddContract(Detail::Binding& b) {
    AddContractKey(b, Detail::Contract{typeid(C), [](void* p) -> void* {
                                         return static_cast<C*>(static_cast<Impl*>(p));
                                       }});
  }
  void AddContractKey(Detail::Binding& b, const Detail::Contract& c);
  const Entry* FindBinding(std::type_index type, const std::string& id, Container** owner = nullptr,
                           bool* ambiguous = nullptr) const;
  void* Provide(std::type_index type, const std::string& id, bool required);
  void* Instance(Detail::Binding& b);
  Scene& TargetScene() const;

  Container* parent_;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Detail::Binding>> bindings_;
  std::multimap<Key, Entry> keys_;
  std::vector<Ref<Object>> queue_;
  // What the container owns, in creation order; freed newest first.
  std::vector<std::shared_ptr<void>> owned_;
  bool installed_ = false;
};

// The second half of a binding statement: the kind, the scope, the id, the instantiation hook.
template <class T>
class BindingBuilder {
 public:
  BindingBuilder(Container& c, Detail::Binding& b) : container_(c), binding_(b) {}

  BindingBuilder& WithId(std::string id) {
    container_.ChangeId(binding_, std::move(id));
    return *this;
  }

  // An existing object, neither owned nor injected here: it is injected where it lives (its
  // scene's or context's injection, or a queue it is put in). A destroyed engine object resolves as
  // none. Binding none is allowed: the request gets none.
  BindingBuilder& FromInstance(T* instance) {
    SetInstance(instance, nullptr);
    return *this;
  }
  BindingBuilder& FromInstance(std::shared_ptr<T> instance) {
    T* raw = instance.get();
    SetInstance(raw, std::move(instance));
    return *this;
  }

  // A new copy of the data asset at a resource path, owned by the container and injected; the
  // loaded asset stays unchanged. A missing resource resolves as none (the resources report it).
  BindingBuilder& FromNewScriptableObjectResource(std::string path) {
    static_assert(std::is_base_of_v<DataAsset, T>, "a resource copy is a data asset");
    SetMake([path = std::move(path)](Container&) {
      std::unique_ptr<T> copy = Resources::NewCopy<T>(path);
      return copy ? Detail::MadeOwned(std::move(copy)) : Detail::Made{};
    });
    return *this;
  }

  // The component T of a new instance of a template (by resource path, or given), every component
  // of which is injected before the instance wakes. The instance lives in the container's scene.
  BindingBuilder& FromComponentInNewPrefab(std::string templatePath) {
    static_assert(std::is_base_of_v<Component, T>, "FromComponentInNewPrefab binds a component");
    SetMake([path = std::move(templatePath)](Container& owner) {
      const Template* t = Resources::Load<Template>(path);
      if (!t) return Detail::Made{};
      return PrefabComponent(owner, *t, "'" + path + "'");
    });
    return *this;
  }
  BindingBuilder& FromComponentInNewPrefab(const Template* t) {
    static_assert(std::is_base_of_v<Component, T>, "FromComponentInNewPrefab binds a component");
    if (!t) throw DiError("FromComponentInNewPrefab of " + TypeName(typeid(T)) + " was given no template");
    SetMake([t](Container& owner) { return PrefabComponent(owner, *t, "given"); });
    return *this;
  }

  // A new object (named after the class unless a name is given) carrying a new component T.
  BindingBuilder& FromNewComponentOnNewGameObject(std::string objectName = {}) {
    static_assert(std::is_base_of_v<Component, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                  "FromNewComponentOnNewGameObject makes a component");
    SetMake([objectName = std::move(objectName)](Container& owner) {
      SceneObject* o = owner.NewObject(objectName.empty() ? ShortName() : objectName);
      T* c = o->AddComponent<T>();
      Detail::Made m;
      m.instance = c;
      m.life = c->Life();
      m.root = o;
      return m;
    });
    return *this;
  }

  // One object for the binding and every type it lists. The two scopes are the same here: each
  // binding statement makes its object once. A binding that makes objects needs one of them.
  BindingBuilder& AsSingle() {
    binding_.scoped = true;
    return *this;
  }
  BindingBuilder& AsCached() {
    binding_.scoped = true;
    return *this;
  }

  // Runs once, after the binding has made and injected its object and before a new object wakes.
  // Existing instances are never instantiated, so it can't be given for them.
  BindingBuilder& OnInstantiated(std::function<void(Container&, T&)> fn) {
    if (binding_.isInstance) throw DiError("OnInstantiated on the instance binding of " + binding_.concreteName);
    binding_.onInstantiated = [fn = std::move(fn)](Container& c, void* p) { fn(c, *static_cast<T*>(p)); };
    return *this;
  }

 private:
  void SetInstance(T* raw, std::shared_ptr<void> shared) {
    if (binding_.onInstantiated)
      throw DiError("OnInstantiated on the instance binding of " + binding_.concreteName);
    binding_.make = nullptr;
    binding_.isInstance = true;
    binding_.instance = raw;
    binding_.shared = std::move(shared);
    if constexpr (std::is_base_of_v<Object, T>) binding_.instanceLife = raw ? raw->Life() : nullptr;
  }
  void SetMake(std::function<Detail::Made(Container&)> make) {
    binding_.isInstance = false;
    binding_.instance = nullptr;
    binding_.shared.reset();
    binding_.instanceLife.reset();
    binding_.make = std::move(make);
  }
  static std::string ShortName() {
    std::string n = TypeName(typeid(T));
    const auto colon = n.rfind("::");
    return colon == std::string::npos ? n : n.substr(colon + 2);
  }
  static Detail::Made PrefabComponent(Container& owner, const Template& t, const std::string& what) {
    SceneObject* root = owner.InstantiateInScene(t);
    if (!root) return Detail::Made{};
    T* c = Detail::FindComponentIn<T>(*root);
    if (!c) {
      SceneObject::DestroyImmediate(root);
      throw DiError("the template " + what + " has no " + TypeName(typeid(T)));
    }
    Detail::Made m;
    m.instance = c;
    m.life = c->Life();
    m.root = root;
    return m;
  }

  Container& container_;
  Detail::Binding& binding_;
};

}  // namespace Engine::Di
