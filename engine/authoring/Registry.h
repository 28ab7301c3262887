#pragma once
// Component types and data-asset types by their authored names. A type registers itself from a
// static initialiser in its .cpp (executables link the libraries whole, so these stay in):
//   SEEKSCAPE_REGISTER_COMPONENT(Views::Dialog, "Views.Dialog")
//   SEEKSCAPE_REGISTER_ASSET(Core::Config, "Core.Config")
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/AssetType.h"
#include "engine/resources/DataAsset.h"

namespace Engine {
class Transform;
}
namespace Engine::Authoring::Detail {
struct AssetSource;
}

namespace Engine::Authoring {

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::unique_ptr<Component> (*make)() = nullptr;
  // Whether a component is of this type or derives from it ("component": "Selectable" finds a Button).
  bool (*isInstance)(const Component&) = nullptr;
  // Transform and LayoutRect: the object's own transform takes the fields; nothing is added.
  bool isTransform = false;
  bool isLayoutRect = false;
};

struct AssetType {
  std::string name;
  std::type_index type = typeid(void);
  std::unique_ptr<DataAsset> (*make)() = nullptr;
};

class ComponentRegistry {
 public:
  template <class T>
  static void Register(const char* name) {
    static_assert(std::is_base_of_v<Component, T>, "a registered component derives from Engine::Component");
    ComponentType t;
    t.name = name;
    t.type = typeid(T);
    t.make = [] { return std::unique_ptr<Component>(new T()); };
    t.isInstance = [](const Component& c) { return GetIsInstanceOf<T>(c); };
    Add(std::move(t));
  }
  static const ComponentType* Find(std::string_view name);
  static const ComponentType* FindByType(std::type_index type);
  // A new component of the named type, its type name set; none for an unknown name.
  static std::unique_ptr<Component> Create(std::string_view name);
  static std::vector<std::string> Names();

 private:
  static void Add(ComponentType t);
};

class AssetRegistry {
 public:
  template <class T>
  static void Register(const char* name) {
    static_assert(std::is_base_of_v<DataAsset, T>, "a registered data asset derives from Engine::DataAsset");
    AssetType t;
    t.name = name;
    t.type = typeid(T);
    t.make = [] { return std::unique_ptr<DataAsset>(new T()); };
    Add(std::move(t));
  }
  static const AssetType* Find(std::string_view name);
  static const AssetType* FindByType(std::type_index type);
  // A new, empty asset of the named type; none for an unknown name.
  static std::unique_ptr<DataAsset> Create(std::string_view name);
  // An asset of `type` read from `source` (resource `path`, object name `name`); `publish` (when
  // given) makes it reachable before its fields are read, so a reference back to it resolves.
  static std::unique_ptr<DataAsset> Read(const AssetType& type, std::shared_ptr<const Detail::AssetSource> source,
                                         const std::string& path, const std::string& name,
                                         const std::function<void(Object*)>& publish);
  // A new copy of an asset read from authored data, read again from the same source.
  static std::unique_ptr<DataAsset> Copy(const DataAsset& original, const std::string& name);

 private:
  static void Add(AssetType t);
};

template <class T>
struct ComponentRegistration {
  explicit ComponentRegistration(const char* name) { ComponentRegistry::Register<T>(name); }
};
template <class T>
struct AssetRegistration {
  explicit AssetRegistration(const char* name) { AssetRegistry::Register<T>(name); }
};

}  // namespace Engine::Authoring

#define SEEKSCAPE_AUTHORING_CONCAT_(a, b) a##b
#define SEEKSCAPE_AUTHORING_CONCAT(a, b) SEEKSCAPE_AUTHORING_CONCAT_(a, b)

// At namespace scope in a .cpp.
#define SEEKSCAPE_REGISTER_COMPONENT(Type, Name)                                  \
  [[maybe_unused]] static const ::Engine::Authoring::ComponentRegistration<Type> \
      SEEKSCAPE_AUTHORING_CONCAT(seekscapeComponentRegistration_, __LINE__){Name}
#define SEEKSCAPE_REGISTER_ASSET(Type, Name)                                  \
  [[maybe_unused]] static const ::Engine::Authoring::AssetRegistration<Type> \
      SEEKSCAPE_AUTHORING_CONCAT(seekscapeAssetRegistration_, __LINE__){Name}
