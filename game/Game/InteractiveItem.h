#pragma once
// The parts of a drag-to-target puzzle: the object tapped to begin (a start item), the object that
// follows the pointer (a drag item; a start item without one is dragged itself) and the drop
// target (an end item).
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/Game/Item.h"

namespace Engine {
class Camera;
}

namespace Game {

class InteractiveEndItem;
class InteractiveStartItem;

class InteractiveItem : public Item {};

class InteractiveDragItem : public InteractiveItem {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;
  enum class States { Idle = 0, Clicked = 1, Drag = 2, SnapBack = 3, Found = 4 };

  States State() const { return state_; }
  void SetState(States value) { state_ = value; }
  const std::string& EndItemId() const { return endItemId_; }
  void SetEndItemId(std::string value) { endItemId_ = std::move(value); }
  InteractiveEndItem* EndItem() const { return endItem_.Get(); }
  void SetEndItem(InteractiveEndItem* value) { endItem_ = value; }
  InteractiveStartItem* StartItem() const { return startItem_.Get(); }
  void SetStartItem(InteractiveStartItem* value) { startItem_ = value; }
  Engine::Vector3 Origin() const { return origin_; }

  void MoveToFrontLayer();
  void MoveBackToOriginalLayer();
  // A drag object is moved, not tapped.
  void OnMouseDownHandler() override {}

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnAwake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Drop(Engine::Vector3 point);
  void SnapBackToOrigin();

  Engine::Camera* main_ = nullptr;
  States state_ = States::Idle;
  Engine::Vector3 origin_;
  int originalSortOrder_ = 0;
  std::string endItemId_;
  float snapBackDuration_ = 0.35f;
  float fadeOutDuration_ = 0.3f;
  Engine::AnimationCurve easing_;
  Engine::Ref<InteractiveEndItem> endItem_;
  Engine::Ref<InteractiveStartItem> startItem_;
  Engine::Tweening::Tween motion_;
};

class InteractiveStartItem final : public InteractiveDragItem {
 public:
  const std::string& DragItemId() const { return dragItemId_; }
  void SetDragItemId(std::string value) { dragItemId_ = std::move(value); }
  InteractiveDragItem* DragItem() const { return dragItem_.Get(); }
  void SetDragItem(InteractiveDragItem* value) { dragItem_ = value; }

  void OnMouseDownHandler() override;
  // A drop on the target: found (at the target), then the found animation is over at once.
  void OnFound();
  // A drop elsewhere: back to its place, tappable again.
  void SnapBack();

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 private:
  friend class InteractiveDragItem;
  std::string dragItemId_;
  Engine::Ref<InteractiveDragItem> dragItem_;
};

class InteractiveEndItem final : public InteractiveItem {
 public:
  bool OnActiveDisplayOn() const { return onActiveDisplayOn_; }
  void SetOnActiveDisplayOn(bool value) { onActiveDisplayOn_ = value; }
  // The drop arrived: the target stays shown or goes, as authored, fading in.
  void OnFound();

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override;

 private:
  bool onActiveDisplayOn_ = true;
  float fadeInDuration_ = 0.3f;
  Engine::Tweening::Tween fade_;
};

}  // namespace Game
