#pragma once
// The base of every dialog and notice view: a canvas-group view that comes and goes through four
// authored transitions (open, close, hide, restore) and announces the start and end of its open
// and close as events. A view is non-interactable from the start of its open transition until its
// end, and destroys its object right after its after-close event. Hide and restore touch neither
// interactability nor the events: the dialog stack decides.
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/Panekit/CanvasGroupBehaviour.h"
#include "game/UI/TransitionState.h"
#include "game/UI/UIAnimController.h"

namespace UI {

class UICanvas;

class UICanvasGroup : public Panekit::CanvasGroupBehaviour {
 public:
  UICanvasGroup();
  ~UICanvasGroup() override;

  void Inject(Engine::Di::Container& container) override;

  // Records the resting position and puts the view in its pre-open state (alpha 0, scale zero or
  // at the open edge).
  void PreOpen();
  // The open transition after `delay` (the open state's own delay is the caller's to pass).
  virtual void Open(float delay);
  // Immediate: before-close and after-close at once, no tween.
  virtual void Close(bool isImmediate);
  void Hide(std::function<void()> onComplete);
  void Restore(std::function<void()> onComplete);

  float OpenDelay() const { return openTransitionState.delay; }
  Engine::Vector3 StartingPosition() const { return startingPosition_; }
  // From Open until the open transition has ended (or was cut by a close).
  bool GetIsOpening() const { return isOpening_; }
  UIAnimController* AnimController() const { return uiAnimController_.get(); }
  UICanvas* Canvas() const;

  TransitionState openTransitionState;
  TransitionState closeTransitionState;
  TransitionState hideTransitionState;
  TransitionState restoreTransitionState;

  Engine::Event<UICanvasGroup*> BeforeOpenEvent;
  Engine::Event<UICanvasGroup*> AfterOpenEvent;
  Engine::Event<UICanvasGroup*> BeforeCloseEvent;
  Engine::Event<UICanvasGroup*> AfterCloseEvent;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void PostAwake() override;
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

  virtual void OnBeforeOpen();
  virtual void OnAfterOpen();
  virtual void OnBeforeClose();
  virtual void OnAfterClose();
  virtual void OnBeforeOpenEvent();
  virtual void OnAfterOpenEvent();
  virtual void OnBeforeCloseEvent();
  virtual void OnAfterCloseEvent();

 private:
  enum class Kind { Open, Close, Hide, Restore };
  void Play(Kind kind, float delay, std::function<void()> onStart, std::function<void()> onComplete);
  // A hide cutting an open that has not ended would leave the view non-interactable for good:
  // the open is brought to its end first, with its callbacks.
  void FinishOpen();
  UIAnimController& Anim();

  std::unique_ptr<UIAnimController> uiAnimController_;
  Engine::Vector3 startingPosition_;
  Engine::Ref<UICanvas> uiCanvas_;
  bool isOpening_ = false;
  bool beforeOpenRan_ = false;
};

}  // namespace UI
