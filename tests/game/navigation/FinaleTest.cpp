// The finale quiz on the content pack: opened from the main menu once unlocked, played to its end
// with wrong answers, hints and right ones, its counters, its score added to the total once and
// saved, and the way back to the main menu; quitting through the pause menu keeps nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "NavigationRun.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "game/Controllers/Dialogs/DialogMenu.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/Dialogs/DialogSkip.h"
#include "game/Controllers/Finale.h"
#include "game/Controllers/MainMenu.h"
#include "game/Core/App.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/DialogBaseCore.h"
#include "game/UI/UIButton.h"
#include "game/UI/UIButtonContainer.h"
#include "game/Views/ButtonLockUnlock.h"
#include "game/Views/Dialogs/DialogMenu.h"
#include "game/Views/Dialogs/DialogNotification.h"
#include "game/Views/Dialogs/DialogSkip.h"
#include "game/Views/Finale.h"
#include "game/Views/MainMenu.h"

namespace NavigationTest {
namespace {

using States = UI::DialogBaseCore::States;

class FinaleRun : public NavigationRun {
 protected:
  Controllers::Finale* Quiz() {
    Engine::Scene* scene = stepper.Runtime().Scenes().GetSceneByName("finale");
    Engine::SceneObject* root = scene ? scene->Find("Controller") : nullptr;
    return root ? root->GetComponent<Controllers::Finale>() : nullptr;
  }
  Views::Finale& View() { return *Quiz()->finaleView; }
  std::string Text(const Engine::Ref<UI::PanelFinale>& panel) { return panel->countLabel->GetText(); }

