/*
 * Runs a screen that shows seven dialogs, one for each of the number keys 1 to 7 and one for each
 * wired button. Awake builds a container over the scene's or project's one and injects the canvas
 * and dialogs from it, Start wires the buttons, and Update polls the keys. The openers share one
 * path: leave if the dialog is missing, block the screen's buttons, load and fill the dialog,
 * register the callbacks, then open it. The callbacks log the outcome and unblock the buttons, so
 * an opener that blocks must also register a callback that unblocks.
 */
#include "game/Controllers/DialogsMenuShowcase.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Controllers/DialogConfirmation.h"
#include "game/Controllers/DialogHelp.h"
#include "game/Controllers/DialogMenu.h"
#include "game/Controllers/DialogNotification.h"
#include "game/Controllers/DialogOptions.h"
#include "game/Controllers/DialogRestartOrMap.h"
#include "game/Controllers/DialogRestartSceneLevels.h"
#include "game/Controllers/DialogSceneLevelsCompleted.h"
#include "game/Controllers/DialogSkip.h"
#include "game/Game/GameManager.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/DialogManager.h"
#include "game/UI/Localize.h"
#include "game/UI/UIButton.h"
#include "game/UI/UICanvas.h"
#include "game/Views/Dialog.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::DialogsMenuShowcase, "Controllers.DialogsMenuShowcase");

