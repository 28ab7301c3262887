#pragma once
// The base of interactive widgets: an interactable flag gated by the canvas groups above
// (recomputed when a group changes), a state (normal, highlighted, pressed, selected, disabled)
// from the pointer and the selection, and a transition that shows the state on a target graphic:
// a colour tint cross-fade or a sprite swap on an image.
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {

class Image;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

struct SpriteState {
  Ref<Sprite> highlightedSprite;
  Ref<Sprite> pressedSprite;
  Ref<Sprite> selectedSprite;
  Ref<Sprite> disabledSprite;
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  bool Interactable() const { return interactable_; }
  // Turning it off drops the selection when this object holds it.
  void SetInteractable(bool v);
  // Its own flag and the canvas groups above allow interaction.
  virtual bool IsInteractable() const { return groupsAllowInteraction_ && interactable_; }
  bool GetGroupsAllowInteraction() const { return groupsAllowInteraction_; }

  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition t) { transition_ = t; }
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& c) { colors_ = c; }
  const SpriteState& GetSpriteState() const { return spriteState_; }
  void SetSpriteState(const SpriteState& s) { spriteState_ = s; }
  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }
  // The target graphic when it is an image.
  Image* GetImage() const;

  SelectionState CurrentSelectionState() const;
  bool GetIsPointerInside() const { return isPointerInside_; }
  bool GetIsPointerDown() const { return isPointerDown_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnCanvasGroupChanged() override;
  // Selects this object in the event system.
  void Select();

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override { OnCanvasGroupChanged(); }
  // Shows a state on the target graphic.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransition();

 private:
  bool interactable_ = true;
  bool groupsAllowInteraction_ = true;
  bool isPointerInside_ = false;
  bool isPointerDown_ = false;
  bool hasSelection_ = false;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  SpriteState spriteState_;
  Ref<Graphic> targetGraphic_;
};

}  // namespace Engine::UI
