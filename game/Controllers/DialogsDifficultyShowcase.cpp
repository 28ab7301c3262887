/*
 * Lets the difficulty dialogs be tried from two buttons or the keys 1 and 2, and logs the stored
 * settings after they close. Awake builds a container and injects the canvas's objects and the
 * dialog assets from it; Start wires the buttons and begins the application's initialisation,
 * after which the keys respond. The two pages are chained: the close callback of the first opens
 * the second if the player continued.
 */
#include "game/Controllers/DialogsDifficultyShowcase.h"

#include <string>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/Input.h"
#include "game/Controllers/DialogSettingsDifficulty.h"
#include "game/Controllers/DialogSettingsDifficultySet1.h"
#include "game/Controllers/DialogSettingsDifficultySet2.h"
#include "game/Core/App.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/DialogManager.h"
#include "game/UI/UIButton.h"
#include "game/UI/UICanvas.h"
#include "game/Views/Dialog.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::DialogsDifficultyShowcase, "Controllers.DialogsDifficultyShowcase");

namespace Controllers {

namespace {

// Does nothing for a null instance or a type that already has a binding, so an existing service is
// not replaced by the one set on this component.
template <class T>
void BindIfMissing(Engine::Di::Container& container, T* instance) {
  if (instance && !container.HasBinding<T>()) container.Bind<T>().FromInstance(instance);
}

}  // namespace

DialogsDifficultyShowcase::DialogsDifficultyShowcase() = default;
DialogsDifficultyShowcase::~DialogsDifficultyShowcase() = default;

void DialogsDifficultyShowcase::BindServices() {
  log->Method("BindServices");
  // An injected container comes first, then the one found for the owner. If that lookup throws
  // DiError, the parent stays null and the new container has only the bindings made here.
  Engine::Di::Container* parent = container;
  if (!parent) {
    try {
      parent = &Engine::Di::ContainerFor(*Owner());
    } catch (const Engine::Di::DiError&) {
      parent = nullptr;  // no project context: the showcase stands alone
    }
  }
  // Bindings go into a container of this component's own, which it owns through container_, so the
  // parent's are left as they were.
  container_ = std::make_unique<Engine::Di::Container>(parent);
  Engine::Di::Container& c = *container_;
  if (Owner()) c.SetScene(Owner()->GetScene());
  BindIfMissing(c, dialogManager.Get());
  BindIfMissing(c, uiCanvas.Get());
  if (!c.HasBinding<Views::Dialog::Factory>()) c.Bind<Views::Dialog::Factory>().AsSingle();
  // The bindings above must be in place before this call, and the injections below rely on them.
  c.FinishInstall();
  // The scene was injected before these services were bound here: once more, with them.
  if (UI::UICanvas* canvas = uiCanvas.Get(); canvas && canvas->Owner()) c.InjectGameObject(*canvas->Owner()->Root());
  // The dialogs are assets, not objects under the canvas root, so the injection above does not
  // reach them. The casts give the three pointers one common type for the list, and an unassigned
  // dialog is skipped.
  for (Engine::Object* asset :
       {static_cast<Engine::Object*>(dialogSettingsDifficultySet1), static_cast<Engine::Object*>(dialogSettingsDifficultySet2),
        static_cast<Engine::Object*>(dialogSettingsDifficulty)})
    if (asset) c.Inject(*asset);
}

void DialogsDifficultyShowcase::Awake() {
  log->Method("Awake");
  BindServices();
}

void DialogsDifficultyShowcase::Start() {
  log->Method("Start");
  // Clears earlier listeners first, so a click runs one action only. An unassigned button is
  // skipped, and its key still works.
  auto wire = [this](UI::UIButton* button, void (DialogsDifficultyShowcase::*action)()) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(this, action);
  };
  wire(pagesButton.Get(), &DialogsDifficultyShowcase::OpenPages);
  wire(presetsButton.Get(), &DialogsDifficultyShowcase::OpenPresets);
  // Start does not wait for the task; Update watches isReady_ instead.
  Begin().Forget();
}

// The component may be destroyed during the wait, so a reference to it is taken beforehand and
// tested before a member is touched again. Without an application there is nothing to wait for,
// and the showcase is ready at once.
Engine::Task<void> DialogsDifficultyShowcase::Begin() {
  log->Method("Begin");
  // The current player's folder exists once the application has set up the profiles.
  const Engine::Ref<DialogsDifficultyShowcase> self(this);
  if (Core::App* a = app.Get()) {
    Engine::Task<void> init = a->Init();
    co_await init;
  }
  if (!self) co_return;  // the scene went meanwhile
  isReady_ = true;
  log->Information("difficulty showcase ready");
}

