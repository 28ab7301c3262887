#pragma once
// The rotation knob: a frame laid over the last loose piece dropped, turned with it, and a knob on
// the frame that the player drags round the piece's centre. The angle snaps to whole steps; the
// controller turns the piece to that many steps (turning does not join: the piece is dropped
// again for that).
#include <functional>

#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "game/Panekit/UIBehaviour.h"

namespace MiniGames::Jigsaw {

// The knob's snapped angle for a raw angle: whole steps, halves to the even step.
int SnapToSteps(float degrees, float rotationStep);

class JigsawPieceHandle : public Panekit::UIBehaviour,
                          public Engine::UI::IPointerDownHandler,
                          public Engine::UI::IBeginDragHandler,
                          public Engine::UI::IDragHandler,
                          public Engine::UI::IEndDragHandler {
 public:
  void Show(bool isEnabled);
  // Lays the frame over the piece at `position` (the layers' frame) turned by `degrees`, the knob
  // `radius` from its centre.
  void Setup(int piece, Engine::Vector2 position, float degrees, float radius);
  int Piece() const { return piece_; }

  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
  void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
  void OnDrag(Engine::UI::PointerEventData& eventData) override;
  void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

  // The piece and its new turn in steps.
  std::function<void(int, int)> onRotate;
  float rotationStep = 90;

  Engine::Ref<Engine::LayoutRect> target;
  Engine::Ref<Engine::UI::Image> knob;
  Engine::Sprite* highlight = nullptr;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  float PointerAngle(Engine::Vector2 screen) const;

  int piece_ = -1;
  float angleOffset_ = 0;
  Engine::Sprite* normal_ = nullptr;
};

}  // namespace MiniGames::Jigsaw
