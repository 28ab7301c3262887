#pragma once
// The screen controller of a hidden-object location: it prepares the level (camera fit, play mode,
// find counts, shields, robots and hidden characters, the item sets on the list), starts play
// after the display's entry animation and the first-run help, and then runs the finds, hints,
// clocks, menu and completion of the level. One per location scene, beside the item layout
// (Game::Scene), the heads-up display and the pinch zoom.
//
// A level's random choices (its sets, splits, placements and hint order) come from its own
// generator, seeded from the run's seed and the level (`Game::LevelChoices::LevelSeed`), so
// `--seed N` repeats them whatever the screens before it drew, and a run without it draws anew.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/world/Geometry.h"
#include "game/Achievements/AchievementRules.h"
#include "game/Achievements/AchievementsManager.h"
#include "game/Controllers/ControllerBase.h"
#include "game/Game/GameMode.h"
#include "game/Game/LevelChoices.h"
#include "game/Game/PlaySession.h"
#include "game/Game/SceneLevelInfo.h"
#include "game/Game/SceneLocale.h"
#include "game/Game/SpecialItem.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/Player/PlayerItemCount.h"
#include "game/Player/PlayerSettings.h"
#include "game/Playkit/BoundsUtility.h"

namespace Engine {
class Camera;
class SceneObject;
class Template;
}  // namespace Engine
namespace Core {
class BackKeyHandler;
}
namespace HelpInfo {
class HelpMenu;
}
namespace UI {
class BusyIndicator;
}
namespace Game {
class BonusItem;
class GameManager;
class HiddenItem;
class HudSceneBase;
class HudSceneVariants;
class Item;
class ItemBase;
class ItemList;
class PinchZoom;
class ScoreFloatManager;
class Scene;
class SequenceTimings;
class Set;
}  // namespace Game

namespace Controllers {

class BadgeAchievementUnlocked;
class DialogFirstTimeItemFound;
class DialogHelp;
class DialogMenu;
class DialogNotification;
class DialogSceneComplete;

class Scene final : public UI::ControllerBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  // The one information line naming the sets a level lists, in list order (see game/README.md).
  static constexpr const char* SelectedSetsFormat = "selected sets {SelectedSets}";

  using FirstTimeFoundCallback = std::function<void(Game::ItemBase&, const std::string&)>;
  struct FirstTimeFoundDialog {
    FirstTimeFoundCallback callback;
    Engine::Ref<Game::ItemBase> itemBase;
    std::string name;
  };

  Scene();
  ~Scene() override;

