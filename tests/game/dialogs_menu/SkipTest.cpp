// The leave-level question and the end-of-deal choice: each button's result, the result of a
// close by Escape, and the skip choice hidden where a level may not be skipped.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>

#include "MenuFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/Controllers/Dialogs/DialogRestartOrMap.h"
#include "game/Controllers/Dialogs/DialogSkip.h"
#include "game/UI/UICloseButton.h"
#include "testkit/ParamName.h"

namespace MenuTest {
namespace {

using Controllers::DialogRestartOrMap;
using Controllers::DialogSkip;
using SkipResult = Controllers::DialogSkip::SkipResult;
using DealResult = Controllers::DialogRestartOrMap::DialogResult;

// Drives two showcase dialogs through open, answer and close, and reads the outcome as a caller
// would, from a callback that runs after the close. Each fixture's Open registers that callback,
// opens the dialog and lets it settle. The test then presses a button of the current view or
// Escape, settles again, and compares the stored result. The dialog objects are reused between
// openings, so some tests open again to show that an earlier answer is gone.
class Skip : public MenuFixture {
 protected:
  DialogSkip& Dialog() { return *showcase->dialogSkip; }
  void Open(bool canSkip) {
    Dialog().Load().SetTitle("Return to the map?").SetCanSkip(canSkip);
    Dialog().OnAfterClose([this](DialogSkip& d) {
      ++closes;
      result = d.Result();
    });
    Dialog().Open(0);
    Settle();
  }
  // The template's third button: it closes the view without a choice.
  UI::UIButton* StayButton() {
    Engine::SceneObject* panel = Dialog().DialogView()->Owner()->Find("Panel/Stay");
    return panel ? panel->GetComponent<UI::UIButton>() : nullptr;
  }
  int closes = 0;
  // Starts as Skip, so a Resume or Return seen later must have been written by the callback.
  SkipResult result = SkipResult::Skip;
};

// The values index the names array of the suite below, so the two orders must stay the same:
// LeaveButton is 1 and picks the second name.
enum class Choice { SkipButton, LeaveButton, StayButton, EscapeKey };

class SkipCloses : public Skip, public ::testing::WithParamInterface<std::pair<Choice, SkipResult>> {};

TEST_P(SkipCloses, TheCallerReadsTheChoiceAfterTheClose) {
  const auto [choice, expected] = GetParam();
  Open(true);
  ASSERT_EQ(StackSize(), 1u);
  switch (choice) {
    case Choice::SkipButton:
      Press(Dialog().DialogView()->SkipButton());
      break;
    case Choice::LeaveButton:
      Press(Dialog().DialogView()->AbortButton());
      break;
    case Choice::StayButton:
      Press(StayButton());
      break;
    case Choice::EscapeKey:
      Escape();
      break;
  }
  Settle();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(result, expected);
  EXPECT_EQ(StackSize(), 0u);
}

// Staying by button and staying by Escape must look alike to the caller: both rows expect Resume.
// The empty first argument leaves the suite without a prefix.
INSTANTIATE_TEST_SUITE_P(, SkipCloses,
                         ::testing::Values(std::pair{Choice::SkipButton, SkipResult::Skip},
                                           std::pair{Choice::LeaveButton, SkipResult::Return},
                                           std::pair{Choice::StayButton, SkipResult::Resume},
                                           std::pair{Choice::EscapeKey, SkipResult::Resume}),
                         Testkit::NameBy([](const std::pair<Choice, SkipResult>& c) {
                           constexpr std::array names{"SkipButton", "LeaveButton", "StayButton", "EscapeKey"};
                           return std::string(names[static_cast<std::size_t>(c.first)]);
                         }));

TEST_F(Skip, TheTitleFillsEveryLabelOfItsGroup) {
  Open(true);
  EXPECT_EQ(Texts(Dialog().DialogView()->TitleGroup()),
            (std::vector<std::string>{"Return to the map?"}));
}

TEST_F(Skip, WithoutSkipOnlyTheLeaveChoiceIsThereAndEscapeStays) {
  Open(false);
  const Views::DialogSkip* view = Dialog().DialogView();
  EXPECT_FALSE(GetIsShown(view->SkipButtonContainer()->Owner()));
  EXPECT_FALSE(GetIsShown(view->SkipPanel()));
  EXPECT_TRUE(GetIsShown(view->abortButtonContainer->Owner()));
  Escape();
  Settle();
  EXPECT_EQ(result, SkipResult::Resume);
  // The next caller that allows the skip sees it again: a fresh view.
  Open(true);
  EXPECT_TRUE(GetIsShown(Dialog().DialogView()->SkipPanel()));
  EXPECT_TRUE(GetIsShown(Dialog().DialogView()->SkipButtonContainer()->Owner()));
}

TEST_F(Skip, ASkipOfOneOpeningDoesNotSurviveIntoTheNext) {
  Open(true);
  Press(Dialog().DialogView()->SkipButton());
  Settle();
  // Fatal, because the rest proves nothing unless a Skip was really stored first.
  ASSERT_EQ(result, SkipResult::Skip);
  Open(true);
  // Read while the dialog is still open: the old Skip has to be gone before the new answer, not
  // just replaced by it.
  EXPECT_EQ(Dialog().Result(), SkipResult::Resume);
  Escape();
  Settle();
  EXPECT_EQ(result, SkipResult::Resume);
  // Two openings, two calls. A callback left over from the first Open would run again at the
  // second close and make it 3.
  EXPECT_EQ(closes, 2);
}

class RestartOrMap : public MenuFixture {
 protected:
  DialogRestartOrMap& Dialog() { return *showcase->dialogRestartOrMap; }
  void Open() {
    Dialog().Load().SetTitle("Out of moves").SetBody("Try again?");
    Dialog().OnAfterClose([this](DialogRestartOrMap& d) {
      ++closes;
      result = d.Result();
    });
    Dialog().Open(0);
    Settle();
  }
  int closes = 0;
  // The first row of the table expects Skip too, so there the count of closes shows that the
  // callback ran.
  DealResult result = DealResult::Skip;
};

TEST_F(RestartOrMap, EachButtonGivesItsChoiceAndEscapeNeverRepeatsAnEarlierOne) {
  struct Case {
    const char* name;
    std::function<UI::UIButton*(const Views::DialogRestartOrMap&)> button;  // none: Escape
    DealResult expected;
  };
  // The order matters, since the rows share one dialog: the restart row leaves Restart behind, and
  // the Escape right after it must give Abort instead. The same holds for map.
  const Case cases[] = {
      {"skip", [](const Views::DialogRestartOrMap& v) { return v.SkipButton(); }, DealResult::Skip},
      {"restart", [](const Views::DialogRestartOrMap& v) { return v.RestartButton(); }, DealResult::Restart},
      {"escape after restart", nullptr, DealResult::Abort},
      {"map", [](const Views::DialogRestartOrMap& v) { return v.AbortButton(); }, DealResult::Map},
      {"escape after map", nullptr, DealResult::Abort},
  };
  int expectedCloses = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    EXPECT_EQ(Texts(Dialog().DialogView()->TitleGroup()), (std::vector<std::string>{"Out of moves"}));
    EXPECT_EQ(Dialog().DialogView()->Body()->GetText(), "Try again?");
    // An empty function converts to false, which is how the two nullptr rows reach Escape.
    if (c.button) {
      Press(c.button(*Dialog().DialogView()));
    } else {
      Escape();
    }
    Settle();
    // Goes from 1 to 5 over the rows, so a callback that does not run, or runs twice, fails its
    // own row.
    EXPECT_EQ(closes, ++expectedCloses);
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(StackSize(), 0u);
  }
}

}  // namespace
}  // namespace MenuTest
