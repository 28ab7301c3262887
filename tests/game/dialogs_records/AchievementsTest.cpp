// The achievements pages and the reward notice: pages and rows as the achievements declare
// them, the unlocked count, locked ones dimmed, items appearing only once their icon is in.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/text/LanguageSource.h"
#include "engine/ui/Toggle.h"
#include "game/Achievements/Achievement.h"
#include "game/Controllers/Dialogs/DialogAchievementUnlocked.h"
#include "game/Controllers/Dialogs/DialogAchievements.h"
#include "game/UI/BlurPanel.h"
#include "game/Views/AchievementItem.h"
#include "tests/game/dialogs_records/RecordsFixture.h"

namespace RecordsTest {
namespace {

// Builds the achievements pages from achievements made by hand and reads back the object tree they
// produce: pages under the content, rows under a page, items under a row, each item named by its
// achievement's id. A test records unlocks in the shared progress, then calls Load and Setup in
// that order, and the tree can be read from then on. Icons and scales settle only as frames run,
// so tests that look at them step the time first. The dialog gets plain pointers, and the fixture
// owns the achievements behind them.
class AchievementsDialog : public RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    dialog = LoadController<Controllers::DialogAchievements>("Dialogs/dialog_achievements");
    // A fatal failure in SetUp keeps the test body from running, so the tests use dialog without
    // checking it.
    ASSERT_NE(dialog, nullptr);
  }
  // The returned pointer stays valid when owned grows: the vector moves its unique_ptrs, not the
  // achievements they point to.
  const Achievements::Achievement* Make(const std::string& id, int page, int row, int order,
                                        const std::string& icon = "1million") {
    auto a = std::make_unique<Achievements::Achievement>(id, page, row, order);
    a->SetDescription("ACHIEVEMENT_DESC_" + id);
    a->SetIconResource(icon);
    owned.push_back(std::move(a));
    return owned.back().get();
  }
  // Needs a loaded view, since DialogView() is null once the dialog has been closed and removed.
  Engine::SceneObject* ContentObject() const { return dialog->DialogView()->Content()->Owner(); }
  // The item names of each page, row by row.
  std::vector<std::vector<std::string>> Layout() const {
    // The rows of all pages go into one flat list, so the result does not show where a page ends;
    // the test checks the page count separately.
    std::vector<std::vector<std::string>> out;
    Engine::SceneObject* content = ContentObject();
    for (int p = 0; p < content->ChildCount(); ++p)
      for (int r = 0; r < content->GetChild(p)->ChildCount(); ++r) {
        std::vector<std::string> names;
        Engine::SceneObject* row = content->GetChild(p)->GetChild(r);
        for (int i = 0; i < row->ChildCount(); ++i) names.push_back(row->GetChild(i)->Name());
        out.push_back(names);
      }
    return out;
  }
  // Searches page by page and row by row for the object with this name and returns null if there
  // is none. Ids should be unique within a test, as the first match wins.
  Views::AchievementItem* Item(const std::string& id) const {
    Engine::SceneObject* content = ContentObject();
    for (int p = 0; p < content->ChildCount(); ++p)
      for (int r = 0; r < content->GetChild(p)->ChildCount(); ++r) {
        Engine::SceneObject* row = content->GetChild(p)->GetChild(r);
        for (int i = 0; i < row->ChildCount(); ++i)
          if (row->GetChild(i)->Name() == id) return row->GetChild(i)->GetComponent<Views::AchievementItem>();
      }
    return nullptr;
  }

  Controllers::DialogAchievements* dialog = nullptr;
  std::vector<std::unique_ptr<Achievements::Achievement>> owned;
};

