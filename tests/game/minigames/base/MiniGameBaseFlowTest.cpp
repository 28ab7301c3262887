// The mini-game base's life cycle on the Memory screen, on the virtual clock: the slide-in and the
// first-run help, the clock that stands still behind every dialog, the back key, the skip dialog's
// three results, the hint policy with its stopwatch and out-of-hints notice, the floating scores,
// the win dialog with the previous best and the new-best badge, and the way back that runs once.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "MiniGameRun.h"
#include "engine/authoring/Instantiate.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/ui/Label.h"
#include "game/Controllers/Dialogs/DialogHelp.h"
#include "game/Controllers/Dialogs/DialogMenu.h"
#include "game/Controllers/Dialogs/DialogMiniGameComplete.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/Dialogs/DialogSkip.h"
#include "game/Controllers/MemoryMatch.h"
#include "game/Core/App.h"
#include "game/Core/TransitionManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/PlaySession.h"
#include "game/Game/ScoreFloatManager.h"
#include "game/HelpInfo/HelpMenu.h"
#include "game/MiniGames/MemoryMatch/MemoryMatchLayout.h"
#include "game/MiniGames/MiniGameEnd.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/DialogBaseCore.h"
#include "game/UI/UIButton.h"
#include "game/Views/Dialogs/DialogMiniGameComplete.h"
#include "game/Views/Dialogs/DialogSkip.h"
#include "game/Views/MiniGameBase.h"
#include "game/Views/MiniGameCard.h"
#include "testkit/ParamName.h"
#include "testkit/ScoreFloats.h"

