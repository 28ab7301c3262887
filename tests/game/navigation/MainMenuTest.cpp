// The main menu on the content pack: its three features locked and unlocked by the player's
// progress, the unlock animation the world map announces (and only that way), the restart of
// unlimited mode, and quitting with a save.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NavigationRun.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/core/LayoutRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Controllers/Dialogs/DialogConfirmation.h"
#include "game/Controllers/MainMenu.h"
#include "game/Core/App.h"
#include "game/Core/BackKeyHandler.h"
#include "game/Game/GameManager.h"
#include "game/Game/SceneInfos.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/UIButton.h"
#include "game/UI/UIButtonContainer.h"
#include "game/Views/ButtonLockUnlock.h"
#include "game/Views/MainMenu.h"
#include "testkit/ParamName.h"

namespace NavigationTest {
namespace {

// What a feature button shows.
struct Look {
  // Taken from the button not being interactable; LookOf checks that the lock pictures and the
  // label agree with it.
  bool locked;
  std::string label;  // the progress text while locked
};

// Reads a feature's state and at the same time checks that its parts agree, with the button's
// interactable flag as the reference. Call it only when no unlock animation is running, because
// every picture in unlocks must be inactive. It indexes locks[0] and locks[1] directly, so the
// feature needs at least two lock pictures.
Look LookOf(const Views::ButtonLockUnlock& feature) {
  const bool locksShown = feature.locks[0]->Owner()->ActiveSelf() && feature.locks[1]->Owner()->ActiveSelf();
  const bool labelShown = feature.label->Owner()->ActiveSelf();
  const bool clickable = feature.ButtonContainer()->Button()->Interactable();
  // The function returns a value, so only the non-fatal EXPECT form compiles here; after a
  // mismatch the Look is still returned.
  EXPECT_EQ(locksShown, !clickable);
  EXPECT_EQ(labelShown, !clickable);
  for (const auto& unlock : feature.unlocks) EXPECT_FALSE(unlock->Owner()->ActiveSelf());
  // A hidden label gives an empty string, so an open feature comes back as {false, ""}.
  return {!clickable, labelShown ? feature.label->GetText() : std::string()};
}

// The counts and the flags are set independently of each other, so a row can combine few items
// with an open feature or many items with a locked one.
struct LockCase {
  const char* name;
  int shields;              // distinct shields found over all locations
  int robots;               // distinct robots found
  int unlimitedDone;        // locations finished in unlimited mode
  bool unlimitedUnlocked;   // the saved flags
  bool bonusUnlocked;
  bool finaleUnlocked;
};

// NavigationRun is already a test fixture, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class MenuLocks : public NavigationRun, public ::testing::WithParamInterface<LockCase> {};

TEST_P(MenuLocks, EachFeatureShowsItsLocksAndProgressUntilItsFlagIsSaved) {
  const LockCase& c = GetParam();
  ASSERT_TRUE(OpenMenu(false));
  Player::PlayerProgress& progress = Progress();
  const std::vector<std::string> locations = [&] {
    std::vector<std::string> names;
    for (const auto& info : Game().GetSceneInfos()->GetAvailableSceneInfos(false)) names.push_back(info.name);
    return names;
  }();
  // The loops below index locations 0 and 1 through i % 2, and a row may finish up to two
  // locations.
  ASSERT_GE(locations.size(), 2u);
  // Finds are spread over two locations under distinct names: with 3 shields, shield0 and shield2
  // go to the first location and shield1 to the second. The label therefore has to show a sum over
  // locations. Robots are spread the same way.
  for (int i = 0; i < c.shields; ++i)
    progress.GetPlayerItemCount(locations[i % 2], "specialItems").OnFound("shield" + std::to_string(i));
  for (int i = 0; i < c.robots; ++i)
    progress.GetPlayerItemCount(locations[i % 2], "bonusItems").OnFound("robot" + std::to_string(i));
  // There is no wrap-around here, so unlimitedDone must not exceed the number of locations. The
  // true argument selects unlimited mode.
  for (int i = 0; i < c.unlimitedDone; ++i) progress.SetSceneLevelsCompleted(locations[i], true);
  progress.SetIsUnlimitedModeUnlocked(c.unlimitedUnlocked);
  progress.SetIsBonusMiniGamesUnlocked(c.bonusUnlocked);
  progress.SetIsFinaleUnlocked(c.finaleUnlocked);
  // The menu was already open when the progress was edited, so it has to be refreshed before its
  // buttons are read. The name passed here is checked at the end.
  Menu()->UpdateWelcome("Ann");
  stepper.Frames(1);

  const Views::MainMenu& view = *Menu()->mainMenuView;
  const Look unlimited = LookOf(*view.unlimitedModeButtonLockUnlock);
  const Look bonus = LookOf(*view.bonusMiniGamesButtonLockUnlock);
  const Look finale = LookOf(*view.finaleButtonLockUnlock);
  EXPECT_EQ(unlimited.locked, !c.unlimitedUnlocked);
  EXPECT_EQ(bonus.locked, !c.bonusUnlocked);
  EXPECT_EQ(finale.locked, !c.finaleUnlocked);
  // Reaching the total is not enough: only the saved flag (set by the unlock) opens a feature.
  if (unlimited.locked) {
    // In the row "part of the way" this expects "Shields 3 / " followed by the game's total. The
    // text is compared only while locked, since LookOf returns no text for an open feature.
    EXPECT_EQ(unlimited.label, "Shields " + std::to_string(c.shields) + " / " + std::to_string(Game().MaxTotalSpecialItems()));
  }
  if (bonus.locked) {
    EXPECT_EQ(bonus.label, "Robots " + std::to_string(c.robots) + " / " + std::to_string(Game().MaxTotalBonusItems()));
  }
  if (finale.locked) {
    EXPECT_EQ(finale.label, "Places " + std::to_string(c.unlimitedDone) + " / " + std::to_string(Game().TotalScenes()));
  }
  EXPECT_EQ(view.PlayerName()->GetText(), "Ann");
}

// The rows keep counts and flags apart: "all three open" has only two of each item yet expects
// every feature open, while "bonus open, finale locked" opens just one feature and still expects
// the finale to show one finished place.
INSTANTIATE_TEST_SUITE_P(Cases, MenuLocks,
                         ::testing::Values(LockCase{"a new player", 0, 0, 0, false, false, false},
                                           LockCase{"part of the way", 3, 5, 1, false, false, false},
                                           LockCase{"unlimited mode open", 4, 1, 0, true, false, false},
                                           LockCase{"all three open", 2, 2, 2, true, true, true},
                                           LockCase{"bonus open, finale locked", 0, 7, 1, false, true, false}),
                         Testkit::NameBy([](const LockCase& c) { return std::string(c.name); }));

class MainMenuRun : public NavigationRun {};

// The menu lies over the background map, whose state names show through wherever the menu leaves
// the map bare: each of its texts stands on a picture of its own or of a panel around it.
TEST_F(MainMenuRun, EveryTextOfTheMenuStandsOnAPlateAndNoneOnTheMapBehind) {
  ASSERT_TRUE(OpenMenu(false));
  stepper.Seconds(2);
  Engine::SceneObject* view = Menu()->mainMenuView->Owner();
  const std::vector<Engine::UI::Label*> labels = view->GetComponentsInChildren<Engine::UI::Label>();
  // Guards against a pass without checks: if the search found no labels, the loop below would have
  // nothing to test.
  ASSERT_GE(labels.size(), 12u);
  for (const Engine::UI::Label* label : labels) {
    // Inactive and empty labels draw nothing, so they need no plate.
    if (!label->Owner()->ActiveInHierarchy() || label->GetText().empty()) continue;
    const Engine::Rect text = label->GetLayoutRect()->WorldRect();
    bool onPlate = false;
    // Climbs from the label's own object towards the view and stops at the first picture that
    // covers the text. The view's root is excluded, so a picture placed on the root itself does
    // not count as a plate.
    for (const Engine::SceneObject* o = label->Owner(); o && o != view && !onPlate; o = o->Parent()) {
      const auto* plate = o->GetComponent<Engine::UI::Image>();
      // A picture that is disabled, inactive or without a sprite cannot back the text, so the
      // climb goes on to the parent.
      if (!plate || !plate->GetIsActiveAndEnabled() || !plate->GetSprite()) continue;
      const Engine::Rect under = plate->GetLayoutRect()->WorldRect();
      // Each edge may be off by half a unit to absorb rounding in the layout. Text spanning x 100
      // to 300 is accepted on a plate from 100.4 to 299.6, but not on one that starts at 100.6.
      onPlate = under.x <= text.x + 0.5f && under.y <= text.y + 0.5f && under.Max().x >= text.Max().x - 0.5f &&
                under.Max().y >= text.Max().y - 0.5f;
    }
    EXPECT_TRUE(onPlate) << label->Owner()->Name() << " \"" << label->GetText() << "\"";
  }
}

TEST_F(MainMenuRun, EachLockedFeatureShowsOnePadlockOverAShadeOfTheWholeButton) {
  ASSERT_TRUE(OpenMenu(false));
  const Views::MainMenu& view = *Menu()->mainMenuView;
  for (const Views::ButtonLockUnlock* feature :
       {view.unlimitedModeButtonLockUnlock.Get(), view.bonusMiniGamesButtonLockUnlock.Get(), view.finaleButtonLockUnlock.Get()}) {
    // Adds the feature's name to failures inside this loop, which would otherwise look the same
    // for all three features.
    SCOPED_TRACE(feature->Owner()->Name());
    // Must be fatal, because the next lines index the first two locks.
    ASSERT_GE(feature->locks.size(), 2u);
    const Engine::UI::Image& padlock = *feature->locks[0];
    const Engine::UI::Image& shade = *feature->locks[1];
    EXPECT_TRUE(padlock.Owner()->ActiveInHierarchy() && shade.Owner()->ActiveInHierarchy()) << "locked";
    EXPECT_EQ(padlock.GetSprite(), Engine::Resources::Load<Engine::Sprite>("UI/Navigation/lock"));
    EXPECT_EQ(shade.GetSprite(), Engine::Resources::Load<Engine::Sprite>("UI/Navigation/lock_shade"));
    // The shade lies over the button's picture, under the padlock.
    const Engine::Rect button = feature->ButtonContainer()->Owner()->GetLayoutRect()->WorldRect();
    const Engine::Rect over = shade.GetLayoutRect()->WorldRect();
    EXPECT_TRUE(button.Contains(over.Min()) && button.Contains(over.Center())) << "within the button";
    // Compares areas: for a button of 200 by 100 the shade has to cover more than 16000 of the
    // 20000 square units.
    EXPECT_GT(over.width * over.height, 0.8f * button.width * button.height) << "the whole button's body";
    EXPECT_LT(shade.Owner()->SiblingIndex(), padlock.Owner()->SiblingIndex())
        << "drawn first";
  }
}

TEST_F(MainMenuRun, ALockedFeatureIgnoresItsAnimationAndNeverRunsTheAction) {
  ASSERT_TRUE(OpenMenu(false));
  Views::ButtonLockUnlock& finale = *Menu()->mainMenuView->finaleButtonLockUnlock;
  bool ran = false;
  // The feature is still locked at this point, so the call must neither run the callback nor
  // change what the button shows.
  finale.Unlock(false, true, [&] { ran = true; });
  // The same three seconds in which the other tests see a real unlock finish, so a callback that
  // was merely delayed would show up too.
  stepper.Seconds(3);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(LookOf(finale).locked);
}

TEST_F(MainMenuRun, AnUnlockAnnouncedByTheMapIsSavedAndAnimatedOnce) {
  ASSERT_TRUE(OpenMenu(false, "map"));
  // OpenMenu's menu came from "map" but had no announcement; the next one has.
  Game().SetIsUnlockFinale(true);
  Game().SetIsUnlockBonusMiniGames(true);
  // The old menu has to be gone before the next one is loaded; otherwise Menu() could still report
  // the old, ready one and the wait below would end at once.
  Engine::Task<void> back = App().UnloadSceneByNameAsync("mainMenu");
  ASSERT_TRUE(StepUntil([&] { return back.GetIsCompleted(); }));
  // The task is not kept, because readiness is watched through Menu() instead. Menu() can be null
  // while the scene loads, hence the null test before GetIsReady().
  App().LoadSceneAsync("mainMenu", Engine::LoadSceneMode::Additive).Forget();
  ASSERT_TRUE(StepUntil([&] { return Menu() && Menu()->GetIsReady(); }));
  stepper.Frames(2);
  Views::MainMenu& view = *Menu()->mainMenuView;
  EXPECT_TRUE(view.finaleButtonLockUnlock->GetIsAnimating());
  EXPECT_TRUE(view.bonusMiniGamesButtonLockUnlock->GetIsAnimating());
  // Unlimited mode was not announced, so it serves as the control: only announced features may
  // animate.
  EXPECT_FALSE(view.unlimitedModeButtonLockUnlock->GetIsAnimating());
  // Saved when the animation starts: a kill now keeps the unlock.
  EXPECT_TRUE(Progress().IsFinaleUnlocked());
  EXPECT_TRUE(Progress().IsBonusMiniGamesUnlocked());
  // Saving may still be in progress, so the file is read only after pending saves have finished.
  Profiles().WaitForSaves();
  const auto file = Testkit::ReadFile(Profiles().GetPlayerProfileDataPath() / "player_progress.json");
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("\"isFinaleUnlocked\": true"), std::string::npos) << *file;
  // Both announcements are used up by the menu that plays them, so a later menu does not find them
  // again.
  EXPECT_FALSE(Game().IsUnlockFinale());
  EXPECT_FALSE(Game().IsUnlockBonusMiniGames());
  EXPECT_EQ(Count("MainMenu", "unlock finale"), 1);

