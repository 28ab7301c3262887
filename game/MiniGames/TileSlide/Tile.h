#pragma once
// One sliding tile: its piece of the state's picture, its number, a highlight; it slides to a cell
// and says when it is there. It hands a release over it to the controller only when it may move.
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Panekit/UIBehaviour.h"

namespace MiniGames::TileSlide {

class Tile : public Panekit::UIBehaviour, public Engine::UI::IPointerClickHandler {
 public:
  // Cuts the tile's piece out of the picture: the layout is 2560 wide, the picture any size.
  void Setup(Engine::Vector2 position, Engine::Sprite* sprite, Engine::Vector2 offset);
  void ShowNumber(bool isEnabled);
  bool GetIsAtOrigin() const;
  // Slides to the end over `time`, snapping to whole units; onMoveComplete runs once it is there.
  void Move(Engine::Vector2 endPosition, float time, std::function<void()> onMoveComplete, Engine::Tweening::Ease easing);
  // Stands on the position at once (a running slide ends without its completion).
  void Place(Engine::Vector2 position);
  void ClearHighlight();

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

  int Col = 0;
  int Row = 0;
  int Value = 0;
  bool IsInteractable = false;
  bool IsMoving = false;
  bool IsSelected = false;
  bool IsLocked = false;
  Engine::Vector2 Origin{};
  std::function<void(Tile&)> SelectedEvent;

  Engine::Ref<Engine::UI::Image> shadow;
  Engine::Ref<Engine::UI::Image> background;
  Engine::Ref<Engine::UI::Image> highlight;
  Engine::Ref<Engine::UI::Image> overlay;
  Engine::Ref<Engine::UI::Label> indexLabel;
  float highlightDuration = 0.3f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  std::unique_ptr<Engine::Sprite> piece_;
  Engine::Tweening::Tween move_;
};

}  // namespace MiniGames::TileSlide
