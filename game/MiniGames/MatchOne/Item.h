#pragma once
// One Match-One board item on its cell: its picture, its hint glow, and a press that reports the
// item's serial to the screen.
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "game/Panekit/UIBehaviour.h"

namespace MiniGames::MatchOne {

class Item : public Panekit::UIBehaviour, public Engine::UI::IPointerDownHandler {
 public:
  int serial = 0;
  bool isInteractable = true;
  std::function<void(Item&)> onMouseDownAction;
  Engine::Ref<Engine::UI::Image> itemRenderer;
  Engine::Ref<Engine::UI::Image> highlightRenderer;

  void Setup(Engine::Sprite* sprite);
  void ShowHighlight(bool isShown);
  bool GetIsHighlightShown() const;
  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace MiniGames::MatchOne
