#pragma once
// The world map of locations: one card per location of the edition on pages, the game totals,
// help, options and achievements, the way back to the main menu; a card opens the scene-entry
// dialog for the location's next level and play goes through the loading card. After a level it
// decides what the level changed: the next pass, the location completed, the unlocks (which lead
// to the main menu). The same screen shows the main game and the unlimited-mode map. The developer
// commands at the end change the progress directly (for tools and tests).
//
// One class over several files: Map.cpp (start, pages, totals, dialogs, notices, leaving),
// MapCards.cpp (the cards), MapEnter.cpp (a card's click and the way into a level),
// MapCompletion.cpp (after a level), MapDebug.cpp (the developer commands).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Controllers/ControllerBase.h"
#include "game/Controllers/ScreenSwitch.h"
#include "game/Game/MapRules.h"
#include "game/Game/SceneInfos.h"
#include "game/Game/SceneLevelInfo.h"
#include "game/Loomlog/ILogFwd.h"

namespace Core {
class BackKeyHandler;
class RateUs;
}  // namespace Core
namespace Engine {
class LayoutRect;
class Template;
}  // namespace Engine
namespace Game {
class GameMode;
class GameModeLevels;
class SceneLevels;
class SceneLevelsCache;
}  // namespace Game
namespace UI {
class BusyIndicator;
class TooltipManager;
}  // namespace UI
namespace Views {
class Map;
class SceneCard;
}  // namespace Views

namespace Controllers {

class DialogAchievementUnlocked;
class DialogAchievements;
class DialogHelp;
class DialogNotification;
class DialogOptions;
class DialogRestartSceneLevels;
class DialogSceneAllBonusItemsFound;
class DialogSceneAllSpecialItemsFound;
class DialogSceneEnter;
class DialogSceneLevelsCompleted;
class DialogSettings;

class Map : public UI::ControllerBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  Core::BackKeyHandler* backKeyHandler = nullptr;
  // A component of the screen that binds it, which may go before this map does.
  Engine::Ref<UI::BusyIndicator> busyIndicator;
  UI::TooltipManager* tooltipManager = nullptr;
  DialogOptions* dialogOptions = nullptr;
  DialogSettings* dialogSettings = nullptr;
  DialogHelp* dialogHelp = nullptr;
  DialogNotification* dialogNotification = nullptr;
  DialogRestartSceneLevels* dialogRestartSceneLevels = nullptr;
  DialogSceneLevelsCompleted* dialogSceneLevelsCompleted = nullptr;
  DialogSceneEnter* dialogSceneEnter = nullptr;
  DialogSceneAllSpecialItemsFound* dialogSceneAllSpecialItemsFound = nullptr;
  DialogSceneAllBonusItemsFound* dialogSceneAllBonusItemsFound = nullptr;
  DialogAchievementUnlocked* dialogAchievementUnlocked = nullptr;
  DialogAchievements* dialogAchievements = nullptr;
  Engine::Ref<Core::RateUs> rateUs;
  Engine::Ref<Views::Map> mapView;
  const Engine::Template* sceneCard = nullptr;  // the card template

