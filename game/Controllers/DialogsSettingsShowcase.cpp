/*
 * Opens the settings, audio, languages and video dialogs and, after each closes, logs what the
 * settings then hold. The dialogs are not read from the scene data; Awake resolves them from the
 * container and injects them again with this screen's dialog manager and canvas. Start wires the
 * buttons and launches an asynchronous step that waits for the application to initialise. Update
 * ignores the keys until that step has set isReady_.
 */
#include "game/Controllers/DialogsSettingsShowcase.h"

#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/text/Localization.h"
#include "game/Controllers/DialogSettings.h"
#include "game/Controllers/DialogSettingsAudio.h"
#include "game/Controllers/DialogSettingsDifficultySet1.h"
#include "game/Controllers/DialogSettingsDifficultySet2.h"
#include "game/Controllers/DialogSettingsLanguages.h"
#include "game/Controllers/DialogSettingsVideo.h"
#include "game/Core/App.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/DialogManager.h"
#include "game/UI/UIButton.h"
#include "game/UI/UICanvas.h"
#include "game/Views/Dialog.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::DialogsSettingsShowcase, "Controllers.DialogsSettingsShowcase");

namespace Controllers {

namespace {

// Binds under the pointer's declared type, and only if the instance exists and the type has no
// binding yet.
template <class T>
void BindIfMissing(Engine::Di::Container& container, T* instance) {
  if (instance && !container.HasBinding<T>()) container.Bind<T>().FromInstance(instance);
}

}  // namespace

DialogsSettingsShowcase::DialogsSettingsShowcase() = default;
DialogsSettingsShowcase::~DialogsSettingsShowcase() = default;

void DialogsSettingsShowcase::BindServices() {
  log->Method("BindServices");
  // The injected container is preferred. The owner's context is searched only without one, and if
  // that search throws, the new container gets no parent.
  Engine::Di::Container* parent = container;
  if (!parent) {
    try {
      parent = &Engine::Di::ContainerFor(*Owner());
    } catch (const Engine::Di::DiError&) {
      parent = nullptr;  // no project context: the showcase stands alone
    }
  }
  // Owned by this component, so the bindings made below go away with it and the parent is left as
  // it was.
  container_ = std::make_unique<Engine::Di::Container>(parent);
  Engine::Di::Container& c = *container_;
  if (Owner()) c.SetScene(Owner()->GetScene());
  BindIfMissing(c, dialogManager.Get());
  BindIfMissing(c, uiCanvas.Get());
  if (!c.HasBinding<Views::Dialog::Factory>()) c.Bind<Views::Dialog::Factory>().AsSingle();
  // Must follow the bindings and precede the resolving and injecting below.
  c.FinishInstall();
  if (UI::UICanvas* canvas = uiCanvas.Get(); canvas && canvas->Owner()) c.InjectGameObject(*canvas->Owner()->Root());
  // The dialog installer of the run bound the controllers; they talk to this screen's stack now.
  dialogSettings_ = c.TryResolve<DialogSettings>();
  // TryResolve gives null for a dialog nobody bound. The matching opener then returns without
  // doing anything, so a partial set of dialogs still works.
  dialogSettingsAudio_ = c.TryResolve<DialogSettingsAudio>();
  dialogSettingsLanguages_ = c.TryResolve<DialogSettingsLanguages>();
  dialogSettingsVideo_ = c.TryResolve<DialogSettingsVideo>();
  // The two difficulty pages have no opener here. They are resolved only to be injected with this
  // screen's services, for when another dialog leads to them.
  for (Engine::Object* asset :
       {static_cast<Engine::Object*>(dialogSettings_), static_cast<Engine::Object*>(dialogSettingsAudio_),
        static_cast<Engine::Object*>(dialogSettingsLanguages_), static_cast<Engine::Object*>(dialogSettingsVideo_),
        static_cast<Engine::Object*>(c.TryResolve<DialogSettingsDifficultySet1>()),
        static_cast<Engine::Object*>(c.TryResolve<DialogSettingsDifficultySet2>())})
    if (asset) c.Inject(*asset);
}

void DialogsSettingsShowcase::Awake() {
  log->Method("Awake");
  BindServices();
}

void DialogsSettingsShowcase::Start() {
  log->Method("Start");
  // Replaces whatever the button called before, so one click runs one action; a missing button is
  // ignored.
  auto wire = [this](UI::UIButton* button, void (DialogsSettingsShowcase::*action)()) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(this, action);
  };
  wire(settingsButton.Get(), &DialogsSettingsShowcase::OpenSettings);
  wire(audioButton.Get(), &DialogsSettingsShowcase::OpenAudio);
  wire(languagesButton.Get(), &DialogsSettingsShowcase::OpenLanguages);
  wire(videoButton.Get(), &DialogsSettingsShowcase::OpenVideo);
  // Start cannot wait for the task, so it is left to finish by itself and reports back through
  // isReady_.
  Begin().Forget();
}

