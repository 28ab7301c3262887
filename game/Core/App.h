#pragma once
// The application service, one for the run: the one-time start-up every screen awaits (Init), the
// scene operations by name (each loaded scene is made the active one, and the scene active before
// is remembered), the screen-mode change of the desktop build, the level-set name, the build
// manifest, and the engine's own errors forwarded into the log.
//
// A component of the project context, bound as an existing instance by the main installer. Its
// services come through Inject: Core::Config (optional), ResolutionManager and PlayerProfiles.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/log/EngineLog.h"
#include "engine/core/Scene.h"
#include "game/Core/BuildManifest.h"
#include "game/Loomlog/ILogFwd.h"

namespace Player {
class PlayerProfiles;
}

namespace Core {

class Config;
class ResolutionManager;

std::string_view ToString(Engine::LoadSceneMode mode);

// A scene load or unload that the engine could not do; the message names the scene.
class SceneOperationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class App : public Engine::Component {
 public:
  static constexpr const char* LevelsResource = "levels";
  static constexpr const char* DefaultLevels = "SE";
  static constexpr const char* LocalizationFileName = "localization.csv";

  // Fixed for the build.
  static constexpr bool IsCollectorsEdition = false;
  static constexpr bool IsAchievementsSupported = true;
  // Phones and tablets.
  static bool IsMobilePlatform();

  App();
  ~App() override;

  void Inject(Engine::Di::Container& container) override;

  // Default language, level set, localization update, player profiles: once. A call after the
  // first one has finished completes at once; a call while it runs shares it; after a failure the
  // next call starts again.
  Engine::Task<void> Init();
  bool GetIsInitialized() const { return isInitialized_; }

  bool GetIsSceneWithNameLoaded(const std::string& sceneName) const;

  // Applies the target resolution for the mode (desktop), then raises OnResolutionChangeEvent and
  // calls onComplete. Cancelled when the App is destroyed meanwhile.
  Engine::Task<void> ChangeScreen(bool isFullScreen, std::function<void()> onComplete);
  Engine::Event<>& OnResolutionChangeEvent() { return onResolutionChange_; }

  const BuildManifest& GetBuildManifest() const;

  // The scene that was active before the last change of the active scene; none before the first.
  const std::optional<std::string>& PreviousActiveScene() const { return previousActiveScene_; }
  void SetPreviousActiveScene(std::optional<std::string> value) { previousActiveScene_ = std::move(value); }
  // The level-set name: level data lies under "Levels." + Levels().
  const std::string& Levels() const { return levels_; }
  void SetLevels(std::string value) { levels_ = std::move(value); }

  // --- scene operations; each logs before it acts; a failed load or unload fails the task ---
  Engine::Task<void> LoadSceneAsync(std::string sceneName, Engine::LoadSceneMode mode);
  // Progress once per frame, 0 to 1: logged and handed to onLoading.
  Engine::Task<void> LoadSceneAsync(std::string sceneName, std::function<void(float)> onLoading,
                                    Engine::LoadSceneMode mode);
  Engine::Task<void> LoadSceneAsync(std::string sceneName, std::function<void()> onSceneLoaded,
                                    std::function<void(float)> onLoading, Engine::LoadSceneMode mode);
  Engine::Task<void> LoadSceneAsync(std::string sceneName, std::function<void()> onSceneLoadedAction,
                                    Engine::LoadSceneMode mode);
  // Loads only when no scene of that name is loaded.
  Engine::Task<void> LoadSceneByNameAsync(std::string sceneName, Engine::LoadSceneMode mode);
  // Unloads only when a scene of that name is loaded.
  Engine::Task<void> UnloadSceneByNameAsync(std::string sceneName);
  Engine::Task<void> UnloadSceneAsync(std::string sceneName, std::function<void()> onSceneUnloadedAction);
  // All at once; completes when the last one has.
  Engine::Task<void> UnloadScenesAsync(std::vector<std::string> sceneNames);
  Engine::Task<void> UnloadScenesAsync(std::function<void()> onSceneUnloaded, std::vector<std::string> sceneNames);

  // Imports a localization update (CSV text) over the first term source and re-localizes the texts
  // on screen.
  void UseLocalizationCSV(std::string_view csv);

  // The engine's errors, assertions and exceptions go to the log; warnings and plain messages do
  // not. Any thread.
  static void HandleLog(const Engine::EngineLogMessage& message);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationQuit() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  void OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);
  void OnSceneUnloaded(Engine::Scene& scene);
  void OnActiveSceneChanged(Engine::Scene* previousActiveScene, Engine::Scene* activeScene);
  void Subscribe();
  void Unsubscribe();

  Engine::Task<void> RunInit();
  void LoadConfigAsync();
  Engine::Task<void> Setup();
  void LoadLocalizationUpdates();

  static const std::shared_ptr<Loomlog::ILog> log;

  bool isInitialized_ = false;
  // The first call under way, shared by the calls made meanwhile.
  std::optional<Engine::Task<void>> initTask_;
  mutable std::unique_ptr<BuildManifest> buildManifest_;
  Engine::Event<> onResolutionChange_;
  Config* config_ = nullptr;
  ResolutionManager* resolutionManager_ = nullptr;
  Player::PlayerProfiles* playerProfiles_ = nullptr;
  std::optional<std::string> previousActiveScene_;
  std::string levels_;
  Engine::SceneManager* subscribedScenes_ = nullptr;
  std::optional<Engine::HandlerId> logHandler_;
};

}  // namespace Core
