/*
 * Passes the card games' numbers, title and background on to the authored panels and images,
 * skipping those that are not set. Setup picks the goal panels from a bit mask, and later ShowTime
 * calls reach the time panel only while it is visible and enabled.
 */
#include "game/Views/SolitaireBase.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/MiniGames/SolitaireBase/Cards.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::SolitaireBase, "Views.SolitaireBase");
SEEKSCAPE_REGISTER_COMPONENT(Views::Solitaire, "Views.Solitaire");
SEEKSCAPE_REGISTER_COMPONENT(Views::SolitaireMatch, "Views.SolitaireMatch");

namespace Views {

UI::UIButton* SolitaireBase::UndoButton() const { return undoButtonContainer ? undoButtonContainer->Button() : nullptr; }

void SolitaireBase::ShowMatches(int count, bool animate) {
  if (UI::PanelMiniGame* panel = panelMatches.Get()) panel->ShowCount(count, animate);
}

void SolitaireBase::ShowRemain(int count, bool animate) {
  if (UI::PanelMiniGame* panel = panelRemain.Get()) panel->ShowCount(count, animate);
}

void SolitaireBase::ShowTime(int min, int sec) {
  UI::PanelMiniGameTime* panel = panelSolitaireTime.Get();
  // Parents count too, so a time sent while the whole view is inactive is dropped, not kept for
  // later.
  if (panel && panel->Owner()->ActiveInHierarchy() && panel->Enabled()) panel->ShowTime(min, sec);
}

void SolitaireBase::Setup(std::int32_t goal, int minScore, float time) {
  using MiniGames::SolitaireBase::GoalFlag;
  if (UI::PanelMiniGameTime* panel = panelSolitaireTime.Get()) {
    // Has to come before ShowTime, which ignores an inactive panel. The goal is a set of bits, so
    // both goal panels can be on at once.
    panel->Owner()->SetActive((goal & GoalFlag::WithinTime) != 0);
    // Fractions of a second are cut off: 125.9 becomes 125 and shows as 2 minutes 5 seconds. The
    // cap applies to the minutes alone, so 3725 shows as 59 and 5.
    const int whole = static_cast<int>(time);
    ShowTime(std::min(59, whole / 60), whole % 60);
  }
  if (UI::PanelMiniGame* panel = panelSolitaireMinScore.Get()) {
    panel->Owner()->SetActive((goal & GoalFlag::MinScore) != 0);
    panel->ShowCount(minScore, false);
  }
}

void SolitaireBase::SetTitle(const std::string& text) {
  if (Engine::UI::Label* label = title.Get()) label->SetText(text);
}

void SolitaireBase::SetBackground(Engine::Sprite* sprite) {
  // A null sprite keeps the picture already there.
  if (Engine::UI::Image* image = background.Get(); image && sprite) image->SetSprite(sprite);
}

void SolitaireBase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "panelSolitaireTime", panelSolitaireTime);
  ctx.ReadRef(data, "panelSolitaireMinScore", panelSolitaireMinScore);
  ctx.ReadRef(data, "panelMatches", panelMatches);
  ctx.ReadRef(data, "panelRemain", panelRemain);
  ctx.ReadRef(data, "undoButtonContainer", undoButtonContainer);
  ctx.ReadRef(data, "board", board);
  ctx.ReadRef(data, "title", title);
  ctx.ReadRef(data, "background", background);
  ctx.Read(data, "reservePosition", reservePosition);
  ctx.Read(data, "reserveSpacing", reserveSpacing);
  ctx.Read(data, "wastePosition", wastePosition);
}

}  // namespace Views
