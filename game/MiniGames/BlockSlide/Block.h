#pragma once
// One block of the block slide on the board: its pictures (a shadow that stays under every block,
// the face, and the copy the hint marker shows), its axis and size in cells, its bottom-left cell.
// A press and a drag of at least three pixels along its axis ask the controller to slide it; the
// drag is asked again every frame while the pointer stays down and the block is not sliding.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "game/MiniGames/BlockSlide/Solver/Block.h"
#include "game/Panekit/UIBehaviour.h"

namespace MiniGames::BlockSlide {

class Block : public Panekit::UIBehaviour,
              public Engine::UI::IPointerDownHandler,
              public Engine::UI::IPointerUpHandler,
              public Engine::UI::IDragHandler {
 public:
  using Direction = Solver::Block::Direction;

  virtual bool GetIsKey() const { return false; }
  Solver::Block::Orientation Axis() const { return direction; }
  // Text form "<name>:<Row>,<Col>".
  std::string ToString() const;

  void Setup(Engine::Vector2 position);
  void ResetBlock(Engine::Vector2 position);
  // The shadow goes under the grid's other children, keeping its place on screen.
  void ReparentShadow(Engine::SceneObject* grid);
  // Slides to the position over `time`; onComplete runs when it is there.
  void Move(Engine::Vector2 position, float time, Engine::Tweening::Ease easing, std::function<void()> onComplete);

  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
  void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
  void OnDrag(Engine::UI::PointerEventData& eventData) override;

  std::function<void(Block&, Direction)> DragEvent;
  bool IsInteractable = false;
  bool IsMoving = false;
  int Row = 0;
  int Col = 0;

  Engine::Ref<Engine::UI::Image> shadow;
  Engine::Ref<Engine::UI::Image> normal;
  Engine::Ref<Engine::UI::Image> over;
  Solver::Block::Orientation direction = Solver::Block::Orientation::Horizontal;
  int width = 1;
  int height = 1;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FollowShadow();

  Engine::Vector2 shadowOrigin_{};
  Engine::Vector2 lastPosition_{};
  Engine::Vector2 pointer_{};
  bool isPressed_ = false;
  Engine::Tweening::Tween move_;
};

// The block that has to get out.
class Key : public Block {
 public:
  bool GetIsKey() const override { return true; }
};

}  // namespace MiniGames::BlockSlide