TEST_F(AchievementsDialog, PagesComeInPageOrderWithRowsAndPlacesAsDeclared) {
  // Made and passed out of order, so a correct layout cannot simply be the order of the list. Only
  // a1 and tie share a page, a row and an order, and there the list decides.
  const auto* late = Make("late", 2, 0, 0);
  const auto* b = Make("b", 1, 1, 0);
  const auto* a2 = Make("a2", 1, 0, 2);
  const auto* a1 = Make("a1", 1, 0, 1);
  const auto* tie = Make("tie", 1, 0, 1);
  progress.SetIsAchievementUnlocked("b", true);
  dialog->Load();
  dialog->Setup({late, b, a2, a1, tie});
  dialog->Open(0);
  Seconds(1.5f);

  // The declared pages are 1 and 2; the unused page 0 leaves no blank page in front.
  EXPECT_EQ(dialog->Pages(), 2);
  EXPECT_EQ(Layout(), (std::vector<std::vector<std::string>>{{"a1", "tie", "a2"}, {"b"}, {"late"}}))
      << "page 1 first; within a row by order, ties in list order";
  Views::DialogAchievements* view = dialog->DialogView();
  EXPECT_EQ(view->label->GetText(), "1 / 5") << "no term loaded: the plain count";
  Engine::SceneObject* bullets = view->ScrollSnap()->Pagination();
  ASSERT_GE(bullets->ChildCount(), 3);
  EXPECT_TRUE(bullets->GetChild(0)->ActiveSelf());
  EXPECT_TRUE(bullets->GetChild(1)->ActiveSelf());
  // There are more bullets than pages, and the surplus one is hidden rather than missing.
  EXPECT_FALSE(bullets->GetChild(2)->ActiveSelf());
  EXPECT_EQ(view->ScrollSnap()->Screens(), 2);
  EXPECT_EQ(view->ScrollSnap()->CurrentScreen(), 0);
}

TEST_F(AchievementsDialog, TheCountShowsItsTermWhenTheTermsAreLoaded) {
  std::ifstream in(std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "content/Resources/Terms/Records.json");
  localization.AddSource(Engine::Text::LanguageSource::FromJson(nlohmann::json::parse(in), "Records.json"));
  // Source and language are in place before Setup, because the label is read right after it,
  // without opening the dialog.
  localization.SetCurrentLanguageCode("de");
  dialog->Load();
  dialog->Setup({Make("x", 0, 0, 0), Make("y", 0, 0, 1)});
  EXPECT_EQ(dialog->DialogView()->label->GetText(), "Freigeschaltet: 0 / 2");
}

