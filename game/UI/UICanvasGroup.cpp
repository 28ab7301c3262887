#include "game/UI/UICanvasGroup.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/tween/Shortcuts.h"
#include "game/UI/UICanvas.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UICanvasGroup, "UI.UICanvasGroup");

namespace UI {

UICanvasGroup::UICanvasGroup() = default;
UICanvasGroup::~UICanvasGroup() = default;

void UICanvasGroup::Inject(Engine::Di::Container& container) {
  CanvasGroupBehaviour::Inject(container);
  if (auto* canvas = container.TryResolve<UICanvas>()) uiCanvas_ = canvas;
}

UICanvas* UICanvasGroup::Canvas() const { return uiCanvas_.Get(); }

void UICanvasGroup::PostAwake() {
  CanvasGroupBehaviour::PostAwake();
  uiAnimController_ = std::make_unique<UIAnimController>(uiCanvas_.Get());
}

UIAnimController& UICanvasGroup::Anim() {
  // A view made in code may be driven before it woke.
  if (!uiAnimController_) uiAnimController_ = std::make_unique<UIAnimController>(uiCanvas_.Get());
  return *uiAnimController_;
}

void UICanvasGroup::OnDestroy() {
  if (uiAnimController_) uiAnimController_->Kill();
  CanvasGroupBehaviour::OnDestroy();
}

void UICanvasGroup::PreOpen() {
  Engine::LayoutRect* rect = RectTransform();
  if (rect) startingPosition_ = Engine::Tweening::AnchoredPosition3D(*rect);
  switch (openTransitionState.transitionStyle) {
    case TransitionStyles::Fade:
      UIAnimController::PreFade(CanvasGroup());
      break;
    case TransitionStyles::Scale:
      UIAnimController::PreScale(rect, openTransitionState.scaleDirection);
      break;
    case TransitionStyles::Move:
      Anim().PreMove(rect, startingPosition_, openTransitionState.moveDirection);
      break;
  }
}

void UICanvasGroup::Play(Kind kind, float delay, std::function<void()> onStart, std::function<void()> onComplete) {
  const TransitionState& state = kind == Kind::Open    ? openTransitionState
                                 : kind == Kind::Close ? closeTransitionState
                                 : kind == Kind::Hide  ? hideTransitionState
                                                       : restoreTransitionState;
  const AnimationType type = kind == Kind::Open || kind == Kind::Restore ? AnimationType::In : AnimationType::Out;
  UIAnimController& anim = Anim();
  switch (state.transitionStyle) {
    case TransitionStyles::Fade:
      anim.Fade(CanvasGroup(), 1.0f, delay, state.duration, std::move(onStart), std::move(onComplete), type,
                state.easing, false);
      break;
    case TransitionStyles::Scale:
      anim.Scale(RectTransform(), {1, 1, 1}, delay, state.duration, std::move(onStart), std::move(onComplete), type,
                 state.scaleDirection, state.easing, false);
      break;
    case TransitionStyles::Move:
      anim.Move(RectTransform(), startingPosition_, delay, state.duration, std::move(onStart), std::move(onComplete),
                type, state.moveDirection, state.easing, false);
      break;
  }
}

void UICanvasGroup::Open(float delay) {
  isOpening_ = true;
  beforeOpenRan_ = false;
  const Engine::Ref<UICanvasGroup> self(this);
  Play(
      Kind::Open, delay,
      [self] {
        if (self) self->OnBeforeOpen();
      },
      [self] {
        if (self) self->OnAfterOpen();
      });
}

void UICanvasGroup::Close(bool isImmediate) {
  isOpening_ = false;
  const Engine::Ref<UICanvasGroup> self(this);
  if (isImmediate) {
    Anim().Kill();
    OnBeforeClose();
    if (self) OnAfterClose();
    return;
  }
  Play(
      Kind::Close, closeTransitionState.delay,
      [self] {
        if (self) self->OnBeforeClose();
      },
      [self] {
        if (self) self->OnAfterClose();
      });
}

void UICanvasGroup::FinishOpen() {
  Anim().Kill();
  Engine::LayoutRect* rect = RectTransform();
  switch (openTransitionState.transitionStyle) {
    case TransitionStyles::Fade:
      if (CanvasGroup()) CanvasGroup()->SetAlpha(1);
      break;
    case TransitionStyles::Scale:
      if (rect) rect->SetLocalScale({1, 1, 1});
      break;
    case TransitionStyles::Move:
      if (rect) Engine::Tweening::SetAnchoredPosition3D(*rect, startingPosition_);
      break;
  }
  if (!beforeOpenRan_) OnBeforeOpen();
  OnAfterOpen();
}

void UICanvasGroup::Hide(std::function<void()> onComplete) {
  const Engine::Ref<UICanvasGroup> self(this);
  if (isOpening_) {
    FinishOpen();
    if (!self) return;
  }
  Play(Kind::Hide, hideTransitionState.delay, nullptr, std::move(onComplete));
}

void UICanvasGroup::Restore(std::function<void()> onComplete) {
  Play(Kind::Restore, restoreTransitionState.delay, nullptr, std::move(onComplete));
}

void UICanvasGroup::OnBeforeOpen() {
  beforeOpenRan_ = true;
  SetIsInteractable(false);
  OnBeforeOpenEvent();
}

void UICanvasGroup::OnAfterOpen() {
  isOpening_ = false;
  SetIsInteractable(true);
  OnAfterOpenEvent();
}

void UICanvasGroup::OnBeforeClose() { OnBeforeCloseEvent(); }

void UICanvasGroup::OnAfterClose() {
  const Engine::Ref<UICanvasGroup> self(this);
  OnAfterCloseEvent();
  if (self && Owner()) Engine::SceneObject::Destroy(Owner());
}

void UICanvasGroup::OnBeforeOpenEvent() { BeforeOpenEvent.Invoke(this); }
void UICanvasGroup::OnAfterOpenEvent() { AfterOpenEvent.Invoke(this); }
void UICanvasGroup::OnBeforeCloseEvent() { BeforeCloseEvent.Invoke(this); }
void UICanvasGroup::OnAfterCloseEvent() { AfterCloseEvent.Invoke(this); }

void UICanvasGroup::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  CanvasGroupBehaviour::Deserialize(data, ctx);
  TransitionState::Read(ctx, data, "openTransitionState", openTransitionState);
  TransitionState::Read(ctx, data, "closeTransitionState", closeTransitionState);
  TransitionState::Read(ctx, data, "hideTransitionState", hideTransitionState);
  TransitionState::Read(ctx, data, "restoreTransitionState", restoreTransitionState);
}

}  // namespace UI
