// The tab strip's layout, the page scroller of a panel, the sequence timings and the help texts'
// parameters.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "game/Game/DialogHelpGlobalParams.h"
#include "game/Game/SequenceTimings.h"
#include "game/HelpInfo/HelpMenuButton.h"
#include "game/HelpInfo/HelpPageScroller.h"
#include "game/UI/UIButton.h"
#include "game/Views/Dialogs/DialogHelp.h"
#include "tests/game/dialogs_help/HelpFixture.h"

namespace HelpTest {
namespace {

// Tab labels from a language source of the test's own.
class HelpStrip : public HelpFixture {
 protected:
  // The terms match menus with the ids S and L: S gets the caption "X", which needs less than the
  // least tab width, and L a caption that outgrows it.
  void SetUp() override {
    HelpFixture::SetUp();
    Engine::Text::Localization::SetCurrent(&localization);
    localization.AddSource(Engine::Text::LanguageSource::FromJsonText(R"({
      "languages": [{"name": "English", "code": "en-US"}],
      "terms": {"HELP_MENU_S": {"translations": {"en-US": "X"}},
                "HELP_MENU_L": {"translations": {"en-US": "A tab with a rather long label"}}}})", "test"));
  }
  // The current localization is cleared last, once the dialog is gone, because the pointer would
  // otherwise outlive this fixture's member.
  void TearDown() override {
    HelpFixture::TearDown();
    Engine::Text::Localization::SetCurrent(nullptr);
  }
  float ContentWidth() const { return View().MenusContainer()->Size().x; }