TEST_F(AchievementsDialog, ARecordedButUnrewardedAchievementCountsAndShowsUnlocked) {
  // The false marks the reward as still outstanding; the achievement counts as unlocked all the
  // same, so the count is 1 of 2.
  progress.SetIsAchievementUnlocked("pending", false);
  dialog->Load();
  dialog->Setup({Make("pending", 0, 0, 0), Make("locked", 0, 0, 1)});
  dialog->Open(0);
  Seconds(1.5f);
  EXPECT_EQ(dialog->UnlockedCount(), 1);
  EXPECT_FLOAT_EQ(Item("pending")->canvasGroup->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(Item("locked")->canvasGroup->Alpha(), Item("locked")->alpha);
  // Without this the check above would prove little: at an alpha of 1 a locked item would look
  // like an unlocked one.
  EXPECT_LT(Item("locked")->alpha, 1.0f);
}

TEST_F(AchievementsDialog, ItemsAppearOnlyAfterTheirIconHasLoaded) {
  dialog->Load();
  dialog->Setup({Make("one", 0, 0, 0, "1million"), Make("none", 0, 0, 1, "no_such_icon")});
  Views::AchievementItem* one = Item("one");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->Owner()->GetTransform()->LocalScale().x, 0.0f);
  EXPECT_EQ(one->icon->GetSprite(), nullptr);
  // Enough for the icon to arrive but far short of the delay before the item grows, so the two
  // steps can be seen apart.
  Frames(2);
  EXPECT_NE(one->icon->GetSprite(), nullptr) << "loaded the frame after";
  EXPECT_EQ(one->Owner()->GetTransform()->LocalScale().x, 0.0f) << "the scale-in waits 0.25 s";
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(one->Owner()->GetTransform()->LocalScale().x, 1.0f);
  EXPECT_EQ(Item("none")->icon->GetSprite(), nullptr) << "a missing icon leaves the image empty";
  // The item without an icon still grows to full size; a failed load must not keep it hidden.
  EXPECT_FLOAT_EQ(Item("none")->Owner()->GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(AchievementsDialog, ThreeRowsOverflowAPage) {
  dialog->Load();
  dialog->Setup({Make("r0", 0, 0, 0), Make("r1", 0, 1, 0), Make("r2", 0, 2, 0)});
  // Sizes are read only after a frame has run, which gives the layout time to be worked out.
  Frames(1);
  Engine::SceneObject* page = ContentObject()->GetChild(0);
  ASSERT_EQ(page->ChildCount(), 3);
  const float pageHeight = page->GetLayoutRect()->Size().y;
  float rows = 0;
  for (int i = 0; i < 3; ++i) rows += page->GetChild(i)->GetLayoutRect()->Size().y;
  // Each row takes half the height of its page, so two rows fill a page and a third sticks out by
  // half a page.
  EXPECT_FLOAT_EQ(rows, 1.5f * pageHeight);
}

TEST_F(AchievementsDialog, ClosingBeforeTheIconsLoadLeavesNothingBehind) {
  dialog->Load();
  dialog->Setup({Make("gone", 0, 0, 0)});
  // No frame has run since Setup, so the icon is still to come. The frames that follow are those
  // in which it would arrive, now with no view to receive it.
  dialog->Close(true);
  Frames(3);
  EXPECT_EQ(dialog->DialogView(), nullptr);
}

// Needs no scene or fixture, as the split uses just the count and maxContainerSize. 7 gives 3, 3
// and 1, while 6 gives 3 and 3 with no empty chunk behind them; zero and negative counts give no
// chunks at all.
TEST(AchievementsSizes, ACountSplitsIntoFullChunksThenTheRest) {
  Controllers::DialogAchievements d;
  d.maxContainerSize = 3;
  EXPECT_EQ(d.CalcContainerSizes(7), (std::vector<int>{3, 3, 1}));
  EXPECT_EQ(d.CalcContainerSizes(6), (std::vector<int>{3, 3}));
  EXPECT_EQ(d.CalcContainerSizes(2), (std::vector<int>{2}));
  EXPECT_TRUE(d.CalcContainerSizes(0).empty());
  EXPECT_TRUE(d.CalcContainerSizes(-4).empty());
}

class RewardNotice : public RecordsFixture {};

TEST_F(RewardNotice, ShowsTheTextAndTheIconAndARunSharesOneBackdrop) {
  auto* notice = LoadController<Controllers::DialogAchievementUnlocked>("Dialogs/dialog_achievement_unlocked");
  ASSERT_NE(notice, nullptr);
  notice->Load().Setup("Sharp eye", "100percent_accuracy");
  // The backdrop belongs to the run, not to one notice: the first may not close it and the second
  // may not open it, so it stays up between the two.
  notice->SetCanCloseBlurPanel(false);
  notice->Open(0);
  Seconds(1.5f);
  Views::DialogAchievementUnlocked* view = notice->DialogView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->unlocked->GetText(), "Sharp eye");
  EXPECT_NE(view->icon->GetSprite(), nullptr);
  notice->Close(false);
  Seconds(1.0f);
  EXPECT_TRUE(dialogManager->GetBlurPanel()->GetIsActive()) << "the next notice keeps the backdrop";
  // The second notice is not told to leave the backdrop, and its closing is expected to remove it,
  // so the setting made for the first must no longer apply by then.
  notice->Load().Setup("Keen finder", "found_500_items");
  notice->SetCanOpenBlurPanel(false);
  notice->Open(0);
  Seconds(1.5f);
  EXPECT_EQ(notice->State(), UI::DialogBaseCore::States::Open);
  notice->Close(false);
  Seconds(1.0f);
  EXPECT_FALSE(dialogManager->GetBlurPanel()->GetIsActive()) << "the last one takes the backdrop away";
}

}  // namespace
}  // namespace RecordsTest
