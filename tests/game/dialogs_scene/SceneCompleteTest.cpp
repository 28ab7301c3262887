// The result tally: its rows counted up one after the other once the open transition has ended,
// the rows a first play, a used hint or the relaxed time mode leave out, the new-best marks, the
// shield and robot rows with their all-found marks, the row sounds and a close in mid-tally.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Controllers/Dialogs/DialogSceneComplete.h"
#include "game/UI/UICloseButton.h"

namespace SceneDialogsTest {
namespace {

using Controllers::DialogSceneComplete;
using Values = DialogSceneComplete::Values;

// A replay that beats both bests, with every bonus and items to show.
Values Replay() {
  // Less time and more points are better: 187.4 s beats 245 s, and 24780 beats 21300. The found
  // and all-found flags are not named here, so they keep their defaults.
  return {.hintBonusValue = 5000, .timeBonusValue = 3250, .accuracyBonusValue = 2000, .timePreviousValue = 245,
          .timeNowValue = 187.4f, .scorePreviousValue = 21300, .scoreNowValue = 24780, .totalScoreValue = 1248930,
          .specialItemCount = 2, .bonusItemCount = 1, .isHintUsed = false, .isHintBonusAvailable = true,
          .isTimeBonusAvailable = true, .isItemsAvailable = true};
}

// Opens the result dialog with given values and reads its labels. A row that has not been counted
// holds "-", which is how the tests tell an untouched row from a finished one.
class SceneComplete : public SceneFixture {
 protected:
  DialogSceneComplete& Dialog() { return *showcase->dialogSceneComplete; }
  Views::DialogSceneComplete* View() { return Dialog().DialogView(); }
  void Open(const Values& v) {
    // Setup comes before Open, because it builds the tally that then runs once the dialog is open.
    Dialog().Load().Setup(v);
    Dialog().OnAfterClose([this](DialogSceneComplete&) { ++closes; });
    Dialog().Open(0);
  }
  // Open, and the whole tally played.
  void OpenAndTally(const Values& v) {
    Open(v);
    // Has to outlast the whole tally; a longer one would leave the tests reading half-counted
    // rows.
    stepper.Seconds(12);
  }
  // A missing label gives a text of its own, which no expected value matches.
  static std::string Text(const Engine::Ref<Engine::UI::Label>& label) { return label ? label->GetText() : "<none>"; }
  static bool Shown(const Engine::Component* c) { return c && c->Owner()->ActiveSelf(); }
  int closes = 0;
};

TEST_F(SceneComplete, EveryRowCountsUpToItsValueAndBothNewBestsAreMarked) {
  OpenAndTally(Replay());
  const Views::DialogSceneComplete* v = View();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Text(v->hintBonus), "5,000");
  EXPECT_EQ(Text(v->accuracyBonus), "2,000");
  EXPECT_EQ(Text(v->timeBonus), "3,250");
  // Compared through the view's own formatter; the format itself is checked with literal times in
  // the last test.
  EXPECT_EQ(Text(v->timePrevious), Views::DialogSceneComplete::FormatTime(245));
  EXPECT_EQ(Text(v->timeNow), Views::DialogSceneComplete::FormatTime(187.4f));
  EXPECT_EQ(Text(v->scorePrevious), "21,300");
  EXPECT_EQ(Text(v->scoreNow), "24,780");
  EXPECT_EQ(Text(v->totalScore), "1,248,930");
  ASSERT_TRUE(Shown(v->newBestTime.Get()));
  ASSERT_TRUE(Shown(v->newBestScore.Get()));
  // Being active is not enough: a mark caught in the middle of its animation would not yet have
  // its full size.
  EXPECT_NEAR(v->newBestTime->LocalScale().x, 1, 1e-4);
  EXPECT_NEAR(v->newBestScore->LocalScale().x, 1, 1e-4);
}

TEST_F(SceneComplete, TheTallyWaitsForTheOpenTransitionAndThenGoesRowByRow) {
  Open(Replay());
  stepper.Seconds(0.3f);
  ASSERT_EQ(Dialog().State(), UI::DialogBaseCore::States::Opening);
  EXPECT_EQ(Text(View()->hintBonus), "-");
  // Goes frame by frame to stop on the first frame of the open state, before the count has moved
  // on. The limit of 40 frames keeps a dialog that never opens from looping forever, and the
  // assertion after it reports that case.
  for (int i = 0; i < 40 && Dialog().State() != UI::DialogBaseCore::States::Open; ++i) stepper.Frames(1);
  ASSERT_EQ(Dialog().State(), UI::DialogBaseCore::States::Open);
  EXPECT_EQ(Text(View()->hintBonus), "-") << "nothing counted before the end of the opening";
  // The hint bonus counts for 0.35 s from there.
  stepper.Seconds(0.2f);
  // After 0.2 s of the 0.35 s the count is a little over halfway, so the label holds neither the
  // dash nor the final 5,000.
  const std::string counting = Text(View()->hintBonus);
  EXPECT_NE(counting, "-");
  EXPECT_NE(counting, "5,000") << "still counting";
  EXPECT_EQ(Text(View()->totalScore), "-") << "a later row has not begun";
}

// One case of the row test: the values to show, then for each optional row whether it gets a
// number, and for each best mark whether it appears.
struct LeftOut {
  const char* name;
  Values values;
  bool hint, accuracy, time, timePrevious, scorePrevious, newBestTime, newBestScore;
};

class SceneCompleteRows : public SceneComplete, public ::testing::WithParamInterface<LeftOut> {};

TEST_P(SceneCompleteRows, RowsWithoutAValueStayDashedAndNoMarkShowsWithoutABetterResult) {
  const LeftOut& c = GetParam();
  OpenAndTally(c.values);
  const Views::DialogSceneComplete* v = View();
  // Comparing truth values lets one line check both directions: the row is filled when the case
  // says so, and stays dashed when it does not.
  EXPECT_EQ(Text(v->hintBonus) != "-", c.hint);
  EXPECT_EQ(Text(v->accuracyBonus) != "-", c.accuracy);
  EXPECT_EQ(Text(v->timeBonus) != "-", c.time);
  EXPECT_EQ(Text(v->timePrevious) != "-", c.timePrevious);
  EXPECT_EQ(Text(v->scorePrevious) != "-", c.scorePrevious);
  // The results of this play have no condition: time, score and total are filled in for each case.
  EXPECT_NE(Text(v->timeNow), "-");
  EXPECT_NE(Text(v->scoreNow), "-");
  EXPECT_NE(Text(v->totalScore), "-");
  EXPECT_EQ(Shown(v->newBestTime.Get()), c.newBestTime);
  EXPECT_EQ(Shown(v->newBestScore.Get()), c.newBestScore);
}

// Makes a case from the full replay by changing only what matters to it. It works on a copy, so
// the cases do not affect each other.
Values With(auto change) {
  Values v = Replay();
  change(v);
  return v;
}

// The prefix is left empty, and the last argument names each test after its case, so the names
// must be unique and valid in a test name. A previous value of -1 means no earlier result. A used
// hint drops the accuracy row along with the hint row. A result equal to the best, 245 s or 21300
// points, earns no mark, since it has to be strictly better.
INSTANTIATE_TEST_SUITE_P(
    , SceneCompleteRows,
    ::testing::Values(
        LeftOut{"replay", Replay(), true, true, true, true, true, true, true},
        LeftOut{"first_play", With([](Values& v) { v.timePreviousValue = -1; v.scorePreviousValue = -1; }), true, true,
                true, false, false, false, false},
        LeftOut{"hint_used", With([](Values& v) { v.isHintUsed = true; }), false, false, true, true, true, true, true},
        LeftOut{"no_hint_bonus", With([](Values& v) { v.isHintBonusAvailable = false; }), false, true, true, true, true,
                true, true},
        LeftOut{"relaxed", With([](Values& v) { v.isTimeBonusAvailable = false; }), true, true, false, true, true, true,
                true},
        LeftOut{"equal_bests", With([](Values& v) { v.timeNowValue = 245; v.scoreNowValue = 21300; }), true, true, true,
                true, true, false, false},
        LeftOut{"worse", With([](Values& v) { v.timeNowValue = 300; v.scoreNowValue = 100; }), true, true, true, true,
                true, false, false}),
    [](const ::testing::TestParamInfo<LeftOut>& info) { return std::string(info.param.name); });

// Of three icons a row, as many are filled as were found: two shields fill icons 0 and 1, one
// robot fills icon 0.
TEST_F(SceneComplete, TheShieldAndRobotRowsShowTheFoundIconsAndBothRowsPlayTheirSound) {
  Values v = Replay();
  v.specialItemCount = 2;
  v.bonusItemCount = 1;
  OpenAndTally(v);
  const Views::DialogSceneComplete* view = View();
  ASSERT_EQ(view->specialItemsFilled.size(), 3u);
  ASSERT_EQ(view->bonusItemsFilled.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Shown(view->specialItemsFilled[i].Get()), i < 2);
    if (i < 2) {
      EXPECT_NEAR(view->specialItemsFilled[i]->Owner()->GetTransform()->LocalScale().x, 1, 1e-4);
    }
    EXPECT_EQ(Shown(view->bonusItemsFilled[i].Get()), i < 1);
    EXPECT_FLOAT_EQ(view->bonusItems[i]->GetColor().a, i < 1 ? 0 : 1) << "the empty robot under a found one fades out";
  }
  // One sound for each of the two rows, not one for each icon.
  EXPECT_EQ(sfx.Count(Views::DialogSceneComplete::RewardsSfx), 2);
}

