#pragma once
// The base of every puzzle mini-game screen's controller: the screen's start and slide-in, the
// pause and resume around its dialogs, the first-run help, the level clock and the hint policy
// (both kept by a Game::PlaySession), the help, menu and skip dialogs and the back key, the win
// dialog with the totals and achievements, and the way back through the postcard, run once. A
// game owns its rules, its hints and its scoring.
//
// The game's random generator is seeded with one draw of the engine's random source when the
// controller is made, so `--seed N` repeats a game's deals and targets.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Achievements/AchievementRules.h"
#include "game/Achievements/AchievementsManager.h"
#include "game/Controllers/ControllerBase.h"
#include "game/Core/TransitionManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/PlaySession.h"
#include "game/Loomlog/ILog.h"
#include "game/MiniGames/SpeedBonus.h"
#include "game/Playkit/Random.h"

namespace Core {
class BackKeyHandler;
}
namespace Game {
class ScoreFloatManager;
}
namespace HelpInfo {
class HelpMenu;
}
namespace UI {
class BusyIndicator;
class UIButton;
}
namespace Views {
class MiniGameBase;
}

namespace Controllers {

class BadgeAchievementUnlocked;
class DialogHelp;
class DialogMenu;
class DialogMiniGameComplete;
class DialogNotification;
class DialogSkip;

class MiniGameBase : public UI::ControllerBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;
  // The game argument that names the level (a resource path) a screen opened on its own plays.
  static constexpr const char* LevelArgument = "--minigame-level";

  // `helpId` names the game's help: the help menu the game state keeps under it, and the mode
  // asset and level type of a screen opened on its own (no play mode current).
  explicit MiniGameBase(std::string helpId);
  ~MiniGameBase() override;

