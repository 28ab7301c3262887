#include "engine/authoring/Instantiate.h"

#include <algorithm>

#include "engine/authoring/Build.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Report.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/resources/Template.h"
#include "engine/core/Scene.h"

namespace Engine::Authoring::Detail {

namespace {

// Which authored blueprint each live object came from, for copies of live objects. Entries of destroyed
// objects are dropped now and then; an address reused by a new object is told apart by its life.
class AuthoredSources final : public IRuntimeSystem {
 public:
  explicit AuthoredSources(Runtime&) {}

  void Add(const SceneObject& o, const std::shared_ptr<const InstanceRecord>& record,
           const ObjectBlueprint* blueprint) {
    if (links_.size() >= pruneAt_) {
      std::erase_if(links_, [](const auto& e) {
        auto life = e.second.life.lock();
        return !life || !life->alive;
      });
      pruneAt_ = std::max<std::size_t>(1024, links_.size() * 2);
    }
    links_[&o] = Entry{o.Life(), SourceLink{record, blueprint}};
  }

  const SourceLink* Find(const SceneObject& o) const {
    auto it = links_.find(&o);
    if (it == links_.end() || it->second.life.lock() != o.Life()) return nullptr;
    return &it->second.link;
  }

 private:
  struct Entry {
    std::weak_ptr<ObjectLife> life;
    SourceLink link;
  };
  std::unordered_map<const SceneObject*, Entry> links_;
  std::size_t pruneAt_ = 1024;
};

}  // namespace

SceneObject* InstanceRecord::Lookup(const ObjectBlueprint* blueprint) const {
  for (const InstanceRecord* r = this; r; r = r->outer.get()) {
    auto it = r->objects.find(blueprint);
    if (it != r->objects.end()) return it->second.Get();
  }
  return nullptr;
}

const SourceLink* FindSource(const SceneObject& object) {
  if (!Runtime::HasCurrent()) return nullptr;
  auto* sources = Runtime::Current().FindSystem<AuthoredSources>();
  return sources ? sources->Find(object) : nullptr;
}

TreeBuild::TreeBuild(std::shared_ptr<const TreeBlueprint> tree, ReadContext& ctx,
                     std::shared_ptr<const InstanceRecord> outer)
    : tree_(std::move(tree)), ctx_(ctx), record_(std::make_shared<InstanceRecord>()) {
  record_->tree = tree_;
  record_->outer = std::move(outer);
  ctx_.SetResolver([this](int scope, std::string_view path, std::string& why) -> SceneObject* {
    const ObjectBlueprint* target = FindInScope(*tree_, scope, path);
    if (!target) {
      const ScopeInfo* s = scope >= 0 && static_cast<std::size_t>(scope) < tree_->scopes.size()
                               ? &tree_->scopes[static_cast<std::size_t>(scope)]
                               : nullptr;
      if (s && !s->templatePath.empty()) {
        why = "template '" + s->templatePath + "' has no such object (paths are below its root; '' is the root)";
      } else {
        why = "there is no such object (paths start with a root object's name)";
      }
      return nullptr;
    }
    SceneObject* o = record_->Lookup(target);
    if (!o) why = "that object is gone";
    return o;
  });
}

TreeBuild::~TreeBuild() { ctx_.SetResolver(nullptr); }

SceneObject* TreeBuild::Build(const ObjectBlueprint& blueprint) {
  SceneObject* o = SceneObject::CreateDetached(blueprint.name, blueprint.ui);
  o->SetActive(blueprint.active);
  record_->objects.emplace(&blueprint, o);
  built_.emplace_back(o, &blueprint);
  for (auto& cs : blueprint.components) {
    Component* c = nullptr;
    if (cs.type->isTransform) {
      c = o->GetTransform();
    } else {
      std::unique_ptr<Component> made = cs.type->make();
      ComponentHooks::SetTypeName(*made, cs.type->name.c_str());
      c = o->AddComponent(std::move(made));
    }
    ctx_.SetSubject({&cs.data, &cs.origin, &cs.overridden, c});
    try {
      c->Deserialize(cs.data, ctx_);
    } catch (const std::exception& e) {
      ctx_.Error(cs.data, {}, std::string("reading the fields of ") + cs.type->name + " failed: " + e.what());
    } catch (...) {
      ctx_.Error(cs.data, {}, "reading the fields of " + cs.type->name + " failed");
    }
    // Every component may be authored disabled; it wakes disabled then.
    if (!cs.type->isTransform) {
      auto en = cs.data.find("enabled");
      if (en != cs.data.end() && en->is_boolean()) c->SetEnabled(en->get<bool>());
    }
    ctx_.ClearSubject();
  }
  for (auto& ch : blueprint.children) o->AdoptChild(Build(ch));
  return o;
}

void TreeBuild::Finish() {
  ctx_.ResolveReferences();
  auto& sources = Runtime::Current().System<AuthoredSources>();
  for (auto& [o, blueprint] : built_)
    if (IsAlive(o)) sources.Add(*o, record_, blueprint);
  built_.clear();
}

}  // namespace Engine::Authoring::Detail

