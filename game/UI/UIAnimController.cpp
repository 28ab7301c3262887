#include "game/UI/UIAnimController.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Random.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Tweens.h"
#include "game/UI/UICanvas.h"

namespace UI {

namespace Tw = Engine::Tweening;

UIAnimController::UIAnimController(UICanvas* uiCanvas) : uiCanvas_(uiCanvas) {}

Engine::Vector2 UIAnimController::CanvasSize(const Engine::LayoutRect* target) const {
  if (const UICanvas* canvas = uiCanvas_.Get()) return canvas->Rect().Size();
  // Without the scene's root canvas, the nearest canvas above the target bounds the edges.
  if (target && target->Owner())
    if (auto* canvas = target->Owner()->GetComponentInParent<Engine::UI::Canvas>(true))
      if (const Engine::LayoutRect* r = canvas->GetLayoutRect()) return r->Size();
  return {};
}

Engine::Vector3 UIAnimController::GetTargetPosition(const Engine::LayoutRect* target, Engine::Vector3 start,
                                                    UI::MoveDirection direction) const {
  const Engine::Vector2 canvas = CanvasSize(target);
  const Engine::Vector2 size = target ? target->Size() : Engine::Vector2{};
  const Engine::Vector2 pivot = target ? target->Pivot() : Engine::Vector2{0.5f, 0.5f};
  const float a = canvas.x / 2 + size.x * pivot.x;
  const float b = canvas.y / 2 + size.y * pivot.y;
  switch (direction) {
    case UI::MoveDirection::Left: return {-a, start.y, start.z};
    case UI::MoveDirection::Right: return {a, start.y, start.z};
    case UI::MoveDirection::Top: return {start.x, b, start.z};
    case UI::MoveDirection::Bottom: return {start.x, -b, start.z};
    case UI::MoveDirection::TopLeft: return {-a, b, start.z};
    case UI::MoveDirection::TopCenter: return {0, b, start.z};
    case UI::MoveDirection::TopRight: return {a, b, start.z};
    case UI::MoveDirection::MiddleLeft: return {-a, 0, start.z};
    case UI::MoveDirection::MiddleCenter: return {0, 0, start.z};
    case UI::MoveDirection::MiddleRight: return {a, 0, start.z};
    case UI::MoveDirection::BottomLeft: return {-a, -b, start.z};
    case UI::MoveDirection::BottomCenter: return {0, -b, start.z};
    case UI::MoveDirection::BottomRight: return {a, -b, start.z};
    case UI::MoveDirection::CustomPosition: return {0, 0, 0};
  }
  return {0, 0, 0};
}

Engine::Vector3 UIAnimController::GetTargetScale(UI::ScaleDirection) { return {0, 0, 0}; }

AnimationType UIAnimController::Reverse(AnimationType type) {
  return type == AnimationType::In ? AnimationType::Out : AnimationType::In;
}

UI::MoveDirection UIAnimController::Reverse(UI::MoveDirection d) {
  using D = UI::MoveDirection;
  switch (d) {
    case D::Left: return D::Right;
    case D::Right: return D::Left;
    case D::Top: return D::Bottom;
    case D::Bottom: return D::Top;
    case D::TopLeft: return D::BottomRight;
    case D::BottomRight: return D::TopLeft;
    case D::TopCenter: return D::BottomCenter;
    case D::BottomCenter: return D::TopCenter;
    case D::TopRight: return D::BottomLeft;
    case D::BottomLeft: return D::TopRight;
    case D::MiddleLeft: return D::MiddleRight;
    case D::MiddleRight: return D::MiddleLeft;
    case D::MiddleCenter: return D::MiddleCenter;
    case D::CustomPosition: return D::CustomPosition;
  }
  return D::Left;
}

UI::MoveDirection UIAnimController::GetRandomMoveDirection() {
  return static_cast<UI::MoveDirection>(
      Engine::Random::Range(static_cast<int>(UI::MoveDirection::Left), static_cast<int>(UI::MoveDirection::BottomRight) + 1));
}

void UIAnimController::PreMove(Engine::LayoutRect* target, Engine::Vector3 start, UI::MoveDirection direction) const {
  if (target) Tw::SetAnchoredPosition3D(*target, GetTargetPosition(target, start, direction));
}

void UIAnimController::PreScale(Engine::LayoutRect* target, UI::ScaleDirection direction) {
  if (target) target->SetLocalScale(GetTargetScale(direction));
}

void UIAnimController::PreFade(Engine::UI::CanvasGroup* canvasGroup) {
  if (canvasGroup) canvasGroup->SetAlpha(0);
}

void UIAnimController::Play(Tw::Tween tween, float delay, Ease easing, const Callback& onStart,
                            const Callback& onComplete) {
  tween.SetDelay(delay).SetEase(easing);
  if (onStart) tween.OnStart(onStart);
  if (onComplete) tween.OnComplete(onComplete);
  tween_.Set(std::move(tween));
}

void UIAnimController::Move(Engine::LayoutRect* target, Engine::Vector3 startPosition, float delay, float duration,
                            Callback onStart, Callback onComplete, AnimationType type, UI::MoveDirection direction,
                            Ease easing, bool instantAnimation) {
  if (!target) return;
  const Engine::Vector3 edge = GetTargetPosition(target, startPosition, direction);
  const bool in = type == AnimationType::In;
  Tw::SetAnchoredPosition3D(*target, in ? edge : startPosition);
  const Engine::Vector3 end = in ? startPosition : edge;
  if (instantAnimation) {
    Tw::SetAnchoredPosition3D(*target, end);
    return;
  }
  Play(Tw::DoAnchorPos3D(target, end, duration), delay, easing, onStart, onComplete);
}

void UIAnimController::Scale(Engine::LayoutRect* target, Engine::Vector3 startScale, float delay, float duration,
                             Callback onStart, Callback onComplete, AnimationType type, UI::ScaleDirection direction,
                             Ease easing, bool instantAnimation) {
  if (!target) return;
  const Engine::Vector3 collapsed = GetTargetScale(direction);
  const bool in = type == AnimationType::In;
  target->SetLocalScale(in ? collapsed : startScale);
  const Engine::Vector3 end = in ? startScale : collapsed;
  if (instantAnimation) {
    target->SetLocalScale(end);
    return;
  }
  Play(Tw::DoScale(target, end, duration), delay, easing, onStart, onComplete);
}

void UIAnimController::Fade(Engine::UI::CanvasGroup* canvasGroup, float alpha, float delay, float duration,
                            Callback onStart, Callback onComplete, AnimationType type, Ease easing,
                            bool instantAnimation) {
  if (!canvasGroup) return;
  const bool in = type == AnimationType::In;
  canvasGroup->SetAlpha(in ? 0.0f : alpha);
  const float end = in ? alpha : 0.0f;
  if (instantAnimation) {
    canvasGroup->SetAlpha(end);
    return;
  }
  Play(Tw::DoFade(canvasGroup, end, duration), delay, easing, onStart, onComplete);
}

void UIAnimController::Fade(Engine::LayoutRect* target, float alpha, float delay, float duration, Callback onStart,
                            Callback onComplete, AnimationType type, Ease easing, bool instantAnimation) {
  if (!target || !target->Owner()) return;
  Engine::UI::CanvasGroup* group = target->Owner()->GetComponent<Engine::UI::CanvasGroup>();
  if (!group) group = target->Owner()->AddComponent<Engine::UI::CanvasGroup>();
  Fade(group, alpha, delay, duration, std::move(onStart), std::move(onComplete), type, easing, instantAnimation);
}

Tw::Tween UIAnimController::CreateMove(Engine::LayoutRect* target, Engine::Vector3 startPosition, float delay,
                                       float duration, AnimationType type, UI::MoveDirection direction, Ease easing) {
  if (!target) return {};
  const Engine::Vector3 edge = GetTargetPosition(target, startPosition, direction);
  const bool in = type == AnimationType::In;
  Tw::SetAnchoredPosition3D(*target, in ? edge : startPosition);
  Tw::Tween tween = Tw::DoAnchorPos3D(target, in ? startPosition : edge, duration);
  tween.SetDelay(delay).SetEase(easing);
  return tween;
}

Tw::Tween UIAnimController::CreateScale(Engine::LayoutRect* target, Engine::Vector3 startScale, float delay,
                                        float duration, AnimationType type, UI::ScaleDirection direction,
                                        Ease easing) {
  if (!target) return {};
  const Engine::Vector3 collapsed = GetTargetScale(direction);
  const bool in = type == AnimationType::In;
  target->SetLocalScale(in ? collapsed : startScale);
  Tw::Tween tween = Tw::DoScale(target, in ? startScale : collapsed, duration);
  tween.SetDelay(delay).SetEase(easing);
  return tween;
}

}  // namespace UI