  Engine::Text::Localization localization;
};

TEST_F(HelpStrip, TabsFitTheirLabelsButNeverFallBelowTheLeastWidth) {
  Dialog(Menu("root", "", {Menu("S", "PanelWord"), Menu("L", "PanelWord")}));
  Open(nullptr);
  const auto tabs = dialog->MenuButtons();
  ASSERT_EQ(tabs.size(), 2u);
  EXPECT_EQ(tabs[0]->label->GetText(), "X");
  EXPECT_FLOAT_EQ(tabs[0]->Width(), static_cast<float>(tabs[0]->minWidth));
  const float text = tabs[1]->label->TextBounds().width;
  // A tab is its text plus a margin on both sides, rounded down: a text of 200.6 with a margin of
  // 10 would give floor(220.6) = 220.
  EXPECT_FLOAT_EQ(tabs[1]->Width(), std::floor(text + 2 * tabs[1]->margin));
  EXPECT_GT(tabs[1]->Width(), static_cast<float>(tabs[1]->minWidth));
  // From the left inset, one spacing apart; the strip keeps its authored width.
  const Engine::UI::RectOffset insets = View().layoutGroup->Padding();
  const float spacing = View().layoutGroup->Spacing();
  // Anchored positions are tab centres here, hence the half widths. With an inset of 10, a spacing
  // of 5 and widths of 100 and 200, the centres would be 10 + 50 = 60 and 10 + 100 + 5 + 100 =
  // 215.
  EXPECT_FLOAT_EQ(tabs[0]->RectTransform()->AnchoredPosition().x, insets.left + tabs[0]->Width() / 2);
  EXPECT_FLOAT_EQ(tabs[1]->RectTransform()->AnchoredPosition().x,
                  insets.left + tabs[0]->Width() + spacing + tabs[1]->Width() / 2);
  EXPECT_FLOAT_EQ(ContentWidth(), View().contentWidth);
}

TEST_F(HelpStrip, ManyTabsWidenTheStripAndRecordOnePositionPerTab) {
  std::vector<HelpInfo::HelpMenu*> subs;
  // The same id gives each tab the same caption and width, so the sums below can use the first
  // tab's width for all.
  for (int i = 0; i < 8; ++i) subs.push_back(Menu("L", "PanelWord"));
  Dialog(Menu("root", "", subs));
  Open(nullptr);
  const auto tabs = dialog->MenuButtons();
  const Engine::UI::RectOffset insets = View().layoutGroup->Padding();
  const float spacing = View().layoutGroup->Spacing();
  const float total = insets.left + insets.right + 8 * (spacing + tabs[0]->Width());
  // Eight tabs have seven gaps, while `total` counts eight, so one spacing comes off.
  EXPECT_FLOAT_EQ(ContentWidth(), total - spacing);
  ASSERT_EQ(View().positions.size(), 8u);
  // The strip moves left to reach later tabs, so their x is smaller. With an inset of 10, widths
  // of 100 and a spacing of 5, positions 0 and 3 would lie 10 + 3 * 105 = 325 apart.
  EXPECT_FLOAT_EQ(View().positions[0].x - View().positions[3].x, insets.left + 3 * (tabs[0]->Width() + spacing));
  // Next glides the strip towards the tab.
  ClickButton(View().nextButtonContainer.Get());
  EXPECT_TRUE(View().GetIsGliding());
  Settle();
  EXPECT_EQ(dialog->CurrentMenuIndex(), 1);
}

// Which tabs show: each one whole inside the strip, none that the strip's edge would cut.
std::vector<bool> Shown(const std::vector<HelpInfo::HelpMenuButton*>& tabs) {
  std::vector<bool> out;
  for (HelpInfo::HelpMenuButton* tab : tabs) {
    const auto* group = tab->Owner()->GetComponent<Engine::UI::CanvasGroup>();
    // Being shown takes both visibility and receiving clicks; a tab without a CanvasGroup counts
    // as hidden.
    out.push_back(group && group->Alpha() > 0 && group->BlocksRaycasts());
  }
  return out;
}

std::vector<bool> Whole(const std::vector<HelpInfo::HelpMenuButton*>& tabs, const Engine::Rect& strip) {
  std::vector<bool> out;
  for (HelpInfo::HelpMenuButton* tab : tabs) {
    const Engine::Rect r = tab->RectTransform()->WorldRect();
    // One unit of slack on each side absorbs rounding. For a strip from 100 to 500, a tab from
    // 99.5 to 300 is whole, while one from 300 to 502 is not, as 502 > 501.
    out.push_back(r.x >= strip.x - 1 && r.x + r.width <= strip.x + strip.width + 1);
  }
  return out;
}

TEST_F(HelpStrip, OnlyTabsWhollyInsideTheStripShowAndTheArrowsBringTheOthersIn) {
  std::vector<HelpInfo::HelpMenu*> subs;
  for (int i = 0; i < 6; ++i) subs.push_back(Menu("L", "PanelWord"));
  Dialog(Menu("root", "", subs));
  Open(nullptr);
  const auto tabs = dialog->MenuButtons();
  // Taken once and used for both checks: the arrows move the tabs inside the strip, not the strip.
  const Engine::Rect strip = View().menuScrollRect->Owner()->GetLayoutRect()->WorldRect();
  const std::vector<bool> first = Shown(tabs);
  EXPECT_EQ(first, Whole(tabs, strip));
  EXPECT_TRUE(first.front()) << "the strip starts at the first tab";
  EXPECT_FALSE(first.back()) << "six long tabs overflow the strip";

  ClickButton(View().nextButtonContainer.Get());
  Settle();
  const std::vector<bool> second = Shown(tabs);
  EXPECT_EQ(second, Whole(tabs, strip));
  EXPECT_FALSE(second.front()) << "the first tab went out at the left";
  EXPECT_TRUE(second[1]);
}

class HelpPages : public HelpFixture {
 protected:
  // Each test starts on the first page of A, which has three pages; C has one.
  void SetUp() override {
    HelpFixture::SetUp();
    Dialog(Menu("root", "", {Menu("A", "PanelBasics"), Menu("C", "PanelZoom")}));
    Open(nullptr);
  }
  HelpInfo::HelpPageScroller& Scroller() const { return *View().pageScroller; }
  std::string Counter() const { return Scroller().pagesLabel->GetText(); }
  UI::UIButtonContainer& PrevPage() const { return *Scroller().prevButtonContainer; }
  UI::UIButtonContainer& NextPage() const { return *Scroller().nextButtonContainer; }
  // A horizontal drag across the page area (its centre is at (640, 435) on this screen).
  void Drag(float dx, int frames) {
    // The frame count sets the speed, which helps decide between swipe and drag: Drag(-75, 6) goes
    // from 700 to 625 in steps of 12.5 pixels. A negative `dx` pulls towards the next page.
    const float x0 = 700, y = 435;
    stepper.PointerDown(x0, y);
    for (int i = 1; i <= frames; ++i) stepper.PointerMove(x0 + dx * static_cast<float>(i) / frames, y);
    stepper.PointerUp(x0 + dx, y);
  }
};

TEST_F(HelpPages, APanelOfThreePagesIsPagedByItsButtons) {
  EXPECT_EQ(Scroller().TotalPages(), 3);
  EXPECT_EQ(Counter(), "1 / 3");
  EXPECT_TRUE(PrevPage().Owner()->ActiveSelf());
  EXPECT_FALSE(PrevPage().Button()->Interactable());
  EXPECT_TRUE(NextPage().Button()->Interactable());
  ClickButton(&NextPage());
  EXPECT_EQ(Counter(), "2 / 3") << "shown at once";
  // Twelve frames, too short to end the glide. The assertion below is fatal because the counter
  // check after it means something only in mid-glide.
  stepper.Seconds(0.6f);
  ASSERT_TRUE(Scroller().GetIsGliding());
  EXPECT_EQ(Counter(), "2 / 3") << "still, while the last pixels of the way glide";
  Settle();
  EXPECT_EQ(Scroller().CurrentPage(), 1);
  ClickButton(&NextPage());
  Settle();
  EXPECT_EQ(Counter(), "3 / 3");
  EXPECT_FALSE(NextPage().Button()->Interactable());
  EXPECT_TRUE(PrevPage().Button()->Interactable());
}

TEST_F(HelpPages, AQuickSwipeTurnsOnePageAndASlowDragSettlesOnTheNearest) {
  // 150 layout units are 75 pixels here, in 6 frames: one page even though far less than half.
  Drag(-75, 6);
  Settle();
  EXPECT_EQ(Scroller().CurrentPage(), 1);
  EXPECT_EQ(Counter(), "2 / 3");
  EXPECT_FLOAT_EQ(Scroller().ScrollRect()->Content()->LocalPosition().x, Scroller().GetPosition(1).x);
  // 40 percent of a page (720 units, 360 pixels) over 40 frames: back where it was.
  Drag(-360, 40);
  Settle();
  EXPECT_EQ(Scroller().CurrentPage(), 1);
  EXPECT_FLOAT_EQ(Scroller().ScrollRect()->Content()->LocalPosition().x, Scroller().GetPosition(1).x);
}

TEST_F(HelpPages, ASwipePastTheFirstOrTheLastPageTurnsNothing) {
  // At 18.75 pixels a frame this is faster than the swipe that turns a page in the test above, so
  // it is the edge that must hold it.
  Drag(75, 4);
  Settle();
  EXPECT_EQ(Scroller().CurrentPage(), 0);
  EXPECT_EQ(Counter(), "1 / 3");
  Scroller().GotoPage(2, true);
  EXPECT_EQ(Counter(), "3 / 3");
  Drag(-75, 4);
  Settle();
  EXPECT_EQ(Scroller().CurrentPage(), 2);
  EXPECT_EQ(Counter(), "3 / 3");
  EXPECT_FLOAT_EQ(Scroller().ScrollRect()->Content()->LocalPosition().x, Scroller().GetPosition(2).x);
}

TEST_F(HelpPages, AOnePagePanelHidesThePageButtonsAndDoesNotScroll) {
  ClickTab("C");
  Settle();
  EXPECT_EQ(Scroller().TotalPages(), 1);
  EXPECT_EQ(Counter(), "1 / 1");
  EXPECT_FALSE(PrevPage().Owner()->ActiveSelf());
  EXPECT_FALSE(NextPage().Owner()->ActiveSelf());
  EXPECT_EQ(Scroller().ScrollRect()->GetMovementType(), Engine::UI::ScrollRect::MovementType::Clamped);
  const float x = Scroller().ScrollRect()->Content()->LocalPosition().x;
  // Thirty pixels a frame is well above the speed that turns a page of a longer panel; here the
  // content must not move at all.
  Drag(-300, 10);
  Settle();
  EXPECT_FLOAT_EQ(Scroller().ScrollRect()->Content()->LocalPosition().x, x);
  // Back to the paged panel: set up again, one listener per button.
  ClickTab("A");
  Settle();
  EXPECT_EQ(Counter(), "1 / 3");
  EXPECT_TRUE(NextPage().Owner()->ActiveSelf());
  // This is the second set-up for the paged panel; a listener left from the first would make one
  // click act twice.
  EXPECT_EQ(NextPage().Button()->onClick.ListenerCount(), 1u);
}

struct TimingCase {
  std::vector<float> timings;
  Player::PlayerSettings::Difficulty difficulty;
  float seconds;
};

TEST(SequenceTimings, AnEntryPerDifficultyAndFortyFiveBeyondTheList) {
  using D = Player::PlayerSettings::Difficulty;
  // The difficulty works as an index: Easy takes entry 0, Timed entry 2 and Hard entry 3. A list
  // of three has no entry 3 and an empty one has no entry 0, so both give 45.
  const std::vector<TimingCase> cases{
      {{20, 15, 12, 7.5f}, D::Easy, 20},  {{20, 15, 12, 7.5f}, D::Timed, 12}, {{20, 15, 12, 7.5f}, D::Hard, 7.5f},
      {{10, 20, 30}, D::Hard, 45},        {{}, D::Easy, 45},
  };
  for (const TimingCase& c : cases) {
    Game::SequenceTimings timings;
    timings.timings = c.timings;
    EXPECT_FLOAT_EQ(timings.GetTimingForDifficulty(c.difficulty), c.seconds)
        << c.timings.size() << " entries, difficulty " << static_cast<int>(c.difficulty);
  }
}

TEST(DialogHelpGlobalParams, HelpTextsGetTheTimingsInTheInvariantCulture) {
  Testkit::Stepper stepper;
  Engine::Text::Localization localization;
  Engine::Text::Localization::SetCurrent(&localization);
  localization.AddSource(Engine::Text::LanguageSource::FromJsonText(R"({
    "languages": [{"name": "English", "code": "en-US"}],
    "terms": {"T": {"translations": {"en-US": "{[SEQUENCE_EASY]} / {[SEQUENCE_HARD]} / {[SEQUENCE_OTHER]}"}}}})", "test"));
  const Engine::Text::Culture before = Engine::Text::Culture::Current();
  // German writes 7.5 as 7,5, so this shows up formatting that follows the current culture.
  Engine::Text::Culture::SetCurrent(Engine::Text::Culture::FromPosixLocale("de_DE.UTF-8"));
  Game::SequenceTimings timings;
  timings.timings = {20, 15, 12, 7.5f};
  Engine::SceneObject* object = Engine::SceneObject::Create("Params");
  auto* params = object->AddComponent<HelpInfo::DialogHelpGlobalParams>();
  params->sequenceTimings = &timings;
  EXPECT_EQ(params->GetParameterValue("SEQUENCE_RELAXED"), std::optional<std::string>("15"));
  EXPECT_EQ(params->GetParameterValue("SEQUENCE_OTHER"), std::nullopt);
  EXPECT_EQ(localization.GetTranslation("T", nullptr), std::optional<std::string>("20 / 7.5 / {[SEQUENCE_OTHER]}"))
      << "a decimal point whatever the culture; a name it does not know is left";
  object->SetActive(false);
  EXPECT_EQ(localization.GetTranslation("T", nullptr),
            std::optional<std::string>("{[SEQUENCE_EASY]} / {[SEQUENCE_HARD]} / {[SEQUENCE_OTHER]}"))
      << "a provider only while enabled";
  // Destroyed while `timings`, which it points to, and `localization` still exist.
  Engine::SceneObject::DestroyImmediate(object);
  // Culture and localization are global, and no fixture restores them for a plain TEST.
  Engine::Text::Culture::SetCurrent(before);
  Engine::Text::Localization::SetCurrent(nullptr);
}

}  // namespace
}  // namespace HelpTest