namespace Engine {

namespace {

void CopyPlacement(const SceneObject& from, SceneObject& to) {
  Transform* a = from.GetTransform();
  Transform* b = to.GetTransform();
  if (!a || !b) return;
  auto* ra = dynamic_cast<LayoutRect*>(a);
  auto* rb = dynamic_cast<LayoutRect*>(b);
  if (ra && rb) {
    // A rect's position follows from its anchors in the parent it will join.
    rb->SetAnchors(ra->AnchorMin(), ra->AnchorMax());
    rb->SetPivot(ra->Pivot());
    rb->SetSizeDelta(ra->SizeDelta());
    rb->SetAnchoredPosition(ra->AnchoredPosition());
  } else {
    b->SetLocalPosition(a->LocalPosition());
  }
  b->SetLocalEulerZ(a->LocalEulerZ());
  b->SetLocalScale(a->LocalScale());
}

}  // namespace

SceneObject* InstantiateDetached(const Template& original) {
  const auto& tree = original.Blueprint();
  if (!tree || tree->roots.empty()) return nullptr;
  Authoring::ReadContext ctx(tree->scopes.front().file);
  Authoring::Detail::TreeBuild build(tree, ctx);
  SceneObject* root = build.Build(tree->roots.front());
  build.Finish();
  root->SetName(root->Name() + "(Clone)");
  return root;
}

SceneObject* InstantiateDetached(SceneObject& original) {
  const Authoring::Detail::SourceLink* link = Authoring::Detail::FindSource(original);
  if (!link) {
    Report::Warning("'" + original.Name() + "' can't be copied: it was not made from a scene file or a template");
    return nullptr;
  }
  const auto record = link->record;
  const auto* blueprint = link->blueprint;
  Authoring::ReadContext ctx(record->tree->scopes.front().file);
  Authoring::Detail::TreeBuild build(record->tree, ctx, record);
  SceneObject* root = build.Build(*blueprint);
  build.Finish();
  root->SetName(original.Name() + "(Clone)");
  root->SetActive(original.ActiveSelf());
  CopyPlacement(original, *root);
  return root;
}

void AttachAndWake(SceneObject* root, SceneObject* parent, bool worldPositionStays) {
  if (!root) return;
  if (parent && (!IsAlive(parent) || parent->GetIsDestroying())) {
    Report::Warning("'" + root->Name() + "' was to join a destroyed parent; it joins the scene instead");
    parent = nullptr;
  }
  if (parent) {
    Transform* t = root->GetTransform();
    // A held-back root has no parent: its local placement is its world placement.
    const Vector3 worldPos = t->LocalPosition();
    const float worldRot = t->LocalEulerZ();
    const Vector3 worldScale = t->LocalScale();
    parent->AdoptChild(root);
    root->SetSceneRecursive(parent->GetScene());
    if (worldPositionStays) {
      if (Transform* pt = parent->GetTransform()) {
        const Vector3 ps = pt->LossyScale();
        t->SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                          ps.z != 0 ? worldScale.z / ps.z : 0});
        t->SetLocalEulerZ(worldRot - pt->EulerZ());
        t->SetPosition(worldPos);
      }
    }
  } else {
    root->AttachTo(Runtime::Current().Scenes().TargetScene());
  }
  root->Wake();
}

namespace {
// What an instance loads belongs to the scene it joins.
Scene* SceneJoined(SceneObject* parent) {
  if (parent) return IsAlive(parent) && !parent->GetIsDestroying() ? parent->GetScene() : nullptr;
  return &Runtime::Current().Scenes().TargetScene();
}
}  // namespace

SceneObject* Instantiate(const Template& original, SceneObject* parent) {
  const SceneManager::MakingFor making(Runtime::Current().Scenes(), SceneJoined(parent));
  SceneObject* root = InstantiateDetached(original);
  AttachAndWake(root, parent);
  return root;
}

SceneObject* Instantiate(SceneObject& original, SceneObject* parent) {
  const SceneManager::MakingFor making(Runtime::Current().Scenes(), SceneJoined(parent));
  SceneObject* root = InstantiateDetached(original);
  AttachAndWake(root, parent);
  return root;
}

}  // namespace Engine
