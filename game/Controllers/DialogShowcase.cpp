#include "game/Controllers/DialogShowcase.h"

#include "engine/async/Waits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/Input.h"
#include "game/Controllers/BadgeAchievementUnlocked.h"
#include "game/Controllers/DialogSample.h"
#include "game/UI/BusyIndicator.h"
#include "game/UI/DialogManager.h"
#include "game/UI/LoadingProgressManager.h"
#include "game/UI/TooltipManager.h"
#include "game/UI/UIButton.h"
#include "game/UI/UICanvas.h"
#include "game/Views/Dialog.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::DialogShowcase, "Controllers.DialogShowcase");

namespace Controllers {

namespace {

template <class T>
void BindIfMissing(Engine::Di::Container& container, T* instance) {
  if (instance && !container.HasBinding<T>()) container.Bind<T>().FromInstance(instance);
}

}  // namespace

DialogShowcase::DialogShowcase() = default;
DialogShowcase::~DialogShowcase() = default;

Engine::Di::Container* DialogShowcase::UIContainer() const { return container_ ? container_.get() : container; }

void DialogShowcase::BindServices() {
  Engine::Di::Container* parent = container;
  if (!parent) {
    try {
      parent = &Engine::Di::ContainerFor(*Owner());
    } catch (const Engine::Di::DiError&) {
      parent = nullptr;  // no project context: the showcase stands alone
    }
  }
  container_ = std::make_unique<Engine::Di::Container>(parent);
  Engine::Di::Container& c = *container_;
  if (Owner()) c.SetScene(Owner()->GetScene());
  BindIfMissing(c, dialogManager.Get());
  BindIfMissing(c, uiCanvas.Get());
  BindIfMissing(c, tooltipManager.Get());
  BindIfMissing(c, busyIndicator.Get());
  BindIfMissing(c, loadingProgressManager.Get());
  if (!c.HasBinding<Views::Dialog::Factory>()) c.Bind<Views::Dialog::Factory>().AsSingle();
  c.FinishInstall();
  // The scene was injected before these services were bound here: once more, with them.
  if (UI::UICanvas* canvas = uiCanvas.Get(); canvas && canvas->Owner()) c.InjectGameObject(*canvas->Owner()->Root());
  for (Engine::Object* asset : {static_cast<Engine::Object*>(dialog), static_cast<Engine::Object*>(stackedDialog),
                                static_cast<Engine::Object*>(badge)})
    if (asset) c.Inject(*asset);
}

void DialogShowcase::Awake() { BindServices(); }

void DialogShowcase::Start() {
  auto wire = [this](UI::UIButton* button, void (DialogShowcase::*action)()) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(this, action);
  };
  wire(openButton.Get(), &DialogShowcase::OpenDialog);
  wire(stackButton.Get(), &DialogShowcase::OpenStackedDialog);
  wire(badgeButton.Get(), &DialogShowcase::ShowBadges);
  wire(busyButton.Get(), &DialogShowcase::ToggleBusy);
  wire(loadingButton.Get(), &DialogShowcase::RunLoading);
  log->Information("showcase ready");
}

void DialogShowcase::Update() {
  using Engine::KeyCode;
  if (Engine::Input::GetKeyDown(KeyCode::Alpha1)) OpenDialog();
  if (Engine::Input::GetKeyDown(KeyCode::Alpha2)) OpenStackedDialog();
  if (Engine::Input::GetKeyDown(KeyCode::B)) ShowBadges();
  if (Engine::Input::GetKeyDown(KeyCode::S)) ToggleBusy();
  if (Engine::Input::GetKeyDown(KeyCode::L)) RunLoading();
  if (Engine::Input::GetKeyDown(KeyCode::T)) EnableTooltips();
}

void DialogShowcase::OpenDialog() {
  log->Method("OpenDialog");
  if (!dialog) return;
  dialog->Load()
      .SetTitle("Dialogs")
      .SetBody("A dialog over the blurred backdrop. Stack another one, or close this with Escape.")
      .SetOnMore([this] { OpenStackedDialog(); });
  dialog->OnAfterClose([](DialogSample& d) { log->Information("closed {Dialog} opened {Count} times", d.TemplateName(), d.GetOpenedCount()); })
      .Open(0);
}

void DialogShowcase::OpenStackedDialog() {
  log->Method("OpenStackedDialog");
  if (!stackedDialog) return;
  stackedDialog->Load().SetTitle("Stacked").SetBody("The dialog below is hidden until this one closes.").SetOnMore(nullptr);
  stackedDialog->OnAfterClose([](DialogSample& d) { log->Information("closed {Dialog}", d.TemplateName()); }).Open(0);
}

void DialogShowcase::ShowBadges() {
  log->Method("ShowBadges");
  for (const char* text : {"First notice", "Second notice", "Third notice"}) badgeQueue_.emplace_back(text);
  ShowNextBadge();
}

void DialogShowcase::ShowNextBadge() {
  if (!badge || badge->IsOpen() || badgeQueue_.empty()) return;
  static const char* const icons[] = {"1million", "100percent_accuracy", "5million"};
  const std::string next = badgeQueue_.front();
  badgeQueue_.pop_front();
  badge->Load();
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
  loading_ = true;
  const Engine::CancellationToken destroyed = Engine::GetDestroyCancellationToken(*this);
  overlay->ShowLoading(true);
  for (int step = 0; step <= 10; ++step) {
    overlay->SetLoadingProgress(static_cast<float>(step) / 10.0f);
    co_await Engine::Tasks::Delay(0.15f, destroyed);
  }
  overlay->ShowLoading(false);
  loading_ = false;
}

void DialogShowcase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "dialogManager", dialogManager);
  ctx.ReadRef(data, "uiCanvas", uiCanvas);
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