  // The main menu with the finale unlocked and a total score of `total`, then its finale button.
  void OpenFromTheMenu(int total) {
    ASSERT_TRUE(OpenMenu(false, "", [&] {
      Progress().SetIsFinaleUnlocked(true);
      Progress().SetTotalScore(total);
    }));
    Menu()->mainMenuView->finaleButtonLockUnlock->ButtonContainer()->Button()->Click();
    ASSERT_TRUE(StepUntil([&] { return Quiz() && Quiz()->Quiz() && View().GetIsInteractable(); }));
    EXPECT_FALSE(GetIsLoaded("mainMenu"));
  }
  int RightSlot() {
    const auto& slots = Quiz()->Quiz()->Slots();
    return static_cast<int>(std::find_if(slots.begin(), slots.end(), [](const auto& s) { return s.isCorrect; }) - slots.begin());
  }
  int AWrongSlot() {
    const auto& slots = Quiz()->Quiz()->Slots();
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
      if (!slots[static_cast<std::size_t>(i)].isCorrect && View().GetIsAnswerInteractable(i)) return i;
    return -1;
  }
  void Press(int slot) { View().Answer(slot)->Button()->Click(); }
  // Until the view takes input again (the popup has gone, the next question has appeared).
  bool Settle() { return StepUntil([&] { return View().GetIsInteractable() || Quiz()->GetIsFinished(); }); }
  std::string SavedProgress() {
    std::ifstream in(Profiles().GetPlayerProfileDataPath() / "player_progress.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(FinaleRun, ATotalNearTheIntLimitStaysThereInsteadOfWrappingNegative) {
  constexpr int kMax = std::numeric_limits<int>::max();
  OpenFromTheMenu(kMax - 10);
  for (int q = 0; q < Quiz()->Quiz()->Total(); ++q) {
    Press(RightSlot());
    ASSERT_TRUE(Settle());
  }
  ASSERT_TRUE(Quiz()->GetIsFinished());
  const long long sum = static_cast<long long>(kMax - 10) + Quiz()->Quiz()->Score();
  EXPECT_EQ(Progress().TotalScore(), static_cast<int>(std::min<long long>(sum, kMax)));
  const std::string saved = "\"totalScore\": " + std::to_string(std::min<long long>(sum, kMax));
  EXPECT_TRUE(StepUntil([&] { return SavedProgress().find(saved) != std::string::npos; }, 600)) << SavedProgress();
}

TEST_F(FinaleRun, EveryQuestionIsAnsweredToTheEndAndTheQuizScoreJoinsTheTotalOnce) {
  OpenFromTheMenu(1000);
  const int total = Quiz()->Quiz()->Total();
  ASSERT_EQ(total, 27) << "a question per location";
  EXPECT_EQ(Text(View().panelQuestions), "1 / 27");
  EXPECT_EQ(Text(View().panelCorrect), "0%");
  int expected = 0;
  for (int q = 0; q < total; ++q) {
    const std::string question = Quiz()->Quiz()->Current()->question;
    ASSERT_TRUE(View().GetIsHintInteractable()) << question;
    if (q % 2 == 0) {
      // A wrong answer first: it costs 50 but never below 0, and its button stays off.
      const int wrong = AWrongSlot();
      Press(wrong);
      expected = std::max(0, expected - 50);
      ASSERT_TRUE(Settle());
      EXPECT_EQ(Quiz()->Quiz()->Current()->question, question);
      EXPECT_FALSE(View().GetIsAnswerInteractable(wrong));
      EXPECT_EQ(Quiz()->Quiz()->Score(), expected);
      // One wrong answer left: the hint has nothing to take away.
      EXPECT_FALSE(View().GetIsHintInteractable());
      // One of three answers gone: 100 x (1 other left + 2).
      expected += 100 * 3;
    } else {
      // The hint takes one wrong answer away and then stays off for this question.
      View().HintButton()->Click();
      stepper.Frames(2);
      int enabled = 0;
      for (int i = 0; i < View().AnswerCount(); ++i) enabled += View().GetIsAnswerInteractable(i);
      EXPECT_EQ(enabled, 2);
      EXPECT_FALSE(View().GetIsHintInteractable());
      expected += 100 * 3;
    }
    for (int i = 0; i < View().AnswerCount(); ++i) EXPECT_FALSE(View().Answer(i)->GetIsMarkShown()) << question << " " << i;
    const int right = RightSlot();
    Press(right);
    // The right answer is marked on its button, and no other is.
    for (int i = 0; i < View().AnswerCount(); ++i) EXPECT_EQ(View().Answer(i)->GetIsMarkShown(), i == right) << question << " " << i;
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Quiz()->Quiz()->Score(), expected);
    if (q + 1 < total) {
      EXPECT_EQ(Text(View().panelQuestions), std::to_string(q + 2) + " / 27");
      EXPECT_EQ(Quiz()->Quiz()->Current()->question == question, false);
      // Every button takes clicks again on the next question.
      for (int i = 0; i < View().AnswerCount(); ++i) EXPECT_TRUE(View().GetIsAnswerInteractable(i));
    }
  }
  EXPECT_EQ(Text(View().panelCorrect), "100%");
  EXPECT_EQ(Text(View().panelQuestions), "27 / 27");
  EXPECT_EQ(Count("Finale", "FINALE COMPLETE!"), 1);
  EXPECT_EQ(Progress().TotalScore(), 1000 + expected);
  // The save is written behind the frames.
  const std::string saved = "\"totalScore\": " + std::to_string(1000 + expected);
  EXPECT_TRUE(StepUntil([&] { return SavedProgress().find(saved) != std::string::npos; }, 600)) << SavedProgress();

  auto* notification = Project().Resolve<Controllers::DialogNotification>();
  ASSERT_TRUE(StepUntil([&] { return notification->State() == States::Open; }));
  // The view takes nothing while the notice is up: a click on an answer changes nothing.
  Press(0);
  stepper.Frames(2);
  Engine::SceneObject* caption = notification->DialogView()->Button()->Owner();
  caption->Parent()->GetComponent<UI::UIButton>()->Click();
  ASSERT_TRUE(StepUntil([&] { return Menu() && Menu()->GetIsReady() && !GetIsLoaded("finale"); }));
  EXPECT_EQ(Progress().TotalScore(), 1000 + expected);
}

TEST_F(FinaleRun, LeavingThroughThePauseMenuKeepsNoScoreAndOffersNoSkip) {
  OpenFromTheMenu(500);
  Press(RightSlot());
  ASSERT_TRUE(Settle());
  // Right at once, both wrong answers still up: 100 x (2 others left + 2).
  ASSERT_EQ(Quiz()->Quiz()->Score(), 100 * (2 + 2));
  // The back key opens the pause menu while the view takes input; its map button is hidden.
  stepper.Key(Engine::KeyCode::Escape);
  auto* menu = Project().Resolve<Controllers::DialogMenu>();
  ASSERT_TRUE(StepUntil([&] { return menu->State() == States::Open; }));
  EXPECT_FALSE(View().GetIsInteractable());
  EXPECT_FALSE(menu->DialogView()->MapButton()->Owner()->ActiveInHierarchy());
  menu->DialogView()->MainMenuButton()->Click();
  auto* skip = Project().Resolve<Controllers::DialogSkip>();
  ASSERT_TRUE(StepUntil([&] { return skip->State() == States::Open; }));
  EXPECT_FALSE(skip->DialogView()->SkipButtonContainer()->Owner()->ActiveInHierarchy());
  skip->DialogView()->AbortButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return Menu() && Menu()->GetIsReady() && !GetIsLoaded("finale"); }));
  EXPECT_EQ(Progress().TotalScore(), 500);
  EXPECT_EQ(Count("Finale", "FINALE COMPLETE!"), 0);
}

