#include "engine/ui/detail/Kinds.h"

#include <memory>
#include <typeinfo>
#include <unordered_map>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"

namespace Engine::UI::Detail {

namespace {

template <class I>
bool Offset(const Component& c, std::ptrdiff_t& out) {
  const I* i = dynamic_cast<const I*>(&c);
  if (!i) return false;
  out = reinterpret_cast<const char*>(i) - reinterpret_cast<const char*>(&c);
  return true;
}

TypeKinds Compute(const Component& c) {
  TypeKinds t;
  std::uint32_t& k = t.kinds;
  if (dynamic_cast<const Graphic*>(&c)) k |= KindGraphic;
  if (dynamic_cast<const CanvasGroup*>(&c)) k |= KindCanvasGroup;
  if (dynamic_cast<const Mask*>(&c)) k |= KindMask;
  if (dynamic_cast<const RectMask2D*>(&c)) k |= KindRectMask;
  if (dynamic_cast<const Canvas*>(&c)) k |= KindCanvas;
  if (dynamic_cast<const LayoutRect*>(&c)) k |= KindLayoutRect;
  if (Offset<ICanvasRaycastFilter>(c, t.filter)) k |= KindRaycastFilter;
  if (Offset<ILayoutElement>(c, t.element)) k |= KindLayoutElement;
  if (Offset<ILayoutController>(c, t.controller)) k |= KindLayoutController;
  if (dynamic_cast<const ILayoutGroup*>(&c)) k |= KindLayoutGroup;
  if (dynamic_cast<const ILayoutSelfController*>(&c)) k |= KindLayoutSelfController;
  if (Offset<ILayoutIgnorer>(c, t.ignorer)) k |= KindLayoutIgnorer;
  return t;
}

}  // namespace

const TypeKinds& InfoOf(const Component& c) {
  // A direct-mapped cache in front of the map: a hit is a load and a compare.
  struct Slot {
    const std::type_info* type = nullptr;
    const TypeKinds* info = nullptr;
  };
  static Slot slots[1024];
  const std::type_info* type = &typeid(c);
  // Type descriptors sit close together in memory: mix the address before taking its slot.
  const std::uint64_t h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type)) * 0x9E3779B97F4A7C15ull;
  Slot& slot = slots[h >> 54];
  if (slot.type == type) return *slot.info;
  static std::unordered_map<const std::type_info*, std::unique_ptr<TypeKinds>> cache;
  auto it = cache.find(type);
  if (it == cache.end()) it = cache.emplace(type, std::make_unique<TypeKinds>(Compute(c))).first;
  slot = {type, it->second.get()};
  return *it->second;
}

}  // namespace Engine::UI::Detail
