// The display's counters and panels through the frame stepper: the found counter and its fill, the
// timer's forms, the score's count-up, the shield and robot counters, the mobile one-icon panels
// and their pulse, the combo meter's steps and the cool-down dials on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/core/LayoutRect.h"
#include "engine/text/Localization.h"
#include "game/Game/HudSceneDesktop.h"
#include "game/Game/HudSceneMobile.h"
#include "game/Game/PlaySession.h"
#include "game/Game/PanelTime.h"
#include "game/UI/Localize.h"
#include "game/UI/StopWatch.h"

namespace {

std::string Text(const Engine::UI::Label* label) { return label ? label->GetText() : "<none>"; }

class DesktopPanels : public HudTest::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    // static_cast checks nothing at run time, so the name passed to MakeHud must be one whose
    // display really is a HudSceneDesktop. The ASSERT after it catches a null result, not a wrong
    // type.
    desktop = static_cast<Game::HudSceneDesktop*>(MakeHud("HudSceneDesktop"));
    ASSERT_NE(desktop, nullptr);
  }
  Game::HudSceneDesktop* desktop = nullptr;
};

class MobilePanels : public HudTest::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    mobile = static_cast<Game::HudSceneMobile*>(MakeHud("HudSceneMobile"));
    ASSERT_NE(mobile, nullptr);
  }
  Game::HudSceneMobile* mobile = nullptr;
};

TEST(HudFormats, TheCounterShowsFoundOfTotalInTwoDigits) {
  // FormatItemCount takes the total first and then what is still left, not what is found: (12, 11)
  // is 12 - 11 = 1 found, shown as "01 / 12". Two digits are a minimum width, so 120 found keeps
  // all three.
  EXPECT_EQ(Game::HudSceneBase::FormatItemCount(12, 12), "00 / 12");
  EXPECT_EQ(Game::HudSceneBase::FormatItemCount(12, 11), "01 / 12");
  EXPECT_EQ(Game::HudSceneBase::FormatItemCount(120, 0), "120 / 120");
  EXPECT_EQ(Game::PanelTime::FormatTime(3, 7), "<mspace=20>03:07</mspace>");
  // PanelItemCounter takes the found count itself and pads nothing, so swapping the two formatters
  // changes both the number and its width.
  EXPECT_EQ(Game::PanelItemCounter::FormatCount(2, 3), "2 / 3");
}

TEST(HudFormats, TheFirstTimeCapsTheMinutesAndTakesTheSecondsFromTheRemainder) {
  struct Case {
    float time;
    int min;
    int sec;
  };
  // 754.6 is 12 * 60 + 34.6, cut down to 12:34. 4000 is 66 whole minutes and 40 seconds: the
  // minutes stop at 59 while the seconds stay 4000 mod 60 = 40. Taking the seconds from what the
  // capped minutes leave would give 460 instead.
  for (const Case& c : std::vector<Case>{{754.6f, 12, 34}, {4000, 59, 40}, {59.99f, 0, 59}, {0, 0, 0}, {3599, 59, 59}}) {
    // Both start at -1 so that an output SplitTime leaves unwritten cannot pass for the zeros some
    // cases expect.
    int min = -1;
    int sec = -1;
    Game::HudSceneBase::SplitTime(c.time, min, sec);
    EXPECT_EQ(min, c.min) << c.time;
    EXPECT_EQ(sec, c.sec) << c.time;
  }
}

TEST_F(DesktopPanels, TheCounterAndItsFillFollowTheFinds) {
  desktop->ShowItemCount(12, 12);
  EXPECT_EQ(Text(desktop->itemCountLabel.Get()), "00 / 12");
  EXPECT_FLOAT_EQ(desktop->progressFill->FillAmount(), 0);
  // The arguments are total and left, as in FormatItemCount. With 11 of 12 left the fill is the
  // found share, (12 - 11) / 12.
  desktop->ShowItemCount(12, 11);
  EXPECT_EQ(Text(desktop->itemCountLabel.Get()), "01 / 12");
  EXPECT_FLOAT_EQ(desktop->progressFill->FillAmount(), 1.0f / 12);
  desktop->ShowItemCount(0, 0);
  EXPECT_FLOAT_EQ(desktop->progressFill->FillAmount(), 0) << "no sets, no progress and no division by zero";
}