void DialogsDifficultyShowcase::Update() {
  // Keys are ignored until Begin has finished, since the player's folder may not exist before
  // that.
  if (!isReady_) return;
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Alpha1)) OpenPages();
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Alpha2)) OpenPresets();
}

void DialogsDifficultyShowcase::OpenPages() {
  log->Method("OpenPages");
  if (!dialogSettingsDifficultySet1) return;
  dialogSettingsDifficultySet1->Load();
  // The callback is attached before Open, so it is in place however soon the page closes. With
  // settings present, continue logs true for both values, while cancel or Escape logs false for
  // both, as the working copy is then gone.
  dialogSettingsDifficultySet1
      ->OnAfterClose([this](DialogSettingsDifficultySet1& page) {
        log->Information("difficulty page 1 closed, continue {IsContinueSelected}, working copy {HasTemp}",
                         page.IsContinueSelected(), playerSettings && playerSettings->Temp() != nullptr);
        if (page.IsContinueSelected()) OpenPage2();
      })
      .Open(0);
}

void DialogsDifficultyShowcase::OpenPage2() {
  log->Method("OpenPage2");
  if (!dialogSettingsDifficultySet2) return;
  // Page 1 leaves the dialog below it hidden when it continues, so page 2 is told not to hide a
  // previous dialog itself.
  dialogSettingsDifficultySet2->Load().SetCanHidePreviousDialog(false);
  // Logs after any kind of close; after a cancel the lines show the stored values unchanged.
  dialogSettingsDifficultySet2->OnAfterClose([this](DialogSettingsDifficultySet2&) { LogStoredSettings("page 2"); })
      .Open(0);
}

void DialogsDifficultyShowcase::OpenPresets() {
  log->Method("OpenPresets");
  if (!dialogSettingsDifficulty) return;
  dialogSettingsDifficulty->Load();
  dialogSettingsDifficulty->OnAfterClose([this](DialogSettingsDifficulty&) { LogStoredSettings("presets"); }).Open(0);
}

void DialogsDifficultyShowcase::LogStoredSettings(const char* after) {
  log->Method("LogStoredSettings");
  if (!playerSettings) return;
  // These are the stored settings, not the working copy, so the lines show what was really
  // applied.
  const Player::PlayerSettings& s = *playerSettings;
  log->Information(
      "after {Dialog}: difficulty {Difficulty} time {TimeMode} hints {HintMode} super hint {SuperHintMode} "
      "miss-click {MissClickPenaltyMode}",
      {std::string(after), std::string(Player::ToString(s.CurrentDifficulty())),
       std::string(Player::ToString(s.CurrentTimeMode())), std::string(Player::ToString(s.CurrentHintMode())),
       std::string(Player::ToString(s.CurrentSuperHintMode())),
       std::string(Player::ToString(s.CurrentMissClickPenaltyMode()))});
  // Without a progress object the play mode is logged as an empty string.
  log->Information("after {Dialog}: sequence {SequenceDifficulty} word {DefaultWordMode} mode {ModeSelect}",
                   {std::string(after), std::string(Player::ToString(s.CurrentSequenceDifficulty())),
                    std::string(Player::ToString(s.CurrentDefaultWordMode())),
                    playerProgress ? playerProgress->CurrentModeSelectMode() : std::string()});
}

// Scene objects are read as references and the three dialogs as assets. The key strings must match
// the authored data; the members are used from BindServices onwards.
void DialogsDifficultyShowcase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "dialogManager", dialogManager);
  ctx.ReadRef(data, "uiCanvas", uiCanvas);
  ctx.ReadAsset(data, "dialogSettingsDifficultySet1", dialogSettingsDifficultySet1);
  ctx.ReadAsset(data, "dialogSettingsDifficultySet2", dialogSettingsDifficultySet2);
  ctx.ReadAsset(data, "dialogSettingsDifficulty", dialogSettingsDifficulty);
  ctx.ReadRef(data, "pagesButton", pagesButton);
  ctx.ReadRef(data, "presetsButton", presetsButton);
}

}  // namespace Controllers
