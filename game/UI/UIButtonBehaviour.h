#pragma once
// The pointer-driven base of every button and toggle: interactable by its own flag and by every
// canvas group above it (walked again whenever one changes), hover highlights off the phones,
// the click effect and click sound of its companions on the same object, and the disabled look.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "game/Panekit/UIBehaviour.h"

namespace UI {

class IUIButtonAudio;
class IUIButtonHighlight;
class IUIButtonSelected;

class UIButtonBehaviour : public Panekit::UIBehaviour,
                          public Engine::UI::IPointerEnterHandler,
                          public Engine::UI::IPointerExitHandler,
                          public Engine::UI::IPointerClickHandler {
 public:
  // The button's own flag. Turning it off drops the selection when this object holds it; the
  // disabled look follows.
  bool Interactable() const { return isInteractable_; }
  void SetInteractable(bool value);
  // Its own flag and the groups above.
  virtual bool IsInteractable() const { return groupsAllowInteraction_ && isInteractable_; }
  bool GetGroupsAllowInteraction() const { return groupsAllowInteraction_; }

  void SetHighlights(bool isEnabled);
  // After input comes back to a screen the pointer may stand over the button without having moved:
  // the hover highlight follows what is under it now (nothing on the phones).
  void CheckIfMouseOver();
  void ShowSelected();
  void PlaySfx();

  float ClickDelay() const { return clickDelay_; }
  void SetClickDelay(float seconds) { clickDelay_ = seconds; }
  float AlphaHitTest() const { return alphaHitTest_; }

  void OnPointerEnter(Engine::UI::PointerEventData& eventData) override;
  void OnPointerExit(Engine::UI::PointerEventData& eventData) override;
  void OnCanvasGroupChanged() override;

  // Phones and tablets show no hover highlights and no tooltips.
  static bool GetIsMobilePlatform();

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnTransformParentChanged() override { OnCanvasGroupChanged(); }
  bool GetWantsUpdate() const override { return false; }
  void UpdateDisabledLook();

  float clickDelay_ = 0;
  bool isClicked_ = false;

 private:
  bool groupsAllowInteraction_ = true;
  std::vector<IUIButtonHighlight*> uiButtonHighlights_;
  std::vector<IUIButtonSelected*> uiButtonSelected_;
  IUIButtonAudio* uiButtonAudio_ = nullptr;
  bool isInteractable_ = true;
  float alphaHitTest_ = 0;
};

}  // namespace UI