TEST_F(DesktopPanels, TheTimerKeepsItsDashesWithoutALimit) {
  const Engine::UI::Label* time = desktop->panelTime->timeLabel.Get();
  EXPECT_EQ(Text(time), Game::PanelTime::NoTimeText);
  // With the limit flag false the time passed in is ignored, although it is the same value that
  // shows as 12:34 two calls later.
  desktop->SetupTime(754.6f, false);
  EXPECT_EQ(Text(time), Game::PanelTime::NoTimeText);
  desktop->SetupTime(754.6f, true);
  EXPECT_EQ(Text(time), "<mspace=20>12:34</mspace>");
  desktop->SetupTime(4000, true);
  EXPECT_EQ(Text(time), "<mspace=20>59:40</mspace>");
  desktop->panelTime->Owner()->SetActive(false);
  // If the hidden panel were written, the label would read 01:02. The unchanged 59:40 shows that
  // the call stops at the inactive panel.
  desktop->ShowTime(1, 2);
  EXPECT_EQ(Text(time), "<mspace=20>59:40</mspace>") << "a hidden timer is not written";
}

TEST_F(DesktopPanels, TheScoreCountsFromThePreviousTargetInGroupedDigits) {
  Game::PanelScore* score = desktop->panelScore.Get();
  const Engine::UI::Label* label = score->scoreLabel.Get();
  EXPECT_EQ(Text(label), "0");
  desktop->ShowScore(12345);
  // The extra 0.05 seconds carries the stepper past the end of the count, so the label holds the
  // exact target and not a value from its last stretch.
  stepper.Seconds(score->scoreDuration + 0.05f);
  EXPECT_EQ(Text(label), "12,345");
  // A second count during the first starts from the first's target, not from the shown number.
  desktop->ShowScore(20000);
  stepper.Frames(2);
  // This interrupts the count to 20,000 after two frames. The new count runs from 20,000 down to
  // 10,000, so one frame later the label has to show something other than the old 12,345.
  desktop->ShowScore(10000);
  stepper.Frames(1);
  const std::string shown = Text(label);
  EXPECT_NE(shown, "12,345");
  stepper.Seconds(score->scoreDuration + 0.05f);
  EXPECT_EQ(Text(label), "10,000");
  // The same target again changes nothing.
  label->Owner()->GetComponent<Engine::UI::Label>()->SetText("marked");
  // The label was overwritten with a marker by hand, so any write from a restarted count would
  // replace it. Repeating the current target has to leave the marker alone even after a full
  // count's time.
  desktop->ShowScore(10000);
  stepper.Seconds(score->scoreDuration + 0.05f);
  EXPECT_EQ(Text(label), "marked");
}

