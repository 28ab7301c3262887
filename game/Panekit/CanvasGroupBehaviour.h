#pragma once
// A view whose canvas group gates its input: the group's interactable flag is the view's. The
// group is authored, or taken from the same object when the component is created.
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Panekit/UIBehaviour.h"

namespace Panekit {

class CanvasGroupBehaviour : public UIBehaviour {
 public:
  // Layouts are made against 2560 x 1600.
  static constexpr float ReferenceWidth = 2560;
  static constexpr float ReferenceHeight = 1600;

  Engine::UI::CanvasGroup* CanvasGroup() const { return canvasGroup_.Get(); }
  void SetCanvasGroup(Engine::UI::CanvasGroup* group) { canvasGroup_ = group; }

  // False without a canvas group; writing does nothing without one, or when the value is the same.
  bool GetIsInteractable() const;
  void SetIsInteractable(bool value);

  // The scale of the own rect against the reference layout: by width when the rect is as high as
  // the reference (within one unit), else by height.
  float CalcScale();
  static float CalcScale(float width, float height);

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  // Runs at the end of Awake, after the canvas group was taken.
  virtual void PostAwake() {}

 private:
  Engine::Ref<Engine::UI::CanvasGroup> canvasGroup_;
};

}  // namespace Panekit