  void Inject(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  // The start sequence has run to its end (the map takes input; the check after a level ran).
  bool GetIsReady() const { return isReady_; }
  bool GetIsUnlimitedMode() const { return isUnlimitedMode_; }
  const std::vector<Game::SceneInfo>& AvailableSceneInfos() const { return availableSceneInfos_; }
  const std::vector<Engine::Ref<Views::SceneCard>>& SceneCards() const { return sceneCards_; }
  int CheatSceneIndex() const { return cheatSceneIndex_; }
  // The current page, kept within the page count.
  int CurrentGroup() const;

  // --- the screen ---
  Engine::Task<void> Load();
  void UpdateMapLayout(bool isButtonUpdate);
  void HideSceneCards();
  Engine::Task<void> OnNextButtonClicked();
  Engine::Task<void> OnPrevButtonClicked();
  Engine::Task<void> UpdateMap();
  void UpdateTotalCount();
  Engine::Task<void> LoadMainMenu();
  void OnMainMenuButtonClicked();
  void OnBackKeyEvent();
  bool CanHandleBackKey();
  void ShowHelp();
  void OnOptionsButtonClicked();
  void OnSettingsButtonClicked();
  void OnAchievementsButtonClicked();
  void OnDialogClosed();
  Engine::Task<void> ShowAchievements();
  Engine::Task<void> OnShowMapComplete();

  // --- cards ---
  Engine::LayoutRect* InstantiateSceneCard(int index, Engine::LayoutRect& parent);
  void RestoreSceneCard(Engine::SceneObject& child);
  Engine::Task<void> UpdateSceneCard(Engine::Ref<Views::SceneCard> card);
  Engine::Task<void> UpdateSceneProgress(Engine::Ref<Views::SceneCard> card, bool animate, float delay);

  // --- entering a level ---
  Engine::Task<void> OnSceneCardButtonClicked(Game::SceneInfo sceneInfo);
  Engine::Task<void> OnSceneCardButtonClicked(Game::SceneInfo sceneInfo, std::string sceneName,
                                              std::string localizedName);
  Engine::Task<void> OnSkipButton(Game::SceneInfo sceneInfo, std::string sceneName, std::string localizedName,
                                  Game::SceneLevelInfo sceneLevelInfo, int levelIndex);
  static Game::SceneLevelInfo GetSceneLevelInfo(const Game::SceneLevelInfo& sceneLevelInfo,
                                                const Game::GameMode* gameMode);
  void SetupGameMode(const Game::GameMode* gameMode, const std::string& sceneName, int sceneIndex, int levelIndex);
  std::string GetResourcePathForGameMode(const Game::GameMode* gameMode, int gameModeLevel) const;
  Game::GameModeLevels* GetGameModeLevels(const Game::GameMode* gameMode) const;
  int GetSceneIndex(const std::string& sceneName) const;
  int GetWordLevelIndex(const Game::SceneLevels& sceneLevels, int levelIndex) const;

  // --- after a level ---
  Engine::Task<void> CheckIfSceneComplete(std::string sceneName);
  Engine::Task<bool> GetIsSceneLevelsComplete(std::string sceneName);
  std::string GetLocalizedSceneName(const std::string& sceneName) const;
  bool GetCanShowRestartSceneLevels(const std::string& sceneName);
  void ResetSceneLevelCount(const std::string& sceneName);
  void ShowRestartSceneLevelsDialog(const std::string& localizedName, const std::string& sceneName);
  void ShowAllSpecialItemsFoundDialog(const std::string& localizedName, const std::string& sceneName);
  void ShowAllBonusItemsFoundDialog(const std::string& localizedName, const std::string& sceneName);
  void ShowSceneLevelsCompleted(const std::string& localizedName, bool isReplayEnabled,
                                std::function<Engine::Task<void>()> onReplayAction);
  void ShowUnlimitedModeAndBonusMiniGamesUnlocked();
  void ShowUnlimitedModeUnlocked();
  void ShowBonusMiniGamesUnlocked();
  void ShowFinaleUnlocked();
  void ShowReturnToMainMenu();
  // The last decision of CheckIfSceneComplete (for tools and tests).
  Game::MapRules::Outcome LastOutcome() const { return lastOutcome_; }

  // --- developer commands ---
  void AddSpecialItem();
  void AddSpecialItem(const std::string& sceneName);
  void AddSpecialItem(const std::string& sceneName, int maxSpecialItems, bool isChecked);
  void AddBonusItem();
  void AddBonusItem(const std::string& sceneName);
  bool AddBonusItem(const std::string& sceneName, int maxBonusItems, bool isChecked);
  void AddHiddenItem();
  bool AddHiddenItem(const std::string& sceneName);
  Engine::Task<bool> CompleteSceneCheat(std::string sceneName, int maxSpecialItems, int maxBonusItems,
                                        bool isSetSceneLevelsCompleted);
  Engine::Task<void> CompleteSceneCheat();
  void CompleteSceneCheatAny();
  Engine::Task<void> LastLevelSceneCheat(std::string sceneName, int maxSpecialItems, int maxBonusItems);
  void DoCompleteScene(const std::string& sceneName);
  void DoEndOfLevel(const std::string& sceneName);
  void DoLastLevel(const std::string& sceneName);
  Engine::Task<bool> IncrementLevelForScene(std::string sceneName);
  void IncrementLevelForScene();
  void IncrementSceneLevel(const std::string& sceneName);
  void DecrementSceneLevel(const std::string& sceneName);
  void SetSceneLevel(const std::string& sceneName, int levelIndex);
  void FindLevel(const std::string& sceneName, const std::string& gameModeName);
  Engine::Task<void> FindLevelForSceneWithGameMode(std::string sceneName, std::string gameModeName);
  std::vector<std::string> GetSceneNames() const;
  int TotalScore() const;
  void SetTotalScore(int value);
  void ResetPlayer();
  void SetCurrentLevel(int count);
  int GetCurrentLevel() const;

 protected:
  void Start() override;
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Task<void> StartSequence();
  Engine::Task<void> ChangeGroup(int step);
  void WireButtons();
  void Run(const char* flow, Engine::Task<void> work);
  ScreenSwitch::Services Switch() const;
  void SetInteractable(bool value);
  void ReEnableMap();
  void SaveProgress();
  // The levels-completed dialog of a location whose pass is over, with the replay that starts its
  // next pass and opens the entry dialog again.
  void OfferReplay(const Game::SceneInfo& sceneInfo, const std::string& sceneName, const std::string& localizedName);
  void OpenSceneEnter(const Game::SceneInfo& sceneInfo, const std::string& sceneName, const std::string& localizedName,
                      Game::SceneLevels& sceneLevels);
  void Play(const Game::SceneInfo& sceneInfo, const std::string& sceneName, Game::SceneLevels& sceneLevels,
            const Game::SceneLevelInfo& levelInfo, int sceneIndex, const Game::GameMode* selected);
  void ShowUnlockNotice(const char* bodyTerm, bool isUnlimitedMode, bool isBonusMiniGames, bool isFinale,
                        bool keepsBackdrop);
  Game::MapRules::GameState GetGameState(bool isReplaySelected) const;
  int TotalScenes() const;
  // Developer commands' steps.
  bool AddSpecialItemTo(const std::string& sceneName, int maxSpecialItems);
  bool AddBonusItemTo(const std::string& sceneName, int maxBonusItems);
  void RecordLevelPlayed(const std::string& sceneName, const Game::SceneLevels& sceneLevels, int levelIndex);
  Engine::Task<void> RecordLevels(std::string sceneName, int maxSpecialItems, int maxBonusItems, bool stopsBeforeLast);
  // Completes the location with those limits (and the mark), refreshes the map, then the check.
  Engine::Task<void> CompleteAndCheck(std::string sceneName, int maxSpecialItems, int maxBonusItems, bool isMarked);

  std::vector<Engine::Ref<Views::SceneCard>> sceneCards_;
  std::vector<Game::SceneInfo> availableSceneInfos_;
  Game::SceneLevelsCache* sceneLevelsCache_ = nullptr;
  const Game::SceneInfos* sceneInfos_ = nullptr;
  int cheatSceneIndex_ = -1;
  bool isUnlimitedMode_ = false;
  bool isFromMainMenu_ = false;
  bool isReady_ = false;
  Engine::Tweening::Sequence cardSequence_;
  Game::MapRules::Outcome lastOutcome_ = Game::MapRules::Outcome::Nothing;
};

}  // namespace Controllers