TEST_F(DesktopPanels, TheShieldCounterShowsItsIconsInEachForm) {
  Game::PanelSpecialItems* shields = desktop->panelSpecialItems.Get();
  ASSERT_EQ(shields->items.size(), 3u);
  // The two icons of a slot are switched in different ways: the filled one by its object's active
  // state, the empty one by its component's enabled flag. An empty icon can therefore be off while
  // its object stays active, and a test must ask the right one.
  auto filledShown = [&](std::size_t i) { return shields->itemsFilled[i]->Owner()->ActiveSelf(); };
  auto emptyOn = [&](std::size_t i) { return shields->items[i]->Enabled(); };

  desktop->SetupSpecialItems(0, 3, true);
  EXPECT_TRUE(shields->Owner()->ActiveSelf());
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(emptyOn(i)) << i;
    EXPECT_FALSE(filledShown(i)) << i;
  }
  // Without its localization component the label is the plain count; with one, the term's text.
  EXPECT_EQ(Text(shields->itemsLabel.Get()), "0 / 3");

  // The found count is one-based while the icon vectors start at zero, so the second find switches
  // slot 1. GetSpecialItemIcon(2) below answers with the same slot.
  desktop->ShowSpecialItemFound(2, 3);
  EXPECT_EQ(Text(shields->itemsLabel.Get()), "2 / 3") << "the counter follows the find";
  EXPECT_FALSE(emptyOn(1));
  EXPECT_TRUE(filledShown(1));
  // Read before the stepper moves, this catches the scale at the start of its animation. After a
  // step it would already be above zero.
  EXPECT_FLOAT_EQ(shields->itemsFilled[1]->GetLayoutRect()->LocalScale().x, 0) << "it scales in";
  stepper.Seconds(shields->updateDuration + 0.05f);
  EXPECT_NEAR(shields->itemsFilled[1]->GetLayoutRect()->LocalScale().x, 1, 1e-4f);
  EXPECT_EQ(desktop->GetSpecialItemIcon(2), shields->itemsFilled[1].Get());

  shields->ShowSpecialItems(3, 3, false, true);
  EXPECT_TRUE(filledShown(0)) << "the map form shows only the first icon, filled when all are found";
  // Going from 3 of 3 back to 1 of 3 must undo the filled icon, so the map form can be shown again
  // for another state without leftovers.
  shields->ShowSpecialItems(1, 3, false, true);
  EXPECT_FALSE(filledShown(0));
  EXPECT_TRUE(shields->items[0]->Owner()->ActiveSelf());

  desktop->SetupSpecialItems(3, 3, true);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(filledShown(i)) << "the desktop shows a location's full row";
  // The last argument says whether the level has this kind at all. When it is false the whole
  // panel goes, whatever the counts are.
  desktop->SetupBonusItems(1, 2, false);
  EXPECT_FALSE(desktop->panelBonusItems->Owner()->ActiveSelf());
}

TEST_F(DesktopPanels, ACounterWithALocalizedLabelShowsTheCountTerm) {
  Game::PanelSpecialItems* shields = desktop->panelSpecialItems.Get();
  shields->itemsLabel->Owner()->AddComponent<UI::Localize>();
  shields->ShowSpecialItems(2, 3, false, false);
  EXPECT_EQ(Text(shields->itemsLabel.Get()), "2 / 3");
  // The text alone would be the same as the plain count, so the term is what proves that the label
  // was written through its Localize component.
  EXPECT_EQ(shields->itemsLabel->Owner()->GetComponent<UI::Localize>()->Term(), "X_OF_Y");
}

TEST_F(DesktopPanels, OnTheDesktopTheMobileOperationsDoNothing) {
  // A combo score of 1 is the factor without a combo, so on the desktop two quick finds leave it
  // there. The mobile display would answer 3 after the same two calls.
  EXPECT_EQ(desktop->GetComboScore(), 1);
  desktop->OnItemClicked();
  desktop->OnItemClicked();
  EXPECT_EQ(desktop->GetComboScore(), 1);
  // The returned tasks are complete at once, so a caller that awaits them goes on without waiting
  // for a frame.
  EXPECT_TRUE(desktop->ShowSpecialItemAvailable().GetIsCompleted());
  EXPECT_TRUE(desktop->ClearShowBonusItemAvailable().GetIsCompleted());
  // Nothing is checked afterwards: these two calls just have to return on a display that has no
  // use for them.
  desktop->SetupHiddenItems(0, 1, true);
  desktop->ShowHiddenItemFound(1, 1);
}

