#pragma once
// The button of a map card: a click as the view's buttons take it, but never the selected look
// afterwards (the card stays as it was while the map opens its dialog).
#include "game/UI/UIButton.h"

namespace Views {

class MapButton : public UI::UIButton {
 public:
  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
};

}  // namespace Views
