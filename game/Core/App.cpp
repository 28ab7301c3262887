/*
 * Brings the application up once and wraps the engine's scene and screen operations in tasks a
 * screen can await. Init sets the default language, then Setup reads the level set, applies a
 * localization update and sets up the player profiles, in that order; overlapping callers share
 * one task. Scene loads and unloads pass through AwaitOperation, which turns a failed engine
 * operation into an exception, so a caller's completion callback runs after success and not after
 * failure. Beside this, handlers attached by Subscribe make a loaded scene active and remember the
 * name of the previous one. Inject has to come before Init and ChangeScreen, which throw without
 * their services.
 */
#include "game/Core/App.h"

#include <stdexcept>

#include "engine/async/Cancellation.h"
#include "engine/async/EngineAwaits.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAll.h"
#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/text/Localization.h"
#include "game/Core/Config.h"
#include "game/Core/ResolutionManager.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerProfiles.h"

SEEKSCAPE_REGISTER_COMPONENT(Core::App, "Core.App");

namespace Core {

const std::shared_ptr<Loomlog::ILog> App::log = Loomlog::LogManager::GetLogger("App");

std::string_view ToString(Engine::LoadSceneMode mode) {
  return mode == Engine::LoadSceneMode::Single ? "Single" : "Additive";
}

namespace {

Engine::SceneManager& Scenes() { return Engine::Runtime::Current().Scenes(); }

// Built from the scene's name for the log lines; nothing checks that such a file exists.
std::string ScenePath(const Engine::Scene& scene) { return "Scenes/" + scene.Name() + ".json"; }

// Resumes as a task over the engine's operation does, then fails when the operation did.
Engine::Task<void> AwaitOperation(std::shared_ptr<Engine::SceneOperation> op, std::string what) {
  // A null operation counts as finished work, so the awaiting caller carries on without an error.
  if (!op) co_return;
  Engine::Task<void> finished = Engine::Tasks::ToTask(op);
  co_await finished;
  // The wait ends for a failed operation too, so the outcome has to be asked for afterwards. A
  // failed load of "Menu" reads: loading 'Menu' failed: followed by the engine's error.
  if (op->GetHasFailed()) throw SceneOperationError(what + " '" + op->SceneName() + "' failed: " + op->Error());
}

// A level-set name is one word; a line break an editor left at the end of the file is not part
// of it (it would send every level path into a folder that does not exist).
std::string TrimLineEnds(const std::string& text) {
  // Blanks and tabs are cut at both ends as well. For " SE\r\n" first is 1 and last is 2, so
  // substr(1, 2) gives "SE". A text of nothing but white space has no first character to keep and
  // comes back empty, which Setup replaces with DefaultLevels.
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Keeps a handler of the engine's log from feeding its own messages back into itself.
struct ReentryGuard {
  // A reference, so the destructor clears the handler's own flag, even when logging leaves by an
  // exception.
  bool& flag;
  explicit ReentryGuard(bool& f) : flag(f) { flag = true; }
  ~ReentryGuard() { flag = false; }
};

}  // namespace

bool App::IsMobilePlatform() {
  // The presence check comes first: with no current platform the answer is false and Current() is
  // not called.
  return Engine::Platform::GetHasCurrent() && Engine::Platform::Current().Application().GetIsMobilePlatform();
}

App::App() = default;

App::~App() { Unsubscribe(); }

// The pointers are tested where they are used: a null Config skips the default language, while a
// null ResolutionManager makes ChangeScreen throw and a null PlayerProfiles makes Setup throw.
void App::Inject(Engine::Di::Container& container) {
  config_ = container.TryResolve<Config>();
  resolutionManager_ = container.TryResolve<ResolutionManager>();
  playerProfiles_ = container.TryResolve<Player::PlayerProfiles>();
}

void App::Awake() {
  log->Method("Awake");
  // Called for its side effect: it creates the manifest that the next line dereferences.
  GetBuildManifest();
  const BuildManifest& manifest = *buildManifest_;
  // Both stay empty without a platform, and the log properties are pushed all the same.
  std::string identifier, productName;
  if (Engine::Platform::GetHasCurrent()) {
    const Engine::Application& application = Engine::Platform::Current().Application();
    identifier = application.Identifier();
    productName = application.ProductName();
  }
  Loomlog::LogManager::PushGlobalProperty("AppId", identifier);
  Loomlog::LogManager::PushGlobalProperty("ProductName", productName);
  Loomlog::LogManager::PushGlobalProperty("Version", manifest.BuildVersion());
  Loomlog::LogManager::PushGlobalProperty("BuildConfiguration", manifest.BuildConfiguration());
}

void App::OnEnable() { Subscribe(); }

void App::OnDisable() { Unsubscribe(); }

void App::OnApplicationQuit() { log->Close(); }

void App::Subscribe() {
  Engine::SceneManager& scenes = Scenes();
  // Removed first, so enabling again never subscribes twice.
  scenes.sceneLoaded.Remove(this, &App::OnSceneLoaded);
  scenes.sceneLoaded.Add(this, &App::OnSceneLoaded);
  scenes.sceneUnloaded.Remove(this, &App::OnSceneUnloaded);
  scenes.sceneUnloaded.Add(this, &App::OnSceneUnloaded);
  scenes.activeSceneChanged.Remove(this, &App::OnActiveSceneChanged);
  scenes.activeSceneChanged.Add(this, &App::OnActiveSceneChanged);
  // Kept so that Unsubscribe detaches from the very manager used here, without asking the runtime
  // for its current one during teardown.
  subscribedScenes_ = &scenes;
  // HandleLog is static and added without an object, so it can only be removed by the id kept
  // here. The test keeps a repeated Subscribe from adding a second handler and losing the first
  // id.
  if (!logHandler_) logHandler_ = Engine::Debug::LogMessageReceived().Add(&App::HandleLog);
}

// May run twice, as when OnDisable is followed by the destructor: the cleared pointer and id make
// the second call do nothing.
void App::Unsubscribe() {
  if (subscribedScenes_) {
    subscribedScenes_->sceneLoaded.Remove(this, &App::OnSceneLoaded);
    subscribedScenes_->sceneUnloaded.Remove(this, &App::OnSceneUnloaded);
    subscribedScenes_->activeSceneChanged.Remove(this, &App::OnActiveSceneChanged);
    subscribedScenes_ = nullptr;
  }
  if (logHandler_) {
    Engine::Debug::LogMessageReceived().Remove(*logHandler_);
    logHandler_.reset();
  }
}

void App::HandleLog(const Engine::EngineLogMessage& message) {
  if (message.type != Engine::LogType::Error && message.type != Engine::LogType::Assert &&
      message.type != Engine::LogType::Exception)
    return;
  // One flag per thread: an error raised while this thread is logging is dropped, while an error
  // on another thread at the same moment still gets through.
  thread_local bool handling = false;
  if (handling) return;
  const ReentryGuard guard(handling);
  log->LogIssue(message.type, message.message, message.stackTrace);
}

void App::OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode) {
  log->Information("sceneLoaded {SceneLoadedName} {SceneLoadedPath} mode {Mode}", scene.Name(), ScenePath(scene),
                   ToString(mode));
  // Applies to additive loads too, so of several scenes loaded one after another the last becomes
  // the active one.
  Scenes().SetActiveScene(&scene);
}

void App::OnSceneUnloaded(Engine::Scene& scene) {
  log->Information("sceneUnloaded {SceneUnloadedName} {SceneUnloadedPath}", scene.Name(), ScenePath(scene));
}

// Names are copied rather than pointers kept, so the remembered value does not depend on the old
// scene staying alive. A null scene becomes an empty optional, and a change from no scene
// therefore clears the remembered name.
void App::OnActiveSceneChanged(Engine::Scene* previousActiveScene, Engine::Scene* activeScene) {
  std::optional<std::string> previous;
  if (previousActiveScene) previous = previousActiveScene->Name();
  std::optional<std::string> active;
  if (activeScene) active = activeScene->Name();
  log->Information("active scene changed {Name} -> {ActiveSceneName}", previous, active);
  previousActiveScene_ = std::move(previous);
}

const BuildManifest& App::GetBuildManifest() const {
  // Created on first use; the member is mutable so that this const getter can fill it.
  if (!buildManifest_) buildManifest_ = std::make_unique<BuildManifest>();
  return *buildManifest_;
}

bool App::GetIsSceneWithNameLoaded(const std::string& sceneName) const {
  return Scenes().GetIsSceneLoaded(sceneName);
}

// --- Init ---

Engine::Task<void> App::Init() {
  log->Method("Init");
  if (isInitialized_) return Engine::Tasks::CompletedTask();
  // A second caller while the first call runs waits for that call instead of running the steps
  // again (two profile loads would race each other over the same files).
  if (initTask_ && !initTask_->GetIsCompleted()) {
    log->Debug("already initializing: waiting for the call under way");
    return *initTask_;
  }
  // Reached on the first call and again after a failed one, since the failed task is completed but
  // isInitialized_ is still false. The new task replaces the old.
  initTask_ = RunInit();
  return *initTask_;
}

Engine::Task<void> App::RunInit() {
  LoadConfigAsync();
  Engine::Task<void> setup = Setup();
  co_await setup;
  // An exception from Setup leaves at the await above, so the flag stays false and a later Init
  // can try again.
  isInitialized_ = true;
}

// Awaits nothing, despite its name; RunInit calls it before Setup so that the default language is
// requested before the localization update is read.
void App::LoadConfigAsync() {
  log->Method("LoadConfigAsync");
  if (config_) config_->SetDefaultLanguage();
}

Engine::Task<void> App::Setup() {
  log->Method("Setup");
  auto request = Engine::Resources::LoadAsync<Engine::TextAsset>(LevelsResource);
  // Named, not temporaries of the co_await expression (g++ 12 destroys those twice).
  std::function<bool()> loaded = [request] { return request->GetIsDone(); };
  auto waitForLevels = Engine::Tasks::WaitUntil(loaded);
  co_await waitForLevels;
  const Engine::TextAsset* text = request->Asset();
  levels_ = text ? TrimLineEnds(text->Text()) : std::string();
  // Two cases end here: a missing asset takes the default without a warning, while an asset
  // holding just "\r\n" is trimmed to nothing and is warned about first.
  if (levels_.empty()) {
    if (text) log->Warning("the resource {Resource} is empty; the level set is {Levels}", LevelsResource, DefaultLevels);
    levels_ = DefaultLevels;
  }
  log->Information("Levels {Levels}", levels_);
  LoadLocalizationUpdates();
  // Checked last, so the level set and localization are already in place when this fails the Init
  // task.
  if (!playerProfiles_) throw std::logic_error("App.Init: no PlayerProfiles is bound");
  playerProfiles_->Setup();
}

void App::LoadLocalizationUpdates() {
  log->Method("LoadLocalizationUpdates");
  const std::filesystem::path file = Engine::Paths::StreamingAssetsPath() / LocalizationFileName;
  const bool exists = Engine::Files::GetIsFile(file);
  log->Debug("checking for {FileName} exists {Exists}", file.string(), exists);
  if (exists) {
    // Whatever goes wrong with the update file ends in the handler below, so a bad file does not
    // fail Init.
    try {
      const auto text = Engine::Files::ReadAllText(file, Engine::Files::kMaxContentTextBytes);
      // A failed read is reported in the result, not thrown; throwing its error here sends it down
      // the same path as a failing import.
      if (!text) throw std::runtime_error(text.Error());
      UseLocalizationCSV(text.Value());
    } catch (const std::exception& e) {
      log->Warning("Unable to load Localization data");
      log->Debug("{FileName}: {Message}", file.string(), e.what());
    }
  }
  const Engine::Text::Localization& localization = Engine::Text::Localization::Current();
  const std::vector<std::string> codes = localization.GetAllLanguagesCode(true, true);
  log->Information("supported languages {LanguageCodesCount}", codes.size());
  for (const std::string& code : codes)
    log->Information("{LanguageCode} {LanguageName}", code, localization.GetLanguageName(code));
}

void App::UseLocalizationCSV(std::string_view csv) {
  log->Method("UseLocalizationCSV");
  Engine::Text::Localization& localization = Engine::Text::Localization::Current();
  const Engine::Text::CsvImportResult result = localization.ImportCsv(csv, Engine::Text::CsvUpdateMode::Replace, ',');
  // The good lines are in; name the first bad one, or a text that stayed old has no explanation.
  if (result.firstError)
    log->Warning("localization update: {LinesSkipped} lines left out, the first at line {Line}: {Message}",
                 {result.linesSkipped, result.firstError->line, result.firstError->message});
  // Runs even when lines were left out, so that the accepted ones reach the texts on screen.
  localization.LocalizeAll();
}

// --- screen mode ---

Engine::Task<void> App::ChangeScreen(bool isFullScreen, std::function<void()> onComplete) {
  const Engine::Screen& screen = Engine::Platform::Current().Screen();
  log->Information("CurrentResolution {CurrentResolution} Width {Width} Height {Height}",
                   Engine::ToString(screen.CurrentResolution()), screen.Width(), screen.Height());
  const ResolutionManager::DesktopResolution target = ResolutionManager::GetResolution(isFullScreen);
  log->Information("new resolution settings {ResolutionWidth} x {ResolutionHeight} full screen {IsFullScreen}",
                   target.Width(), target.Height(), isFullScreen);
  if (!resolutionManager_) throw std::logic_error("App.ChangeScreen: no ResolutionManager is bound");
  Engine::Task<void> set = resolutionManager_->SetResolution(target.Width(), target.Height(), isFullScreen,
                                                             Engine::GetDestroyCancellationToken(*this));
  co_await set;
  // Listeners hear of the change before the caller's callback does, and neither is reached when
  // SetResolution throws.
  onResolutionChange_.Invoke();
  if (onComplete) onComplete();
}

// --- scene operations ---

Engine::Task<void> App::LoadSceneAsync(std::string sceneName, Engine::LoadSceneMode mode) {
  log->Information("loading... {SceneName} mode {Mode}", sceneName, ToString(mode));
  Engine::Task<void> load = AwaitOperation(Scenes().LoadSceneAsync(sceneName, mode), "loading");
  co_await load;
}

Engine::Task<void> App::LoadSceneAsync(std::string sceneName, std::function<void(float)> onLoading,
                                       Engine::LoadSceneMode mode) {
  log->Information("loading... {SceneName} mode {Mode}", sceneName, ToString(mode));
  std::shared_ptr<Engine::SceneOperation> op = Scenes().LoadSceneAsync(sceneName, mode);
  // Capturing by reference holds across the awaits because onLoading is a parameter, kept in this
  // coroutine's frame until it ends. The log gets a percentage and the callback the fraction: 0.5
  // is logged as 50 and passed on as 0.5.
  const auto report = [&onLoading](float progress) {
    log->Information("Loading progress: {Progress}", progress * 100.0f);
    if (onLoading) onLoading(progress);
  };
  while (!op->GetIsDone()) {
    report(op->Progress());
    auto nextFrame = Engine::Tasks::NextFrame();
    co_await nextFrame;
  }
  // The operation is already done here; awaiting it through the helper turns a failure into an
  // exception, so the final 1.0 is reported for a successful load alone.
  Engine::Task<void> load = AwaitOperation(op, "loading");
  co_await load;
  report(1.0f);
}

Engine::Task<void> App::LoadSceneAsync(std::string sceneName, std::function<void()> onSceneLoaded,
                                       std::function<void(float)> onLoading, Engine::LoadSceneMode mode) {
  Engine::Task<void> load = LoadSceneAsync(std::move(sceneName), std::move(onLoading), mode);
  co_await load;
  if (onSceneLoaded) onSceneLoaded();
}

// Chosen over the progress overload by what the callback can be called with: a lambda without
// parameters lands here, one taking a float lands there. A bare nullptr fits both and does not
// compile.
Engine::Task<void> App::LoadSceneAsync(std::string sceneName, std::function<void()> onSceneLoadedAction,
                                       Engine::LoadSceneMode mode) {
  Engine::Task<void> load = LoadSceneAsync(std::move(sceneName), mode);
  co_await load;
  if (onSceneLoadedAction) onSceneLoadedAction();
}

Engine::Task<void> App::LoadSceneByNameAsync(std::string sceneName, Engine::LoadSceneMode mode) {
  log->Information("loading... {SceneName} mode {Mode}", sceneName, ToString(mode));
  // A scene already loaded counts as success: the task completes without starting an operation.
  if (GetIsSceneWithNameLoaded(sceneName)) co_return;
  Engine::Task<void> load = AwaitOperation(Scenes().LoadSceneAsync(sceneName, mode), "loading");
  co_await load;
}

Engine::Task<void> App::UnloadSceneByNameAsync(std::string sceneName) {
  log->Information("unloading... {SceneName}", sceneName);
  if (!GetIsSceneWithNameLoaded(sceneName)) co_return;
  Engine::Task<void> unload = AwaitOperation(Scenes().UnloadSceneAsync(sceneName), "unloading");
  co_await unload;
}

Engine::Task<void> App::UnloadSceneAsync(std::string sceneName, std::function<void()> onSceneUnloadedAction) {
  Engine::Task<void> unload = UnloadSceneByNameAsync(std::move(sceneName));
  co_await unload;
  // Also runs when the scene was not loaded to begin with, because UnloadSceneByNameAsync then
  // returns normally.
  if (onSceneUnloadedAction) onSceneUnloadedAction();
}

Engine::Task<void> App::UnloadScenesAsync(std::vector<std::string> sceneNames) {
  std::vector<Engine::Task<void>> unloads;
  unloads.reserve(sceneNames.size());
  // The names are moved out of this coroutine's own copy of the list. Every unload task is created
  // before the first await, so they overlap instead of queuing.
  for (std::string& name : sceneNames) unloads.push_back(UnloadSceneByNameAsync(std::move(name)));
  Engine::Task<void> all = Engine::Tasks::WhenAll(unloads);
  co_await all;
}

Engine::Task<void> App::UnloadScenesAsync(std::function<void()> onSceneUnloaded, std::vector<std::string> sceneNames) {
  Engine::Task<void> all = UnloadScenesAsync(std::move(sceneNames));
  co_await all;
  if (onSceneUnloaded) onSceneUnloaded();
}

}  // namespace Core
