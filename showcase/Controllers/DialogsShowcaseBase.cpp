#include "showcase/Controllers/DialogsShowcaseBase.h"

#include <utility>

#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/core/Runtime.h"
#include "engine/threading/FileWriteQueue.h"
#include "game/Controllers/DialogNotification.h"
#include "game/Core/App.h"
#include "game/UI/Localize.h"
#include "game/UI/DialogManager.h"
#include "game/UI/UIButton.h"
#include "game/UI/UICanvas.h"
#include "game/Views/Dialog.h"

namespace Controllers {

DialogsShowcaseBase::DialogsShowcaseBase(std::shared_ptr<Loomlog::ILog> log, std::string readyLine, bool waitsForApp)
    : log_(std::move(log)), readyLine_(std::move(readyLine)), waitsForApp_(waitsForApp) {}

DialogsShowcaseBase::~DialogsShowcaseBase() = default;

void DialogsShowcaseBase::InjectEach(Engine::Di::Container& c, std::initializer_list<Engine::Object*> objects) {
  for (Engine::Object* object : objects)
    if (object) c.Inject(*object);
}

void DialogsShowcaseBase::BindServices() {
  log_->Method("BindServices");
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
  if (!c.HasBinding<Views::Dialog::Factory>()) c.Bind<Views::Dialog::Factory>().AsSingle();
  BindMore(c);
  c.FinishInstall();
  // The scene was injected before these services were bound here: once more, with them.
  if (UI::UICanvas* canvas = uiCanvas.Get(); canvas && canvas->Owner()) c.InjectGameObject(*canvas->Owner()->Root());
  InjectMore(c);
}

void DialogsShowcaseBase::Awake() { BindServices(); }

void DialogsShowcaseBase::Start() {
  log_->Method("Start");
  // A save that failed is in the log already; the player hears of it here.
  if (Engine::Runtime::HasCurrent()) {
    writes_ = &Engine::Runtime::Current().System<Engine::FileWriteQueue>();
    writes_->writeFailed.Add(this, [this](const std::filesystem::path&, const std::string&) { OnWriteFailed(); });
  }
  actions_ = Actions();
  for (const Action& action : actions_) {
    UI::UIButton* button = action.button;
    if (!button) continue;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(action.run);
  }
  if (waitsForApp_) {
    WaitForApp().Forget();
  } else {
    BecomeReady();
  }
}

Engine::Task<void> DialogsShowcaseBase::WaitForApp() {
  const Engine::Ref<DialogsShowcaseBase> self(this);
  if (Core::App* application = app.Get()) {
    Engine::Task<void> init = application->Init();
    co_await init;
  }
  if (!self) co_return;  // the scene went meanwhile
  BecomeReady();
}

void DialogsShowcaseBase::BecomeReady() {
  isReady_ = true;
  OnReady();
  log_->Information(readyLine_);
}

void DialogsShowcaseBase::Update() {
  if (!isReady_ || !GetCanUseKeys()) return;
  for (const Action& action : actions_)
    if (Engine::Input::GetKeyDown(action.key)) action.run();
}

void DialogsShowcaseBase::OnDestroy() {
  if (writes_) writes_->writeFailed.RemoveOwner(this);
  writes_ = nullptr;
}

DialogNotification* DialogsShowcaseBase::SaveFailureNotice() {
  Engine::Di::Container* c = UIContainer();
  return c ? c->TryResolve<DialogNotification>() : nullptr;
}

void DialogsShowcaseBase::OnWriteFailed() {
  DialogNotification* notice = SaveFailureNotice();
  if (!notice) return;
  // Several files failing together is one message.
  if (notice->State() == UI::DialogBaseCore::States::Opening || notice->State() == UI::DialogBaseCore::States::Open) return;
  notice->Load().SetTitle(UI::Localize::GetText("SAVE_FAILED_TITLE")).SetBody(UI::Localize::GetText("SAVE_FAILED"));
  notice->Open(0);
}

void DialogsShowcaseBase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "dialogManager", dialogManager);
  ctx.ReadRef(data, "uiCanvas", uiCanvas);
}

}  // namespace Controllers