namespace MiniGameTest {
namespace {

using States = UI::DialogBaseCore::States;
using HintMode = Player::PlayerSettings::HintMode;
using Transition = Core::TransitionManager::State;

class MiniGameBaseFlow : public MiniGameRun {
 protected:
  Views::MiniGameBase& View() { return *Game()->ViewBase(); }
  template <class D>
  D& Dialog() {
    return *Project().Resolve<D>();
  }
};

TEST_F(MiniGameBaseFlow, TheFirstRunHelpOpensAfterTheSlideInAndTheClockWaitsForItOnce) {
  Boot([](Player::PlayerSettings& s) { s.SetCurrentHelpAndTooltipsMode(Player::PlayerSettings::HelpAndTooltipsMode::ShowHelp); });
  ASSERT_TRUE(OpenFromMap(0));
  auto& help = Dialog<Controllers::DialogHelp>();
  ASSERT_TRUE(WaitOpen(help));
  EXPECT_FALSE(View().GetIsInteractable());
  stepper.Seconds(3);
  EXPECT_FLOAT_EQ(Game()->LevelTime(), 0);
  EXPECT_EQ(Progress().GetHelpOpenedCount(Game()->GetHelpMenu()->Name()), 1);
  help.Close(false);
  ASSERT_TRUE(StepUntil([&] { return GetIsPlaying(); }));
  stepper.Seconds(2);
  // The clock counts the seconds stepped since play began (a sum of frames: near 2, not exactly).
  EXPECT_NEAR(Game()->LevelTime(), 2.0f, 1e-4f);

  // The next visit knows the page: play starts at once.
  Game()->ReturnToMap(false, false);
  ASSERT_TRUE(StepUntil([&] { return !Game(); }));
  ASSERT_TRUE(OpenFromMap(0));
  ASSERT_TRUE(StepUntil([&] { return GetIsPlaying(); }));
  EXPECT_NE(help.State(), States::Open);
}

TEST_F(MiniGameBaseFlow, TheBackKeyIsIgnoredDuringTheSlideInAndOpensTheMenuInPlay) {
  Boot();
  App().LoadSceneAsync("memorymatch", Engine::LoadSceneMode::Single).Forget();
  ASSERT_TRUE(StepUntil([&] { return Game() && Game()->ViewBase(); }));
  auto& menu = Dialog<Controllers::DialogMenu>();
  stepper.Key(Engine::KeyCode::Escape);
  stepper.Frames(3);
  EXPECT_NE(menu.State(), States::Opening);
  EXPECT_NE(menu.State(), States::Open);
  ASSERT_TRUE(StepUntil([&] { return GetIsPlaying(); }));
  stepper.Key(Engine::KeyCode::Escape);
  ASSERT_TRUE(WaitOpen(menu));
  EXPECT_TRUE(Game()->Session()->GetIsPaused());
}

// Each dialog of the base pauses play: the clock and the hint stopwatch stand still behind it.
struct DialogCase {
  const char* name;
  UI::UIButton* (Views::MiniGameBase::*button)() const;
  UI::DialogBaseCore* (*dialog)(MiniGameRun&);
};

template <class D>
UI::DialogBaseCore* DialogOf(MiniGameRun& run) {
  return run.ProjectContainer().Resolve<D>();
}

class PausingDialogs : public MiniGameBaseFlow, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(PausingDialogs, TheClockStandsStillWhileTheDialogIsOpenAndRunsAgainAfterIt) {
  const DialogCase& c = GetParam();
  Boot();
  ASSERT_TRUE(OpenFromMap(1));
  ASSERT_TRUE(StepUntil([&] { return GetIsPlaying(); }));
  stepper.Seconds(1);
  (View().*c.button)()->Click();
  UI::DialogBaseCore& dialog = *c.dialog(*this);
  ASSERT_TRUE(WaitOpen(dialog));
  const float before = Game()->LevelTime();
  stepper.Seconds(4);
  EXPECT_FLOAT_EQ(Game()->LevelTime(), before);
  EXPECT_FALSE(View().GetIsInteractable());
  // Closed any other way than its own choices, play resumes.
  dialog.Close(false);
  ASSERT_TRUE(WaitClosed(dialog));
  ASSERT_TRUE(StepUntil([&] { return GetIsPlaying(); }));
  stepper.Seconds(1);
  EXPECT_NEAR(Game()->LevelTime(), before + 1.0f, 1e-4f) << "the second stepped since play resumed";
  EXPECT_EQ(Returns(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PausingDialogs,
                         ::testing::Values(DialogCase{"Menu", &Views::MiniGameBase::MenuButton, &DialogOf<Controllers::DialogMenu>},
                                           DialogCase{"Help", &Views::MiniGameBase::HelpButton, &DialogOf<Controllers::DialogHelp>},
                                           DialogCase{"Skip", &Views::MiniGameBase::SkipButton, &DialogOf<Controllers::DialogSkip>}),
                         Testkit::NameBy([](const DialogCase& c) { return std::string(c.name); }));

struct SkipCase {
  const char* name;
  bool pressSkip;   // the skip choice, else the plain return
  bool recorded;    // a result stored for the level, as skipped
};

class SkipResults : public MiniGameBaseFlow, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipResults, TheSkipDialogLeavesOnceRecordingOnlyASkip) {
  const SkipCase& c = GetParam();
  Boot();
  ASSERT_TRUE(OpenFromMap(2));
  ASSERT_TRUE(StepUntil([&] { return GetIsPlaying(); }));
  View().SkipButton()->Click();
  auto& skip = Dialog<Controllers::DialogSkip>();
  ASSERT_TRUE(WaitOpen(skip));
  EXPECT_TRUE(skip.DialogView()->SkipButtonContainer()->Owner()->ActiveInHierarchy());
  (c.pressSkip ? skip.DialogView()->SkipButton() : skip.DialogView()->AbortButton())->Click();
  ASSERT_TRUE(StepUntil([&] { return Returns() > 0; }));
  stepper.Seconds(3);
  EXPECT_EQ(Returns(), 1);
  EXPECT_EQ(Testkit::CountLogEntries("Postcard", "TransitionState ReturnToMap gameManager.IsSceneOrMiniGameCompleted False"), 1);
  const auto stored = Progress().GetPlayerLevelProgress("harbor", 2);
  EXPECT_EQ(stored != nullptr, c.recorded);
  if (stored) {
    EXPECT_TRUE(stored->IsSkipped());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SkipResults,
                         ::testing::Values(SkipCase{"Skip", true, true}, SkipCase{"Return", false, false}),
                         Testkit::NameBy([](const SkipCase& c) { return std::string(c.name); }));

// Under one hint per level the first cool-down that ends after the level's hint shows the notice,
// twice per profile over all mini-games; from then on the button is only disabled.
struct NoticeCase {
  int shownBefore;
  bool shown;
};

class OutOfHints : public MiniGameBaseFlow, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(OutOfHints, TheHintCoolsDownThenTheNoticeAtMostTwiceAndTheButtonStaysOff) {
  const NoticeCase& c = GetParam();
  Boot([](Player::PlayerSettings& s) { s.SetCurrentHintMode(HintMode::OnePerLevel); });
  Progress().SetDialogOpenedCount(MiniGames::OutOfHintsNotice, c.shownBefore);
  ASSERT_TRUE(OpenFromMap(0));
  ASSERT_TRUE(StepUntil([&] { return GetIsPlaying(); }));
  ASSERT_TRUE(View().GetIsHintInteractable());
  View().HintButton()->Click();
  stepper.Frames(2);
  ASSERT_TRUE(Game()->HintPair().has_value());
  EXPECT_FALSE(View().GetIsHintInteractable());
  EXPECT_TRUE(View().hintStopWatch->GetIsRunning());
  // The cool-down stands still behind the menu.
  View().MenuButton()->Click();
  auto& menu = Dialog<Controllers::DialogMenu>();
  ASSERT_TRUE(WaitOpen(menu));
  stepper.Seconds(Game()->hintTimer + 2);
  EXPECT_TRUE(View().hintStopWatch->GetIsRunning());
  menu.Close(false);
  ASSERT_TRUE(WaitClosed(menu));
  auto& notice = Dialog<Controllers::DialogNotification>();
  stepper.Seconds(Game()->hintTimer + 1);
  EXPECT_EQ(notice.State() == States::Open, c.shown);
  EXPECT_EQ(Progress().GetDialogOpenedCount(MiniGames::OutOfHintsNotice), c.shownBefore + (c.shown ? 1 : 0));
  if (c.shown) {
    notice.Close(false);
    ASSERT_TRUE(WaitClosed(notice));
    ASSERT_TRUE(StepUntil([&] { return GetIsPlaying(); }));
  }
  EXPECT_FALSE(View().GetIsHintInteractable());
  stepper.Seconds(Game()->hintTimer + 1);
  EXPECT_FALSE(View().GetIsHintInteractable());
}

INSTANTIATE_TEST_SUITE_P(Cases, OutOfHints, ::testing::Values(NoticeCase{0, true}, NoticeCase{1, true}, NoticeCase{2, false}),
                         [](const auto& info) { return "ShownBefore" + std::to_string(info.param.shownBefore); });

TEST_F(MiniGameBaseFlow, UnderUnlimitedHintsTheButtonComesBackAfterEachCoolDown) {
  Boot();
  ASSERT_TRUE(OpenDirectly());
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(View().GetIsHintInteractable()) << round;
    View().HintButton()->Click();
    stepper.Frames(2);
    EXPECT_FALSE(View().GetIsHintInteractable());
    ASSERT_TRUE(StepUntil([&] { return View().GetIsHintInteractable(); }));
  }
  EXPECT_EQ(Game()->Session()->HintCount(), 2);
  EXPECT_NE(Dialog<Controllers::DialogNotification>().State(), States::Open);
}

// The win dialog: the best stored for the level before this play, and the badge when it is beaten.
struct BestCase {
  const char* name;
  std::optional<int> stored;
  const char* previousShown;  // empty: the stored score itself
  bool badge;
};

class WinDialog : public MiniGameBaseFlow, public ::testing::WithParamInterface<BestCase> {};

TEST_P(WinDialog, ShowsThePreviousBestAndTheNewBestBadgeAndTheWayBackRunsOnce) {
  const BestCase& c = GetParam();
  Boot();
  if (c.stored)
    Progress().OnGameModeComplete("harbor", "memorymatch", 3, Profiles().GetPlayerProfileDataPath(), 30, *c.stored, 0, false, false);
  Progress().SetTotalScore(1000);
  ASSERT_TRUE(OpenFromMap(3));
  ASSERT_TRUE(StepUntil([&] { return GetIsPlaying(); }));
  ASSERT_TRUE(PlayToTheWin());
  // One match a pair; each scores twice the match score, and every pair after the first, turned
  // within the bonus time of the one before (half a second apart), the speed bonus.
  const int pairs = static_cast<int>(Game()->Tiles().size()) / 2;
  EXPECT_EQ(Testkit::CountLogEntries("MemoryMatch", "MATCH!"), pairs);
  ASSERT_LE(1.0f, Game()->speedBonusTime);
  const int score = Game()->Score();
  EXPECT_EQ(score, pairs * 2 * Game()->matchScore + (pairs - 1) * Game()->speedBonus);
  // During the completed delay nothing takes input: neither the back key nor the skip button.
  stepper.Key(Engine::KeyCode::Escape);
  View().SkipButton()->Click();
  auto& win = Dialog<Controllers::DialogMiniGameComplete>();
  ASSERT_TRUE(WaitOpen(win));
  EXPECT_NE(Dialog<Controllers::DialogMenu>().State(), States::Open);
  EXPECT_NE(Dialog<Controllers::DialogSkip>().State(), States::Open);
  EXPECT_EQ(Progress().TotalScore(), 1000 + score);
  stepper.Seconds(6);
  Views::DialogMiniGameComplete& view = *win.DialogView();
  EXPECT_EQ(view.scorePrevious->GetText(), c.previousShown);
  EXPECT_EQ(view.newBestScore->Owner()->ActiveInHierarchy(), c.badge);
  // The back key closes the top dialog; the way back runs once, and the total is not added again.
  stepper.Key(Engine::KeyCode::Escape);
  win.Close(false);
  ASSERT_TRUE(StepUntil([&] { return Returns() > 0; }));
  stepper.Seconds(3);
  EXPECT_EQ(Returns(), 1);
  EXPECT_EQ(Progress().TotalScore(), 1000 + score);
  EXPECT_EQ(Testkit::CountLogEntries("Postcard", "IsSceneOrMiniGameCompleted True"), 1);
  const auto stored = Progress().GetPlayerLevelProgress("harbor", 3);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->Score(), std::max(score, c.stored.value_or(0)));
}

INSTANTIATE_TEST_SUITE_P(Cases, WinDialog,
                         ::testing::Values(BestCase{"NoneStored", std::nullopt, "-", false}, BestCase{"ZeroStored", 0, "0", true},
                                           BestCase{"AHighOneStored", 999999, "999,999", false}),
                         Testkit::NameBy([](const BestCase& c) { return std::string(c.name); }));

TEST_F(MiniGameBaseFlow, ATotalNearTheIntLimitStaysThereInsteadOfWrappingNegative) {
  constexpr int kMax = std::numeric_limits<int>::max();
  Boot();
  Progress().SetTotalScore(kMax - 5);
  ASSERT_TRUE(OpenFromMap(3));
  ASSERT_TRUE(StepUntil([&] { return GetIsPlaying(); }));
  ASSERT_TRUE(PlayToTheWin());
  const long long sum = static_cast<long long>(kMax - 5) + Game()->Score();
  auto& win = Dialog<Controllers::DialogMiniGameComplete>();
  ASSERT_TRUE(WaitOpen(win));
  EXPECT_EQ(Progress().TotalScore(), static_cast<int>(std::min<long long>(sum, kMax)));
}

TEST_F(MiniGameBaseFlow, AMatchFloatsItsPointsOnceBetweenItsCards) {
  Boot();
  ASSERT_TRUE(OpenDirectly());
  Engine::Scene* scene = stepper.Runtime().Scenes().GetSceneByName("memorymatch");
  Engine::SceneObject* floats = scene->Find("Canvas/ScoreFloats");
  ASSERT_NE(floats, nullptr);
  const std::size_t before = static_cast<std::size_t>(floats->ChildCount());
  Controllers::MemoryMatch* game = Game();
  const auto& cards = game->GetRules()->Cards();
  int first = 0;
  int second = 1;
  while (cards[static_cast<std::size_t>(second)].matchIndex != cards[0].matchIndex) ++second;
  game->OnTileSelected(*game->Tiles()[static_cast<std::size_t>(first)]);
  game->OnTileSelected(*game->Tiles()[static_cast<std::size_t>(second)]);
  ASSERT_TRUE(StepUntil([&] { return game->Score() > 0; }));
  // The first pair of a level earns no speed bonus: the pair's points are its one float.
  EXPECT_EQ(static_cast<std::size_t>(floats->ChildCount()), before + 1);
  EXPECT_EQ(Testkit::FloatTexts(*scene), std::vector<std::string>{"+" + std::to_string(2 * game->matchScore)});
}

TEST_F(MiniGameBaseFlow, ThePacksMiniGameCardStandsOnAScreenWithItsTitleButtonAndBadge) {
  Boot();
  ASSERT_TRUE(OpenDirectly());
  const auto* card = Engine::Resources::Load<Engine::Template>("MiniGames/MiniGameCard");
  ASSERT_NE(card, nullptr);
  Engine::SceneObject* canvas = stepper.Runtime().Scenes().GetSceneByName("memorymatch")->Find("Canvas");
  Engine::SceneObject* made = Engine::Instantiate(*card, canvas);
  ASSERT_NE(made, nullptr);
  auto* view = made->GetComponent<Views::MiniGameCard>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Button(), nullptr);
  view->Setup("memorymatch", "Memory", "Levels.SE/Main/memorymatch/memorymatch_level_2",
              Engine::Resources::Load<Engine::Sprite>("UI/Dialogs/Scene/Modes/minigame"));
  EXPECT_EQ(made->Name(), "memorymatch");
  EXPECT_EQ(view->gameModeName->GetText(), "Memory");
  EXPECT_NE(view->thumbnail->GetSprite(), nullptr);
  EXPECT_FALSE(view->GetIsCompletedShown());
  view->ScaleIn();
  view->ShowCompleted(true, true);
  stepper.Seconds(1);
  EXPECT_TRUE(view->GetIsCompletedShown());
  EXPECT_FLOAT_EQ(made->GetLayoutRect()->LocalScale().x, 1);
}

// A level the map names that cannot be played: refused with a warning, the screen's own plays.
struct BrokenLevel {
  const char* name;
  int rows;
  int cols;
  int pairs;
};

class BrokenLevels : public MiniGameBaseFlow, public ::testing::WithParamInterface<BrokenLevel> {};

TEST_P(BrokenLevels, ARefusedLevelIsLoggedAndTheScreensOwnLevelPlays) {
  const BrokenLevel& c = GetParam();
  AddResource("Levels.Test/memory_broken",
              R"({"$type": "MiniGames.MemoryMatchLayout", "textId": "MEMORYMATCH_LEVEL_1", "maxRows": )" + std::to_string(c.rows) +
                  R"(, "maxCols": )" + std::to_string(c.cols) + R"(, "tileSize": [200, 240], "spacing": [28, 28], "matchPairs": )" +
                  std::to_string(c.pairs) + "}");
  Boot();
  State().SetResourcePath("Levels.Test/memory_broken");
  ASSERT_TRUE(OpenFromMap(0));
  ASSERT_TRUE(StepUntil([&] { return GetIsPlaying(); }));
  EXPECT_EQ(Testkit::CountLogEntries("MiniGameBase", "level memory_broken cannot be played"), 1);
  EXPECT_EQ(Game()->Layout()->Name(), "memorymatch_level_1");
  EXPECT_EQ(Game()->Tiles().size(), 12u);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenLevels,
                         ::testing::Values(BrokenLevel{"AnOddCardCount", 3, 3, 8}, BrokenLevel{"TooFewPairs", 4, 4, 3},
                                           BrokenLevel{"NoCards", 0, 4, 8}),
                         Testkit::NameBy([](const BrokenLevel& c) { return std::string(c.name); }));

}  // namespace
}  // namespace MiniGameTest
