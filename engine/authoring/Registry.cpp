/*
 * Keeps one table of component types and one of data-asset types, and makes objects from them.
 * Registrations fill the tables; lookups by name or C++ type return pointers into them, and the
 * create functions call an entry's make function and label the result with the entry's own name.
 * Reading a data asset also fills its fields and leaves the source document with it, which is what
 * lets a copy be made later by running the same read again.
 */
#include "engine/authoring/Registry.h"

#include <cstdio>
#include <map>

#include "engine/authoring/Blueprint.h"
#include "engine/authoring/ReadContext.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"

namespace Engine::Authoring {

namespace {

// Function-local tables: registrations run from other files' static initialisers, in any order.
// Map nodes never move, so a component's type name can point into them.
std::map<std::string, ComponentType, std::less<>>& Components() {
  // The transparent std::less<> lets find take a string_view without building a std::string for
  // it.
  static std::map<std::string, ComponentType, std::less<>> table;
  return table;
}

std::map<std::string, AssetType, std::less<>>& Assets() {
  static std::map<std::string, AssetType, std::less<>> table;
  return table;
}

template <class Table, class Entry>
void AddTo(Table& table, Entry e, const char* kind) {
  auto it = table.find(e.name);
  if (it != table.end()) {
    // Registration runs before main, where the engine's log may not be up yet.
    if (it->second.type != e.type)
      std::fprintf(stderr, "two %s types are registered as '%s'; the first one is kept\n", kind, e.name.c_str());
    return;
  }
  // The key is a separate copy, so moving the entry into the value can't empty it.
  std::string key = e.name;
  table.emplace(std::move(key), std::move(e));
}

// A linear scan in name order: a type registered as both "B" and "A" is found as "A".
template <class Table>
auto FindIn(Table& table, std::type_index type) -> decltype(&table.begin()->second) {
  for (auto& [name, e] : table)
    if (e.type == type) return &e;
  return nullptr;
}

}  // namespace

// Both flags are derived here from the exact type: LayoutRect sets both, Transform only
// isTransform, and a class derived from either sets neither.
void ComponentRegistry::Add(ComponentType t) {
  t.isLayoutRect = t.type == typeid(LayoutRect);
  t.isTransform = t.isLayoutRect || t.type == typeid(Transform);
  AddTo(Components(), std::move(t), "component");
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  auto& table = Components();
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::FindByType(std::type_index type) { return FindIn(Components(), type); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
  const ComponentType* t = Find(name);
  if (!t) return nullptr;
  auto c = t->make();
  // The table's string is passed, not the caller's view, which need not end in a null or live as
  // long as the component.
  ComponentHooks::SetTypeName(*c, t->name.c_str());
  return c;
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> out;
  for (auto& [name, e] : Components()) out.push_back(name);
  return out;
}

void AssetRegistry::Add(AssetType t) { AddTo(Assets(), std::move(t), "data asset"); }

const AssetType* AssetRegistry::Find(std::string_view name) {
  auto& table = Assets();
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

const AssetType* AssetRegistry::FindByType(std::type_index type) { return FindIn(Assets(), type); }

std::unique_ptr<DataAsset> AssetRegistry::Create(std::string_view name) {
  const AssetType* t = Find(name);
  if (!t) return nullptr;
  auto a = t->make();
  a->SetAssetTypeName(t->name.c_str());
  return a;
}

// The engine's own placements.
SEEKSCAPE_REGISTER_COMPONENT(Engine::Transform, "Transform");
SEEKSCAPE_REGISTER_COMPONENT(Engine::LayoutRect, "LayoutRect");

std::unique_ptr<DataAsset> AssetRegistry::Read(const AssetType& type, std::shared_ptr<const Detail::AssetSource> source,
                                               const std::string& path, const std::string& name,
                                               const std::function<void(Object*)>& publish) {
  std::unique_ptr<DataAsset> asset = type.make();
  asset->SetAssetTypeName(type.name.c_str());
  asset->SetName(name);
  asset->resourcePath_ = path;
  // Copy depends on this; an asset from Create has no source and so can't be copied.
  asset->source_ = source;
  if (publish) publish(asset.get());
  ReadContext ctx(source->file);
  Detail::Origin origin{source->file, {}, 0};
  ctx.SetSubject({&source->document, &origin, nullptr, asset.get()});
  // A throw becomes an error message and the asset is still returned, with the fields set before
  // it, since publish may already have handed out its pointer.
  try {
    asset->Deserialize(source->document, ctx);
  } catch (const std::exception& e) {
    ctx.Error(source->document, {}, std::string("reading the fields failed: ") + e.what());
  }
  return asset;
}

// Members are not copied, so changes made to the original after loading don't carry over. The copy
// isn't published.
std::unique_ptr<DataAsset> AssetRegistry::Copy(const DataAsset& original, const std::string& name) {
  const AssetType* type = Find(original.AssetTypeName());
  if (!type || !original.source_) return nullptr;
  return Read(*type, original.source_, original.ResourcePath(), name, {});
}

}  // namespace Engine::Authoring
