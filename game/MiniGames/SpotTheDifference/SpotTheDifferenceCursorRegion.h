#pragma once
// The pointer area over both pictures: a release reports the pointer's screen point and its
// mirror in the other picture; with a mouse, a cursor follows the mirror while the pointer is over
// the area (a finger has no hover: the mirror is worked out on release only).
#include "engine/core/Event.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "game/Panekit/UIBehaviour.h"

namespace MiniGames::SpotTheDifference {

class SpotTheDifferenceCursorRegion : public Panekit::UIBehaviour,
                                      public Engine::UI::IPointerDownHandler,
                                      public Engine::UI::IPointerUpHandler,
                                      public Engine::UI::IPointerEnterHandler,
                                      public Engine::UI::IPointerExitHandler {
 public:
  // The left and the right screen point (pixels from the bottom left).
  Engine::Event<Engine::Vector2, Engine::Vector2> ClickedEvent;

  void UpdateCursor(Engine::Vector2 pointer);
  void HideCursor();
  Engine::Vector2 LeftScreenPosition() const { return leftScreenPosition_; }
  Engine::Vector2 RightScreenPosition() const { return rightScreenPosition_; }
  // Whether the last pointer point was in the left picture (else in the right one).
  bool GetIsLeftTapped() const { return isLeftTapped_; }

  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
  void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::UI::PointerEventData& eventData) override;
  void OnPointerExit(Engine::UI::PointerEventData& eventData) override;

  Engine::Ref<Engine::LayoutRect> cursor;
  // Canvas units from a point of one picture to the same point of the other.
  float offset = 1280;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void Update() override;
  bool GetWantsUpdate() const override { return true; }

 private:
  float ScreenOffset();

  bool isMousePresent_ = false;
  bool isOver_ = false;
  bool isLeftTapped_ = false;
  Engine::Vector2 leftScreenPosition_;
  Engine::Vector2 rightScreenPosition_;
};

}  // namespace MiniGames::SpotTheDifference
