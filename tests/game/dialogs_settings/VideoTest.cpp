// The video dialog: the quality carousel and the full-screen switch on open, what apply changes
// (the quality level, the screen mode through the application), and that any other close changes
// nothing; on phones and tablets the switch is hidden and the mode stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "game/UI/UIButton.h"
#include "tests/game/dialogs_settings/SettingsFixture.h"
#include "testkit/ParamName.h"

namespace SettingsTest {
namespace {

// View() fetches the view from the dialog on every call, so it has to be called after
// OpenAndSettle; the tests use the result without a null check, apart from the first one, which
// asserts it.
class VideoDialog : public SettingsFixture {
 protected:
  Views::DialogSettingsVideo* View() const { return video->DialogView(); }
  // Frames with the screen changes applied between them, as the host's loop does.
  void RunWithScreen(float seconds) {
    // Each pass advances one frame and then applies what that frame requested, so the dialog can
    // see a new screen mode in the following frame at the earliest. With stepper.Frames alone a
    // requested mode would stay pending and a dialog waiting for it would not close.
    for (float t = 0; t < seconds; t += kFrame) {
      stepper.Frames(1);
      platform->ApplyPendingChanges();
    }
  }
  std::vector<std::string> PageTexts() const {
    std::vector<std::string> out;
    // The texts come out in child order, so comparing the list also checks the order of the pages.
    // A page without a label would be a null dereference here, not a failed expectation.
    Engine::SceneObject* content = View()->qualityContent.Get();
    for (int i = 0; i < content->ChildCount(); ++i)
      out.push_back(content->GetChild(i)->GetComponentInChildren<Engine::UI::Label>(true)->GetText());
    return out;
  }
  Engine::QualitySettings& Quality() { return platform->QualitySettings(); }
  bool GetIsFullScreen() const { return platform->Screen().GetIsFullScreen(); }
};

TEST_F(VideoDialog, OpensOnTheCurrentQualityWithEveryLevelNamedAndTheScreenMode) {
  OpenAndSettle(*video);
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(PageTexts(), (std::vector<std::string>{"Very low", "Low", "Medium", "High", "Very high", "Ultra"}));
  EXPECT_EQ(View()->QualityScrollSnap()->Pagination()->ChildCount(), 6);
  // Levels count from 0: Very low is 0, Low 1, Medium 2 and High 3, the same number the log line
  // below carries.
  EXPECT_EQ(View()->GetSelectedQuality(), 3);
  EXPECT_FALSE(View()->EnableFullScreen()->IsOn());
  EXPECT_TRUE(View()->EnableFullScreen()->Owner()->ActiveSelf());
  EXPECT_FALSE(View()->ResolutionInfo()->Owner()->ActiveSelf()) << "a developer's line only";
  EXPECT_EQ(CountLogLines("quality level 3 High"), 1);
}

TEST_F(VideoDialog, TheQualityTermIsTheNameUpperCasedWithUnderscores) {
  EXPECT_EQ(Views::DialogSettingsVideo::QualityTerm("Very High"), "QUALITY_VERY_HIGH");
  EXPECT_EQ(Views::DialogSettingsVideo::QualityTerm("Ultra"), "QUALITY_ULTRA");
}

// The two switches say what the test clicks; quality and fullScreen are the state expected after
// the close. From level 3 in a window, "Both" ends at level 4 in full screen.
struct ApplyCase {
  const char* name;
  bool nextPage;
  bool flipSwitch;
  int quality;
  bool fullScreen;
};

class VideoApplies : public VideoDialog, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(VideoApplies, SetsTheChosenLevelAndChangesTheModeOnlyWhenTheSwitchDiffers) {
  const ApplyCase& c = GetParam();
  OpenAndSettle(*video);
  if (c.nextPage) Click(View()->QualityScrollSnap()->nextButton.Get());
  if (c.flipSwitch) Click(View()->EnableFullScreen());
  stepper.Frames(2);
  Click(View()->ApplyButton());
  // Without a flipped switch there is no screen change to wait for, so one frame is enough to
  // leave Open. With one, no pending change has been applied yet at this point, which is what
  // makes the waiting state visible before RunWithScreen ends it.
  if (!c.flipSwitch) {
    stepper.Frames(1);
    EXPECT_NE(video->State(), States::Open) << "closes at once";
  } else {
    EXPECT_TRUE(video->GetIsChangingScreen());
    EXPECT_FALSE(video->View()->GetIsInteractable()) << "no second apply meanwhile";
  }
  RunWithScreen(2.0f);
  EXPECT_EQ(video->State(), States::Closed);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Quality().Level(), c.quality);
  EXPECT_EQ(GetIsFullScreen(), c.fullScreen);
  EXPECT_FALSE(GetHasStoredSettings()) << "the player's settings keep no video choice";
}

INSTANTIATE_TEST_SUITE_P(Applies, VideoApplies,
                         ::testing::Values(ApplyCase{"Unchanged", false, false, 3, false},
                                           ApplyCase{"NextQuality", true, false, 4, false},
                                           ApplyCase{"FullScreen", false, true, 3, true},
                                           ApplyCase{"Both", true, true, 4, true}),
                         [](const ::testing::TestParamInfo<ApplyCase>& info) { return std::string(info.param.name); });

class VideoCloses : public VideoDialog, public ::testing::WithParamInterface<bool> {};

TEST_P(VideoCloses, WithoutApplyNothingChanges) {
  OpenAndSettle(*video);
  // Both choices are moved away from their starting values first, so a leak of either into the
  // platform would show below.
  Click(View()->QualityScrollSnap()->nextButton.Get());
  Click(View()->EnableFullScreen());
  stepper.Frames(2);
  if (GetParam()) {
    Escape();
  } else {
    Click(View()->CancelButton());
  }
  // Pending changes are applied here too: a mode change requested by mistake would otherwise stay
  // pending and go unnoticed.
  RunWithScreen(1.0f);
  EXPECT_EQ(video->State(), States::Closed);
  EXPECT_EQ(Quality().Level(), 3);
  EXPECT_FALSE(GetIsFullScreen());
}

INSTANTIATE_TEST_SUITE_P(CancelOrEscape, VideoCloses, ::testing::Bool(),
                                                      Testkit::NameBy([](bool byEscape) {
                                                        return byEscape ? "EscapeKey" : "CancelButton";
                                                      }));

TEST_F(VideoDialog, OnAPhoneTheSwitchIsHiddenAndApplyKeepsTheMode) {
  Engine::HeadlessPlatformBackend::Config phone;
  phone.platform = Engine::RuntimePlatform::Android;
  // The phone starts in full screen, unlike the other tests, so a mode that was kept can be told
  // from one that was switched off.
  phone.screen.mode = Engine::FullScreenMode::FullScreenWindow;
  UsePlatform(phone);
  OpenAndSettle(*video);
  EXPECT_FALSE(View()->EnableFullScreen()->Owner()->ActiveSelf());
  // The hidden switch is forced to differ from the real mode, the very difference that makes apply
  // change the mode in the tests above.
  View()->EnableFullScreen()->SetIsOn(false);
  Click(View()->ApplyButton());
  RunWithScreen(1.0f);
  EXPECT_EQ(video->State(), States::Closed);
  EXPECT_TRUE(GetIsFullScreen());
}

}  // namespace
}  // namespace SettingsTest