TEST_F(MobilePanels, AKindWhoseEveryOneIsFoundIsNotShown) {
  // The desktop shows a full row for the same 3 of 3, while here the panel disappears. The found
  // count is tested as well as the flag that the level has the kind.
  mobile->SetupSpecialItems(3, 3, true);
  EXPECT_FALSE(mobile->panelSpecialItems->Owner()->ActiveSelf()) << "even when the level places a shield";
  mobile->SetupSpecialItems(1, 3, true);
  EXPECT_TRUE(mobile->panelSpecialItems->Owner()->ActiveSelf());
  EXPECT_FALSE(mobile->panelSpecialItems->filled->Owner()->ActiveSelf());
  mobile->SetupBonusItems(0, 2, false);
  EXPECT_FALSE(mobile->panelBonusItems->Owner()->ActiveSelf());
  mobile->SetupHiddenItems(0, 1, true);
  mobile->ShowHiddenItemFound(1, 1);
  // One icon pair stands for the whole kind, so the find swaps the pair instead of filling a
  // numbered slot.
  EXPECT_TRUE(mobile->panelHiddenItems->filled->Owner()->ActiveSelf());
  EXPECT_FALSE(mobile->panelHiddenItems->unfilled->Enabled());
  EXPECT_EQ(mobile->GetSpecialItemIcon(1), mobile->panelSpecialItems->filled.Get());
}

TEST_F(MobilePanels, TheAttentionPulseStartsOnceAndEndsOnlyWhenOn) {
  Game::PanelObjects* robots = mobile->panelBonusItems.Get();
  mobile->SetupBonusItems(0, 2, true);
  EXPECT_TRUE(mobile->ClearShowBonusItemAvailable().GetIsCompleted()) << "no pulse: nothing to end";
  Engine::Task<void> first = mobile->ShowBonusItemAvailable();
  // Starting again while a pulse runs must not stack a second animation on the same panel. The
  // caller gets a completed task, and the first task remains the one to wait for.
  Engine::Task<void> second = mobile->ShowBonusItemAvailable();
  EXPECT_TRUE(second.GetIsCompleted()) << "a second pulse is the first";
  EXPECT_FALSE(first.GetIsCompleted());
  // The whole pulse lasts one scaleOutDuration for each loop. Finishing it does not clear the
  // available flag; that needs the explicit clear below.
  stepper.Seconds(robots->scaleOutDuration * static_cast<float>(robots->loops) + 0.1f);
  EXPECT_TRUE(first.GetIsCompleted());
  EXPECT_TRUE(robots->GetIsAvailableActive()) << "the flag stays until it is cleared";
  // A yoyo turns round at each loop: out, back, out. An odd number of loops ends at the enlarged
  // scale, so the clear has to shrink the panel back to 1.
  EXPECT_GT(robots->panel->LocalScale().x, 1.1f) << "three yoyo loops end enlarged";
  Engine::Task<void> clear = mobile->ClearShowBonusItemAvailable();
  stepper.Seconds(robots->scaleInDuration + 0.1f);
  EXPECT_TRUE(clear.GetIsCompleted());
  EXPECT_FALSE(robots->GetIsAvailableActive());
  EXPECT_NEAR(robots->panel->LocalScale().x, 1, 1e-4f);
}

