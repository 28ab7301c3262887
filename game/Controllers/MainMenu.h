#pragma once
// The hub between levels, over the background map: greets the player, shows the three features
// the player unlocks (locked or unlocked, with the unlock animation the world map announced),
// starts or restarts the main game and unlimited mode, opens the bonus map, the finale, the player
// choice, help, high scores, options and more games, quits with a save, and takes an automatically
// made first player through name, help, difficulty and audio over one backdrop.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "game/Controllers/ControllerBase.h"
#include "game/Controllers/ScreenSwitch.h"
#include "game/Game/GameManager.h"
#include "game/Loomlog/ILogFwd.h"

namespace Core {
class BackKeyHandler;
}
namespace UI {
class BusyIndicator;
class TooltipManager;
}  // namespace UI
namespace Views {
class MainMenu;
}

namespace Controllers {

class DialogConfirmation;
class DialogHelp;
class DialogHighScores;
class DialogNewPlayer;
class DialogNotification;
class DialogOptions;
class DialogSelectPlayer;
class DialogSettings;
class DialogSettingsAudio;
class DialogSettingsDifficultySet1;
class DialogSettingsDifficultySet2;

class MainMenu : public UI::ControllerBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  Core::BackKeyHandler* backKeyHandler = nullptr;
  UI::BusyIndicator* busyIndicator = nullptr;
  UI::TooltipManager* tooltipManager = nullptr;
  DialogHelp* dialogHelp = nullptr;
  DialogConfirmation* dialogConfirmation = nullptr;
  DialogSelectPlayer* dialogSelectPlayer = nullptr;
  DialogNewPlayer* dialogNewPlayer = nullptr;
  DialogOptions* dialogOptions = nullptr;
  DialogSettings* dialogSettings = nullptr;
  DialogSettingsAudio* dialogSettingsAudio = nullptr;
  DialogSettingsDifficultySet1* dialogSettingsDifficultySet1 = nullptr;
  DialogSettingsDifficultySet2* dialogSettingsDifficultySet2 = nullptr;
  DialogHighScores* dialogHighScores = nullptr;
  DialogNotification* dialogNotification = nullptr;
  Engine::Ref<Views::MainMenu> mainMenuView;

  void Inject(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  // The start sequence has run to its end (the intro played, input on).
  bool GetIsReady() const { return isReady_; }

  // Button handlers; each starts its flow without awaiting it.
  void OnStartButtonClicked();
  void OnUnlimitedModeButtonClicked();
  void OnBonusMiniGamesButtonClicked();
  void OnFinaleButtonClicked();
  void OnChangePlayerButtonClicked();
  void OnHelpButtonClicked();
  void OnHighScoresButtonClicked();
  void OnOptionsButtonClicked();
  void OnSettingsButtonClicked();
  void OnMoreGamesButtonClicked();
  void OnQuitButtonClicked();
  void OnBackKeyEvent();

  bool CanHandleBackKey();
  // Back key and view input on: every dialog of the menu ends here.
  void OnDialogClosed();
  // The current player has never seen the first difficulty page.
  bool GetIsNewPlayer();
  // The player's name and greeting (a player new to the game is not welcomed back), then the
  // progress below them.
  void UpdateWelcome(const std::string& playerName);
  // The three features' counts and locks and the scenes-completed meter.
  void ShowProgress();

  // Leaving for a map ("map" or "bonusMap"); a map that is not in the content pack yet is a
  // logged request and the menu stays.
  Engine::Task<void> LoadMap(Game::GameManager::MapMode mapMode, std::string sceneName);
  Engine::Task<void> LoadFinale();
  Engine::Task<void> OpenDialogSelectPlayer();
  Engine::Task<void> OpenDialogNewPlayer();
  Engine::Task<void> NewPlayerFlow();
  Engine::Task<void> ShowHelp(bool isNewPlayer);
  Engine::Task<void> OpenDifficultySettings();
  Engine::Task<void> OpenAudioSettings();
  void UnlockFinale();
  void UnlockBonusPuzzles();
  void UnlockUnlimitedMode();

  // One of the three features the player unlocks (defined with the menu's code).
  struct Feature;

  // A switch failed and came back here: once the menu is up, the player is told, and input comes
  // back when the notice closes; a new player's dialogs wait until then.
  void ShowFailureNotice();

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Task<void> StartSequence();
  Engine::Task<void> ShowFailureNoticeWhenReady();
  Engine::Task<void> MoreGames();
  void WireButtons();
  void SetInput(bool isOn);
  // Starts `work` under the switch's guard.
  void Run(const char* flow, Engine::Task<void> work);
  void AskRestart(bool isUnlimitedMode);
  void OpenSimpleDialog(const char* name);
  void Unlock(const Feature& feature);
  void SaveProgress();
  ScreenSwitch::Services Switch() const;

  bool isReady_ = false;
  // A failed switch's notice is due or open: the new-player flow waits for it to close.
  bool isFailureNoticePending_ = false;
};

}  // namespace Controllers
