#pragma once
// A selectable that raises onClick when the primary pointer button clicks it while it is
// interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;
  void OnPointerClick(PointerEventData& eventData) override;
  // Clicks it from code (ignored while inactive or not interactable).
  void Press();
};

}  // namespace Engine::UI