TEST_F(MobilePanels, TheComboClimbsOneStepAFindAndFallsBackAsStepsDrain) {
  Game::PanelCombo* combo = mobile->panelCombo.Get();
  ASSERT_EQ(combo->multipliers.size(), 3u);
  const std::vector<int> factors = {combo->multipliers[0]->Multiplier(), combo->multipliers[1]->Multiplier(),
                                    combo->multipliers[2]->Multiplier()};
  ASSERT_EQ(factors, (std::vector<int>{2, 3, 4}));
  // The controller reads the score before it reports the find.
  std::vector<int> scored;
  // Each pass reads the factor before its own find raises it. The reads are 1, 2, 3, 4, and the
  // fifth is 4 again because the meter stays on its top step, index 2. One frame between finds is
  // too short for a step to drain.
  for (int find = 0; find < 5; ++find) {
    scored.push_back(mobile->GetComboScore());
    mobile->OnItemClicked();
    stepper.Frames(1);
  }
  EXPECT_EQ(scored, (std::vector<int>{1, 2, 3, 4, 4}));
  EXPECT_EQ(combo->MultiplierIndex(), 2);
  EXPECT_FLOAT_EQ(combo->multipliers[0]->filled->FillAmount(), 1) << "a step below the active one stays full";

  // Without finds the steps drain one after the other, down to no combo.
  stepper.Seconds(combo->multipliers[2]->duration + 0.1f);
  // Each step drains over its own duration, the highest first. The index goes 2, 1, 0, -1 and the
  // score 4, 3, 2, 1, so -1 is the index without a combo.
  EXPECT_EQ(mobile->GetComboScore(), 3);
  stepper.Seconds(combo->multipliers[1]->duration + 0.1f);
  EXPECT_EQ(mobile->GetComboScore(), 2);
  stepper.Seconds(combo->multipliers[0]->duration + 0.1f);
  EXPECT_EQ(mobile->GetComboScore(), 1);
  EXPECT_EQ(combo->MultiplierIndex(), -1);
}

TEST_F(MobilePanels, AHintOrTheEndDropsTheComboAtOnceAndAPauseHoldsIt) {
  Game::PanelCombo* combo = mobile->panelCombo.Get();
  mobile->OnItemClicked();
  mobile->OnItemClicked();
  EXPECT_EQ(mobile->GetComboScore(), 3);
  mobile->OnPause(true);
  stepper.Seconds(10);
  EXPECT_EQ(mobile->GetComboScore(), 3) << "paused, nothing drains";
  mobile->OnPause(false);
  mobile->OnHintClicked();
  // The score is read without a step in between: the combo is gone for scoring at once, while the
  // fills and labels get half a second below to run down.
  EXPECT_EQ(mobile->GetComboScore(), 1);
  stepper.Seconds(0.5f);
  for (const auto& step : combo->multipliers) {
    EXPECT_FLOAT_EQ(step->filled->FillAmount(), 0);
    EXPECT_NEAR(step->label->LocalScale().x, 0, 1e-4f);
  }
  mobile->OnItemClicked();
  mobile->OnCompleted();
  EXPECT_EQ(mobile->GetComboScore(), 1);
}