  // LookOf expects the unlock pictures to be hidden, so the animations must be over before it is
  // called.
  stepper.Seconds(3);
  EXPECT_FALSE(LookOf(*view.finaleButtonLockUnlock).locked);
  EXPECT_FALSE(LookOf(*view.bonusMiniGamesButtonLockUnlock).locked);
  EXPECT_TRUE(LookOf(*view.unlimitedModeButtonLockUnlock).locked);
  EXPECT_TRUE(view.GetIsInteractable());
}

TEST_F(MainMenuRun, AnUnlockWhoseNoticeOpenedBeforeAKillPlaysOnTheNextLaunch) {
  // What the world map saves when its unlock notice opens; the run ends before the menu.
  ASSERT_TRUE(OpenMenu(false, "mapBack", [&] {
    // Only the pending flag in the saved progress is set; no announcement is made in Game(). The
    // unlock expected below can therefore come only from what was saved.
    Progress().SetIsUnlimitedModeUnlockPending(true);
    Progress().Save(Profiles().GetPlayerProfileDataPath());
  }));
  stepper.Frames(2);
  Views::MainMenu& view = *Menu()->mainMenuView;
  EXPECT_TRUE(view.unlimitedModeButtonLockUnlock->GetIsAnimating());
  // Playing the unlock trades the pending flag for the permanent one, both in memory and in the
  // file checked below.
  EXPECT_TRUE(Progress().IsUnlimitedModeUnlocked());
  EXPECT_FALSE(Progress().IsUnlimitedModeUnlockPending());
  Profiles().WaitForSaves();
  const auto file = Testkit::ReadFile(Profiles().GetPlayerProfileDataPath() / "player_progress.json");
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("\"isUnlimitedModeUnlocked\": true"), std::string::npos);
  EXPECT_EQ(file->find("isUnlimitedModeUnlockPending"), std::string::npos) << "a false flag is left out";
  stepper.Seconds(3);
  EXPECT_FALSE(LookOf(*view.unlimitedModeButtonLockUnlock).locked);
}