  void Inject(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  // --- start and pause ---
  void SetLanguage(const std::string& languageCode);
  void EnableScene(bool isEnabled, bool canCheckIsSceneComplete);
  void StartScene();
  Engine::Task<void> ShowHelpDialog();
  void OnStartAnimInComplete();
  Game::Set* DequeueSets();
  bool GetCanShowHelpDialog(const std::string& helpId) const;
  bool GetCanSkipHelpAndTooltips() const;
  bool GetCanShowMagnifyHelp() const { return false; }
  bool GetCanShowPinchZoomHelp() const;
  HelpInfo::HelpMenu* GetHelpMenu() const;
  HelpInfo::HelpMenu* LoadHelpMenu(const std::string& id) const;

  // --- set filtering, splitting and selection (the rules are Game::LevelChoices) ---
  // What the level's rules are told of the layout, the mode and the screen.
  Game::LevelChoices::Level DescribeLevel() const;
  // The rules' list, with its trims and splits made and the drag sets switched.
  void ChooseSets();
  bool GetHasPunctuationInText(const Game::Set& set) const;
  bool GetIsWithinBounds(const Game::Item& item, float tolerance, float inverseTolerance) const;
  bool GetIsItemSmall(const Game::Item& item) const;
  bool GetIsScrambleTypeGameMode() const;
  bool GetCanUseMostFreq() const;
  static void EnableInteractiveStartItem(Game::Item& item);
  static void DisableInteractiveStartItem(Game::Item& item);
  static bool GetItemsOverlap(const Game::Item& itemA, const Game::Item& itemB);
  void SetItemsSelectableAndActive(Game::Set& set);
  void SetupActiveItems();
  void EnableItems(bool isEnabled);
  void CheckAllWithinClipArea() const;
  void AddVisibilityCheck(Game::Item& item);
  void RemoveVisibilityCheck(Game::Item& item);
  void OnBecameVisibleAction(Game::Item& item);
  void OnItemBecameInvisible(Game::Item& item);

  // --- shield, robot and hidden character placement ---
  void HideSpecialItems();
  void HideBonusItems();
  void HideHiddenItems();
  std::vector<Game::SpecialItem*> GetAvailableSpecialItems() const;
  std::vector<Game::BonusItem*> GetAvailableBonusItems() const;
  std::vector<Game::HiddenItem*> GetAvailableHiddenItems() const;
  // Whole enough on screen to be placed (not under the display's bars).
  bool GetIsShownForPlacement(const Game::Item& item) const;
  void SelectSpecialItem();
  void SelectRemainingSpecialItems();
  void SelectSpecialItemInOrder();
  void SelectRandomSpecialItem();
  void SelectSpecialItem(Game::SpecialItem& specialItem);
  void SelectBonusItems();
  void SelectBonusItem(Game::BonusItem& bonusItem);
  void SetupHiddenItem();
  void SelectHiddenItem(Game::HiddenItem& hiddenItem);

  // --- finding items and scoring ---
  void OnItemClicked(Game::Item& item, bool isInteractive);
  void OnItemFound(Game::Item& item, Engine::Vector3 position);
  void OnItemFoundComplete(Game::ItemBase& item);
  void IncrementScore(int incr);
  void ShowFoundFx(Engine::Vector3 position);
  void CheckAchievements();
  void ShowBadge(Achievements::AchievementsManager::BadgeQueue& queue);
  Engine::Routine CheckMissClicks();
  bool GetIsTouch();
  bool GetIsItemTouched() const;
  bool GetIsInterfaceTouched(Engine::Vector3 point) const;
  bool GetIsActive() const;
  void OnItemFound();
  Engine::Routine OnAllItemsFound();
  Engine::Routine OnListItemsFound(std::vector<Game::Item*> items, float duration);
  void ShowDebugItems();
  void ShowDebugOutlines();
  void ShowOutlineItems();
  int Score() const { return score; }
  void SetScore(int value);
  float CurrentTime() const { return ClockTime(); }

  // --- hints and super hint ---
  void SetupHints();
  void ShuffleHints();
  bool GetCanUseHint() const;
  int GetHintCountForLevel() const;
  void OnHintButtonClicked();
  void OnSuperHintButtonClicked();
  void ShowHint(Game::Item& item);
  void ShowSuperHint(Game::Item& item);
  // Asked when the hint cool-down ends: true makes the button usable again.
  bool ShowOutOfHints();
  // Run when the super-hint cool-down ends.
  void UpdateSuperHint();
  void CheckSuperHint();
  // Each frame: the dials follow the session's cool-downs, and at their ends the buttons come back.
  void ShowHintCooldowns(const Game::PlaySession::Step& step);
  void InstantiateHintEffect(Game::Item& item, const Engine::Template* effect);
  void ClearHintEffect(const std::string& id);

  // --- timers, sequence mode and inactivity ---
  // The level's clock is the session's: a countdown from the time limit that holds at 30, 15, 10
  // and 5 seconds left for their notices (Timed), a count-up that times out at 59:59 (Relaxed),
  // or the play time alone (None).
  // The hint and super-hint cool-downs are the seconds their buttons stay off (`hintTimer`,
  // `superHintTimer` and their dials' grow-in and shrink-out).
  static Game::PlaySession::Settings SessionSettings(Player::PlayerSettings::TimeMode timeMode, float timeLimit,
                                                     float hintCooldown, float superHintCooldown);
  // A countdown step reached a notice: the clock holds until the display has shown it.
  void ShowCountdownNotice(int remaining);
  void ShowTime();
  // What the clock shows: seconds left, seconds played, 0 with no clock.
  float ClockTime() const;
  void ItemListOnOnSequenceTimeOutEvent(Game::Item& item);
  void OnSequenceOutOfTime();
  void StartInactiveTimer();
  Engine::Routine InactiveTimer();
  void ShowInactiveDialog();
  void ClearInactiveTimer();
  // Seconds of play of this level in every time mode (the clock stands still while paused): the
  // time used of a countdown, the relaxed clock, or, with no clock shown, the play time counted
  // apart. The achievement rules and the stored result read this.
  float GetLevelTime() const;
  // The clock this level runs: the player's time mode, except that a level without a time limit
  // (an authoring error) cannot count down and counts up instead.
  Player::PlayerSettings::TimeMode LevelTimeMode() const { return levelTimeMode_; }

  // --- special, bonus and hidden character finds ---
  void OnSpecialItemFound(Game::Item& item, Engine::Vector3 position);
  void OnSpecialItemFoundComplete(Game::ItemBase& itemBase);
  void ShowFirstTimeSpecialItemFoundDialog(Game::SpecialItem& specialItem);
  // The queued form: finds the shield of `itemBase`.
  void ShowFirstTimeSpecialItemFoundDialog(Game::ItemBase& itemBase, const std::string& name);
  void OnShowSpecialItemEvent(Game::SpecialItem& specialItem);
  void OnBonusItemFound(Game::Item& item, Engine::Vector3 position);
  void ShowFirstTimeBonusItemFoundDialog(Game::ItemBase& itemBase, const std::string& name);
  void OnBonusItemFoundComplete(Game::ItemBase& itemBase);
  void OnHiddenItemFound(Game::Item& item, Engine::Vector3 position);
  void ShowFirstTimeHiddenItemFoundDialog(Game::ItemBase& itemBase, const std::string& key);
  void OnHiddenItemFoundComplete(Game::ItemBase& itemBase);
  bool GetCanShowFirstTimeSpecialItemFoundDialog() const;
  bool GetCanShowFirstTimeBonusItemFoundDialog() const;
  bool GetCanShowFirstTimeHiddenItemFoundDialog(const std::string& key) const;
  bool GetCanShowSpecialItemAvailableDialog() const;
  bool GetCanShowBonusItemAvailableDialog() const;
  bool GetIsSpecialItemAvailable() const;
  bool GetIsBonusItemAvailable() const;
  void CheckFirstTimeFoundDialogs();
  Engine::Task<void> ShowSpecialItemAvailable();
  Engine::Task<void> ShowBonusItemAvailable();
  Engine::Task<void> ShowSpecialItemAvailableDialog();
  Engine::Task<void> ShowBonusItemAvailableDialog();
  Engine::Task<void> ShowSpecialOrBonusItemAvailableDialog(std::string titleId, std::string bodyId);

  // --- level completion and return ---
  void CheckIsSceneComplete();
  void SceneComplete();
  void OnSceneComplete(bool isSequenceTimeOut);
  void OnOutOfTime();
  void ReturnToMap(bool isSkipped);
  void ReturnToMainMenu(bool isSkipped);
  void SendLevelPlayedEvent(bool isSkipped);
  void LoadPostcard();
  void ResetPinchZoom();

  // --- scene achievement rules ---
  Achievements::AchievementRules GetAchievementRules();
  bool CheckCompletedUnder2Minutes() const;
  bool Check100PercentAccuracy() const;
  bool CheckFound500Items() const;
  bool CheckFound800Items() const;
  bool CheckFound20SpecialItems() const;
  bool CheckFound40SpecialItems() const;
  bool CheckFound80SpecialItems() const;
  bool CheckFound20BonusItems() const;
  bool CheckFound40BonusItems() const;
  bool CheckFound80BonusItems() const;
  bool CheckScoreOver1Million() const;
  bool CheckScoreOver5Million() const;
  bool CheckScoreOver10Million() const;
  bool CheckScoreOver20Million() const;
  bool CheckFoundAllNinja() const;
  bool CheckFoundAllBear() const;
  bool CheckFoundAllZubbo() const;
  int GetTotalItemsFound() const;
  int GetTotalSpecialItemsFound() const;
  int GetTotalBonusItemsFound() const;
  bool CheckFoundAllHiddenItem(const std::string& hiddenItemName, int totalCount) const;

  // --- scene menu, back key and magnifier control ---
  void OnMenuButtonClicked();
  bool CanHandleBackKey() const;
  void OnBackKeyEvent() { OnMenuButtonClicked(); }
  void OnMagnifyButtonClicked();
  Engine::Task<void> EnableMagnify(bool isEnabled, bool isImmediate);
  bool GetCanOpenOrCloseMagnify() const;

  // --- state ---
  // Pause, completion and the 59:59 time-out are the session's; a pause here is a flag (pausing
  // twice needs one resume).
  bool IsPaused() const { return session.GetIsPaused(); }
  void SetIsPaused(bool value);
  bool IsCompleted() const { return session.GetIsCompleted(); }
  // A level once completed stays so.
  void SetIsCompleted(bool value) {
    if (value) session.Complete();
  }
  bool IsTimedOut() const { return session.GetIsTimedOut(); }
  const Game::PlaySession& Session() const { return session; }

  // Read by tests and the display.
  const std::vector<Game::Set*>& SelectedSets() const { return selectedSets; }
  const std::vector<Game::Item*>& ActiveItems() const { return activeItems; }
  const std::set<Game::SpecialItem*>& ActiveSpecialItems() const { return activeSpecialItems; }
  const std::set<Game::BonusItem*>& ActiveBonusItems() const { return activeBonusItems; }
  const std::set<Game::HiddenItem*>& ActiveHiddenItems() const { return activeHiddenItems; }
  Game::Scene* GetScene() const { return scene; }
  Game::HudSceneBase* SceneView() const { return sceneView.Get(); }
  const Game::GameMode* CurrentGameMode() const { return gameMode; }
  const Game::SceneLevelInfo::SceneModeInfo& ModeInfo() const { return sceneModeInfo; }
  int TotalSets() const { return totalSets; }
  // A find or a time-out on the list: the list marks the item's label and, once its set is done,
  // gives the slot the next queued set, handed to `onNextSet`; the counter follows. Without a list
  // only the counter moves. False when no slot showed the item's set.
  bool UpdateItemList(Game::Item& item, const std::function<void(Game::Set&)>& onNextSet);
  // The selected sets as the log line names them: "id=item,item id=item ...", in list order.
  std::string DescribeSelectedSets() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Every way out of the level goes through one of these, made with the controller's services.
  struct LevelExit;
  LevelExit Exit();

  Engine::Task<void> StartFlow();
  void FitCamera();
  // Every text key a set can show on the list: its own key at each count it can reach by trims
  // and finds, the key of each item it can be split down to, and their alternative keys.
  Game::Set* AdoptSet(std::unique_ptr<Game::Set> set);
  void LogSelectedSets() const;
  void MakeSelectable(Game::Item& item);
  bool GetIsMobile() const;
  std::string SceneName() const;
  void SaveProgress();

  // The display's set-up and upkeep (SceneDisplay.cpp).
  void TakeDisplay();
  void SetupItemList(bool isSilhouette, const std::string& languageCode);
  void LoadLocationTexts(const std::string& languageCode);
  void SetupDisplay(Player::PlayerSettings::TimeMode timeMode);
  void SetupBonusPanel();
  void FillItemList();
  void ShowStartCounts();
  void PlayAnimIn();
  void StartDisplay();
  void PauseDisplay(bool isPaused);
  bool GetIsDisplayInteractable() const;
  void SetDisplayInteractable(bool value);
  bool GetIsMagnifyShowing() const;
  void UpdateDisplayMagnify();
  void ShowTimerCountdown(int remaining);
  void ShowClock(int minutes, int seconds);
  void UpdateListAfterSequenceTimeOut(Game::Item& item);
  void FadeItemList(float duration, float alpha);
  void PauseSequence(bool isPaused);
  int ItemListDisplayCount() const;
  void UpdateItemVisibility(Game::Item& item, float percentVisible);

 public:
  // --- fields, in declaration order (authored ones are read from the scene) ---
  // The level's choices and its generator, seeded when the level starts.
  Game::LevelChoices choices{0};
  std::vector<Game::Set*> selectedSets;
  std::vector<Game::Item*> activeItems;
  std::deque<FirstTimeFoundDialog> firstTimeFoundDialogs;
  std::set<Game::SpecialItem*> activeSpecialItems;
  std::set<Game::HiddenItem*> activeHiddenItems;
  std::set<Game::BonusItem*> activeBonusItems;
  std::set<Engine::SceneObject*> hintEffects;
  Player::PlayerItemCount playerItemCount{std::string(Player::PlayerItemCount::Items)};
  Player::PlayerItemCount playerSpecialItemCount{std::string(Player::PlayerItemCount::SpecialItems)};
  Player::PlayerItemCount playerBonusItemCount{std::string(Player::PlayerItemCount::BonusItems)};
  Player::PlayerItemCount playerHiddenItemCount{std::string(Player::PlayerItemCount::HiddenItems)};
  Engine::Ref<Engine::Camera> cam;
  // The chosen sets not yet on the list, next first.
  std::vector<Game::Set*> setQueue;
  Game::Scene* scene = nullptr;
  Game::ItemList* itemList = nullptr;
  int score = 0;
  int hintIndex = 0;
  float missClickWaitTimer = 0;
  bool isSpecialItemAvailable = false;
  bool isSpecialItemFound = false;
  bool isBonusItemAvailable = false;
  bool isBonusItemFound = false;
  int numSpecialItemFound = 0;
  int numBonusItemFound = 0;
  int numItemFound = 0;
  std::string hiddenItemFound;
  float lastTimeClicked = 0;
  float accuracy = 0;
  int speedBonus = 0;
  int numMissClicks = 0;
  int numItemClicks = 0;
  int totalSets = 0;
  float altWeighting = 0;
  float minSize = 0;
  float splitWeighting = 0;
  float scrambleAmount = 0;
  Engine::RoutineHandle inactiveTimerRoutine;
  Engine::RoutineHandle checkMissClicksRoutine;
  Playkit::Bounds safeAreaBounds;
  Playkit::Bounds clipBounds;
  Playkit::Bounds exclusionBounds;
  bool isOnListItemsFoundRunning = false;
  bool isOnAllItemsFoundRunning = false;
  Engine::Vector3 touchStartPosition;
  Engine::Vector3 touchEndPosition;
  bool touchStarted = false;
  bool isTouchAccuracyInvalidated = false;
  bool useClippingBounds = false;
  Core::BackKeyHandler* backKeyHandler = nullptr;
  UI::BusyIndicator* busyIndicator = nullptr;
  Game::ScoreFloatManager* scoreFloatManager = nullptr;
  DialogMenu* dialogMenu = nullptr;
  DialogHelp* dialogHelp = nullptr;
  DialogSceneComplete* dialogSceneComplete = nullptr;
  DialogNotification* dialogNotification = nullptr;
  DialogFirstTimeItemFound* dialogFirstTimeItemFound = nullptr;
  BadgeAchievementUnlocked* badgeAchievementUnlocked = nullptr;
  Engine::Ref<Game::HudSceneBase> sceneView;
  // Authored: the location's display in both variants, which brings the lens camera, the pinch
  // zoom and the floating scores; the start takes this platform's display from it.
  Engine::Ref<Game::HudSceneVariants> hudVariants;
  Engine::Ref<Game::PinchZoom> pinchZoom;
  const Engine::Template* hintEffect = nullptr;
  const Engine::Template* superHintEffect = nullptr;
  const Engine::Template* itemFoundEffect = nullptr;
  const Engine::Template* specialItemFoundEffect = nullptr;
  const Engine::Template* bonusItemFoundEffect = nullptr;
  const Engine::Template* hiddenItemFoundEffect = nullptr;
  const Engine::Template* missClickEffect = nullptr;
  const Engine::Template* trailTemplate = nullptr;
  Engine::Ref<Engine::Camera> magnifyCamera;
  const Game::SequenceTimings* sequenceTimings = nullptr;
  float defaultOrthographicSize = 8;
  float hintTimer = 0;
  float superHintTimer = 0;
  float inactiveTimer = 0;
  float missClickTimer = 0;
  float specialTolerance = 0;
  float clipTolerance = 0;
  float exclusionTolerance = 0;
  int itemScore = 0;
  int hintBonusScore = 0;
  int timeBonusScore = 0;
  int specialItemScore = 0;
  int hiddenItemScore = 0;
  int bonusItemScore = 0;
  int accuracyBonusScore = 0;
  int missClickPenalty = 0;
  float speedBonusTime = 0;
  int speedBonusInc = 0;
  int speedBonusMax = 0;
  bool showDebugItems = false;
  bool showOutlineItems = false;
  const Game::GameMode* gameMode = nullptr;
  Game::SceneLevelInfo::SceneModeInfo sceneModeInfo;
  bool isInteractiveInFirstGroup = false;
  bool skipDialogs = false;

  // Not of the first design: the level's session (clock, pauses, hint cool-downs, completion), made
  // when the level is set up and begun at its start, and the sets that the filters made, which only the
  // controller holds.
  Game::PlaySession session{Game::PlaySession::Settings{}};
  std::vector<std::unique_ptr<Game::Set>> madeSets;
  Game::GameManager* gameManager = nullptr;
  // The location's texts in every language the list can switch to (the punctuation filter).
  std::vector<Game::SceneLocale> locationTexts;
  // Each placed shield's show-event subscription, so that it is attached once.
  std::map<Game::SpecialItem*, Game::SpecialItem::EventId> specialItemShowHandlers;

 private:
  Player::PlayerSettings::TimeMode levelTimeMode_ = Player::PlayerSettings::TimeMode::None;
  bool isDisplayInteractable_ = false;
  Engine::Tweening::Sequence animIn_;
  bool isAnimInStarted_ = false;
};

}  // namespace Controllers
