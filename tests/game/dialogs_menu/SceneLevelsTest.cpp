// The two dialogs that close a location: the restart announcement's filled icons of the found
// shields and robots, and the levels-completed dialog's unlock notices, panels, finale progress
// and replay choice.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Controllers/Dialogs/DialogRestartSceneLevels.h"
#include "game/Controllers/Dialogs/DialogSceneLevelsCompleted.h"
#include "game/Game/GameManager.h"
#include "testkit/LayoutChecks.h"
#include "testkit/ParamName.h"

namespace MenuTest {
namespace {

using Controllers::DialogRestartSceneLevels;
using Controllers::DialogSceneLevelsCompleted;

// Checks two dialogs whose pictures and notices depend on what the player has found. Tests first
// write finds and unlock flags into the fixture's progress, then load the dialog, give it a
// display name and, for the levels-completed one, its numbers, and read the result off the view.
// The finds are filed under this scene key, while the dialogs are handed the readable name
// "Harbor" separately. The later tests open and close the levels-completed dialog to follow the
// replay choice through both close callbacks and into the next opening.
constexpr const char* kScene = "harbor";

// The parameter is the number of shields found, then the number of robots.
class RestartSceneLevels : public MenuFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  DialogRestartSceneLevels& Dialog() { return *showcase->dialogRestartSceneLevels; }
  void Find(int shields, int robots) {
    // SetSceneName gives the dialog only a display text, so the current scene is set here to point
    // at the finds filed under the key.
    progress.SetCurrentSceneName(kScene);
    // Each find gets an id of its own, from "shield_0" upwards, so that no two of them are the
    // same item.
    for (int i = 0; i < shields; ++i) progress.GePlayerItemCountForSpecialItems(kScene).OnFound("shield_" + std::to_string(i));
    for (int i = 0; i < robots; ++i) progress.GetPlayerItemCountForBonusItems(kScene).OnFound("robot_" + std::to_string(i));
    // Another location's finds never count here.
    progress.GePlayerItemCountForSpecialItems("elsewhere").OnFound("shield_x");
  }
};

TEST_P(RestartSceneLevels, ExactlyTheFirstFoundIconsShowTheFilledPicture) {
  const auto [shields, robots] = GetParam();
  Find(shields, robots);
  Dialog().Load().SetSceneName("Harbor");
  Dialog().Open(0);
  Settle();
  const Views::DialogRestartSceneLevels* view = Dialog().DialogView();
  ASSERT_NE(view, nullptr);
  // One place per shield (3) and per robot (3) of a location of the pack.
  ASSERT_EQ(view->specialItemsFilled.size(), 3u);
  // Both sizes are asserted because the loop below reads places 0 to 2 without a further check.
  ASSERT_EQ(view->bonusItemsFilled.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Places fill from the first one on; no override means that the place keeps its unfilled
    // picture. For {1, 2} the shields fill place 0 and the robots places 0 and 1. For {5, 4} all
    // three of each are filled and the surplus finds change nothing.
    EXPECT_EQ(view->specialItemsFilled[i]->OverrideSprite(), i < shields ? view->specialItemFilledSprite : nullptr);
    EXPECT_EQ(view->bonusItemsFilled[i]->OverrideSprite(), i < robots ? view->bonusItemFilledSprite : nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(, RestartSceneLevels,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 2}, std::pair{3, 1}, std::pair{5, 4}),
                         Testkit::NameBy([](const std::pair<int, int>& c) {
                           // Gives names such as "1_shields_2_robots", which keep to the
                           // characters googletest accepts.
                           return fmt::format("{}_shields_{}_robots", c.first, c.second);
                         }));

// Runs once, outside the parameter list, although the fixture has a parameter; GetParam must not
// be called in here.
TEST_F(RestartSceneLevels, TheTitleNamesTheLocation) {
  Dialog().Load().SetSceneName("Harbor");
  // The title is ready after Load and SetSceneName, without the dialog being opened.
  EXPECT_EQ(Dialog().DialogView()->sceneName->GetText(), "Harbor: All levels");
  ASSERT_TRUE(localization.SetCurrentLanguageCode("de"));
  // The location's name comes from the caller as it is; only the words around it follow the
  // language.
  Dialog().Load().SetSceneName("Hafen");
  EXPECT_EQ(Dialog().DialogView()->sceneName->GetText(), "Hafen: Alle Level");
}

class LevelsCompleted : public MenuFixture {
 protected:
  DialogSceneLevelsCompleted& Dialog() { return *showcase->dialogSceneLevelsCompleted; }
  Views::DialogSceneLevelsCompleted* View() { return Dialog().DialogView(); }
  Game::GameManager& Game() { return *showcase->GetGameManager(); }
  void OpenCounting(bool isReplayEnabled, bool isUnlimitedMode) {
    // The 2 and the 6 are the finale's progress, shown as "2 of 6 locations". The unlimited flag
    // goes to both calls, as it decides the title in one and the panels in the other.
    Dialog().Load().SetSceneName("Harbor", isUnlimitedMode).Setup(2, 6, isReplayEnabled, isUnlimitedMode);
    // Records the choice at the start of the close as well, because an opener may act on it before
    // the transition ends.
    Dialog().OnBeforeClose([this](DialogSceneLevelsCompleted& d) { replayBeforeClose = d.IsReplaySelected(); });
    Dialog().OnAfterClose([this](DialogSceneLevelsCompleted& d) {
      ++closes;
      replay = d.IsReplaySelected();
    });
    Dialog().Open(0);
    Settle();
  }
  UI::UIButton* ContinueButton() {
    // Looked up by its path in the view's hierarchy, so renaming or moving the object in the
    // prefab makes this null.
    Engine::SceneObject* o = View()->Owner()->Find("Panel/Buttons/Continue");
    return o ? o->GetComponent<UI::UIButton>() : nullptr;
  }
  // Every shield and robot of the game found, so the game-state service reports both unlocks.
  void FindEverything() {
    // All finds go to one scene, far more than a single location holds, because the unlocks depend
    // on the total over the whole game.
    for (int i = 0; i < Game().MaxTotalSpecialItems(); ++i) progress.GePlayerItemCountForSpecialItems(kScene).OnFound("s" + std::to_string(i));
    for (int i = 0; i < Game().MaxTotalBonusItems(); ++i) progress.GetPlayerItemCountForBonusItems(kScene).OnFound("r" + std::to_string(i));
  }
  int closes = 0;
  // The two flags start opposite to what matters most: a false in replay and a true in
  // replayBeforeClose can only come from the callbacks.
  bool replay = true;
  bool replayBeforeClose = false;
};

TEST_F(LevelsCompleted, SetupShowsWhatIsStillAheadAndTheModesPanels) {
  ASSERT_EQ(Game().MaxTotalSpecialItems(), 81) << "the level set's own totals: 3 shields and 3 robots in each of 27 locations";
  ASSERT_EQ(Game().MaxTotalBonusItems(), 81);
  // The first three flags are the player's state, the next two the arguments of Setup, the last
  // two the expected notices. A notice shows only while its unlock is still ahead.
  struct Case {
    const char* name;
    bool unlimitedRecorded, bonusRecorded, foundEverything;
    bool isReplayEnabled, isUnlimitedMode;
    bool showsUnlimitedNotice, showsBonusNotice;
  };
  // An unlock counts as reached through its recorded flag or through a full set of finds. The row
  // "both just reached" has neither flag recorded and still expects no notice, since 81 of 81 are
  // found.
  const Case cases[] = {
      {"nothing unlocked", false, false, false, true, false, true, true},
      {"unlimited recorded", true, false, false, true, false, false, true},
      {"bonus recorded", false, true, false, false, false, true, false},
      {"both just reached", false, false, true, false, true, false, false},
      {"both recorded, unlimited map", true, true, false, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigned in place instead of replaced by a new object, because the project context was given
    // the address of this member.
    progress = Player::PlayerProgress();
    progress.SetIsUnlimitedModeUnlocked(c.unlimitedRecorded);
    progress.SetIsBonusMiniGamesUnlocked(c.bonusRecorded);
    if (c.foundEverything) FindEverything();
    Dialog().Load().SetSceneName("Harbor", c.isUnlimitedMode).Setup(2, 6, c.isReplayEnabled, c.isUnlimitedMode);
    const Views::DialogSceneLevelsCompleted* view = View();
    EXPECT_EQ(GetIsShown(view->replayButtonContainer->Owner()), c.isReplayEnabled);
    EXPECT_EQ(GetIsShown(view->unlimitedMode->Owner()), c.showsUnlimitedNotice);
    EXPECT_EQ(GetIsShown(view->bonusGamesMode->Owner()), c.showsBonusNotice);
    // The two item panels and the unlimited panel exclude each other; the mode alone decides,
    // whatever was found.
    EXPECT_EQ(GetIsShown(view->panelSpecialItems.Get()), !c.isUnlimitedMode);
    EXPECT_EQ(GetIsShown(view->panelBonusItems.Get()), !c.isUnlimitedMode);
    EXPECT_EQ(GetIsShown(view->panelUnlimited.Get()), c.isUnlimitedMode);
    EXPECT_EQ(view->sceneName->GetText(), c.isUnlimitedMode ? "Harbor mastered!" : "Harbor: All levels");
  }
}

TEST_F(LevelsCompleted, TheNoticesAndTheFinaleShowTheirNumbersInTheLanguage) {
  Dialog().Load().SetSceneName("Harbor", false).Setup(2, 6, true, false);
  const Views::DialogSceneLevelsCompleted* view = View();
  // The 81 comes from the game's totals, not from the arguments of Setup.
  EXPECT_EQ(view->unlimitedMode->Target()->GetText(), "Find all 81 shields to unlock the unlimited mode.");
  EXPECT_EQ(view->bonusGamesMode->Target()->GetText(), "Find all 81 robots to unlock the bonus games.");
  EXPECT_EQ(view->finale->Target()->GetText(), "On the way to the finale: 2 of 6 locations");
  ASSERT_TRUE(localization.SetCurrentLanguageCode("de"));
  // Setup isn't called again after the language change, so the texts must keep their numbers and
  // put them into the new sentence themselves.
  EXPECT_EQ(view->finale->Target()->GetText(), "Auf dem Weg zum Finale: 2 von 6 Orten");
  EXPECT_EQ(view->unlimitedMode->Target()->GetText(), "Finde alle 81 Schilde, um den Endlosmodus freizuschalten.");
}

TEST_F(LevelsCompleted, ReplaySetsTheFlagAndTheNextOpeningClosedOtherwiseClearsIt) {
  OpenCounting(true, false);
  Press(View()->ReplayButton());
  Settle();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(replayBeforeClose);
  EXPECT_TRUE(replay);
  OpenCounting(true, false);
  // Already cleared while the second opening is up, before any button is pressed.
  EXPECT_FALSE(Dialog().IsReplaySelected());
  Press(ContinueButton());
  Settle();
  EXPECT_EQ(closes, 2);
  EXPECT_FALSE(replay);
  // Still true from the first round until the second close writes it, so this shows that the
  // choice was false at the start of that close too.
  EXPECT_FALSE(replayBeforeClose);
  EXPECT_EQ(StackSize(), 0u);
}

TEST_F(LevelsCompleted, WithoutReplayTheContinueButtonStandsInTheMiddle) {
  // Without replay first, then with it, so the same view has to move its continue button from the
  // middle to make room for a second one.
  for (const bool isReplayEnabled : {false, true}) {
    SCOPED_TRACE(isReplayEnabled);
    OpenCounting(isReplayEnabled, false);
    const Engine::SceneObject* next = ContinueButton()->Owner();
    const Engine::SceneObject* replayButton = View()->ReplayButton()->Owner();
    EXPECT_TRUE(Testkit::StandCentred(*View()->Owner(), isReplayEnabled ? std::vector{replayButton, next} : std::vector{next}));
    Press(ContinueButton());
    Settle();
  }
}

TEST_F(LevelsCompleted, AReplayNeverSurvivesIntoAnOpeningWithoutSetup) {
  OpenCounting(true, false);
  Press(View()->ReplayButton());
  Settle();
  // Without a true at this point, the false expected at the end would say nothing about a choice
  // carried over.
  ASSERT_TRUE(replay);
  // A caller that forgets Setup still never reads the last use's choice.
  Dialog().Load();
  // Load dropped the counting continuation, so a new one records the choice. It overwrites a
  // replay that is still true from the first opening.
  Dialog().OnAfterClose([this](DialogSceneLevelsCompleted& d) { replay = d.IsReplaySelected(); });
  Dialog().Open(0);
  Settle();
  Escape();
  Settle();
  EXPECT_FALSE(replay);
}

}  // namespace
}  // namespace MenuTest
