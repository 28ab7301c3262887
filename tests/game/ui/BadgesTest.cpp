// Badges: self-closing notices outside the dialog stack, one after another.
#include <gtest/gtest.h>

#include <deque>

#include "engine/core/SceneObject.h"
#include "engine/text/Localization.h"
#include "game/Achievements/Achievement.h"
#include "game/Controllers/BadgeAchievementUnlocked.h"
#include "tests/game/ui/UiFixture.h"

namespace UiTest {
namespace {

class Badges : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    WriteResource("Badges/Notice", R"({"$template": {"ui": true, "components": [
        {"type": "LayoutRect", "sizeDelta": [600, 160], "anchoredPosition": [0, 600]},
        {"type": "CanvasGroup"},
        {"type": "Views.BadgeAchievementUnlocked", "holdDuration": 0.5,
         "description": {"$ref": "Text", "component": "Label"}, "icon": {"$ref": "Icon", "component": "Image"},
         "openTransitionState": {"transitionStyle": "Move", "moveDirection": "Top", "duration": 0.2},
         "closeTransitionState": {"transitionStyle": "Fade", "duration": 0.2}}],
      "children": [
        {"name": "Text", "ui": true, "components": [{"type": "Label"}]},
        {"name": "Icon", "ui": true, "components": [{"type": "Image"}]}]}})");
    badge.SetTemplate(LoadTemplate("Badges/Notice"));
    container.Inject(badge);
  }

  void ShowNext() {
    if (badge.IsOpen() || queue.empty()) return;
    const std::string next = queue.front();
    queue.pop_front();
    badge.Load();
    badge.Setup(next, "missing_icon");
    badge.OnAfterClose([this, next](Controllers::BadgeAchievementUnlocked&) {
      Log(next + " closed");
      ShowNext();
    });
    badge.Open(0);
    Log(next + " opened");
  }
  int OpenBadgeViews() const {
    int n = 0;
    for (int i = 0; i < canvasObject->ChildCount(); ++i)
      if (canvasObject->GetChild(i)->GetComponent<Views::BadgeAchievementUnlocked>() &&
          !canvasObject->GetChild(i)->GetIsDestroying())
        ++n;
    return n;
  }

  Controllers::BadgeAchievementUnlocked badge;
  std::deque<std::string> queue;
};

TEST_F(Badges, QueuedNoticesAppearOneAfterTheOther) {
  queue = {"ONE", "TWO", "THREE"};
  ShowNext();
  int most = 0;
  for (int i = 0; i < 80; ++i) {
    Frames(1);
    most = std::max(most, OpenBadgeViews());
  }
  EXPECT_EQ(most, 1) << "never two at a time";
  EXPECT_EQ(Events(), (std::vector<std::string>{"ONE opened", "ONE closed", "TWO opened", "TWO closed", "THREE opened",
                                                "THREE closed"}));
  // Open 0.2 s, hold 0.5 s, close 0.2 s: each notice closes itself 0.9 s after it opened.
  EXPECT_NEAR(TimeOf("ONE closed") - TimeOf("ONE opened"), 0.9, 2 * kFrame + 1e-4);
  EXPECT_FALSE(badge.IsOpen());
}

TEST_F(Badges, ANoticeShowsAndClosesWithoutItsIcon) {
  queue = {"ONE"};
  ShowNext();
  Frames(2);
  Views::BadgeAchievementUnlocked* view = badge.BadgeView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->icon->GetSprite(), nullptr);
  EXPECT_EQ(view->description->GetText(), "ONE");
  Seconds(1.5f);
  EXPECT_TRUE(GetHasEvent("ONE closed"));
}

TEST_F(Badges, ANoticeShowsTheUnlockedTextOfItsAchievement) {
  Engine::Text::Localization localization;
  Engine::Text::LanguageSource terms;
  const int english = terms.AddLanguage("English", "en-US");
  localization.AddSource(std::move(terms));
  localization.GetSource(0).SetTranslation("ACH_MILLION_UNLOCKED", english, "A million points!");
  Engine::Text::Localization::SetCurrent(&localization);
  Achievements::Achievement million("score_over_1million", 0, 0, 0);
  million.SetUnlocked("ACH_MILLION_UNLOCKED");
  million.SetIconResource("1million");
  badge.Load();
  badge.Setup(million);
  badge.Open(0);
  EXPECT_EQ(badge.BadgeView()->description->GetText(), "A million points!");
  Seconds(1.5f);
  EXPECT_FALSE(badge.IsOpen()) << "it holds, then closes itself";
  Engine::Text::Localization::SetCurrent(nullptr);
}

TEST_F(Badges, ABadgeLeavesTheDialogStackAlone) {
  WriteDialogTemplate("Dialogs/Under", R"({"duration": 0.1})");
  auto dialog = MakeDialog("under", "Dialogs/Under");
  dialog->Load();
  dialog->Open(0);
  Seconds(0.6f);
  queue = {"ONE"};
  ShowNext();
  Seconds(0.4f);
  EXPECT_EQ(dialogManager->Dialogs().size(), 1u);
  EXPECT_FLOAT_EQ(dialog->View()->CanvasGroup()->Alpha(), 1.0f) << "not hidden";
  EXPECT_FLOAT_EQ(blurPanel->Size(), 1.0f);
  EXPECT_TRUE(dialogManager->GetIsCheckingForEscapeKey());
}

TEST_F(Badges, ANoticeDestroyedMidwayDoesNotBlockTheNextOnes) {
  queue = {"ONE", "TWO"};
  ShowNext();
  Frames(3);
  ASSERT_TRUE(badge.IsOpen());
  // Its screen goes away before the notice closed.
  Engine::SceneObject::Destroy(badge.BadgeView()->Owner());
  Frames(1);
  EXPECT_FALSE(badge.IsOpen());
  ShowNext();
  EXPECT_TRUE(GetHasEvent("TWO opened"));
}

TEST_F(Badges, TheOldViewsDestroyAfterANormalCloseKeepsTheNextNoticeOpen) {
  queue = {"ONE", "TWO"};
  ShowNext();
  Seconds(1.0f);  // ONE closed and TWO opened from its callback; ONE's object goes at the frame's end
  Frames(1);
  EXPECT_TRUE(GetHasEvent("TWO opened"));
  EXPECT_TRUE(badge.IsOpen());
}

}  // namespace
}  // namespace UiTest