TEST_F(MainMenuRun, ThroughThePostcardNoUnlockPlaysEvenWithAnAnnouncementSet) {
  // Uses the same "mapBack" entry as the pending-flag test, but sets the announcement in Game()
  // instead of the saved flag. By this entry the announcement alone must not start an unlock.
  ASSERT_TRUE(OpenMenu(false, "mapBack", [&] { Game().SetIsUnlockUnlimitedMode(true); }));
  stepper.Seconds(2);
  EXPECT_FALSE(Menu()->mainMenuView->unlimitedModeButtonLockUnlock->GetIsAnimating());
  EXPECT_FALSE(Progress().IsUnlimitedModeUnlocked());
  // The announcement is left in place rather than used up, since no unlock was played for it.
  EXPECT_TRUE(Game().IsUnlockUnlimitedMode());
  EXPECT_EQ(Count("MainMenu", "unlock"), 0);
}

TEST_F(MainMenuRun, RestartingUnlimitedModeKeepsTheMainGame) {
  ASSERT_TRUE(OpenMenu(false));
  Player::PlayerProgress& progress = Progress();
  std::vector<std::string> locations;
  for (const auto& info : Game().GetSceneInfos()->GetAvailableSceneInfos(false)) locations.push_back(info.name);
  // Gives each location non-zero unlimited progress, a finished mark and level index 4, so that
  // the zeros expected after the restart prove a reset.
  for (const std::string& location : locations) {
    progress.SetSceneLevelsCompleted(location, true);
    progress.SetLevelIndex(location, 4, true);
  }
  // One shield and one robot stand for main-game finds; both must still be counted after the
  // restart.
  progress.GetPlayerItemCount(locations[0], "specialItems").OnFound("shield");
  progress.GetPlayerItemCount(locations[0], "bonusItems").OnFound("robot");
  // The saved flag opens the feature and UpdateWelcome makes the button reflect it, so this has to
  // come before the click.
  progress.SetIsUnlimitedModeUnlocked(true);
  Menu()->UpdateWelcome("Ann");
  Menu()->mainMenuView->UnlimitedModeButton()->Click();
  auto* confirmation = Project().Resolve<Controllers::DialogConfirmation>();
  // The dialog needs several frames to open and close, so each state is waited for before the next
  // step.
  ASSERT_TRUE(StepUntil([&] { return confirmation->State() == UI::DialogBaseCore::States::Open; }));
  ButtonAt(confirmation->View()->Owner(), "Panel/Yes")->Click();
  ASSERT_TRUE(StepUntil([&] { return confirmation->State() == UI::DialogBaseCore::States::Closed; }));
  stepper.Frames(5);
  EXPECT_EQ(progress.GetSceneLevelsCompleteCount(true), 0);
  EXPECT_EQ(progress.GetLevelIndex(locations[0], true), 0);
  EXPECT_EQ(progress.GetSpecialItemCount(), 1);
  EXPECT_EQ(progress.GetBonusItemCount(), 1);
  // This flag belongs to restarting the main game, where the test below expects it to be true;
  // restarting unlimited mode must leave it unset.
  EXPECT_FALSE(progress.IsGameRestarted());
  EXPECT_EQ(Game().Mode(), Game::GameManager::MapMode::UnlimitedMode);
  EXPECT_EQ(Count("ScreenSwitch", "leave mainMenu for map"), 1);
}

