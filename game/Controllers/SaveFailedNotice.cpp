#include "game/Controllers/SaveFailedNotice.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/threading/FileWriteQueue.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/Localize.h"
#include "game/UI/UICanvasGroup.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::SaveFailedNotice, "UI.SaveFailedNotice");

namespace UI {

const std::shared_ptr<Loomlog::ILog> SaveFailedNotice::log = Loomlog::LogManager::GetLogger("SaveFailedNotice");

void SaveFailedNotice::Inject(Engine::Di::Container& container) {
  writes_ = container.TryResolve<Engine::FileWriteQueue>();
}

void SaveFailedNotice::Start() {
  if (!writes_) return;
  writes_->writeFailed.Add(this, &SaveFailedNotice::OnWriteFailed);
  writes_->writeSucceeded.Add(this, &SaveFailedNotice::OnWriteSucceeded);
}

void SaveFailedNotice::OnDestroy() {
  if (!writes_) return;
  writes_->writeFailed.Remove(this, &SaveFailedNotice::OnWriteFailed);
  writes_->writeSucceeded.Remove(this, &SaveFailedNotice::OnWriteSucceeded);
  writes_ = nullptr;
}

void SaveFailedNotice::OnWriteFailed(const std::filesystem::path& file, const std::string& /*error*/) {
  // The write's own owner logged why; here only whether the player has been told.
  if (!failing_.insert(file).second || GetIsShowing()) return;
  // From the next frame on: in this one the input that made the save (the Escape that opened a
  // dialog) would reach the notice's dialog stack too.
  if (!isPending_) pendingSince_ = Engine::Time::FrameCount();
  isPending_ = true;
}

void SaveFailedNotice::OnWriteSucceeded(const std::filesystem::path& file) { failing_.erase(file); }

void SaveFailedNotice::Update() {
  if (isPending_ && Engine::Time::FrameCount() > pendingSince_) TryShow();
}

bool SaveFailedNotice::GetIsBusy(const Controllers::DialogNotification& notice) {
  using States = DialogBaseCore::States;
  const States state = notice.State();
  if (state == States::Opening || state == States::Open) {
    // Its view went with its screen: the state is left over, nobody is reading it.
    return notice.View() != nullptr;
  }
  if (state != States::Closing) {
    closingSince_.reset();
    return false;
  }
  // The view goes at the end of its close transition, before the dialog stack's last step (the
  // backdrop fading, the dialog below coming back) tells the caller: that step is still to come,
  // unless the screen went meanwhile and it never will.
  if (notice.View()) return true;
  const double now = Engine::Time::UnscaledTimeAsDouble();
  if (!closingSince_) closingSince_ = now;
  return now - *closingSince_ < kClosingAtMost;
}

bool SaveFailedNotice::GetIsShowing() const {
  using States = DialogBaseCore::States;
  if (!shownView_ || !dialogNotification || dialogNotification->View() != shownView_.Get()) return false;
  const States state = dialogNotification->State();
  return state == States::Opening || state == States::Open || state == States::Closing;
}

bool SaveFailedNotice::TryShow() {
  Controllers::DialogNotification* notice = dialogNotification;
  if (!notice) {
    log->Warning("no notification to tell the player that a save failed");
    isPending_ = false;
    return false;
  }
  // Another message is up: the player reads that one first. Between screens nothing can show it.
  if (GetIsBusy(*notice) || !notice->GetUICanvas()) return false;
  closingSince_.reset();
  notice->Load().SetTitle(Localize::GetText("SAVE_FAILED_TITLE")).SetBody(Localize::GetText("SAVE_FAILED"));
  if (!notice->DialogView()) {
    log->Warning("the notification has no view: the player is not told that a save failed");
    isPending_ = false;
    return false;
  }
  isPending_ = false;
  shownView_ = notice->View();
  log->Information("a save failed: the player is told");
  notice->Open(0);
  return true;
}

void SaveFailedNotice::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadAsset(data, "dialogNotification", dialogNotification);
}

}  // namespace UI
