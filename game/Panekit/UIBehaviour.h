#pragma once
// The view base of the game's UI library: the engine's UI component with its layout rect fetched
// once and kept.
#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/ui/UIBehaviour.h"

namespace Panekit {

class UIBehaviour : public Engine::UI::UIBehaviour {
 public:
  // The stored rect; fetched from the object (and stored) when none is stored or it was destroyed.
  Engine::LayoutRect* RectTransform();

 private:
  Engine::Ref<Engine::LayoutRect> rectTransform_;
};

}  // namespace Panekit