// The hint's dial shows the session's cool-down: it grows in, counts, stands while play is paused,
// shrinks away, and the button stays off until the controller gives it back.
TEST_F(DesktopPanels, TheHintDialShowsTheSessionsCooldown) {
  UI::StopWatch* dial = desktop->hintStopWatch.Get();
  const float grow = dial->scaleDuration;
  ASSERT_GT(grow, 0);
  const float span = desktop->HintCooldownSpan(30);
  // The cool-down is longer than the count it shows: it adds one scaleDuration for growing in and
  // one for shrinking away, so the number has its full 30 seconds on show.
  EXPECT_FLOAT_EQ(span, 30 + 2 * grow);
  Game::PlaySession::Settings settings;
  settings.hintCooldown = span;
  Game::PlaySession session(settings);
  session.Begin();
  ASSERT_TRUE(session.RequestHint(true));
  // The dial is drawn from the time the session has left and has no clock of its own here. Each
  // Advance therefore needs a show() before the dial can be checked.
  const auto show = [&] { desktop->ShowHint(30, session.HintCooldownLeft()); };
  show();
  EXPECT_FALSE(desktop->HintButton()->Interactable());
  EXPECT_EQ(Text(dial->label.Get()), "30");
  // 30 of 60 seconds fill half the dial, and the 15 left further down fill a quarter.
  EXPECT_FLOAT_EQ(dial->progress->FillAmount(), 0.5f) << "a full dial is a minute";
  EXPECT_NEAR(dial->GetLayoutRect()->LocalScale().x, 0, 1e-4f) << "it grows in from nothing";

  // The grow time comes off first, then 15 of the 30 seconds, which leaves 15 on the label.
  session.Advance(grow + 15);
  show();
  EXPECT_EQ(Text(dial->label.Get()), "15");
  EXPECT_FLOAT_EQ(dial->progress->FillAmount(), 0.25f);
  // The full scale is read from the dial, so the shrink check below holds for a dial laid out at a
  // size other than 1.
  const float full = dial->GetLayoutRect()->LocalScale().x;
  ASSERT_GT(full, 0);
  session.Pause();
  session.Advance(20);
  show();
  EXPECT_EQ(Text(dial->label.Get()), "15") << "a paused session's dial stands";
  session.Resume();

  // Half way out of its shrink: the in-back ease at one half, 1.70158 of overshoot.
  session.Advance(15 + grow / 2);
  show();
  const float s = 1.70158f;
  // At one half the in-back ease is 2.70158 * 0.125 - 1.70158 * 0.25, about -0.088. The dial is
  // therefore about 1.088 times its full size at this moment: it swells before it shrinks, and a
  // plain halfway value would be wrong.
  EXPECT_NEAR(dial->GetLayoutRect()->LocalScale().x, full * (1 - ((s + 1) * 0.125f - s * 0.25f)), 1e-4f);
  EXPECT_EQ(Text(dial->label.Get()), "00");
  EXPECT_FALSE(desktop->HintButton()->Interactable());
  // hintReady is reported by the Advance in which the cool-down runs out, so the caller has to
  // look at that step's result.
  EXPECT_TRUE(session.Advance(grow / 2).hintReady);
  show();
  EXPECT_NEAR(dial->GetLayoutRect()->LocalScale().x, 0, 1e-4f) << "hidden between countdowns";
  EXPECT_FALSE(desktop->HintButton()->Interactable()) << "the controller decides what the button becomes";
  desktop->SetHintInteractable(true);
  EXPECT_TRUE(desktop->HintButton()->Interactable());
}

TEST_F(DesktopPanels, ANewCountdownReplacesTheRunningOneWhoseAnswerNeverComes) {
  UI::StopWatch* dial = desktop->superHintStopWatch.Get();
  int first = 0;
  int second = 0;
  dial->Pause(true);  // nothing runs: nothing changes
  dial->StartCountdown(10, [&] { ++first; });
  stepper.Seconds(3);
  // Three seconds into the first countdown the second takes its place and must drop the first
  // callback, not call it early.
  dial->StartCountdown(4, [&] { ++second; });
  EXPECT_EQ(Text(dial->label.Get()), "04");
  stepper.Seconds(4 + 2 * dial->scaleDuration + 0.1f);
  EXPECT_EQ(second, 1);
  // By now more than the first countdown's 10 seconds and both its scale phases have passed since
  // it began, so a callback still waiting would have fired.
  stepper.Seconds(10);
  EXPECT_EQ(first, 0);
}

TEST_F(DesktopPanels, TheSuperHintDialGrowsInAndHidingShrinksItsButtonAway) {
  UI::StopWatch* dial = desktop->superHintStopWatch.Get();
  const float grow = dial->scaleDuration;
  // The second argument is the time left. The full span less half the grow time puts the dial
  // halfway through growing in, without stepping the clock.
  desktop->ShowSuperHint(2, desktop->SuperHintCooldownSpan(2) - grow / 2);
  EXPECT_FALSE(desktop->SuperHintButton()->Interactable());
  // Half way into its grow: the out-back ease at one half, 1.70158 of overshoot.
  const float s = 1.70158f;
  const float halfGrown = dial->GetLayoutRect()->LocalScale().x;
  // With 2 seconds and one scaleDuration left the grow is just over, which gives the full scale to
  // compare with. The out-back ease at one half is 1 - 0.338 + 0.425, about 1.088, so the dial is
  // already above full size halfway in.
  desktop->ShowSuperHint(2, 2 + grow);
  EXPECT_NEAR(halfGrown, dial->GetLayoutRect()->LocalScale().x * (1 - (s + 1) * 0.125f + s * 0.25f), 1e-4f);
  EXPECT_EQ(Text(dial->label.Get()), "02");
  desktop->SetSuperHintInteractable(true);
  desktop->HideSuperHint();
  // The button stops answering at once, but its container stays active until the delay and the
  // shrink have run.
  EXPECT_FALSE(desktop->SuperHintButton()->Interactable());
  stepper.Seconds(desktop->hideHintDelay + desktop->hideHintDuration + 0.05f);
  EXPECT_FALSE(desktop->superHintButtonContainer->Owner()->ActiveSelf());
  desktop->SetupSuperHint(false);
  EXPECT_FALSE(desktop->superHintButtonContainer->Owner()->ActiveSelf());
}

