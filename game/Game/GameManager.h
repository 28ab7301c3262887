#pragma once
// The run's one game-state service: what is being played, carried from screen to screen (map,
// location and level indices, the map kind and mode, the one-shot unlock notices), the totals of
// shields, robots and hidden characters of the whole game, the tests that tell whether an unlock
// has just been reached, the skip permission of the level being played and the device-wide count
// of completed levels. A component of the project context, bound as an existing instance by the
// game installer; it lives for the whole run. Main thread only.
//
// The level records are not part of this build yet: the configuration totals are handed over with
// SetSceneConfig (what loading the level set's configuration yields) and the level being played
// with SetCurrentLevel (what the skip test asks of it).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/Loomlog/LogManager.h"

namespace Core {
class App;
}
namespace Player {
class PlayerProgress;
class PlayerProfiles;
}  // namespace Player

namespace Game {

class GameManager final : public Engine::Component {
 public:
  enum class MapMode { Normal = 0, UnlimitedMode = 1 };

  // The level set's configuration: locations and the per-location maxima.
  struct SceneConfig {
    int totalScenes = 0;
    int maxSpecialItemsInScene = 0;  // shields per location
    int maxBonusItemsInScene = 0;    // robots per location
    int maxHiddenItemsInScene = 0;   // hidden characters per location
  };

  // What the skip test needs of the level being played.
  struct CurrentLevel {
    std::string gameMode;          // the play mode's id
    bool isWordSceneMode = false;  // the play mode lists its items as words
    bool specialItem = false;      // the level places a shield
  };

  static inline const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("GameManager");
  // Key-value preference: levels completed on this device, over every profile.
  static constexpr std::string_view PlayedLevelsKey = "currentLevel";
  static constexpr std::string_view BonusMapName = "bonusMap";
  static constexpr std::string_view FinaleSceneName = "finale";

  void Inject(Engine::Di::Container& container) override;

  // Start-up and totals. Setting the configuration computes the three totals from it.
  void SetSceneConfig(const SceneConfig& config);
  bool GetHasSceneConfig() const { return sceneConfig_.has_value(); }
  // Recomputes the totals as the per-location maxima times `totalScenes`.
  void Setup(int totalScenes);

  int TotalScenes() const { return sceneConfig_ ? sceneConfig_->totalScenes : 0; }
  int MaxSpecialItemsInScene() const { return sceneConfig_ ? sceneConfig_->maxSpecialItemsInScene : 0; }
  int MaxBonusItemsInScene() const { return sceneConfig_ ? sceneConfig_->maxBonusItemsInScene : 0; }
  int MaxHiddenItemsInScene() const { return sceneConfig_ ? sceneConfig_->maxHiddenItemsInScene : 0; }
  int MaxTotalSpecialItems() const { return maxTotalSpecialItems_; }
  int MaxTotalBonusItems() const { return maxTotalBonusItems_; }
  int MaxTotalHiddenItems() const { return maxTotalHiddenItems_; }

  // Unlock tests: true only for an unlock just reached, never for one already recorded.
  bool GetIsUnlimitedModeUnlocked() const;
  bool GetIsBonusGamesModeUnlocked() const;
  bool GetIsFinaleUnlocked(int totalScenes, bool checkIfAlreadyUnlocked) const;

  // Skipping: never on the bonus map or while the finale is loaded; always when no level is
  // current; otherwise a word-list level that places a shield cannot be skipped.
  bool GetCanSkipLevel() const;
  static bool GetCanSkipLevel(const CurrentLevel& level);
  const std::optional<CurrentLevel>& CurrentSceneLevelInfo() const { return currentSceneLevelInfo_; }
  void SetCurrentLevel(std::optional<CurrentLevel> level) { currentSceneLevelInfo_ = level; }

  // Levels completed on this device ("currentLevel"; 0 when absent or when there is no store).
  int GetPlayedLevelsCount() const;
  void SetPlayedLevelsCount(int count);  // writes and saves the store at once
  void IncrementPlayedLevelsCount();

  // Clears the current profile's progress and deletes its data files; unless `isBonusReset`, the
  // three unlock flags survive. The device-wide count is not touched.
  void ResetPlayerData(bool isBonusReset);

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
  int maxTotalSpecialItems_ = 0;
  int maxTotalBonusItems_ = 0;
  int maxTotalHiddenItems_ = 0;
  std::optional<CurrentLevel> currentSceneLevelInfo_;
  std::optional<SceneConfig> sceneConfig_;
  Core::App* app_ = nullptr;
  Player::PlayerProgress* playerProgress_ = nullptr;
  Player::PlayerProfiles* playerProfiles_ = nullptr;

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