Engine::Task<void> DialogsSettingsShowcase::Begin() {
  // The current player's folder and settings exist once the application has set up the profiles.
  if (Core::App* a = app.Get()) {
    // The local lives in the coroutine's frame, so the task stays alive while Begin is suspended
    // on it.
    Engine::Task<void> init = a->Init();
    co_await init;
  }
  // Reached at once when there is no application object, otherwise only after its Init has
  // finished.
  isReady_ = true;
  log->Information("settings showcase ready");
}

void DialogsSettingsShowcase::Update() {
  if (!isReady_) return;
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Alpha1)) OpenSettings();
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Alpha2)) OpenAudio();
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Alpha3)) OpenLanguages();
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Alpha4)) OpenVideo();
}

void DialogsSettingsShowcase::OpenSettings() {
  log->Method("OpenSettings");
  if (!dialogSettings_) return;
  dialogSettings_->Load();
  // The callback is attached before Open in the same chain. The word passed on marks the log lines
  // with the dialog that closed; the other openers differ only in the dialog and that word.
  dialogSettings_->OnAfterClose([this](DialogSettings&) { LogStoredSettings("settings"); }).Open(0);
}

void DialogsSettingsShowcase::OpenAudio() {
  log->Method("OpenAudio");
  if (!dialogSettingsAudio_) return;
  dialogSettingsAudio_->Load();
  dialogSettingsAudio_->OnAfterClose([this](DialogSettingsAudio&) { LogStoredSettings("audio"); }).Open(0);
}

void DialogsSettingsShowcase::OpenLanguages() {
  log->Method("OpenLanguages");
  if (!dialogSettingsLanguages_) return;
  dialogSettingsLanguages_->Load();
  dialogSettingsLanguages_->OnAfterClose([this](DialogSettingsLanguages&) { LogStoredSettings("languages"); }).Open(0);
}

void DialogsSettingsShowcase::OpenVideo() {
  log->Method("OpenVideo");
  if (!dialogSettingsVideo_) return;
  dialogSettingsVideo_->Load();
  dialogSettingsVideo_->OnAfterClose([this](DialogSettingsVideo&) { LogStoredSettings("video"); }).Open(0);
}

void DialogsSettingsShowcase::LogStoredSettings(std::string after) {
  log->Method("LogStoredSettings");
  if (!playerSettings) return;
  const Player::PlayerSettings& s = *playerSettings;
  // Volumes as whole percentages: the lines are read by scripts.
  log->Information("after {Dialog}: help {HelpAndTooltipsMode} music {MusicVolume}% muted {IsMusicMuted} sfx {SfxVolume}% muted {IsSfxMuted}",
                   {after, std::string(Player::ToString(s.CurrentHelpAndTooltipsMode())),
                    static_cast<int>(std::lround(s.MusicVolume() * 100)), s.IsMusicMuted(),
                    static_cast<int>(std::lround(s.SfxVolume() * 100)), s.IsSfxMuted()});
  // These defaults are logged when no platform is current, so the second line keeps the same
  // fields for the scripts that read it.
  bool isFullScreen = false;
  std::string quality;
  if (Engine::Platform::GetHasCurrent()) {
    isFullScreen = Engine::Platform::Current().Screen().GetIsFullScreen();
    quality = Engine::Platform::Current().QualitySettings().LevelName();
  }
  // The language in use and the stored one are logged side by side, so a difference between them
  // shows up.
  log->Information("after {Dialog}: language {LanguageCode} stored {StoredLanguageCode} full screen {IsFullScreen} quality {Quality}",
                   {after, Engine::Text::Localization::Current().CurrentLanguageCode(), s.LanguageCode(), isFullScreen,
                    quality});
}

// Reads only scene objects. The dialogs come from the container in BindServices, so they need no
// keys here.
void DialogsSettingsShowcase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "dialogManager", dialogManager);
  ctx.ReadRef(data, "uiCanvas", uiCanvas);
  ctx.ReadRef(data, "settingsButton", settingsButton);
  ctx.ReadRef(data, "audioButton", audioButton);
  ctx.ReadRef(data, "languagesButton", languagesButton);
  ctx.ReadRef(data, "videoButton", videoButton);
}

}  // namespace Controllers