TEST_F(MainMenuRun, EveryLocationDoneTheStartButtonAsksAndOnlyYesRestartsTheMainGame) {
  ASSERT_TRUE(OpenMenu(false));
  Player::PlayerProgress& progress = Progress();
  std::vector<std::string> locations;
  for (const auto& info : Game().GetSceneInfos()->GetAvailableSceneInfos(false)) locations.push_back(info.name);
  // With false the marks count for the main game, not for unlimited mode.
  for (const std::string& location : locations) progress.SetSceneLevelsCompleted(location, false);
  // A non-zero score makes the later reset to 0 visible.
  progress.SetTotalScore(900);
  Menu()->UpdateWelcome("Ann");
  auto* confirmation = Project().Resolve<Controllers::DialogConfirmation>();
  // Clicks Start, waits for the dialog, presses the given button and waits for it to close. The
  // lambda returns void, as ASSERT requires, and a failed ASSERT ends only this call, not the
  // whole test.
  auto answer = [&](const char* button) {
    Menu()->mainMenuView->StartButton()->Click();
    ASSERT_TRUE(StepUntil([&] { return confirmation->State() == UI::DialogBaseCore::States::Open; }));
    ButtonAt(confirmation->View()->Owner(), button)->Click();
    ASSERT_TRUE(StepUntil([&] { return confirmation->State() == UI::DialogBaseCore::States::Closed; }));
    stepper.Frames(5);
  };
  // No is tried first because it must change nothing, which leaves the finished progress intact
  // for the Yes run.
  answer("Panel/No");
  EXPECT_EQ(progress.GetSceneLevelsCompleteCount(false), static_cast<int>(locations.size()));
  EXPECT_FALSE(progress.IsGameRestarted());
  EXPECT_EQ(Count("ScreenSwitch", "leave mainMenu for map"), 0);
  EXPECT_TRUE(Menu()->mainMenuView->GetIsInteractable());

  answer("Panel/Yes");
  EXPECT_TRUE(progress.IsGameRestarted());
  EXPECT_EQ(progress.GetSceneLevelsCompleteCount(false), 0);
  EXPECT_EQ(progress.TotalScore(), 0);
  EXPECT_FALSE(Menu()->mainMenuView->scenesCompletedCanvasGroup->Owner()->ActiveSelf());
  EXPECT_EQ(Game().Mode(), Game::GameManager::MapMode::Normal);
  // The count covers the whole test: 0 after No, 1 after Yes, so only the confirmed restart left
  // the menu.
  EXPECT_EQ(Count("ScreenSwitch", "leave mainMenu for map"), 1);
}

