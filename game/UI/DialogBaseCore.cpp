#include "game/UI/DialogBaseCore.h"

#include <stdexcept>
#include <utility>

#include "engine/async/Waits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/Playkit/Saturating.h"
#include "game/UI/CanvasSafeArea.h"
#include "game/UI/DialogManager.h"
#include "game/UI/ISfxPlayer.h"
#include "game/UI/UICanvas.h"
#include "game/UI/UICanvasGroup.h"

namespace UI {

const std::shared_ptr<Loomlog::ILog> DialogBaseCore::log = Loomlog::LogManager::GetLogger("DialogBase");

std::string_view ToString(DialogBaseCore::States state) {
  switch (state) {
    case DialogBaseCore::States::None: return "None";
    case DialogBaseCore::States::Opening: return "Opening";
    case DialogBaseCore::States::Open: return "Open";
    case DialogBaseCore::States::Closing: return "Closing";
    case DialogBaseCore::States::Closed: return "Closed";
  }
  return "Unknown";
}

DialogBaseCore::DialogBaseCore() = default;
DialogBaseCore::~DialogBaseCore() = default;

void DialogBaseCore::Inject(Engine::Di::Container& container) {
  dialogManager_ = container.TryResolve<DialogManager>();
  uiCanvas_ = container.TryResolve<UICanvas>();
  playerSettings = container.TryResolve<Player::PlayerSettings>();
  playerProgress = container.TryResolve<Player::PlayerProgress>();
  playerProfiles_ = container.TryResolve<Player::PlayerProfiles>();
  sfxPlayer = container.TryResolve<ISfxPlayer>();
}

UICanvasGroup* DialogBaseCore::View() const { return dialogView_.Get(); }
DialogManager* DialogBaseCore::GetDialogManager() const { return dialogManager_.Get(); }
UICanvas* DialogBaseCore::GetUICanvas() const { return uiCanvas_.Get(); }

std::string DialogBaseCore::TemplateName() const {
  if (!template_) return {};
  if (!template_->Name().empty()) return template_->Name();
  const std::string& path = template_->Path();
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

UICanvasGroup* DialogBaseCore::LoadView(
    const std::function<UICanvasGroup*(UICanvas&, const Engine::Template&)>& make) {
  log->Method("Load");
  UICanvasGroup* view = nullptr;
  if (UICanvas* canvas = uiCanvas_.Get(); canvas && template_) view = make(*canvas, *template_);
  dialogView_ = view;
  if (view) {
    if (Engine::SceneObject* object = view->Owner()) {
      std::string name = object->Name();
      if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
      object->SetName(std::move(name));
    }
    view->BeforeOpenEvent.Add(this, &DialogBaseCore::OnViewBeforeOpen);
    view->AfterOpenEvent.Add(this, &DialogBaseCore::OnViewAfterOpen);
    view->BeforeCloseEvent.Add(this, &DialogBaseCore::OnViewBeforeClose);
    view->AfterCloseEvent.Add(this, &DialogBaseCore::OnViewAfterClose);
    if (auto* safeArea = view->GetComponent<CanvasSafeArea>()) safeArea->Apply();
  } else if (!template_) {
    log->Warning("{Dialog} has no template: no view", Name());
  }
  onBeforeOpenAction = nullptr;
  onAfterOpenAction = nullptr;
  onBeforeCloseAction = nullptr;
  onAfterCloseAction = nullptr;
  state_ = States::None;
  canOpenBlurPanel_ = true;
  canCloseBlurPanel_ = true;
  canRestorePreviousDialog_ = true;
  canHidePreviousDialog_ = true;
  return view;
}

int DialogBaseCore::GetOpenedCount() {
  return playerProgress ? playerProgress->GetDialogOpenedCount(TemplateName()) : 0;
}

void DialogBaseCore::SetOpenedCount(int count) {
  if (!playerProgress) return;
  playerProgress->SetDialogOpenedCount(TemplateName(), count);
  if (Player::PlayerProfiles* profiles = playerProfiles_.Get()) {
    const auto folder = profiles->GetPlayerProfileDataPath();
    if (!folder.empty()) playerProgress->Save(folder);
  }
}

void DialogBaseCore::Open(float openDelay) {
  log->Method("openDelay {OpenDelay}", openDelay, "Open");
  state_ = States::Opening;
  SetOpenedCount(Playkit::Saturating::Add(GetOpenedCount(), 1));
  Setup();
  UICanvasGroup* view = dialogView_.Get();
  if (!view) {
    log->Warning("{Dialog} opens without a view", Name());
    return;
  }
  view->PreOpen();
  DialogManager* manager = dialogManager_.Get();
  const Engine::Ref<UICanvasGroup> target(view);
  auto step = [target](float delay) {
    if (target) target->Open(delay);
  };
  if (manager) {
    manager->Open(view, step, canOpenBlurPanel_, canHidePreviousDialog_, openDelay);
  } else {
    // No stack in this scene: the view opens on its own.
    step(openDelay == 0 ? view->OpenDelay() : openDelay);
  }
}

Engine::Task<void> DialogBaseCore::OpenModal(float openDelay) {
  // Waits for this opening's close, not for a state that a reopening may change on the way.
  const std::uint64_t closedBefore = closedCount_;
  Open(openDelay);
  co_await Engine::Tasks::WaitUntil([this, closedBefore] { return closedCount_ > closedBefore; });
}

void DialogBaseCore::Close(bool isImmediate) {
  log->Method("isImmediate {IsImmediate}", isImmediate, "Close");
  UICanvasGroup* view = dialogView_.Get();
  if (!view) return;
  view->SetIsInteractable(false);
  view->Close(isImmediate);
}

void DialogBaseCore::SetEscapeKeyEventCallback(Engine::HandlerId id, std::function<void(UICanvasGroup*)> callback) {
  DialogManager* manager = dialogManager_.Get();
  if (!manager || !callback) return;
  manager->OnEscapeKeyEvent.Remove(id);
  manager->OnEscapeKeyEvent.Add(id, std::move(callback));
}

void DialogBaseCore::OnViewBeforeOpen(UICanvasGroup*) {
  if (const auto action = onBeforeOpenAction) action();
}

void DialogBaseCore::OnViewAfterOpen(UICanvasGroup*) {
  state_ = States::Open;
  if (const auto action = onAfterOpenAction) action();
  if (enableEscapeKey_)
    if (DialogManager* manager = dialogManager_.Get()) manager->StartCheckForEscapeKey();
}

void DialogBaseCore::OnViewBeforeClose(UICanvasGroup*) {
  state_ = States::Closing;
  if (DialogManager* manager = dialogManager_.Get()) manager->StopCheckForEscapeKey();
  if (const auto action = onBeforeCloseAction) action();
}

void DialogBaseCore::OnViewAfterClose(UICanvasGroup* view) {
  const Engine::Ref<Engine::Object> self(this);
  auto closeStep = [self, this] {
    if (!self) return;
    if (const auto action = onAfterCloseAction) action();
    ++closedCount_;
    // A callback that loaded or opened the dialog again owns the state now.
    if (state_ == States::Closing) state_ = States::Closed;
  };
  if (DialogManager* manager = dialogManager_.Get()) {
    manager->Close(view, closeStep, canCloseBlurPanel_, canRestorePreviousDialog_);
  } else {
    closeStep();
  }
}

void DialogBaseCore::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  Engine::Template* t = nullptr;
  if (ctx.ReadAsset(data, "template", t)) template_ = t;
  ctx.Read(data, "enableEscapeKey", enableEscapeKey_);
}

}  // namespace UI