  void Inject(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  // The game's help menu (its play mode's; its own mode's when none is current).
  virtual HelpInfo::HelpMenu* GetHelpMenu() const;
  // The tab of the menu the first-run help opens on; none for its first tab.
  virtual HelpInfo::HelpMenu* GetHelpSubMenu() const { return nullptr; }
  // True while the help page has never been opened.
  virtual bool GetCanShowHelpDialog(const std::string& helpId) const;
  bool GetCanSkipHelpAndTooltips() const;

  // --- hints ---
  int GetHintCountForLevel() const;
  bool GetCanUseHint(bool isHintAvailable) const;
  // A press of the hint button: true when a hint may be given now (counted, marked used, the
  // stopwatch and the cool-down started); the game then shows it.
  bool RequestHint(bool isHintAvailable);

  // --- the end ---
  // The game has been won: the level ends once, input stops, and the win dialog follows after
  // `completedDelay`. A second call does nothing.
  void Win();
  // The level's end without the dialog (a game that counts something before it, then calls
  // ShowMiniGameCompleteDialog itself): true only the first time.
  bool EndLevel();
  void ShowMiniGameCompleteDialog();
  void ReturnToMap(bool isSkipped, bool isCompleted);
  void ReturnToMainMenu(bool isSkipped);

  // --- handlers of the base ---
  void OnHelpButtonClicked();
  void OnMenuButtonClicked();
  void OnSkipButtonClicked();
  void OnBackKeyEvent() { OnMenuButtonClicked(); }
  bool CanHandleBackKey() const;

  // Points of the speed bonus for a scoring action now (0 after a hint or for a slow one); shown
  // at `position` when earned.
  int AddSpeedBonus(Engine::Vector3 position);
  // Floating "+points" and "-points" at a world position (of a card, an item); nothing without a
  // float manager on the screen.
  void ShowScoreFloat(int points, Engine::Vector3 position);
  void ShowPenaltyFloat(int points, Engine::Vector3 position);
  // A combo's extra points, in the bonus colour beside the score they came with.
  void ShowComboBonusFloat(int points, Engine::Vector3 position);

  // Play runs: begun, not paused, not ended, not on the way out. Game input counts only then.
  bool GetIsPlaying() const;
  bool GetIsCompleted() const { return session_ && session_->GetIsCompleted(); }
  const Game::PlaySession* Session() const { return session_.get(); }
  float LevelTime() const { return session_ ? session_->Elapsed() : 0.0f; }
  int Score() const { return score; }
  Views::MiniGameBase* ViewBase() const { return viewBase; }

  // The four score rules every mini-game has, and those a game adds.
  virtual Achievements::AchievementRules GetAchievementRules();

  // The game generator's seed, logged at the start so a scripted run can follow its draws.
  std::int32_t seed;
  Playkit::Random random;
  int score = 0;
  bool skipDialogs = false;
  float completedDelay = 1;
  float hintTimer = 10;
  float speedBonusTime = 2;
  int speedBonus = 100;
  Engine::Ref<Game::ScoreFloatManager> scoreFloatManager;

 protected:
  // The screen's start, called last by the game's start: the view, the game's pause callback
  // (false when play pauses, true when it resumes).
  void Setup(Views::MiniGameBase& view, std::function<void(bool)> onPause);
  // A level the screen cannot play: a warning in the game's log says what the screen misses, the
  // view (when there is one) is set up so the screen can leave, and play goes back to the map.
  void RefuseLevel(Views::MiniGameBase* view, Loomlog::ILog& gameLog, std::string_view missing);
  // Called once the slide-in has ended: the game's opening, which ends in ShowFirstRunHelp.
  virtual void OnFadeInComplete() = 0;
  // Whether the game still has a hint to give, asked when the cool-down ends.
  virtual bool GetIsHintAvailable() const = 0;
  // The button's only click handler from now on (reopening a screen never stacks handlers).
  // App::Init, then GameManager::Init: the first steps of every game's start.
  Engine::Task<void> AwaitServices();
  // The level at the resource path when `problemOf` finds nothing wrong with it, else the screen's
  // own `authored` level (each refusal logged); none when neither can be played.
  template <class T, class ProblemOf>
  T* ChooseLevel(T* authored, ProblemOf problemOf) const {
    T* level = gameManager ? gameManager->template GetLayoutForMiniGame<T>() : nullptr;
    if (level) {
      if (auto problem = problemOf(*level)) {
        log->Warning("level {LayoutName} cannot be played ({Problem}): the default level plays", level->Name(), *problem);
        level = nullptr;
      }
    }
    if (!level) level = authored;
    if (level) {
      if (auto problem = problemOf(*level)) {
        log->Error(std::invalid_argument(*problem), "the default level {LayoutName} cannot be played: {Problem}", level->Name(), *problem);
        return nullptr;
      }
    }
    return level;
  }
  // The first-run help when it is due, then the game's opening, then play begins (BeginPlay).
  void ShowFirstRunHelp();
  // What a game shows between the first-run help and the start of play (a goal notice, a deal
  // turning up); it calls `begin` when play may start. By default play starts at once.
  virtual void ShowOpening(std::function<void()> begin) { begin(); }
  void BeginPlay();
  // The notification dialog with the texts of two terms, opened after `delay`; `onClose` runs when
  // it has closed (the level's end when the game is lost).
  void ShowNotice(const std::string& titleTerm, const std::string& bodyTerm, float delay, std::function<void()> onClose);
  void Pause();
  void Resume();
  // The play mode's name, or the game's own when no mode is current (a screen opened directly).
  std::string LevelType() const;

  void Update() override;
  void OnDestroy() override;

  // The notification dialog a game opens for its own notices, and the screen's busy overlay (none
  // in a bare test scene).
  DialogNotification* Notification() const { return dialogNotification; }
  UI::BusyIndicator* Busy() const { return busyIndicator; }

  Views::MiniGameBase* viewBase = nullptr;

 private:
  std::string helpId_;

  Engine::Task<void> ShowMiniGameCompleteDialogWithDelay();
  void ShowBadge(Achievements::AchievementsManager::BadgeQueue& queue);
  void OnHintCooldownEnded();
  void StartAnimIn();
  std::string SceneName() const;
  int LevelIndex() const;
  bool IsBonusMap() const;
  void SaveProgress();
  void Leave(Core::TransitionManager::State state);

  std::unique_ptr<Game::PlaySession> session_;
  std::optional<MiniGames::SpeedBonus> speedBonus_;
  std::function<void(bool)> onPauseAction_;
  Engine::Tweening::Sequence animIn_;
  bool isAnimInStarted_ = false;
  float gameTime_ = 0;

  Core::BackKeyHandler* backKeyHandler = nullptr;
  UI::BusyIndicator* busyIndicator = nullptr;
  DialogMiniGameComplete* dialogMiniGameComplete = nullptr;
  DialogHelp* dialogHelp = nullptr;
  DialogMenu* dialogMenu = nullptr;
  DialogSkip* dialogSkip = nullptr;
  DialogNotification* dialogNotification = nullptr;
  BadgeAchievementUnlocked* badgeAchievementUnlocked = nullptr;
};

}  // namespace Controllers
