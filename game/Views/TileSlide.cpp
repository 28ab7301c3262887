/*
 * Gives the sliding-tile screen access to its scene parts through references that Deserialize
 * fills; a missing part turns a call into a no-op, a null or a zero vector.
 */
#include "game/Views/TileSlide.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::TileSlide, "Views.TileSlide");

namespace Views {

UI::UIButton* TileSlide::RestartButton() const {
  const UI::UIButtonContainer* container = restartButtonContainer.Get();
  return container ? container->Button() : nullptr;
}

Engine::Vector2 TileSlide::GetSafeAreaOffset() {
  const Engine::LayoutRect* rect = RectTransform();
  return rect ? rect->AnchoredPosition() : Engine::Vector2{};
}

void TileSlide::ShowInPosition(int count, int total) {
  if (UI::PanelMiniGame* panel = panelMoves.Get()) panel->ShowCountWithTotal(count, total);
}

// The 40 is the total per axis, not per side: a 600 x 400 board gets a 640 x 440 plate.
void TileSlide::SetBoardSize(Engine::Vector2 size) {
  if (Engine::LayoutRect* rect = board.Get()) rect->SetSizeDelta(size + Engine::Vector2{40, 40});
}

// The base reads its own fields from the same JSON object first.
void TileSlide::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "grid", grid);
  ctx.ReadRef(data, "panelMoves", panelMoves);
  ctx.ReadRef(data, "restartButtonContainer", restartButtonContainer);
  ctx.ReadRef(data, "board", board);
}

}  // namespace Views
