/*
 * Turns a drag round the frame's centre into whole rotation steps and reports them through
 * onRotate. Setup names the piece and places frame and knob; the grab fixes an angle offset, and
 * each drag event adds it to the pointer's angle, snaps the sum and turns the frame. Show(false)
 * forgets the piece, so Setup must run again before a drag has an effect.
 */
#include "game/MiniGames/Jigsaw/JigsawPieceHandle.h"

#include <cmath>
#include <numbers>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/resources/Sprite.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::Jigsaw::JigsawPieceHandle, "MiniGames.Jigsaw.JigsawPieceHandle");

namespace MiniGames::Jigsaw {

int SnapToSteps(float degrees, float rotationStep) {
  // Zero, negative and NaN steps all fail this test, so the division never sees them.
  if (!(rotationStep > 0)) return 0;
  return static_cast<int>(std::nearbyint(degrees / rotationStep));
}

void JigsawPieceHandle::Show(bool isEnabled) {
  if (Engine::LayoutRect* frame = target.Get()) frame->Owner()->SetActive(isEnabled);
  if (!isEnabled) piece_ = -1;
}

void JigsawPieceHandle::Setup(int piece, Engine::Vector2 position, float degrees, float radius) {
  piece_ = piece;
  if (Engine::UI::Image* image = knob.Get()) image->Owner()->GetLayoutRect()->SetAnchoredPosition({0, radius});
  if (Engine::LayoutRect* frame = target.Get()) {
    frame->SetAnchoredPosition(position);
    frame->SetLocalEulerZ(degrees);
  }
}

float JigsawPieceHandle::PointerAngle(Engine::Vector2 screen) const {
  const Engine::Vector3 centre = target ? target->Position() : Engine::Vector3{};
  return static_cast<float>(std::atan2(screen.y - centre.y, screen.x - centre.x) * 180.0 / std::numbers::pi);
}

void JigsawPieceHandle::OnPointerDown(Engine::UI::PointerEventData& eventData) { eventData.useDragThreshold = false; }

// A frame at 90 degrees grabbed at pointer angle 80 gets an offset of 10; with the pointer at 130
// the sum is 140, which snaps to 2 steps of 90.
void JigsawPieceHandle::OnBeginDrag(Engine::UI::PointerEventData& eventData) {
  // The frame's angle stays where it is at the grab, whatever point of the knob was taken.
  angleOffset_ = (target ? target->LocalEulerZ() : 0) - PointerAngle(eventData.pressPosition);
  if (Engine::UI::Image* image = knob.Get()) {
    // Kept before the highlight replaces it, so that OnEndDrag can put it back.
    normal_ = image->GetSprite();
    if (highlight) image->SetSprite(highlight);
  }
  OnDrag(eventData);
}

void JigsawPieceHandle::OnDrag(Engine::UI::PointerEventData& eventData) {
  if (piece_ < 0) return;
  const int steps = SnapToSteps(PointerAngle(eventData.position) + angleOffset_, rotationStep);
  if (Engine::LayoutRect* frame = target.Get()) frame->SetLocalEulerZ(steps * rotationStep);
  if (onRotate) onRotate(piece_, steps);
}

void JigsawPieceHandle::OnEndDrag(Engine::UI::PointerEventData& /*eventData*/) {
  if (Engine::UI::Image* image = knob.Get(); image && normal_) image->SetSprite(normal_);
}

void JigsawPieceHandle::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "target", target);
  ctx.ReadRef(data, "knob", knob);
  ctx.ReadAsset(data, "highlight", highlight);
}

}  // namespace MiniGames::Jigsaw
