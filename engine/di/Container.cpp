#include "engine/di/Container.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/authoring/Instantiate.h"
#include "engine/core/Report.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine::Di {

std::string TypeName(std::type_index type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}

namespace {

std::string Describe(std::type_index type, const std::string& id) {
  std::string s = TypeName(type);
  if (!id.empty()) s += " (id \"" + id + "\")";
  return s;
}

// One faulty Inject must not keep the others from their services.
void GuardedInject(Object& o, Container& c) {
  try {
    o.Inject(c);
  } catch (...) {
    std::string where = "Inject of " + TypeName(typeid(o));
    if (auto* comp = dynamic_cast<Component*>(&o); comp && comp->Owner()) where += " on " + comp->Owner()->Name();
    Report::Exception(std::current_exception(), where);
  }
}

}  // namespace

Container::Container(Container* parent) : parent_(parent) {}

Container::~Container() {
  // Newest first: a later object may use an earlier one while it goes.
  while (!owned_.empty()) owned_.pop_back();
}

void Container::AddContractKey(Detail::Binding& b, const Detail::Contract& c) {
  keys_.emplace(Key{c.type, b.id}, Entry{&b, b.contracts.size()});
  b.contracts.push_back(c);
}

void Container::ChangeId(Detail::Binding& b, std::string id) {
  for (std::size_t i = 0; i < b.contracts.size(); ++i) {
    auto [from, to] = keys_.equal_range(Key{b.contracts[i].type, b.id});
    for (auto it = from; it != to; ++it)
      if (it->second.binding == &b) {
        keys_.erase(it);
        break;
      }
    keys_.emplace(Key{b.contracts[i].type, id}, Entry{&b, i});
  }
  b.id = std::move(id);
}

const Container::Entry* Container::FindBinding(std::type_index type, const std::string& id, Container** owner,
                                               bool* ambiguous) const {
  const Key key{type, id};
  for (const Container* c = this; c; c = c->parent_) {
    auto [from, to] = c->keys_.equal_range(key);
    if (from != to) {
      if (owner) *owner = const_cast<Container*>(c);
      if (ambiguous) *ambiguous = std::next(from) != to;
      return &from->second;
    }
  }
  return nullptr;
}

void* Container::Provide(std::type_index type, const std::string& id, bool required) {
  Container* owner = nullptr;
  bool ambiguous = false;
  const Entry* e = FindBinding(type, id, &owner, &ambiguous);
  // Two bindings of one type and id in one container: which one is meant can't be known.
  if (ambiguous) throw DiError(Describe(type, id) + " is bound more than once in one container");
  if (!e) {
    if (required) throw DiError("nothing is bound for " + Describe(type, id) + " in this container or its parents");
    return nullptr;
  }
  void* instance = owner->Instance(*e->binding);
  return instance ? e->binding->contracts[e->contract].cast(instance) : nullptr;
}

void* Container::Instance(Detail::Binding& b) {
  if (b.isInstance) return b.instanceLife && !b.instanceLife->alive ? nullptr : b.instance;
  if (b.made) {
    if (b.result.life && !b.result.life->alive)
      throw DiError("the " + b.concreteName + " made by its binding has been destroyed");
    return b.result.instance;
  }
  if (!b.scoped)
    throw DiError("the binding of " + b.concreteName + " makes objects but has no scope: end it with AsSingle()");
  if (b.making) throw DiError("making " + b.concreteName + " needs " + b.concreteName + " itself");
  b.making = true;
  Detail::Made m;
  try {
    m = b.make(*this);
  } catch (...) {
    b.making = false;
    throw;
  }
  b.making = false;
  b.made = true;
  if (m.keep) owned_.push_back(std::move(m.keep));
  b.result = m;
  // Cached before injection, so services that need each other find the one being made.
  if (!m.instance) return nullptr;
  const Ref<SceneObject> root(m.root);
  auto wake = [&] {
    if (root) root->Wake();
  };
  try {
    if (m.root) {
      InjectGameObject(*m.root);
    } else if (m.inject) {
      m.inject(m.instance, *this);
    }
    if (b.onInstantiated) b.onInstantiated(*this, m.instance);
  } catch (...) {
    wake();
    throw;
  }
  wake();
  return m.instance;
}

void Container::QueueForInject(Object* o) {
  if (!o) return;
  if (installed_) {
    GuardedInject(*o, *this);
    return;
  }
  queue_.emplace_back(o);
}

void Container::FinishInstall() {
  // Index loop: an injection may queue more.
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    Object* o = queue_[i].Get();
    if (o) GuardedInject(*o, *this);
  }
  queue_.clear();
  installed_ = true;
}

void Container::InjectGameObject(SceneObject& root) {
  std::vector<Component*> found;
  root.GetComponentsInChildren<Component>(found, true);
  std::vector<Ref<Component>> components(found.begin(), found.end());
  for (auto& c : components)
    if (c) GuardedInject(*c.Get(), *this);
}

Scene& Container::TargetScene() const { return scene_ ? *scene_ : Runtime::Current().Scenes().TargetScene(); }

SceneObject* Container::InstantiateInScene(const Template& t) {
  Scene& scene = TargetScene();
  // What the instance loads belongs to its scene (the project's: the run).
  const SceneManager::MakingFor making(Runtime::Current().Scenes(), &scene);
  SceneObject* root = Engine::InstantiateDetached(t);
  if (root) root->AttachTo(scene);
  return root;
}

SceneObject* Container::NewObject(const std::string& name) {
  SceneObject* o = SceneObject::CreateDetached(name);
  o->AttachTo(TargetScene());
  return o;
}

SceneObject* Container::InstantiatePrefab(const Template& t, SceneObject* parent) {
  if (!parent) {
    const Ref<SceneObject> root(InstantiateInScene(t));
    if (!root) return nullptr;
    InjectGameObject(*root);
    if (root) root->Wake();
    return root.Get();
  }
  const SceneManager::MakingFor making(Runtime::Current().Scenes(), parent->GetScene());
  SceneObject* root = Engine::InstantiateDetached(t);
  if (!root) return nullptr;
  InjectGameObject(*root);
  Engine::AttachAndWake(root, parent);
  return root;
}

}  // namespace Engine::Di