TEST_F(FinaleRun, ResumingFromThePauseMenuGivesTheQuestionBack) {
  OpenFromTheMenu(0);
  const std::string question = Quiz()->Quiz()->Current()->question;
  View().MenuButton()->Click();
  auto* menu = Project().Resolve<Controllers::DialogMenu>();
  ASSERT_TRUE(StepUntil([&] { return menu->State() == States::Open; }));
  // The answers take no clicks behind the menu.
  Press(RightSlot());
  stepper.Frames(2);
  EXPECT_EQ(Quiz()->Quiz()->Correct(), 0);
  menu->DialogView()->ResumeButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return View().GetIsInteractable(); }));
  EXPECT_EQ(Quiz()->Quiz()->Current()->question, question);
  Press(RightSlot());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Quiz()->Quiz()->Correct(), 1);
}

// The hint's cool-down is the session's: it lasts the dial's whole run, stands behind the pause
// menu, and ends early when the next question appears, which gives the button back.
TEST_F(FinaleRun, TheHintCooldownStandsBehindTheMenuAndEndsWhenTheNextQuestionAppears) {
  constexpr float dt = 1.0f / 50;
  stepper.SetDeltaTime(dt);
  OpenFromTheMenu(0);
  const Game::PlaySession& session = Quiz()->Session();
  const float span = Quiz()->hintTimer + 2 * View().hintStopWatch->scaleDuration;
  View().HintButton()->Click();
  EXPECT_FLOAT_EQ(session.HintCooldownLeft(), span);
  EXPECT_EQ(session.HintCount(), 1);
  stepper.Frames(30);
  const float left = session.HintCooldownLeft();
  EXPECT_NEAR(left, span - 30 * dt, 1e-4f);
  View().MenuButton()->Click();
  EXPECT_TRUE(session.GetIsPaused());
  auto* menu = Project().Resolve<Controllers::DialogMenu>();
  ASSERT_TRUE(StepUntil([&] { return menu->State() == States::Open; }));
  stepper.Seconds(span);
  EXPECT_FLOAT_EQ(session.HintCooldownLeft(), left) << "it stands behind the menu";
  menu->DialogView()->ResumeButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return View().GetIsInteractable(); }));
  EXPECT_FALSE(View().GetIsHintInteractable()) << "one wrong answer left: nothing to take away";
  const float resumed = session.HintCooldownLeft();
  Press(RightSlot());
  // Frame by frame: the answer's popup ends the cool-down at once, long before it would run out.
  int frames = 0;
  float before = resumed;
  while (session.HintCooldownLeft() > 0 && frames < 2000) {
    before = session.HintCooldownLeft();
    stepper.Frames(1);
    ++frames;
  }
  ASSERT_FLOAT_EQ(session.HintCooldownLeft(), 0);
  EXPECT_NEAR(before, resumed - static_cast<float>(frames - 1) * dt, 1e-3f);
  EXPECT_GT(before, dt) << "it ended early, it did not run out";
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(View().GetIsHintInteractable()) << "the next question gives the button back";
  View().HintButton()->Click();
  EXPECT_EQ(session.HintCount(), 2) << "and takes the press";
}

TEST_F(FinaleRun, ALockedFinaleButtonOpensNothing) {
  ASSERT_TRUE(OpenMenu(false));
  ASSERT_FALSE(Progress().IsFinaleUnlocked());
  Menu()->mainMenuView->finaleButtonLockUnlock->ButtonContainer()->Button()->Click();
  stepper.Seconds(2);
  EXPECT_FALSE(GetIsLoaded("finale"));
  EXPECT_TRUE(GetIsLoaded("mainMenu"));
}

}  // namespace
}  // namespace NavigationTest
