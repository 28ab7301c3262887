/*
 * Leaves the arithmetic to FinaleQuiz and the number form to FormatNumber; FormatPercent builds
 * the text without touching the label.
 */
#include "game/Game/PanelFinale.h"

#include "engine/authoring/Registry.h"
#include "game/Game/FinaleQuiz.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::PanelFinale, "UI.PanelFinale");

namespace UI {

std::string PanelFinale::FormatPercent(int count, int total) const {
  return FormatNumber("{0:N0}%", Game::FinaleQuiz::Percent(count, total));
}

void PanelFinale::ShowCorrect(int count, int total) { SetLabel(FormatPercent(count, total)); }

}  // namespace UI
