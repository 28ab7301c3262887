#pragma once
// A scroll view: a content rect moved inside a viewport by dragging, the wheel, or code. The
// normalized position (0..1 per axis: 0 left / bottom) and the content's anchored position are
// two views of one state: setting either changes the other in the same call. Movement past the
// edges is free (Unrestricted), springs back (Elastic) or is stopped (Clamped); released content
// glides on with its velocity, slowing by decelerationRate per second. onValueChanged follows
// the normalized position once per frame, after the content moved.
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  LayoutRect* Content() const { return content_.Get(); }
  void SetContent(LayoutRect* r) { content_ = r; }
  // The viewport, or the scroll view's own rect when none is set.
  LayoutRect* Viewport() const;
  void SetViewport(LayoutRect* r) { viewport_ = r; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType GetMovementType() const { return movementType_; }
  void SetMovementType(MovementType m) { movementType_ = m; }
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float v) { elasticity_ = v; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float v) { decelerationRate_ = v; }
  float ScrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float v) { scrollSensitivity_ = v; }

  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool GetIsDragging() const { return dragging_; }

  Vector2 NormalizedPosition();
  void SetNormalizedPosition(Vector2 v);
  float HorizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float VerticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  UIEvent<Vector2> onValueChanged;

  // Active and enabled, with a content to move; a subclass may add conditions (interactability).
  bool IsActive() const override;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  // Moves the content for one frame of `dt` seconds (the frame calls it from LateUpdate).
  void Step(float dt);

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { Step(Time::UnscaledDeltaTime()); }
  void SetNormalizedPosition(float value, int axis);
  void SetContentAnchoredPosition(Vector2 position);

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
  };
  void UpdateBounds();
  Vector2 CalculateOffset(Vector2 delta) const;
  bool LocalCursor(const PointerEventData& e, Vector2& out) const;
  void UpdatePrevData();

  Ref<LayoutRect> content_;
  Ref<LayoutRect> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1;

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Bounds viewBounds_, contentBounds_;
  Bounds prevViewBounds_, prevContentBounds_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
};

}  // namespace Engine::UI
