// The settings hub: the help switch and what apply and the other closes store, the build line,
// the hidden buttons, and the hub below its child dialogs (no clicks while they are open, back
// and usable after whatever closes them).
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "game/Core/BuildManifest.h"
#include "game/UI/UIButton.h"
#include "game/UI/UICanvasGroup.h"
#include "tests/game/dialogs_settings/SettingsFixture.h"
#include "testkit/ParamName.h"

namespace SettingsTest {
namespace {

using HelpMode = Player::PlayerSettings::HelpAndTooltipsMode;

// Base of the hub tests, adding a short way to the hub's view and one test for "back and usable".
// The suites below derive from it, some of them with a parameter.
class Hub : public SettingsFixture {
 protected:
  Views::DialogSettings* View() const { return hub->DialogView(); }
  // Usable needs both parts: the view takes input and has faded in to more than 0.99, a margin
  // that allows for float rounding at the end of the fade. A hub without a view counts as not
  // usable.
  bool GetIsHubUsable() const {
    UI::UICanvasGroup* view = hub->View();
    return view && view->GetIsInteractable() && view->CanvasGroup()->Alpha() > 0.99f;
  }
};

// The mode is kept as a plain number so that the cases can also store 1 and 2, each a single flag
// without the other; the test casts it to HelpMode.
struct HelpCase {
  int stored;
  bool switchShowsSkip;
  int storedAfterApply;
};

class HubHelpSwitch : public Hub, public ::testing::WithParamInterface<HelpCase> {};

// The switch means "skip", so it reads the opposite way to the flags: it is on only when nothing
// is stored. With 1 stored it shows off, and applying without touching it turns the lone flag into
// both, 3. The result is checked in the live settings and again in the file.
TEST_P(HubHelpSwitch, ShowsTheStoredFlagsAndApplyStoresBothOrNone) {
  settings.SetCurrentHelpAndTooltipsMode(static_cast<HelpMode>(GetParam().stored));
  OpenAndSettle(*hub);
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(View()->SkipHelpAndTooltips()->IsOn(), GetParam().switchShowsSkip);
  Click(View()->ApplyButton());
  RunUntilClosed(*hub);
  EXPECT_EQ(static_cast<int>(settings.CurrentHelpAndTooltipsMode()), GetParam().storedAfterApply);
  // Stops here when no file was written, since the next line dereferences what was read from it.
  ASSERT_TRUE(GetHasStoredSettings());
  EXPECT_EQ(static_cast<int>(ReadStoredSettings()->CurrentHelpAndTooltipsMode()), GetParam().storedAfterApply);
}

INSTANTIATE_TEST_SUITE_P(Flags, HubHelpSwitch,
                         ::testing::Values(HelpCase{0, true, 0}, HelpCase{1, false, 3}, HelpCase{2, false, 3},
                                           HelpCase{3, false, 3}),
                         Testkit::NameBy([](const HelpCase& c) { return fmt::format("stored_{}", c.stored); }));

// Starting from None the switch is on; one click turns it off, so apply has to write 3. The value
// is read back from the file, not from the live settings.
TEST_F(Hub, ApplyAfterFlippingTheSwitchStoresThatChoice) {
  settings.SetCurrentHelpAndTooltipsMode(HelpMode::None);
  OpenAndSettle(*hub);
  Click(View()->SkipHelpAndTooltips());
  stepper.Frames(2);
  Click(View()->ApplyButton());
  RunUntilClosed(*hub);
  EXPECT_EQ(static_cast<int>(ReadStoredSettings()->CurrentHelpAndTooltipsMode()), 3);
}

class HubCloses : public Hub, public ::testing::WithParamInterface<bool> {};

// The parameter is true for the escape key and false for the cancel button.
TEST_P(HubCloses, WithoutApplyNothingIsStored) {
  const bool byEscape = GetParam();
  settings.SetCurrentHelpAndTooltipsMode(HelpMode::None);
  OpenAndSettle(*hub);
  Click(View()->SkipHelpAndTooltips());
  stepper.Frames(2);
  // Proves that the click really flipped the switch. Without this, a missed click would leave
  // nothing to discard and the test would pass for the wrong reason.
  ASSERT_FALSE(View()->SkipHelpAndTooltips()->IsOn());
  if (byEscape) {
    Escape();
  } else {
    Click(View()->CancelButton());
  }
  RunUntilClosed(*hub);
  EXPECT_EQ(hub->State(), States::Closed);
  EXPECT_EQ(settings.CurrentHelpAndTooltipsMode(), HelpMode::None);
  // The fixture deletes the file that the profile setup wrote, so a file found here could only
  // come from the dialog.
  EXPECT_FALSE(GetHasStoredSettings());
}

INSTANTIATE_TEST_SUITE_P(CancelOrEscape, HubCloses, ::testing::Bool(),
                                                    Testkit::NameBy([](bool byEscape) {
                                                      return byEscape ? "EscapeKey" : "CancelButton";
                                                    }));

// The line from the first opening is the yardstick: after a close and a second opening, both the
// label and the text kept by the controller must still equal it.
TEST_F(Hub, TheBuildLineIsWorkedOutOnceAndShownAtEveryOpening) {
  OpenAndSettle(*hub);
  const std::string first = View()->Info()->GetText();
  EXPECT_EQ(first, app->GetBuildManifest().GetInfo());
  EXPECT_FALSE(first.empty());
  Click(View()->CancelButton());
  RunUntilClosed(*hub);
  OpenAndSettle(*hub);
  EXPECT_EQ(View()->Info()->GetText(), first);
  EXPECT_EQ(hub->BuildInfo(), first);
}

// Each flag is put back right after the opening and before the checks, so these also show that the
// reset leaves an open hub as it is. The second opening hides only the difficulty button, which
// proves that the hidden video button does not stay hidden.
TEST_F(Hub, TheHideFlagsHideTheVideoAndDifficultyButtons) {
  hub->SetHideVideoSettings(true);
  OpenAndSettle(*hub);
  hub->SetHideVideoSettings(false);
  EXPECT_FALSE(View()->videoButtonContainer->Owner()->ActiveSelf());
  EXPECT_TRUE(View()->difficultyButtonContainer->Owner()->ActiveSelf());
  EXPECT_TRUE(View()->languagesButtonContainer->Owner()->ActiveSelf());
  EXPECT_TRUE(View()->audioButtonContainer->Owner()->ActiveSelf());
  Click(View()->CancelButton());
  RunUntilClosed(*hub);
  hub->SetHideDifficultySettings(true);
  OpenAndSettle(*hub);
  hub->SetHideDifficultySettings(false);
  EXPECT_TRUE(View()->videoButtonContainer->Owner()->ActiveSelf());
  EXPECT_FALSE(View()->difficultyButtonContainer->Owner()->ActiveSelf());
}

// A child dialog over the hub and how it closes.
struct ChildCase {
  const char* name;
  // Pointer to the view's getter for the button that opens the child; the test calls it on the
  // live view, which does not exist yet when the cases are built.
  UI::UIButton* (Views::DialogSettings::*button)() const;
  int child;  // 0 languages, 1 audio, 2 video
  bool byEscape;
};

class HubChildren : public Hub, public ::testing::WithParamInterface<ChildCase> {
 protected:
  // The cases carry a number instead of a controller because they are made before SetUp loads the
  // controllers. Any number other than 0 and 1 gives the video dialog.
  UI::DialogBaseCore* Child() const {
    switch (GetParam().child) {
      case 0: return languages;
      case 1: return audio;
      default: return video;
    }
  }
};

TEST_P(HubChildren, TheHubTakesNoClicksWhileTheChildIsOpenAndIsBackAfterAnyClose) {
  OpenAndSettle(*hub);
  Click((View()->*GetParam().button)());
  // OpenAndSettle waited for the hub only; the child opened by this click needs a wait of its own
  // before its state is read.
  Settle();
  UI::DialogBaseCore* child = Child();
  ASSERT_EQ(child->State(), States::Open);
  EXPECT_FALSE(hub->View()->GetIsInteractable());
  EXPECT_LT(hub->View()->CanvasGroup()->Alpha(), 0.01f) << "hidden below the child";
  if (GetParam().byEscape) {
    // The child is known here only as a general dialog, so the cast reaches the base class that
    // has the cancel button.
    Escape();
  } else if (auto* base = dynamic_cast<Views::DialogSettingsBase*>(child->View())) {
    Click(base->CancelButton());
  }
  RunUntilClosed(*child);
  // Gives the hub time to fade back in after the child has closed; read at once, its alpha could
  // still be below the usable limit.
  Settle();
  EXPECT_EQ(child->State(), States::Closed);
  EXPECT_EQ(hub->State(), States::Open);
  EXPECT_TRUE(GetIsHubUsable());
  EXPECT_FALSE(GetHasStoredSettings());
}

// Three children, each closed once by its button and once by the key. The name becomes part of the
// test's name, so it must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Children, HubChildren,
    ::testing::Values(ChildCase{"LanguagesCancel", &Views::DialogSettings::LanguagesButton, 0, false},
                      ChildCase{"LanguagesEscape", &Views::DialogSettings::LanguagesButton, 0, true},
                      ChildCase{"AudioCancel", &Views::DialogSettings::AudioButton, 1, false},
                      ChildCase{"AudioEscape", &Views::DialogSettings::AudioButton, 1, true},
                      ChildCase{"VideoCancel", &Views::DialogSettings::VideoButton, 2, false},
                      ChildCase{"VideoEscape", &Views::DialogSettings::VideoButton, 2, true}),
    [](const ::testing::TestParamInfo<ChildCase>& info) { return std::string(info.param.name); });

TEST_F(Hub, CancellingDifficultyPage1ComesBackWithoutPage2) {
  OpenAndSettle(*hub);
  Click(View()->DifficultyButton());
  Settle();
  ASSERT_EQ(page1->State(), States::Open);
  Escape();
  RunUntilClosed(*page1);
  Settle();
  EXPECT_FALSE(page1->IsContinueSelected());
  // Both states are ruled out, because a page 2 still in its transition would not yet read as
  // Open.
  EXPECT_NE(page2->State(), States::Open);
  EXPECT_NE(page2->State(), States::Opening);
  EXPECT_TRUE(GetIsHubUsable());
}

TEST_F(Hub, ContinuingPage1OpensPage2WhileTheHubStaysHiddenAndItComesBackAfter) {
  OpenAndSettle(*hub);
  Click(View()->DifficultyButton());
  Settle();
  Click(page1->DialogView()->ContinueButton());
  RunUntilClosed(*page1);
  // Page 1 is closed by now; this wait is for page 2 to finish opening.
  Settle();
  ASSERT_EQ(page2->State(), States::Open);
  EXPECT_FALSE(hub->View()->GetIsInteractable());
  EXPECT_LT(hub->View()->CanvasGroup()->Alpha(), 0.01f);
  Escape();
  RunUntilClosed(*page2);
  Settle();
  EXPECT_TRUE(GetIsHubUsable());
}

// Guards against click handlers piling up over openings: one left from the first opening would
// make a single click open the child twice. The count is taken after the reopening, so only this
// click can change it.
TEST_F(Hub, AfterReopeningOneClickOpensTheChildOnce) {
  OpenAndSettle(*hub);
  Click(View()->CancelButton());
  RunUntilClosed(*hub);
  OpenAndSettle(*hub);
  const int before = audio->GetOpenedCount();
  Click(View()->AudioButton());
  Settle();
  EXPECT_EQ(audio->GetOpenedCount(), before + 1);
}

}  // namespace
}  // namespace SettingsTest
