// The two all-found notices of a location: the title naming it, the count of the other kind
// still missing there, and the unlock notice shown only while its unlock is still ahead.
#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"
#include "engine/ui/Label.h"
#include "game/Controllers/Dialogs/DialogSceneAllBonusItemsFound.h"
#include "game/Controllers/Dialogs/DialogSceneAllSpecialItemsFound.h"
#include "game/Game/GameManager.h"
#include "game/UI/Localize.h"

namespace SceneDialogsTest {
namespace {

constexpr const char* kScene = "harbor";

// Fills the player progress with finds, opens one of the notices of the showcase and counts how
// often it closes.
class AllFound : public SceneFixture {
 protected:
  // Records distinct ids, so that each counts as a find of its own: Find(2, 1) adds s0 and s1 as
  // shields and r0 as a robot. The same ids may recur in another scene, where they are counted
  // separately.
  void Find(int shields, int robots, const std::string& scene = kScene) {
    for (int i = 0; i < shields; ++i) progress.GePlayerItemCountForSpecialItems(scene).OnFound("s" + std::to_string(i));
    for (int i = 0; i < robots; ++i) progress.GetPlayerItemCountForBonusItems(scene).OnFound("r" + std::to_string(i));
  }
  template <class D>
  void OpenAndClose(D& dialog) {
    dialog.Load().SetSceneName("Harbor");
    // Registered for each opening. The first test expects five closes from five openings, so a
    // handler of an earlier opening must not fire again.
    dialog.OnAfterClose([this](D&) { ++closes; });
    dialog.Open(0);
    Settle();
  }
  // A missing text counts as not shown.
  static bool Shown(const UI::Localize* text) { return text && text->Owner()->ActiveSelf(); }
  int closes = 0;
};

TEST_F(AllFound, AllRobotsTellsTheShieldsMissingAndTheBonusGamesWhileLocked) {
  struct Case {
    const char* name;
    int shieldsHere;
    bool bonusRecorded;
    bool everythingFound;
    int missing;
    bool notice;
  };
  const int max = Game().MaxSpecialItemsInScene();
  // The missing counts in the table are worked out for three shields a location: one found leaves
  // 2, and five found leave 0, not -2.
  ASSERT_EQ(max, 3);
  const Case cases[] = {{"none found", 0, false, false, 3, true},
                        {"one found", 1, false, false, 2, true},
                        {"unlock recorded", 1, true, false, 2, false},
                        {"unlock reached now", 1, false, true, 2, false},
                        {"more than a location holds", 5, false, false, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from empty progress, or the finds and unlocks of the case before would be
    // counted too.
    progress = Player::PlayerProgress();
    progress.SetCurrentSceneName(kScene);
    progress.SetIsBonusMiniGamesUnlocked(c.bonusRecorded);
    Find(c.shieldsHere, 0);
    // Another location's shields never count here.
    Find(2, 0, "elsewhere");
    // Reaches the robot total in a third scene while the recorded flag stays false. The notice
    // must go by the actual count as well as by the flag, and the shields missing here stay at 2.
    if (c.everythingFound) Find(0, Game().MaxTotalBonusItems(), "everywhere");
    auto& dialog = *showcase->dialogSceneAllBonusItemsFound;
    OpenAndClose(dialog);
    const Views::DialogSceneAllBonusItemsFound* view = dialog.DialogView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->sceneName->GetText(), "Harbor: All levels");
    EXPECT_EQ(view->shields->Text(), "Shields still hidden here: " + std::to_string(c.missing));
    EXPECT_EQ(Shown(view->bonusGamesMode.Get()), c.notice);
    // The text is filled in even in the cases where the notice is hidden.
    EXPECT_EQ(view->bonusGamesMode->Text(),
              "Find all " + std::to_string(Game().MaxTotalBonusItems()) + " robots to unlock the bonus games.");
    // The dialog has to be closed and settled before the next case loads it again.
    Escape();
    Settle();
  }
  EXPECT_EQ(closes, 5);
}

// The mirror of the test above: this notice counts robots and announces the unlimited mode.
TEST_F(AllFound, AllShieldsTellsTheRobotsMissingAndTheUnlimitedModeWhileLocked) {
  const int max = Game().MaxBonusItemsInScene();
  ASSERT_EQ(max, 3);
  struct Case {
    const char* name;
    int robotsHere;
    bool unlimitedRecorded;
    int missing;
    bool notice;
  };
  // With three robots a location, none found leaves 3 and one found leaves 2; the second case also
  // has the unlock recorded, which hides the notice.
  const Case cases[] = {{"none found", 0, false, 3, true}, {"one found", 1, true, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    progress = Player::PlayerProgress();
    progress.SetCurrentSceneName(kScene);
    progress.SetIsUnlimitedModeUnlocked(c.unlimitedRecorded);
    Find(0, c.robotsHere);
    auto& dialog = *showcase->dialogSceneAllSpecialItemsFound;
    OpenAndClose(dialog);
    const Views::DialogSceneAllSpecialItemsFound* view = dialog.DialogView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->robots->Text(), "Robots still hidden here: " + std::to_string(c.missing));
    EXPECT_EQ(Shown(view->unlimitedMode.Get()), c.notice);
    EXPECT_EQ(view->unlimitedMode->Text(),
              "Find all " + std::to_string(Game().MaxTotalSpecialItems()) + " shields to unlock the unlimited mode.");
    Escape();
    Settle();
  }
}

TEST_F(AllFound, TheContinueButtonClosesEither) {
  auto& dialog = *showcase->dialogSceneAllSpecialItemsFound;
  OpenAndClose(dialog);
  Engine::SceneObject* button = Part(dialog.DialogView(), "Panel/Continue");
  ASSERT_NE(button, nullptr);
  Press(button->GetComponent<UI::UIButton>());
  Settle();
  EXPECT_EQ(closes, 1);
  // Nothing stays on the dialog stack once the button has closed the notice.
  EXPECT_EQ(StackSize(), 0u);
}

}  // namespace
}  // namespace SceneDialogsTest
