/*
 * Holds the match-3 screen's display and input parts. PanelMatch3 shows a target's count,
 * BoardInput turns pointer events into points local to its own rect and hands them to callbacks,
 * and Match3 fills the moves and score panels and the background. A callback or panel that is not
 * set is skipped.
 */
#include "game/Views/Match3.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectUtility.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::PanelMatch3, "Views.PanelMatch3");
SEEKSCAPE_REGISTER_COMPONENT(Views::BoardInput, "Views.BoardInput");
SEEKSCAPE_REGISTER_COMPONENT(Views::Match3, "Views.Match3");

namespace Views {

// A repeated number returns early, so the count shown is not started again. A negative target_
// stands for a panel that has had no number yet.
void PanelMatch3::UpdateCount(int newCount) {
  if (newCount == target_) return;
  // The first number a panel gets is shown at once; later ones count from the number shown.
  const bool animate = target_ >= 0;
  target_ = newCount;
  ShowCount(newCount, animate);
}

void PanelMatch3::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  PanelMiniGame::Deserialize(data, ctx);
  ctx.ReadRef(data, "target", target);
}

// Returns false when there is no rect or the point cannot be converted; callers must not use `out`
// then.
bool BoardInput::Local(Engine::UI::PointerEventData& eventData, Engine::Vector2& out) const {
  const auto* rect = Owner()->GetComponent<Engine::LayoutRect>();
  return rect && Engine::UI::RectUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position, out);
}

void BoardInput::OnPointerDown(Engine::UI::PointerEventData& eventData) {
  Engine::Vector2 p;
  if (onPress && Local(eventData, p)) onPress(p);
}

void BoardInput::OnPointerUp(Engine::UI::PointerEventData& /*eventData*/) {
  // Needs no position, so a release is reported even where a press or drag could not be converted.
  if (onRelease) onRelease();
}

// Treated as the first drag step, so the point where the drag begins is reported as well.
void BoardInput::OnBeginDrag(Engine::UI::PointerEventData& eventData) { OnDrag(eventData); }

void BoardInput::OnDrag(Engine::UI::PointerEventData& eventData) {
  Engine::Vector2 p;
  if (onOver && Local(eventData, p)) onOver(p);
}

void Match3::ShowMoves(int numMoves) {
  // Set directly, without the counting that UpdateCount asks for on later numbers.
  if (UI::PanelMiniGame* panel = panelMoves.Get()) panel->ShowCount(numMoves, false);
}

void Match3::ShowMinScore(int score) {
  if (UI::PanelMiniGame* panel = panelTargetScore.Get()) panel->ShowCount(score, false);
}

void Match3::SetDisplayed(bool showNumMoves, bool showMinScore) {
  if (UI::PanelMiniGame* panel = panelMoves.Get()) panel->Owner()->SetActive(showNumMoves);
  if (UI::PanelMiniGame* panel = panelTargetScore.Get()) panel->Owner()->SetActive(showMinScore);
}

void Match3::SetBackground(Engine::Sprite* sprite) {
  // A null sprite keeps the background already there.
  if (Engine::UI::Image* image = background.Get(); image && sprite) image->SetSprite(sprite);
}

void Match3::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "panelMoves", panelMoves);
  ctx.ReadRef(data, "panelTargetScore", panelTargetScore);
  // A list, as the number of target panels is up to the authored data.
  ctx.ReadRefList(data, "targetPanels", targetPanels);
  ctx.ReadRef(data, "board", board);
  ctx.ReadRef(data, "cells", cells);
  ctx.ReadRef(data, "pieces", pieces);
  ctx.ReadRef(data, "effects", effects);
  ctx.ReadRef(data, "input", input);
  ctx.ReadRef(data, "popup", popup);
  ctx.ReadRef(data, "background", background);
}

}  // namespace Views