namespace Controllers {

namespace {

// T is deduced from the pointer, so the declared type of the field passed in becomes the binding
// key. A null instance is left unbound, and a type that already has a binding keeps it.
template <class T>
void BindIfMissing(Engine::Di::Container& container, T* instance) {
  if (instance && !container.HasBinding<T>()) container.Bind<T>().FromInstance(instance);
}

}  // namespace

// The header only forward-declares the types its Ref members point to. Defaulting the constructor
// and destructor here compiles them where those types are fully defined.
DialogsMenuShowcase::DialogsMenuShowcase() = default;
DialogsMenuShowcase::~DialogsMenuShowcase() = default;

// The order matters: choose the parent, bind, finish the install, then inject. An object injected
// earlier would not see the services bound here.
void DialogsMenuShowcase::BindServices() {
  log->Method("BindServices");
  Engine::Di::Container* parent = container;
  // The container this component was injected with comes first; the lookup through the owner is
  // only the fallback.
  if (!parent) {
    try {
      // The lookup reports a missing context by throwing, so the catch turns that case into a null
      // parent and the showcase goes on with its own bindings alone.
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
  // Looked up before a manager is created below, so one that the parent context supplies is
  // reused.
  gameManager_ = c.TryResolve<Game::GameManager>();
  if (!gameManager_ && Owner()) {
    // A second game-state service next to the run's would count play time twice: only without one.
    Engine::SceneObject* object = Engine::SceneObject::Create("GameManager", Owner());
    gameManager_ = object->AddComponent<Game::GameManager>();
    c.Bind<Game::GameManager>().FromInstance(gameManager_.Get());
  }
  // The dialogs these dialogs open, for a context whose installer has not bound them.
  BindIfMissing(c, dialogSkip);
  BindIfMissing(c, dialogHelp);
  BindIfMissing(c, dialogOptions);
  // Closes the binding phase. New Bind calls belong above this line, Inject calls below it.
  c.FinishInstall();
  if (Game::GameManager* game = gameManager_.Get()) {
    c.Inject(*game);
    // Six locations with three shields, three robots and three hidden characters each. A manager
    // that already has a configuration keeps it, which matters when it came from the parent
    // context.
    if (!game->GetHasSceneConfig()) game->SetSceneConfig({6, 3, 3, 3});
  }
  // The scene was injected before these services were bound here: once more, with them.
  if (UI::UICanvas* canvas = uiCanvas.Get(); canvas && canvas->Owner()) c.InjectGameObject(*canvas->Owner()->Root());
  // The casts give the list one element type, which the braced loop needs. Dialogs absent from the
  // scene data are null and skipped. Help and options have no opener in this class; they are here
  // for the dialogs that lead to them.
  for (Engine::Object* asset :
       {static_cast<Engine::Object*>(dialogSkip), static_cast<Engine::Object*>(dialogHelp), static_cast<Engine::Object*>(dialogOptions),
        static_cast<Engine::Object*>(dialogConfirmation), static_cast<Engine::Object*>(dialogNotification),
        static_cast<Engine::Object*>(dialogMenu), static_cast<Engine::Object*>(dialogRestartOrMap),
        static_cast<Engine::Object*>(dialogRestartSceneLevels), static_cast<Engine::Object*>(dialogSceneLevelsCompleted)})
    if (asset) c.Inject(*asset);
}

// Done here and not in Start, so that container_ and gameManager_ are set before a button or key
// can reach an opener.
void DialogsMenuShowcase::Awake() { BindServices(); }

void DialogsMenuShowcase::Start() {
  log->Method("Start");
  // Clearing first leaves the given action as the button's one listener, even if wiring runs
  // again; it also drops listeners added before. A missing button is skipped, and its dialog can
  // still be opened by key.
  auto wire = [this](UI::UIButton* button, void (DialogsMenuShowcase::*action)()) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(this, action);
  };
  wire(confirmationButton.Get(), &DialogsMenuShowcase::OpenConfirmation);
  wire(notificationButton.Get(), &DialogsMenuShowcase::OpenNotification);
  wire(menuButton.Get(), &DialogsMenuShowcase::OpenMenu);
  wire(skipButton.Get(), &DialogsMenuShowcase::OpenSkip);
  wire(restartOrMapButton.Get(), &DialogsMenuShowcase::OpenRestartOrMap);
  wire(restartSceneLevelsButton.Get(), &DialogsMenuShowcase::OpenRestartSceneLevels);
  wire(sceneLevelsCompletedButton.Get(), &DialogsMenuShowcase::OpenSceneLevelsCompleted);
  log->Information("menu showcase ready");
}

void DialogsMenuShowcase::Update() {
  using Engine::KeyCode;
  // One dialog at a time: the keys act only while no dialog is open, as the buttons do.
  if (UI::DialogManager* stack = dialogManager.Get(); stack && !stack->Dialogs().empty()) return;
  // The digits follow the order in which Start wires the buttons, so 4 does the same as
  // skipButton. Keep both lists in step when adding a dialog.
  if (Engine::Input::GetKeyDown(KeyCode::Alpha1)) OpenConfirmation();
  if (Engine::Input::GetKeyDown(KeyCode::Alpha2)) OpenNotification();
  if (Engine::Input::GetKeyDown(KeyCode::Alpha3)) OpenMenu();
  if (Engine::Input::GetKeyDown(KeyCode::Alpha4)) OpenSkip();
  if (Engine::Input::GetKeyDown(KeyCode::Alpha5)) OpenRestartOrMap();
  if (Engine::Input::GetKeyDown(KeyCode::Alpha6)) OpenRestartSceneLevels();
  if (Engine::Input::GetKeyDown(KeyCode::Alpha7)) OpenSceneLevelsCompleted();
}

// Finds the group by the object name "Buttons", starting from the canvas's owner. If the canvas,
// that object or its CanvasGroup is missing, nothing happens, so renaming the object in the scene
// would silently end the blocking.
void DialogsMenuShowcase::SetScreenInteractable(bool value) {
  if (UI::UICanvas* canvas = uiCanvas.Get(); canvas && canvas->Owner())
    if (Engine::SceneObject* buttons = canvas->Owner()->Find("Buttons"))
      if (auto* group = buttons->GetComponent<Engine::UI::CanvasGroup>()) group->SetInteractable(value);
}

void DialogsMenuShowcase::OpenConfirmation() {
  log->Method("OpenConfirmation");
  // Leaves before the buttons are blocked: without a dialog there would be no close callback to
  // unblock them. The other openers keep the same order.
  if (!dialogConfirmation) return;
  SetScreenInteractable(false);
  dialogConfirmation->Load().SetTitle(UI::Localize::GetText("EXIT_GAME")).SetBody(UI::Localize::GetText("EXIT_GAME1"));
  // Registered before Open, so the callback is in place by the time the dialog can be answered.
  // The answer is read from the dialog handed to the callback.
  dialogConfirmation->OnAfterClose([this](DialogConfirmation& d) {
    log->Information("confirmation answered {Result}", std::string(ToString(d.Result())));
    SetScreenInteractable(true);
  });
  dialogConfirmation->Open(0);
}

void DialogsMenuShowcase::OpenNotification() {
  log->Method("OpenNotification");
  if (!dialogNotification) return;
  SetScreenInteractable(false);
  dialogNotification->Load()
      .SetTitle(UI::Localize::GetText("OUT_OF_HINTS_TITLE"))
      .SetBody(UI::Localize::GetText("OUT_OF_HINTS"));
  // A notification carries no answer, so only the fact that it closed is logged.
  dialogNotification->OnAfterClose([this](DialogNotification&) {
    log->Information("notification closed");
    SetScreenInteractable(true);
  });
  dialogNotification->Open(0);
}

void DialogsMenuShowcase::OpenMenu() {
  log->Method("OpenMenu");
  if (!dialogMenu) return;
  SetScreenInteractable(false);
  // The menu can end in three ways: to the map, to the main menu, or by a plain close. Each
  // handler unblocks the buttons itself, and doing so twice leaves the same state. Leaving is only
  // logged here; no scene is changed.
  dialogMenu->Load()
      .SetOnReturnToMap([this](bool isSkipped) {
        log->Information("menu left for the map skipped {IsSkipped}", isSkipped);
        SetScreenInteractable(true);
      })
      .SetOnReturnToMainMenu([this](bool isSkipped) {
        log->Information("menu left for the main menu skipped {IsSkipped}", isSkipped);
        SetScreenInteractable(true);
      });
  dialogMenu->OnAfterClose([this](DialogMenu&) {
    log->Information("menu resumed");
    SetScreenInteractable(true);
  });
  dialogMenu->Open(0);
}

void DialogsMenuShowcase::OpenSkip() {
  log->Method("OpenSkip");
  if (!dialogSkip) return;
  SetScreenInteractable(false);
  // Without a game manager the dialog is shown in its skippable form.
  const bool canSkip = gameManager_ ? gameManager_->GetCanSkipLevel() : true;
  dialogSkip->Load().SetTitle(UI::Localize::GetText("RETURN_TO_MAP")).SetCanSkip(canSkip);
  dialogSkip->OnAfterClose([this](DialogSkip& d) {
    log->Information("skip dialog result {Result}", std::string(ToString(d.Result())));
    SetScreenInteractable(true);
  });
  dialogSkip->Open(0);
}

void DialogsMenuShowcase::OpenRestartOrMap() {
  log->Method("OpenRestartOrMap");
  if (!dialogRestartOrMap) return;
  SetScreenInteractable(false);
  dialogRestartOrMap->Load()
      .SetTitle(UI::Localize::GetText("RESTART_OR_MAP_TITLE"))
      .SetBody(UI::Localize::GetText("RESTART_OR_MAP_BODY"));
  dialogRestartOrMap->OnAfterClose([this](DialogRestartOrMap& d) {
    log->Information("restart or map result {Result}", std::string(ToString(d.Result())));
    SetScreenInteractable(true);
  });
  dialogRestartOrMap->Open(0);
}

void DialogsMenuShowcase::OpenRestartSceneLevels() {
  log->Method("OpenRestartSceneLevels");
  if (!dialogRestartSceneLevels) return;
  // The finds are recorded before the dialog is loaded, so its counts can include them. They go
  // into the injected progress object itself, and its current scene name is still the sample one
  // after the dialog closes. Without progress the dialog opens all the same.
  if (playerProgress) {
    // The sample location: one shield and two robots found so far.
    playerProgress->SetCurrentSceneName(SampleSceneName);
    playerProgress->GePlayerItemCountForSpecialItems(SampleSceneName).OnFound("shield_1");
    Player::PlayerItemCount& robots = playerProgress->GetPlayerItemCountForBonusItems(SampleSceneName);
    robots.OnFound("robot_1");
    robots.OnFound("robot_2");
  }
  SetScreenInteractable(false);
  // The title is a localized text, while the progress above is keyed by SampleSceneName; the two
  // are independent.
  dialogRestartSceneLevels->Load().SetSceneName(UI::Localize::GetText("MENU_SHOWCASE_LOCATION"));
  dialogRestartSceneLevels->OnAfterClose([this](DialogRestartSceneLevels&) {
    log->Information("restart levels closed");
    SetScreenInteractable(true);
  });
  dialogRestartSceneLevels->Open(0);
}

// completedOpenings_ starts at 0 and is raised after it is read. The first opening gives 0 % 2 =
// 0, the normal variant with replay; the second gives 1, the unlimited one. A missing dialog
// returns earlier and does not use up a turn.
void DialogsMenuShowcase::OpenSceneLevelsCompleted() {
  log->Method("OpenSceneLevelsCompleted");
  if (!dialogSceneLevelsCompleted) return;
  // Every other opening shows the unlimited-mode variant, without the replay button.
  const bool isUnlimitedMode = completedOpenings_++ % 2 == 1;
  // The fallback of 6 equals the location count BindServices configures. With that total the first
  // opening calls Setup(2, 6, true, false) and the second Setup(2, 6, false, true).
  const int totalScenes = gameManager_ ? gameManager_->TotalScenes() : 6;
  SetScreenInteractable(false);
  dialogSceneLevelsCompleted->Load()
      .SetSceneName(UI::Localize::GetText("MENU_SHOWCASE_LOCATION"), isUnlimitedMode)
      .Setup(2, totalScenes, !isUnlimitedMode, isUnlimitedMode);
  dialogSceneLevelsCompleted->OnAfterClose([this](DialogSceneLevelsCompleted& d) {
    log->Information("levels completed replay {IsReplaySelected}", d.IsReplaySelected());
    SetScreenInteractable(true);
  });
  dialogSceneLevelsCompleted->Open(0);
}

// The keys must match the scene data. BindServices reads these fields in Awake, so they have to be
// filled by then. Scene objects go through ReadRef, dialogs through ReadAsset into plain pointers
// that this class never deletes.
void DialogsMenuShowcase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "dialogManager", dialogManager);
  ctx.ReadRef(data, "uiCanvas", uiCanvas);
  ctx.ReadAsset(data, "dialogConfirmation", dialogConfirmation);
  ctx.ReadAsset(data, "dialogNotification", dialogNotification);
  ctx.ReadAsset(data, "dialogMenu", dialogMenu);
  ctx.ReadAsset(data, "dialogSkip", dialogSkip);
  ctx.ReadAsset(data, "dialogHelp", dialogHelp);
  ctx.ReadAsset(data, "dialogOptions", dialogOptions);
  ctx.ReadAsset(data, "dialogRestartOrMap", dialogRestartOrMap);
  ctx.ReadAsset(data, "dialogRestartSceneLevels", dialogRestartSceneLevels);
  ctx.ReadAsset(data, "dialogSceneLevelsCompleted", dialogSceneLevelsCompleted);
  ctx.ReadRef(data, "confirmationButton", confirmationButton);
  ctx.ReadRef(data, "notificationButton", notificationButton);
  ctx.ReadRef(data, "menuButton", menuButton);
  ctx.ReadRef(data, "skipButton", skipButton);
  ctx.ReadRef(data, "restartOrMapButton", restartOrMapButton);
  ctx.ReadRef(data, "restartSceneLevelsButton", restartSceneLevelsButton);
  ctx.ReadRef(data, "sceneLevelsCompletedButton", sceneLevelsCompletedButton);
}

}  // namespace Controllers
