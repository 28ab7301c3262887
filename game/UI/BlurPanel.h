#pragma once
// The blur backdrop behind dialogs: a full-screen image whose blur strength (its material's
// "_Size") and canvas-group alpha are tweened together, so the backdrop's opacity follows its
// strength. It tweens on a private copy of its material and runs one tween at a time.
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSlot.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace UI {

class BlurPanel : public Engine::UI::Image {
 public:
  // The material parameter the renderer blurs the backdrop by.
  static constexpr const char* SizeProperty = "_Size";

  float Size() const;
  void SetSize(float value);

  // Takes the canvas group of the panel's object (added when there is none).
  void Setup();
  // Kills a running backdrop tween (not completed) and tweens the strength from where it is to
  // `endValue` with the library's default easing; the caller adds delays and completion steps.
  Engine::Tweening::Tween DoBlur(float endValue, float duration);
  // Strength and alpha both become `value` (alpha saturates at 1).
  void UpdateBlur(float value);
  bool GetIsBlurring() const { return tweener_.GetIsActive(); }

  void SetActive(bool active);
  bool GetIsActive() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float originalSize_ = 0;
  Engine::Tweening::TweenSlot tweener_;
  Engine::Ref<Engine::UI::CanvasGroup> canvasGroup_;
};

}  // namespace UI
