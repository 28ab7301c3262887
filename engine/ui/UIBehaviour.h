#pragma once
// The base of the toolkit's components: the object's layout rect, an overridable "is active"
// test (a scroll view that isn't interactable counts as inactive) and the notice that a canvas
// group on the object or above it changed.
#include "engine/core/Component.h"
#include "engine/core/LayoutRect.h"

namespace Engine::UI {

class UIBehaviour : public Component {
 public:
  // The object's layout rect; none for an object made without one.
  LayoutRect* GetLayoutRect() const;
  virtual bool IsActive() const { return GetIsActiveAndEnabled(); }
  // A canvas group on this object or an ancestor changed its interactable, blocks-raycasts or
  // ignore-parent-groups flag, or was enabled or disabled.
  virtual void OnCanvasGroupChanged() {}
};

}  // namespace Engine::UI
