/*
 * Turns pointer events into a pair of matching screen points, one per picture, and hands the pair
 * to ClickedEvent on release. Enter, the per-frame update and release all go through UpdateCursor,
 * which stores both points and moves the cursor mark. Start settles once whether a mouse is there,
 * and so whether hovering shows the mark.
 */
#include "game/MiniGames/SpotTheDifference/SpotTheDifferenceCursorRegion.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/Core/App.h"
#include "game/MiniGames/SpotTheDifference/Rules.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::SpotTheDifference::SpotTheDifferenceCursorRegion, "MiniGames.SpotTheDifferenceCursorRegion");

namespace MiniGames::SpotTheDifference {

void SpotTheDifferenceCursorRegion::Start() {
  isMousePresent_ = !Core::App::IsMobilePlatform() && Engine::Input::System().GetMousePresent();
  HideCursor();
}

float SpotTheDifferenceCursorRegion::ScreenOffset() {
  Engine::LayoutRect* rect = RectTransform();
  // Without a width there is no ratio to divide by, so the offset is used unscaled.
  if (!rect || rect->GetRect().width <= 0) return offset;
  // Scales canvas units to screen pixels: a rect 2560 wide locally and 1920 wide on screen turns
  // 1280 into 960.
  return offset * rect->WorldRect().width / rect->GetRect().width;
}

void SpotTheDifferenceCursorRegion::UpdateCursor(Engine::Vector2 pointer) {
  Engine::LayoutRect* rect = RectTransform();
  if (!rect) return;
  const Engine::Rect area = rect->WorldRect();
  const MirroredPoints points = Mirror({pointer.x, pointer.y}, area.x + area.width / 2, ScreenOffset());
  // The same strict comparison as in Mirror, so a pointer exactly on the centre counts as right in
  // both.
  isLeftTapped_ = pointer.x < area.x + area.width / 2;
  leftScreenPosition_ = {points.left.x, points.left.y};
  rightScreenPosition_ = {points.right.x, points.right.y};
  if (Engine::LayoutRect* mark = cursor.Get()) {
    const Engine::Vector2 at = isLeftTapped_ ? rightScreenPosition_ : leftScreenPosition_;
    mark->Owner()->SetActive(true);
    mark->SetPosition({at.x, at.y, 0});
  }
}

void SpotTheDifferenceCursorRegion::HideCursor() {
  if (Engine::LayoutRect* mark = cursor.Get()) mark->Owner()->SetActive(false);
}

void SpotTheDifferenceCursorRegion::Update() {
  if (isOver_ && isMousePresent_) UpdateCursor(Engine::Input::MousePosition());
}

void SpotTheDifferenceCursorRegion::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) {}

void SpotTheDifferenceCursorRegion::OnPointerUp(Engine::UI::PointerEventData& eventData) {
  UpdateCursor(eventData.position);
  // UpdateCursor has just shown the mark, which must not stay without a mouse; hiding it leaves
  // the stored points intact for the event.
  if (!isMousePresent_) HideCursor();
  ClickedEvent.Invoke(leftScreenPosition_, rightScreenPosition_);
}

void SpotTheDifferenceCursorRegion::OnPointerEnter(Engine::UI::PointerEventData& eventData) {
  isOver_ = true;
  if (isMousePresent_) UpdateCursor(eventData.position);
}

void SpotTheDifferenceCursorRegion::OnPointerExit(Engine::UI::PointerEventData& /*eventData*/) {
  isOver_ = false;
  HideCursor();
}

void SpotTheDifferenceCursorRegion::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "cursor", cursor);
  ctx.Read(data, "offset", offset);
}

}  // namespace MiniGames::SpotTheDifference
