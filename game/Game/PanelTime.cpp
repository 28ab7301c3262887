/*
 * Turns minutes and seconds into label text, remembering the pair last written so that an
 * unchanged time costs no formatting.
 */
#include "game/Game/PanelTime.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/text/Format.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::PanelTime, "Game.PanelTime");

namespace Game {

std::string PanelTime::FormatTime(int min, int sec) {
  // Both numbers are padded to two digits: 5 and 7 give 05:07.
  return Engine::Text::Format(Engine::Text::Culture::Invariant(), "<mspace=20>{0:D2}:{1:D2}</mspace>", min, sec);
}

void PanelTime::Start() {
  // No real time equals -1, so the first ShowTime writes even 00:00.
  shownMin_ = shownSec_ = -1;
  if (Engine::UI::Label* label = timeLabel.Get()) label->SetText(NoTimeText);
}

void PanelTime::ShowTime(int min, int sec) {
  // Asked every frame: the text is made again only when the second changes.
  if (min == shownMin_ && sec == shownSec_) return;
  Engine::UI::Label* label = timeLabel.Get();
  // Leaves before the pair is stored, so a time that reached no label isn't taken as shown.
  if (!label) return;
  shownMin_ = min;
  shownSec_ = sec;
  label->SetText(FormatTime(min, sec));
}

void PanelTime::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "timeLabel", timeLabel);
}

}  // namespace Game
