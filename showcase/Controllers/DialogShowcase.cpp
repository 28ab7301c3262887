/*
 * Drives two sample dialogs, a queue of badges, a busy overlay, a timed loading overlay and
 * tooltips from one table of actions. Deserialize fills the references, and the handlers check
 * theirs before use, so a scene may leave some out. The badges chain themselves: each closing
 * badge asks for the next. Loading runs as a coroutine across frames, with a flag that keeps a
 * second run from starting beside it.
 */
#include "showcase/Controllers/DialogShowcase.h"

#include "engine/async/Waits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Controllers/BadgeAchievementUnlocked.h"
#include "showcase/Controllers/DialogSample.h"
#include "game/UI/BusyIndicator.h"
#include "game/UI/LoadingProgressManager.h"
#include "game/UI/TooltipManager.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::DialogShowcase, "Controllers.DialogShowcase");

namespace Controllers {

DialogShowcase::DialogShowcase() : DialogsShowcaseBase(log, "showcase ready") {}
DialogShowcase::~DialogShowcase() = default;

void DialogShowcase::BindMore(Engine::Di::Container& c) {
  BindIfMissing(c, tooltipManager.Get());
  BindIfMissing(c, busyIndicator.Get());
  BindIfMissing(c, loadingProgressManager.Get());
}

void DialogShowcase::InjectMore(Engine::Di::Container& c) { InjectEach(c, {dialog, stackedDialog, badge}); }

std::vector<DialogShowcase::Action> DialogShowcase::Actions() {
  using Engine::KeyCode;
  // The tooltip action has no button and is reached by its key alone.
  return {{KeyCode::Alpha1, openButton.Get(), [this] { OpenDialog(); }},
          {KeyCode::Alpha2, stackButton.Get(), [this] { OpenStackedDialog(); }},
          {KeyCode::B, badgeButton.Get(), [this] { ShowBadges(); }},
          {KeyCode::S, busyButton.Get(), [this] { ToggleBusy(); }},
          {KeyCode::L, loadingButton.Get(), [this] { RunLoading(); }},
          {KeyCode::T, nullptr, [this] { EnableTooltips(); }}};
}

void DialogShowcase::OpenDialog() {
  log->Method("OpenDialog");
  if (!dialog) return;
  dialog->Load()
      .SetTitle("Dialogs")
      .SetBody("A dialog over the blurred backdrop. Stack another one, or close this with Escape.")
      .SetOnMore([this] { OpenStackedDialog(); });
  // The handler needs no capture: the closed dialog arrives as its argument and the logger is
  // static.
  dialog->OnAfterClose([](DialogSample& d) { log->Information("closed {Dialog} opened {Count} times", d.TemplateName(), d.GetOpenedCount()); })
      .Open(0);
}

void DialogShowcase::OpenStackedDialog() {
  log->Method("OpenStackedDialog");
  if (!stackedDialog) return;
  // A null action makes the dialog's Setup hide the "more" button, so the stack goes no deeper
  // from here.
  stackedDialog->Load().SetTitle("Stacked").SetBody("The dialog below is hidden until this one closes.").SetOnMore(nullptr);
  stackedDialog->OnAfterClose([](DialogSample& d) { log->Information("closed {Dialog}", d.TemplateName()); }).Open(0);
}

void DialogShowcase::ShowBadges() {
  log->Method("ShowBadges");
  // Pressing again while a badge is showing adds three more texts behind those still waiting; none
  // is dropped or merged.
  for (const char* text : {"First notice", "Second notice", "Third notice"}) badgeQueue_.emplace_back(text);
  ShowNextBadge();
}

void DialogShowcase::ShowNextBadge() {
  // This guard serves both callers: a key press during a showing badge only lengthens the queue,
  // and an empty queue ends the chain. The chain relies on IsOpen being false once the after-close
  // handler runs.
  if (!badge || badge->IsOpen() || badgeQueue_.empty()) return;
  static const char* const icons[] = {"1million", "100percent_accuracy", "5million"};
  // Copied before the pop, which destroys the element that front refers to.
  const std::string next = badgeQueue_.front();
  badgeQueue_.pop_front();
  badge->Load();
  // The counter runs on across presses: the fourth badge has index 3, and 3 % 3 = 0 gives the
  // first icon again. As texts also come in threes, each keeps its icon.
  badge->Setup(next, icons[badgeShown_++ % 3]);
  badge->OnAfterClose([this](BadgeAchievementUnlocked&) { ShowNextBadge(); });
  badge->Open(0);
}

void DialogShowcase::ToggleBusy() {
  busy_ = !busy_;
  log->Information("busy {Busy}", busy_);
  if (UI::BusyIndicator* b = busyIndicator.Get()) b->ShowBusy(busy_);
}

void DialogShowcase::EnableTooltips() {
  if (UI::TooltipManager* t = tooltipManager.Get()) t->SetIsEnabled(true);
}

void DialogShowcase::RunLoading() {
  if (loading_) return;
  Loading().Forget();
}

Engine::Task<void> DialogShowcase::Loading() {
  UI::LoadingProgressManager* overlay = loadingProgressManager.Get();
  if (!overlay) co_return;
  // Set only after the overlay is found, so a scene without one does not leave the flag on and
  // block later runs.
  loading_ = true;
  const Engine::CancellationToken destroyed = Engine::GetDestroyCancellationToken(*this);
  overlay->ShowLoading(true);
  // Eleven steps, 0 to 10, report 0.0 to 1.0; step 3 gives 0.3. With 0.15 seconds after each, a
  // run takes about 1.65 seconds, and the full bar stays visible for the last wait.
  for (int step = 0; step <= 10; ++step) {
    overlay->SetLoadingProgress(static_cast<float>(step) / 10.0f);
    // The token ties the wait to this object's lifetime, since the loop uses its members after
    // resuming.
    co_await Engine::Tasks::Delay(0.15f, destroyed);
  }
  overlay->ShowLoading(false);
  loading_ = false;
}

void DialogShowcase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogsShowcaseBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "tooltipManager", tooltipManager);
  ctx.ReadRef(data, "busyIndicator", busyIndicator);
  ctx.ReadRef(data, "loadingProgressManager", loadingProgressManager);
  ctx.ReadAsset(data, "dialog", dialog);
  ctx.ReadAsset(data, "stackedDialog", stackedDialog);
  ctx.ReadAsset(data, "badge", badge);
  ctx.ReadRef(data, "openButton", openButton);
  ctx.ReadRef(data, "stackButton", stackButton);
  ctx.ReadRef(data, "badgeButton", badgeButton);
  ctx.ReadRef(data, "busyButton", busyButton);
  ctx.ReadRef(data, "loadingButton", loadingButton);
}

}  // namespace Controllers