TEST_F(MainMenuRun, QuitSavesThePlayerFirstAndNoKeepsTheMenu) {
  ASSERT_TRUE(OpenMenu(false));
  auto* confirmation = Project().Resolve<Controllers::DialogConfirmation>();
  auto answer = [&](const char* button) {
    Menu()->mainMenuView->QuitButton()->Click();
    ASSERT_TRUE(StepUntil([&] { return confirmation->State() == UI::DialogBaseCore::States::Open; }));
    // While the question is open the menu behind it must not take input.
    EXPECT_FALSE(Menu()->mainMenuView->GetIsInteractable());
    ButtonAt(confirmation->View()->Owner(), button)->Click();
    ASSERT_TRUE(StepUntil([&] { return confirmation->State() == UI::DialogBaseCore::States::Closed; }));
    stepper.Frames(2);
  };
  answer("Panel/No");
  // Refusing has to give back both ways of input, the menu's buttons and the back key.
  EXPECT_TRUE(Menu()->mainMenuView->GetIsInteractable());
  EXPECT_TRUE(Project().Resolve<Core::BackKeyHandler>()->Enabled());
  EXPECT_FALSE(Engine::Platform::Current().Application().GetIsQuitRequested());

  // A change not saved yet.
  Progress().SetTotalScore(4321);
  answer("Panel/Yes");
  EXPECT_TRUE(Engine::Platform::Current().Application().GetIsQuitRequested());
  // No WaitForSaves() here, unlike in the unlock tests: by the time quitting is requested the save
  // must already be on disk, since the process may end right after.
  const auto file = Testkit::ReadFile(Profiles().GetPlayerProfileDataPath() / "player_progress.json");
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("4321"), std::string::npos);
}

}  // namespace
}  // namespace NavigationTest
