/*
 * Sets up a showcase screen in two steps: Awake builds the container and injects the scene, then
 * Start wires the actions and makes the screen ready, at once or after the application's Init. The
 * subclass hooks run at fixed points along this path, so BindMore can still add services while
 * InjectMore already sees the finished container. Update then polls the keys of the same table
 * that the buttons run.
 */
#include "showcase/Controllers/DialogsShowcaseBase.h"

#include <utility>

#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "game/Core/App.h"
#include "game/UI/Dialog.h"
#include "game/UI/DialogManager.h"
#include "game/UI/UIButton.h"
#include "game/UI/UICanvas.h"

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
  // The parent is the injected container if there is one, otherwise the one found for the owner
  // object. If that lookup throws, the new container has no parent.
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
  // Its own factory always: one from the project context would make the views with the project's
  // services, not this screen's.
  c.Bind<Views::Dialog::Factory>().AsSingle();
  BindMore(c);
  c.FinishInstall();
  // The scene was injected before these services were bound here: once more, with them.
  if (UI::UICanvas* canvas = uiCanvas.Get(); canvas && canvas->Owner()) c.InjectGameObject(*canvas->Owner()->Root());
  InjectMore(c);
}

void DialogsShowcaseBase::Awake() { BindServices(); }

void DialogsShowcaseBase::Start() {
  log_->Method("Start");
  actions_ = Actions();
  for (const Action& action : actions_) {
    UI::UIButton* button = action.button;
    if (!button) continue;
    // Listeners already on the button are dropped first, so a click runs just this action.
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
  // Init may outlast the scene, so this reference is tested after the await, before any member is
  // touched.
  const Engine::Ref<DialogsShowcaseBase> self(this);
  if (Core::App* application = app.Get()) {
    Engine::Task<void> init = application->Init();
    co_await init;
  }
  if (!self) co_return;  // the scene went meanwhile
  BecomeReady();
}

// The flag is set before the hook, so code run from OnReady already sees the screen as ready.
void DialogsShowcaseBase::BecomeReady() {
  isReady_ = true;
  OnReady();
  log_->Information(readyLine_);
}

void DialogsShowcaseBase::Update() {
  // This gate holds back the keys only; the button listeners work from Start on.
  if (!isReady_ || !GetCanUseKeys()) return;
  for (const Action& action : actions_)
    if (Engine::Input::GetKeyDown(action.key)) action.run();
}

void DialogsShowcaseBase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "dialogManager", dialogManager);
  ctx.ReadRef(data, "uiCanvas", uiCanvas);
}

}  // namespace Controllers