TEST_F(DesktopPanels, TheLowTimeNoticeRisesFadesAndPutsItselfBack) {
  Engine::UI::Label* notice = desktop->timeRemainLabel.Get();
  const Engine::Vector2 start = notice->GetLayoutRect()->AnchoredPosition();
  EXPECT_FALSE(notice->Owner()->ActiveSelf());
  int done = 0;
  desktop->ShowTimerCountdown(30, [&] { ++done; });
  EXPECT_TRUE(notice->Owner()->ActiveSelf());
  EXPECT_EQ(Text(notice), "Only 30 seconds left!");
  // The notice reaches y = 0 within about two seconds. The callback has not come after 4.35
  // seconds and has come by 4.65, so the two waits below enclose its end.
  stepper.Seconds(2.05f);
  EXPECT_NEAR(notice->GetLayoutRect()->AnchoredPosition().y, 0, 0.5f);
  stepper.Seconds(2.3f);
  EXPECT_EQ(done, 0);
  stepper.Seconds(0.3f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(notice->Owner()->ActiveSelf());
  // Position, alpha and scale all return to their starting values once the notice is hidden.
  // Without that a later warning would begin where this one ended, faded out.
  EXPECT_EQ(notice->GetLayoutRect()->AnchoredPosition().y, start.y);
  EXPECT_FLOAT_EQ(notice->GetAlpha(), 1);
  EXPECT_FLOAT_EQ(notice->GetLayoutRect()->LocalScale().x, 1);
}

TEST_F(DesktopPanels, WithoutHintsTheHintButtonLooksDisabled) {
  desktop->SetupHint(true);
  EXPECT_TRUE(desktop->HintButton()->Interactable());
  desktop->SetupHint(false);
  EXPECT_FALSE(desktop->HintButton()->IsInteractable());
}

TEST_F(DesktopPanels, TheIntroSlidesBothBarsInAndShowsTheModesList) {
  // The resting place is read before SetupAnimIn, which may move the bar away for its entrance.
  // Read later, it could not serve as the goal.
  const Engine::Vector2 top = desktop->panelTop->RectTransform()->AnchoredPosition();
  int done = 0;
  Engine::Tweening::Sequence intro = desktop->SetupAnimIn(Game::SceneMode::Silhouette, [&] { ++done; });
  // The mode's list is chosen while the intro is built, before the sequence plays.
  EXPECT_FALSE(desktop->itemListWord->Owner()->ActiveSelf());
  EXPECT_TRUE(desktop->itemListSilhouette->Owner()->ActiveSelf());
  stepper.Seconds(1);
  EXPECT_EQ(done, 0) << "built paused";
  // The sequence comes back paused, so a second of stepping leaves the callback uncalled.
  // StartAnimIn is what sets it going.
  desktop->StartAnimIn(intro);
  stepper.Seconds(desktop->panelTop->duration + 0.1f);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(desktop->panelTop->RectTransform()->AnchoredPosition().y, top.y, 0.5f);
}

}  // namespace
