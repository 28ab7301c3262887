#include "game/UI/DialogManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/BlurPanel.h"
#include "game/UI/UICanvasGroup.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::DialogManager, "UI.DialogManager");

namespace UI {

const std::shared_ptr<Loomlog::ILog> DialogManager::log = Loomlog::LogManager::GetLogger("DialogManager");

namespace {
std::string NameOf(const UICanvasGroup* view) {
  return view && view->Owner() ? view->Owner()->Name() : std::string("(none)");
}
}  // namespace

void DialogManager::SetBlurPanel(BlurPanel* panel) { blurPanel_ = panel; }

void DialogManager::Start() {
  started_ = true;
  BlurPanel* panel = blurPanel_.Get();
  // A dialog opened before this started already owns the backdrop.
  if (!panel || !dialogs_.empty()) return;
  panel->SetActive(false);
  panel->Setup();
  panel->UpdateBlur(0);
}

void DialogManager::OnEnable() {
  const Engine::Ref<DialogManager> self(this);
  relocalized_ = Engine::Text::Localization::Current().Relocalize.Add([self] {
    if (self) self->MarkBackdropDirty();
  });
}

void DialogManager::OnDisable() {
  if (relocalized_) Engine::Text::Localization::Current().Relocalize.Remove(*relocalized_);
  relocalized_.reset();
}

std::vector<UICanvasGroup*> DialogManager::Dialogs() const {
  std::vector<UICanvasGroup*> out;
  for (const auto& d : dialogs_)
    if (d) out.push_back(d.Get());
  return out;
}

bool DialogManager::GetHasDialogs() const {
  return std::any_of(dialogs_.begin(), dialogs_.end(), [](const Engine::Ref<UICanvasGroup>& d) { return bool(d); });
}

UICanvasGroup* DialogManager::TopDialog() const { return dialogs_.empty() ? nullptr : dialogs_.back().Get(); }

void DialogManager::Prune() {
  // A view destroyed without closing (its scene went) must not keep the stack open.
  std::erase_if(dialogs_, [](const Engine::Ref<UICanvasGroup>& d) { return !d; });
}

void DialogManager::Hide(UICanvasGroup* view, std::function<void()> onComplete) {
  if (view) view->Hide(std::move(onComplete));
}

void DialogManager::Restore(UICanvasGroup* view, std::function<void()> onComplete) {
  if (view) view->Restore(std::move(onComplete));
}

DialogManager::CloseStep DialogManager::StartBlur(float endValue, float delay, std::function<void()> onComplete,
                                                  CloseStep closeStep) {
  BlurPanel* panel = blurPanel_.Get();
  CloseStep replaced = std::exchange(pendingFadeOutStep_, nullptr);
  if (!started_) panel->Setup();
  const std::uint64_t serial = ++blurSerial_;
  pendingFadeOutStep_ = std::move(closeStep);
  const Engine::Ref<DialogManager> self(this);
  panel->DoBlur(endValue, blurDuration_).SetDelay(delay).OnComplete([self, serial, onComplete] {
    if (!self) return;
    if (serial == self->blurSerial_) self->pendingFadeOutStep_ = nullptr;
    if (onComplete) onComplete();
  });
  return replaced;
}

void DialogManager::MarkBackdropDirty() {
  if (BlurPanel* panel = blurPanel_.Get()) panel->SetBackdropDirty();
}

void DialogManager::RunPendingOpenOf(UICanvasGroup* view) {
  if (!pendingOpen_.view || pendingOpen_.view.Get() != view) return;
  PendingOpen pending = std::exchange(pendingOpen_, PendingOpen{});
  if (pending.step) pending.step(0);
}

void DialogManager::Open(UICanvasGroup* view, OpenStep onComplete, bool canOpenBlurPanel, bool canHidePreviousDialog,
                         float openDelay) {
  log->Method("{UICanvasGroup} canOpenBlurPanel {CanOpenBlurPanel} canHidePreviousDialog {CanHidePreviousDialog} openDelay {OpenDelay}s",
              NameOf(view), canOpenBlurPanel, canHidePreviousDialog, openDelay, "Open");
  if (openDelay == 0 && view) openDelay = view->OpenDelay();
  Prune();
  CloseStep replaced;
  if (!dialogs_.empty()) {
    UICanvasGroup* top = dialogs_.back().Get();
    if (canHidePreviousDialog && top) {
      // A first dialog still waiting for the backdrop opens now, so the hide finds it open.
      RunPendingOpenOf(top);
      Hide(top, nullptr);
    }
    if (onComplete) onComplete(openDelay);
  } else if (canOpenBlurPanel && blurPanel_) {
    blurPanel_->SetActive(true);
    pendingOpen_ = {view, std::move(onComplete)};
    const Engine::Ref<DialogManager> self(this);
    const Engine::Ref<UICanvasGroup> opening(view);
    replaced = StartBlur(blurRadius_, openDelay, [self, opening] {
      if (self && opening) self->RunPendingOpenOf(opening.Get());
    }, nullptr);
  } else {
    if (onComplete) onComplete(openDelay);
  }
  dialogs_.emplace_back(view);
  MarkBackdropDirty();
  // The dialog that closed while this one's backdrop replaced its fade-out still finishes closing.
  if (replaced) replaced();
}

void DialogManager::Close(UICanvasGroup* view, CloseStep onComplete, bool canCloseBlurPanel,
                          bool canRestorePreviousDialog) {
  log->Method("{UICanvasGroup} canCloseBlurPanel {CanCloseBlurPanel} canRestorePreviousDialog {CanRestorePreviousDialog}",
              NameOf(view), canCloseBlurPanel, canRestorePreviousDialog, "Close");
  auto it = std::find_if(dialogs_.begin(), dialogs_.end(),
                         [view](const Engine::Ref<UICanvasGroup>& d) { return d.Get() == view; });
  if (it != dialogs_.end()) dialogs_.erase(it);
  // A view that closes before the backdrop let it open never opens.
  if (pendingOpen_.view.Get() == view) pendingOpen_ = PendingOpen{};
  Prune();
  MarkBackdropDirty();
  if (!dialogs_.empty()) {
    UICanvasGroup* top = dialogs_.back().Get();
    if (top && canRestorePreviousDialog) {
      Restore(top, std::move(onComplete));
    } else if (onComplete) {
      onComplete();
    }
    return;
  }
  if (canCloseBlurPanel && blurPanel_) {
    const Engine::Ref<DialogManager> self(this);
    CloseStep step = onComplete;
    CloseStep replaced = StartBlur(0.0f, 0.0f, [self, step] {
      if (self)
        if (BlurPanel* panel = self->blurPanel_.Get()) panel->SetActive(false);
      if (step) step();
    }, step);
    if (replaced) replaced();
    return;
  }
  if (onComplete) onComplete();
}

Engine::Routine DialogManager::CheckForEscapeKey() {
  for (;;) {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape) && !dialogs_.empty()) {
      if (UICanvasGroup* top = dialogs_.back().Get()) {
        if (top->GetIsInteractable()) {
          top->SetIsInteractable(false);
          top->Close(false);
        } else {
          OnEscapeKeyEvent.Invoke(top);
        }
      }
    }
    co_yield nullptr;
  }
}

bool DialogManager::GetIsCheckingForEscapeKey() const { return Engine::GetIsRoutineRunning(checkForEscapeKeyRoutine_); }

void DialogManager::StartCheckForEscapeKey() {
  Prune();
  // A second start would run two routines, and one Escape would close two dialogs.
  if (dialogs_.size() != 1 || GetIsCheckingForEscapeKey()) return;
  if (!Owner() || !Owner()->ActiveInHierarchy()) return;
  checkForEscapeKeyRoutine_ = Engine::StartRoutine(*this, CheckForEscapeKey());
}

void DialogManager::StopCheckForEscapeKey() {
  Prune();
  if (!checkForEscapeKeyRoutine_ || dialogs_.size() != 1) return;
  Engine::StopRoutine(checkForEscapeKeyRoutine_);
  checkForEscapeKeyRoutine_ = {};
}

void DialogManager::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Component::Deserialize(data, ctx);
  ctx.ReadRef(data, "blurPanel", blurPanel_);
  ctx.Read(data, "blurDuration", blurDuration_);
  ctx.Read(data, "blurRadius", blurRadius_);
}

}  // namespace UI
