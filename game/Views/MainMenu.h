#pragma once
// The main menu's view: its buttons, the player's name, the scenes-completed meter, the panels
// that slide in and the three feature buttons.
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/UI/UIControllerView.h"

namespace UI {
class Localize;
class Panel;
class UIButton;
class UIButtonContainer;
}  // namespace UI

namespace Views {

class ButtonLockUnlock;

class MainMenu : public UI::UIControllerView {
 public:
  Engine::Ref<Engine::UI::Image> collectorsEdition;
  Engine::Ref<UI::UIButton> startButton;
  Engine::Ref<UI::UIButton> moreGamesButton;
  Engine::Ref<UI::UIButtonContainer> playerButtonContainer;
  Engine::Ref<UI::Panel> panelTop;
  Engine::Ref<UI::Panel> panelBottom;
  Engine::Ref<ButtonLockUnlock> bonusMiniGamesButtonLockUnlock;
  Engine::Ref<ButtonLockUnlock> unlimitedModeButtonLockUnlock;
  Engine::Ref<ButtonLockUnlock> finaleButtonLockUnlock;
  Engine::Ref<UI::UIButtonContainer> helpButtonContainer;
  Engine::Ref<UI::UIButtonContainer> highScoresButtonContainer;
  Engine::Ref<UI::UIButtonContainer> settingsButtonContainer;
  Engine::Ref<UI::UIButtonContainer> quitButtonContainer;
  Engine::Ref<Engine::UI::Label> playerName;
  // The greeting above the player's name.
  Engine::Ref<UI::Localize> welcome;
  Engine::Ref<UI::Localize> labelParams;
  Engine::Ref<Engine::UI::Image> rightFill;
  Engine::Ref<Engine::UI::Image> leftFill;
  Engine::Ref<Engine::UI::CanvasGroup> scenesCompletedCanvasGroup;

  UI::UIButton* BonusMiniGamesButton() const;
  UI::UIButton* UnlimitedModeButton() const;
  UI::UIButton* FinalButton() const;
  UI::UIButton* HelpButton() const;
  UI::UIButton* SettingsButton() const;
  UI::UIButton* HighScoresButton() const;
  UI::UIButton* QuitButton() const;
  UI::UIButtonContainer* PlayerButtonContainer() const { return playerButtonContainer.Get(); }
  UI::UIButtonContainer* SettingsButtonContainer() const { return settingsButtonContainer.Get(); }
  UI::UIButton* StartButton() const { return startButton.Get(); }
  Engine::UI::Label* PlayerName() const { return playerName.Get(); }
  UI::UIButton* MoreGamesButton() const { return moreGamesButton.Get(); }

  // The view and the panels in; the meter after them unless the game was restarted. Plays at once.
  Engine::Tweening::Sequence SetupAnimIn(bool isGameRestarted);
  void SetIsEnabledScenesCompleted(bool value);
  void ShowCollectorsEdition(bool value);
  void SetupUnlimitedMode(int count, int total, bool isUnlocked);
  void SetupBonusMiniGames(int count, int total, bool isUnlocked);
  void SetupFinale(int count, int total, bool isUnlocked);
  // "VALUE" of "TOTAL", both fills at count / total within 0..1 (empty without a total).
  void SetScenesCompleted(int count, int total);
  void UnlockUnlimitedMode(std::function<void()> onAnimComplete);
  void UnlockBonusPuzzles(std::function<void()> onAnimComplete);
  void UnlockFinale(std::function<void()> onAnimComplete);
  void ShowPlayerName();
  // A player new to the game is welcomed, one who has played before welcomed back.
  void ShowWelcome(bool isNewPlayer);

  static constexpr const char* WelcomeTerm = "MAINMENU_WELCOME";
  static constexpr const char* WelcomeNewTerm = "MAINMENU_WELCOME_NEW";

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  // Transparent until the intro.
  void PostAwake() override;
};

}  // namespace Views
