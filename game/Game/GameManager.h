#pragma once
// The run's one game-state service: what is being played, carried from screen to screen (location
// and level indices, the level, its play mode and state card, the map kind and mode, a mini-game
// level's resource path, the one-shot unlock notices), the loads of the loading screen, the level
// and the postcard, the totals of shields, robots and hidden characters of the whole game, the
// unlock tests, the skip permission, the device-wide count of completed levels and the parameter
// sets of the two analytics events of a level. A component of the project context, bound as an
// existing instance by the game installer; it lives for the whole run. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/resources/Resources.h"
#include "game/Core/IPlayedLevelsCounter.h"
#include "game/Game/SceneLevelInfo.h"
#include "game/Game/StateInfo.h"
#include "game/Loomlog/ILog.h"
#include "game/Monetization/EventParams.h"

namespace Core {
class App;
}
namespace Engine {
class Template;
}
namespace HelpInfo {
class HelpMenu;
}
namespace Monetization {
class IMonetizationEvents;
}
namespace Player {
class PlayerProgress;
class PlayerProfiles;
}  // namespace Player

namespace Game {

class GameMode;
class SceneConfig;
class SceneInfos;

class GameManager final : public Engine::Component, public Core::IPlayedLevelsCounter {
 public:
  enum class MapMode { Normal = 0, UnlimitedMode = 1 };

  static const std::shared_ptr<Loomlog::ILog> log;
  // Key-value preference: levels completed on this device, over every profile.
  static constexpr std::string_view PlayedLevelsKey = "currentLevel";
  static constexpr std::string_view MapName = "map";
  static constexpr std::string_view BonusMapName = "bonusMap";
  static constexpr std::string_view FinaleSceneName = "finale";
  static constexpr std::string_view GreetingsSceneName = "greetings";
  static constexpr std::string_view PostcardSceneName = "postcard";

  void Inject(Engine::Di::Container& container) override;

  // The level set's data folder: "Levels." + App.Levels.
  std::string LevelsFolder() const;

  // Loads the level set's configuration and location list the first time; later calls find them
  // loaded and end at once. A failed load leaves them none, and the next call tries again.
  Engine::Task<void> Init();
  // What Init's load yields; none empties the configuration. The asset outlives this service.
  void SetSceneConfig(const SceneConfig* config);
  void SetSceneInfos(const SceneInfos* infos) { sceneInfos_ = infos; }
  bool GetHasSceneConfig() const { return sceneConfig_ != nullptr; }
  const SceneInfos* GetSceneInfos() const { return sceneInfos_; }
  // A location name of the level set's list: only these make resource paths and scene names.
  bool GetIsKnownLocation(const std::string& sceneName) const;
  // Recomputes the totals as the per-location maxima times `totalScenes`.
  void Setup(int totalScenes);

  int TotalScenes() const;
  int MaxSpecialItemsInScene() const;
  int MaxBonusItemsInScene() const;
  int MaxHiddenItemsInScene() const;
  int MaxTotalSpecialItems() const { return maxTotalSpecialItems_; }
  int MaxTotalBonusItems() const { return maxTotalBonusItems_; }
  int MaxTotalHiddenItems() const { return maxTotalHiddenItems_; }

  // Unlock tests: true only for an unlock just reached, never for one already recorded, and never
  // before the configuration has loaded (with no totals everything would count as reached).
  bool GetIsUnlimitedModeUnlocked() const;
  bool GetIsBonusGamesModeUnlocked() const;
  bool GetIsFinaleUnlocked(int totalScenes, bool checkIfAlreadyUnlocked) const;

  // Level loading. The normal-map start returns at once; the bonus-map start awaits "greetings".
  void LoadGreetings(const std::string& sceneName, const SceneLevelInfo& sceneLevelInfo, const StateInfo& stateInfo);
  Engine::Task<void> LoadGreetings(const GameMode* gameMode, StateInfo stateInfo, int levelIndex);
  Engine::Task<void> LoadGameMode(std::function<void(float)> onLoadingAction);
  Engine::Task<void> LoadScene(std::string sceneName, std::function<void(float)> onLoadingAction);
  Engine::Task<void> LoadPuzzleGame(const GameMode* gameMode, std::function<void(float)> onLoadingAction);
  void LoadPostcard();

