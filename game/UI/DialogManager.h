#pragma once
// The one dialog stack of a scene. Every dialog passes through it: it fades the blur backdrop in
// before the first dialog, hides the dialog below when another opens over it, decides with which
// delay a view's open transition starts, restores the dialog below when the top one closes, fades
// the backdrop out after the last, and runs the Escape routine that closes the top dialog.
// Badges bypass it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/Loomlog/ILogFwd.h"

namespace UI {

class BlurPanel;
class UICanvasGroup;

class DialogManager : public Engine::Component {
 public:
  using OpenStep = std::function<void(float delay)>;
  using CloseStep = std::function<void()>;

  // `onComplete` starts the view's open transition with the delay it is given.
  void Open(UICanvasGroup* view, OpenStep onComplete, bool canOpenBlurPanel, bool canHidePreviousDialog,
            float openDelay);
  void Close(UICanvasGroup* view, CloseStep onComplete, bool canCloseBlurPanel, bool canRestorePreviousDialog);
  static void Hide(UICanvasGroup* view, std::function<void()> onComplete);
  static void Restore(UICanvasGroup* view, std::function<void()> onComplete);

  // Started only for the first dialog of a stack; stopped only when the last one begins to close.
  void StartCheckForEscapeKey();
  void StopCheckForEscapeKey();
  bool GetIsCheckingForEscapeKey() const;

  // Raised by the Escape routine for a top dialog that is not interactable.
  Engine::ThreadSafeEvent<UICanvasGroup*> OnEscapeKeyEvent;

  // The listed views, the top one last.
  std::vector<UICanvasGroup*> Dialogs() const;
  UICanvasGroup* TopDialog() const;
  // Whether any view is listed (without making the list, for per-frame checks).
  bool GetHasDialogs() const;

  BlurPanel* GetBlurPanel() const { return blurPanel_.Get(); }
  void SetBlurPanel(BlurPanel* panel);
  float BlurDuration() const { return blurDuration_; }
  void SetBlurDuration(float seconds) { blurDuration_ = seconds; }
  float BlurRadius() const { return blurRadius_; }
  void SetBlurRadius(float value) { blurRadius_ = value; }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  // The first dialog's open step waits for the backdrop's fade-in.
  struct PendingOpen {
    Engine::Ref<UICanvasGroup> view;
    OpenStep step;
  };
  Engine::Routine CheckForEscapeKey();
  void Prune();
  // Starts a backdrop fade replacing the running one. A fade-out carries a close step that must
  // run even when another fade replaces it; the replaced step is returned for the caller to run
  // once the stack is in order again.
  CloseStep StartBlur(float endValue, float delay, std::function<void()> onComplete, CloseStep closeStep);
  void RunPendingOpenOf(UICanvasGroup* view);
  // The backdrop is blurred once and kept; a change of the stack or of the language blurs it
  // afresh.
  void MarkBackdropDirty();

  static const std::shared_ptr<Loomlog::ILog> log;
  Engine::RoutineHandle checkForEscapeKeyRoutine_;
  std::vector<Engine::Ref<UICanvasGroup>> dialogs_;
  Engine::Ref<BlurPanel> blurPanel_;
  float blurDuration_ = 0.25f;
  float blurRadius_ = 1.0f;
  PendingOpen pendingOpen_;
  CloseStep pendingFadeOutStep_;
  std::uint64_t blurSerial_ = 0;
  bool started_ = false;
  std::optional<Engine::HandlerId> relocalized_;  // texts behind the backdrop change language
};

}  // namespace UI
