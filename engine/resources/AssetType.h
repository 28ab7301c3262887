#pragma once
// What a caller asks the resources for: a type to check the loaded object against, without the
// resources knowing every asset class.
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace Engine {

// Whether `b` is a T (true at compile time when every Base is).
template <class T, class Base>
bool GetIsInstanceOf(const Base& b) {
  if constexpr (std::is_base_of_v<T, Base>) {
    (void)b;
    return true;
  } else {
    return dynamic_cast<const T*>(&b) != nullptr;
  }
}

struct AssetTypeCheck {
  const std::type_info* type = &typeid(Object);
  bool (*matches)(const Object&) = nullptr;
};

template <class T>
AssetTypeCheck AssetTypeOf() {
  return {&typeid(T), [](const Object& o) { return GetIsInstanceOf<T>(o); }};
}

// An asset made of named parts (a sprite sheet's sub-sprites); authored references name a part as
// {"$asset": "UI/skin", "sub": "button"}.
class IHasSubAssets {
 public:
  virtual ~IHasSubAssets() = default;
  virtual Object* FindSubAsset(std::string_view name) const = 0;
};

// "Engine::Sprite" rather than the compiler's mangled name, for messages.
std::string ReadableTypeName(const std::type_info& type);

}  // namespace Engine
