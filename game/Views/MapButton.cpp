/*
 * Handles a card's click at once, or through the inherited OnClick when there is a click delay.
 */
#include "game/Views/MapButton.h"

#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::MapButton, "Views.MapButton");

namespace Views {

void MapButton::OnPointerClick(Engine::UI::PointerEventData&) {
  if (isClicked_ || !IsInteractable()) return;
  if (ClickDelay() != 0) {
    // Set before the delayed click starts, so further clicks are ignored.
    isClicked_ = true;
    OnClick(Engine::GetDestroyCancellationToken(*this)).Forget();
    return;
  }
  PlaySfx();
  SetHighlights(false);
  onClick.Invoke();
}

}  // namespace Views