  // Level resources.
  Engine::Template* GetScenePrefabForMiniGame() const;
  template <class T>
  T* GetLayoutForMiniGame() const {
    log->Information("loading... {ResourcePath}", resourcePath_);
    return resourcePath_.empty() ? nullptr : Engine::Resources::Load<T>(resourcePath_);
  }
  HelpInfo::HelpMenu* GetHelpMenu(const std::string& gameModeName) const;

  // Clears the current profile's progress and deletes its two data files; unless `isBonusReset`,
  // the three unlock flags survive. The device-wide count is not touched.
  void ResetPlayerData(bool isBonusReset);

  // Skipping: never on the bonus map or while the finale is loaded; always when no level is
  // current; otherwise a word-list level that places a shield cannot be skipped.
  bool GetCanSkipLevel() const;
  static bool GetCanSkipLevel(const GameMode* gameMode, const SceneLevelInfo::SceneModeInfo& sceneModeInfo);

  // Analytics parameter sets (numbers in the invariant form: "12.5", never "12,5").
  Monetization::EventParams GetLevelStartedParams(bool isPuzzleGame, const std::string& levelType,
                                                  const std::string& locationName, int locationIndex,
                                                  int locationLevel) const;
  static Monetization::EventParams GetBonusLevelStartedParams(const std::string& levelType, int levelIndex);
  static Monetization::EventParams GetSceneLevelPlayedParams(
      const std::string& levelType, bool isUnlimitedMode, const std::string& locationName, int locationIndex,
      int locationLevel, int totalLevelsCompleted, int levelScore, int totalScore, float levelTime, float timeLimit,
      float accuracy, int hintsUsed, bool isSpecialItemNotFound, bool isHiddenItemNotFound, bool isBonusItemNotFound,
      int totalSpecialItemsFound, int totalHiddenItemsFound, int totalBonusItemsFound, bool alreadyPlayed,
      bool isCompleted);
  static Monetization::EventParams GetMiniGameLevelPlayedParams(const std::string& levelType,
                                                                const std::string& locationName, int locationIndex,
                                                                int locationLevel, int totalLevelsCompleted,
                                                                int levelScore, int totalScore, float levelTime,
                                                                int hintsUsed, bool alreadyPlayed, bool isCompleted);
  static Monetization::EventParams GetBonusLevelPlayedParams(const std::string& levelType, int bonusLevel,
                                                             int levelScore, int totalScore, float levelTime,
                                                             int hintsUsed, bool alreadyPlayed, bool isCompleted);
  void OnLevelCompletedForScene(const std::string& levelType, bool isUnlimitedMode, const std::string& locationName,
                                int locationIndex, int locationLevel, int levelScore, int totalScore, float levelTime,
                                float timeLimit, float accuracy, int hintCount, bool isSpecialItemNotFound,
                                bool isHiddenItemNotFound, bool isBonusItemNotFound, int totalSpecialItemsFound,
                                int totalHiddenItemsFound, int totalBonusItemsFound, bool alreadyPlayed,
                                bool isCompleted);
  void OnLevelCompletedForMiniGame(const std::string& levelType, const std::string& locationName, int locationIndex,
                                   int locationLevel, int levelScore, int totalScore, float levelTime, int hintCount,
                                   bool alreadyPlayed, bool isCompleted);
  void OnLevelCompletedForBonusMiniGame(const std::string& levelType, int sceneIndex, int bonusLevel, int levelScore,
                                        int totalScore, float levelTime, int hintCount, bool alreadyPlayed,
                                        bool isCompleted);

