#pragma once
// Makes the fade, scale and move tweens of one view or panel, and runs one tween at a time:
// starting a new one kills the running one without completing it, so its completion callback
// never runs. Move edges are measured against the scene's root canvas.
#include <functional>

#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSlot.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/AnimationType.h"
#include "game/UI/MoveDirection.h"
#include "game/UI/ScaleDirection.h"

namespace UI {

class UICanvas;

class UIAnimController {
 public:
  using Callback = std::function<void()>;
  using Ease = Engine::Tweening::Ease;

  explicit UIAnimController(UICanvas* uiCanvas);
  UIAnimController(const UIAnimController&) = delete;
  UIAnimController& operator=(const UIAnimController&) = delete;

  // In: from the edge to `startPosition`; Out: from `startPosition` to the edge. The start value
  // is set at once.
  void Move(Engine::LayoutRect* target, Engine::Vector3 startPosition, float delay, float duration, Callback onStart,
            Callback onComplete, AnimationType type, UI::MoveDirection direction, Ease easing,
            bool instantAnimation);
  // In: from the collapsed scale to `startScale`; Out: the other way.
  void Scale(Engine::LayoutRect* target, Engine::Vector3 startScale, float delay, float duration, Callback onStart,
             Callback onComplete, AnimationType type, UI::ScaleDirection direction, Ease easing,
             bool instantAnimation);
  // In: from 0 to `alpha`; Out: from `alpha` to 0.
  void Fade(Engine::UI::CanvasGroup* canvasGroup, float alpha, float delay, float duration, Callback onStart,
            Callback onComplete, AnimationType type, Ease easing, bool instantAnimation);
  // The rect's canvas group, added to its object when it has none.
  void Fade(Engine::LayoutRect* target, float alpha, float delay, float duration, Callback onStart,
            Callback onComplete, AnimationType type, Ease easing, bool instantAnimation);

  // The same tweens without callbacks and not held here: the caller owns them.
  Engine::Tweening::Tween CreateMove(Engine::LayoutRect* target, Engine::Vector3 startPosition, float delay,
                                     float duration, AnimationType type, UI::MoveDirection direction, Ease easing);
  Engine::Tweening::Tween CreateScale(Engine::LayoutRect* target, Engine::Vector3 startScale, float delay,
                                      float duration, AnimationType type, UI::ScaleDirection direction, Ease easing);

  void PreMove(Engine::LayoutRect* target, Engine::Vector3 startPosition, UI::MoveDirection direction) const;
  static void PreScale(Engine::LayoutRect* target, UI::ScaleDirection direction);
  static void PreFade(Engine::UI::CanvasGroup* canvasGroup);

  // Just outside the canvas on the side `direction` names, for a target anchored at its centre.
  Engine::Vector3 GetTargetPosition(const Engine::LayoutRect* target, Engine::Vector3 startPosition,
                                    UI::MoveDirection direction) const;
  static Engine::Vector3 GetTargetScale(UI::ScaleDirection direction);

  static AnimationType Reverse(AnimationType type);
  static UI::MoveDirection Reverse(UI::MoveDirection direction);
  static UI::MoveDirection GetRandomMoveDirection();

  // The running tween (none when it ended or was killed).
  bool GetIsRunning() const { return tween_.GetIsActive(); }
  // Kills the running tween without completing it (the view's destroy hook).
  void Kill() { tween_.Kill(); }

 private:
  Engine::Vector2 CanvasSize(const Engine::LayoutRect* target) const;
  void Play(Engine::Tweening::Tween tween, float delay, Ease easing, const Callback& onStart, const Callback& onComplete);

  Engine::Ref<UICanvas> uiCanvas_;
  Engine::Tweening::TweenSlot tween_;
};

}  // namespace UI
