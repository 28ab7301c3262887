#pragma once
// What a component is to the toolkit (a graphic, a group, a mask, a layout element...), known by
// its dynamic type once and then looked up, with the offsets of the toolkit's interfaces in it:
// the canvas walk and the layout pass ask about every component of every object each frame, and a
// dynamic_cast on each would be most of their cost.
#include <cstddef>
#include <cstdint>

namespace Engine {
class Component;
}

namespace Engine::UI {
class ICanvasRaycastFilter;
class ILayoutElement;
class ILayoutController;
class ILayoutIgnorer;
}  // namespace Engine::UI

namespace Engine::UI::Detail {

enum Kind : std::uint32_t {
  KindGraphic = 1u << 0,
  KindCanvasGroup = 1u << 1,
  KindMask = 1u << 2,
  KindRectMask = 1u << 3,
  KindCanvas = 1u << 4,
  KindRaycastFilter = 1u << 5,
  KindLayoutElement = 1u << 6,
  KindLayoutController = 1u << 7,
  KindLayoutGroup = 1u << 8,
  KindLayoutSelfController = 1u << 9,
  KindLayoutIgnorer = 1u << 10,
  KindLayoutRect = 1u << 11,
};

struct TypeKinds {
  std::uint32_t kinds = 0;
  // Where each interface sits in an object of this type, from its Component part.
  std::ptrdiff_t filter = 0, element = 0, controller = 0, ignorer = 0;
};

// Main thread only.
const TypeKinds& InfoOf(const Component& c);
inline std::uint32_t KindsOf(const Component& c) { return InfoOf(c).kinds; }

template <class I>
I* Interface(Component* c, std::ptrdiff_t offset) {
  return reinterpret_cast<I*>(reinterpret_cast<char*>(c) + offset);
}
// The interface of a component known to have it (its kind bit set).
inline ICanvasRaycastFilter* AsRaycastFilter(Component* c) { return Interface<ICanvasRaycastFilter>(c, InfoOf(*c).filter); }
inline ILayoutElement* AsLayoutElement(Component* c) { return Interface<ILayoutElement>(c, InfoOf(*c).element); }
inline ILayoutController* AsLayoutController(Component* c) { return Interface<ILayoutController>(c, InfoOf(*c).controller); }
inline ILayoutIgnorer* AsLayoutIgnorer(Component* c) { return Interface<ILayoutIgnorer>(c, InfoOf(*c).ignorer); }

}  // namespace Engine::UI::Detail