TEST_F(SceneComplete, NoShieldsFoundShowsNoShieldIconYetTheRowStillSounds) {
  Values v = Replay();
  v.specialItemCount = 0;
  v.bonusItemCount = 0;
  // Not done through the Open helper, because the sound count has to be read between Setup and
  // Open.
  Dialog().Load().Setup(v);
  // Both rows count although nothing was found, so the sound belongs to the row and not to its
  // icons.
  EXPECT_EQ(sfx.Count(Views::DialogSceneComplete::RewardsSfx), 2) << "heard when the tally is built";
  Dialog().Open(0);
  stepper.Seconds(12);
  for (const auto& icon : View()->specialItemsFilled) EXPECT_FALSE(Shown(icon.Get()));
}

// The mark depends on two flags. Completed by this level, it starts transparent and fades in;
// completed earlier, it is visible from the start; with the kind incomplete it stays hidden and
// its colour is left alone.
TEST_F(SceneComplete, AnAllFoundMarkFadesInOnlyWhenThisLevelCompletedTheKind) {
  struct Case {
    const char* name;
    bool found, allFound;
    bool shown;
    float alphaAtOpen;
  };
  const Case cases[] = {{"completed now", true, true, true, 0},
                        {"completed before", false, true, true, 1},
                        {"not complete", true, false, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Values v = Replay();
    v.specialItemCount = 3;
    v.isSpecialItemFound = c.found;
    v.isSpecialItemAllFound = c.allFound;
    v.bonusItemCount = 2;
    v.isBonusItemFound = c.found;
    v.isBonusItemAllFound = c.allFound;
    // Opened without playing the tally, since the starting alpha has to be read before any frame
    // runs.
    Open(v);
    for (Engine::UI::Label* mark : {View()->specialItemsAllFound.Get(), View()->bonusItemsAllFound.Get()}) {
      EXPECT_EQ(Shown(mark), c.shown);
      EXPECT_FLOAT_EQ(mark->GetColor().a, c.alphaAtOpen);
    }
    stepper.Seconds(12);
    // Holds for all three cases: only the first had to fade from 0 to 1, the others were at 1
    // already.
    for (Engine::UI::Label* mark : {View()->specialItemsAllFound.Get(), View()->bonusItemsAllFound.Get()})
      EXPECT_FLOAT_EQ(mark->GetColor().a, 1);
    Escape();
    Settle();
  }
}

TEST_F(SceneComplete, WithoutItemsTheItemsPanelIsHidden) {
  Values v = Replay();
  v.isItemsAvailable = false;
  Open(v);
  // Read without stepping a frame, so the panel must be hidden by the time Open returns and never
  // flashes up.
  EXPECT_FALSE(View()->itemsPanel->ActiveSelf());
}

TEST_F(SceneComplete, TheCloseButtonEndsTheTallyAtAnyPointAndTheLightGoesFirst) {
  Open(Replay());
  // Far enough in for the dialog to be open, yet with the tally still running.
  stepper.Seconds(1.5f);
  ASSERT_TRUE(View()->raysFx);
  Engine::SceneObject* close = Part(View(), "Panel/Continue");
  ASSERT_NE(close, nullptr);
  Press(close->GetComponent<UI::UIButton>());
  stepper.Frames(1);
  // The view may be gone by now as well, so it is tested before its light is read.
  EXPECT_FALSE(View() && View()->raysFx) << "the light is destroyed before the close";
  Settle();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Dialog().State(), UI::DialogBaseCore::States::Closed);
  EXPECT_EQ(View(), nullptr);
  stepper.Seconds(10);  // the killed tally writes into no destroyed label
  // Still one: the time after the close must not bring a second closing.
  EXPECT_EQ(closes, 1);
}

// Fractions are cut, not rounded, so 59.9 s reads 00:59. Minutes stop at 59 while the seconds
// still come from the remainder: 7200 s is 120 minutes and 0 seconds, shown as 59:00. Negative
// times read as zero.
TEST(SceneCompleteTime, TimesReadAsMinutesAndSecondsUpTo59Minutes) {
  const struct {
    float seconds;
    const char* shown;
  } cases[] = {{0, "00:00"}, {59.9f, "00:59"}, {65.9f, "01:05"}, {3599, "59:59"}, {7200, "59:00"}, {-1, "00:00"}};
  // The formatter wraps each time in the same mspace tag, so the table needs to hold only the
  // digits.
  for (const auto& c : cases)
    EXPECT_EQ(Views::DialogSceneComplete::FormatTime(c.seconds), fmt::format("<mspace=0.62em>{}</mspace>", c.shown))
        << c.seconds;
}

}  // namespace
}  // namespace SceneDialogsTest