  // Levels completed on this device ("currentLevel"; 0 when absent or when there is no store).
  int GetPlayedLevelsCount() const override;
  void SetPlayedLevelsCount(int count);  // writes and saves the store at once
  void IncrementPlayedLevelsCount();

  // The level being played, its mode and its state card (a copy).
  const std::optional<SceneLevelInfo>& CurrentSceneLevelInfo() const { return currentSceneLevelInfo_; }
  const GameMode* CurrentGameMode() const { return currentGameMode_; }
  StateInfo CurrentStateInfo() const { return currentStateInfo_; }
  // The card the loading screen and the postcard show: the current state's, or with none current
  // (a level opened on its own) the state of the level set's first location, so a card never
  // shows empty pictures or raw terms. Empty only when the level set has no location to show.
  StateInfo GetCardStateInfo() const;
  // Development tools and tests: a level as current without starting it.
  void SetCurrentSceneLevelInfo(std::optional<SceneLevelInfo> level) { currentSceneLevelInfo_ = std::move(level); }

  // Carried values, plain stored properties set by the maps and levels.
  int CurrentLevelIndex() const { return currentLevelIndex_; }
  void SetCurrentLevelIndex(int value) { currentLevelIndex_ = value; }
  int CurrentSceneIndex() const { return currentSceneIndex_; }
  void SetCurrentSceneIndex(int value) { currentSceneIndex_ = value; }
  const std::string& Map() const { return map_; }
  void SetMap(std::string value) { map_ = std::move(value); }
  const std::string& ResourcePath() const { return resourcePath_; }
  void SetResourcePath(std::string value) { resourcePath_ = std::move(value); }
  bool IsUnlockBonusMiniGames() const { return isUnlockBonusMiniGames_; }
  void SetIsUnlockBonusMiniGames(bool value) { isUnlockBonusMiniGames_ = value; }
  bool IsUnlockUnlimitedMode() const { return isUnlockUnlimitedMode_; }
  void SetIsUnlockUnlimitedMode(bool value) { isUnlockUnlimitedMode_ = value; }
  bool IsUnlockFinale() const { return isUnlockFinale_; }
  void SetIsUnlockFinale(bool value) { isUnlockFinale_ = value; }
  bool IsSceneOrMiniGameCompleted() const { return isSceneOrMiniGameCompleted_; }
  void SetIsSceneOrMiniGameCompleted(bool value) { isSceneOrMiniGameCompleted_ = value; }
  MapMode Mode() const { return mode_; }
  void SetMode(MapMode value) { mode_ = value; }

  bool IsBonusMap() const { return map_ == BonusMapName; }
  bool IsUnlimitedMode() const { return mode_ == MapMode::UnlimitedMode; }

 protected:
  // Play time grows on every frame of the run, on every screen.
  void Update() override;

 private:
  void SendLevelPlayed(int episodeIndex, int levelIndex, bool completed, const Monetization::EventParams& params);
  void StartLoad(std::string sceneName);

  const GameMode* currentGameMode_ = nullptr;
  int maxTotalSpecialItems_ = 0;
  int maxTotalBonusItems_ = 0;
  int maxTotalHiddenItems_ = 0;
  std::optional<SceneLevelInfo> currentSceneLevelInfo_;
  StateInfo currentStateInfo_;
  const SceneConfig* sceneConfig_ = nullptr;
  const SceneInfos* sceneInfos_ = nullptr;
  Core::App* app_ = nullptr;
  Player::PlayerProgress* playerProgress_ = nullptr;
  Player::PlayerProfiles* playerProfiles_ = nullptr;
  Monetization::IMonetizationEvents* monetizationEvents_ = nullptr;

  int currentLevelIndex_ = 0;
  int currentSceneIndex_ = 0;
  std::string map_;
  std::string resourcePath_;
  bool isUnlockBonusMiniGames_ = false;
  bool isUnlockUnlimitedMode_ = false;
  bool isUnlockFinale_ = false;
  bool isSceneOrMiniGameCompleted_ = false;
  MapMode mode_ = MapMode::Normal;
};

}  // namespace Game
