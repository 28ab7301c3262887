// A new player's road through the screens, in English and in German, with every frame drawn: the
// title and its privacy notice, the main menu and the new player's dialogs, the world map with a
// location's entry dialog, the loading card, the level, the postcard, the map's restart and
// levels-completed dialogs, the main menu once more and the bonus map. No frame may show a
// parameter left unfilled or a term's key for want of its text.
#include <gtest/gtest.h>

#include <string>

#include "NavigationRun.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "game/Controllers/BonusMap.h"
#include "game/Controllers/Dialogs/DialogHelp.h"
#include "game/Controllers/Dialogs/DialogNewPlayer.h"
#include "game/Controllers/Dialogs/DialogRestartSceneLevels.h"
#include "game/Controllers/Dialogs/DialogSceneEnter.h"
#include "game/Controllers/Dialogs/DialogSceneLevelsCompleted.h"
#include "game/Controllers/Dialogs/DialogSettingsAudio.h"
#include "game/Controllers/Dialogs/DialogSettingsDifficultySet1.h"
#include "game/Controllers/Dialogs/DialogSettingsDifficultySet2.h"
#include "game/Controllers/MainMenu.h"
#include "game/Controllers/Map.h"
#include "game/Controllers/ScreenSwitch.h"
#include "game/Core/App.h"
#include "game/Core/TransitionManager.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/UIButton.h"
#include "game/Views/Dialogs/DialogNewPlayer.h"
#include "game/Views/Dialogs/DialogSceneEnter.h"
#include "game/Views/Map.h"
#include "game/Views/MainMenu.h"
#include "testkit/UnfilledTexts.h"

namespace NavigationTest {
namespace {

using States = UI::DialogBaseCore::States;

class ScreenTexts : public NavigationRun, public ::testing::WithParamInterface<std::string> {
 public:
  template <class C>
  C* Controller(const std::string& scene, const std::string& root) {
    Engine::Scene* s = stepper.Runtime().Scenes().GetSceneByName(scene);
    Engine::SceneObject* object = s ? s->Find(root) : nullptr;
    return object ? object->GetComponent<C>() : nullptr;
  }
  Controllers::BonusMap* BonusMap() { return Controller<Controllers::BonusMap>("bonusMap", "BonusMap"); }
  template <class D>
  D& Dialog() {
    return *Project().Resolve<D>();
  }
  // Waits for `dialog` to stand open and presses `button` in it, or closes it without one.
  void Answer(UI::DialogBaseCore& dialog, const std::string& button = "") {
    ASSERT_TRUE(StepUntil([&] { return dialog.State() == States::Open; })) << dialog.TemplateName();
    stepper.Seconds(1);  // its texts in full view
    if (button.empty()) {
      dialog.Close(false);
    } else {
      UI::UIButton* press = ButtonAt(dialog.View()->Owner(), button);
      ASSERT_NE(press, nullptr) << button;
      press->Click();
    }
    ASSERT_TRUE(StepUntil([&] { return dialog.State() == States::Closed; })) << dialog.TemplateName();
  }
  bool MapReady() {
    return StepUntil([&] { return Map() && Map()->GetIsReady() && Map()->mapView->GetIsInteractable(); });
  }
};

TEST_P(ScreenTexts, NoFrameOfANewPlayersRoadShowsAnUnfilledTextOrAKey) {
  const std::string language = GetParam();
  Boot(language);
  Testkit::UnfilledTexts watch(stepper);
  // A desktop start takes the pack's default language; the player's choice holds from then on.
  ASSERT_TRUE(StepUntil([&] { return App().GetIsInitialized(); }));
  Project().Resolve<Player::PlayerSettings>()->SetLanguageCode(language);
  ASSERT_TRUE(localization.SetCurrentLanguageCode(language));
  ASSERT_TRUE(RunToMainMenu());

  // The first player names itself and goes through help, difficulty and sound.
  auto& newPlayer = Dialog<Controllers::DialogNewPlayer>();
  ASSERT_TRUE(StepUntil([&] { return newPlayer.State() == States::Open; }));
  newPlayer.DialogView()->PlayerNameField()->SetText("Ann");
  Answer(newPlayer, "Panel/Apply");
  Answer(Dialog<Controllers::DialogHelp>(), "Panel/Close");
  Answer(Dialog<Controllers::DialogSettingsDifficultySet1>(), "Panel/Continue");
  Answer(Dialog<Controllers::DialogSettingsDifficultySet2>(), "Panel/Apply");
  Answer(Dialog<Controllers::DialogSettingsAudio>(), "Panel/Apply");
  stepper.Seconds(1);

  // The world map, a location's entry dialog, its level through the loading card and back.
  Menu()->mainMenuView->StartButton()->Click();
  ASSERT_TRUE(MapReady());
  auto& enter = Dialog<Controllers::DialogSceneEnter>();
  ClickCard("harbor");
  ASSERT_TRUE(StepUntil([&] { return enter.State() == States::Open; }));
  stepper.Seconds(1);
  enter.DialogView()->PlayButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return GetIsLoaded("harbor") && !GetIsLoaded("greetings"); }));
  stepper.Seconds(3);
  Controllers::ScreenSwitch::LeaveLevel(Controllers::ScreenSwitch::Services::From(Project()),
                                        Core::TransitionManager::State::ReturnToMap);
  ASSERT_TRUE(StepUntil([&] { return Map() && Map()->GetIsReady() && !GetIsLoaded("postcard"); }));
  ASSERT_TRUE(MapReady());

  // The map's decisions after a location's last level: another pass, and a location completed.
  Map()->DoEndOfLevel("bayou");
  Answer(Dialog<Controllers::DialogRestartSceneLevels>());
  ASSERT_TRUE(MapReady());
  Map()->DoCompleteScene("canyon");
  stepper.Seconds(1);
  ClickCard("canyon");
  Answer(Dialog<Controllers::DialogSceneLevelsCompleted>());
  ASSERT_TRUE(MapReady());

  // The main menu of a player who has played, and the bonus map it opens once unlocked.
  Map()->mapView->MainMenuButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return Menu() && Menu()->GetIsReady() && !GetIsLoaded("map"); }));
  stepper.Seconds(1);
  Progress().SetIsBonusMiniGamesUnlocked(true);
  Menu()->OnBonusMiniGamesButtonClicked();
  ASSERT_TRUE(StepUntil([&] { return BonusMap() && BonusMap()->GetIsReady(); }));
  stepper.Seconds(2);

  EXPECT_TRUE(watch.Findings().empty()) << watch.Describe();
  // The watch saw the screens: texts of the menu, the loading card and the postcard were drawn.
  const bool english = language == "en-US";
  for (const char* text : {english ? "Welcome!" : "Willkommen!", english ? "Welcome back," : "Willkommen zurück,",
                           "Ann", "Maine", "Augusta", english ? "Shields 0 / 81" : "Schilde 0 / 81"})
    EXPECT_TRUE(watch.GetHasDrawn(text)) << text;
}

TEST(UnfilledTexts, AParameterLeftOverOrAKeyIsUnfilledAndAPlayersTextIsNot) {
  const struct Case {
    const char* text;
    bool unfilled;
  } cases[] = {
      {"{[VALUE]} of {[TOTAL]} places visited", true}, {"Shields 3 / {[TOTAL]}", true},
      {"STATE__STATE_CAPITAL", true},                   {"MAINMENU_WELCOME", true},
      {" BTN_OK ", true},                               {"Welcome back,", false},
      {"Shields 0 / 24", false},                        {"OK", false},
      {"X_", false},                                    {"ROBOTS", false},
      {"Augusta", false},                               {"3 / 8", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Testkit::UnfilledTexts::GetIsUnfilled(c.text), c.unfilled) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTexts, ::testing::Values(std::string("en-US"), std::string("de")),
                         [](const auto& info) { return info.param == "de" ? std::string("German") : std::string("English"); });

}  // namespace
}  // namespace NavigationTest
