// The help dialog's way through the help tree: tabs of a menu, descending into a tab's sub-menus,
// back and home, the previous and next tab buttons, the panels they show, and what a new opening
// starts from.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/text/Localization.h"
#include "game/HelpInfo/HelpMenuButton.h"
#include "game/HelpInfo/HelpPageScroller.h"
#include "game/HelpInfo/HelpPanel.h"
#include "game/Views/Dialogs/DialogHelp.h"
#include "tests/game/dialogs_help/HelpFixture.h"

namespace HelpTest {
namespace {

class HelpDescent : public HelpFixture {
 protected:
  // root: A (3 pages), B (sub-menus B1, B2 without a panel, B3), C, D (sub-menus D1 with its own
  // sub-menus D1a and D1b, and D2).
  void SetUp() override {
    HelpFixture::SetUp();
    HelpInfo::HelpMenu* d1 = Menu("D1", "PanelLocations", {Menu("D1a", "PanelPan"), Menu("D1b", "PanelZoom")});
    root = Menu("root", "", {Menu("A", "PanelBasics"),
                             Menu("B", "PanelModes", {Menu("B1", "PanelWord"), Menu("B2"), Menu("B3", "PanelRiddle")}),
                             Menu("C", "PanelZoom"), Menu("D", "PanelMap", {d1, Menu("D2", "PanelMinigames")})});
    // Captions cover just the menus made so far, so this comes after the whole tree is built.
    CaptionTabs();
    Dialog(root);
  }

 public:
  // These four and the fixture's helpers must be public: the lambdas in the step table reach them
  // through a HelpDescent reference, which protected access from a derived test class would not
  // allow.
  void Next() { ClickButton(View().nextButtonContainer.Get()); }
  void Prev() { ClickButton(View().prevButtonContainer.Get()); }
  void Back() { ClickButton(View().backButtonContainer.Get()); }
  void Home() { ClickButton(View().homeButtonContainer.Get()); }

  HelpInfo::HelpMenu* root = nullptr;
};

// One row of the walk: an action, then the state expected once it has settled. An empty `panel`
// stands for a blank page area, and `depth` is how many levels lie above the tabs shown, so 0 at
// the top and 2 among D1a and D1b.
struct Step {
  const char* what;
  std::function<void(HelpDescent&)> action;
  std::vector<std::string> tabs;
  int selected;
  const char* panel;
  bool backShown;
  std::size_t depth;
};

// The rows share one dialog and each starts where the row before it ended, so a row moved, added
// or dropped can change what the later ones must expect. For example, the first `Back` selects tab
// 1 because B, at index 1, was the tab descended into.
TEST_F(HelpDescent, EveryStepOfAWalkThroughTheTreeShowsTheRightTabsAndPanel) {
  const std::vector<std::string> top{"A", "B", "C", "D"};
  const std::vector<Step> steps{
      {"open the whole help", [](HelpDescent& t) { t.Open(nullptr); }, top, 0, "PanelBasics", false, 0},
      {"next tab", [](HelpDescent& t) { t.Next(); }, top, 1, "PanelModes", false, 0},
      {"descend into B", [](HelpDescent& t) { t.ClickTab("B"); }, {"B1", "B2", "B3"}, 0, "PanelWord", true, 1},
      {"next to a tab without a panel", [](HelpDescent& t) { t.Next(); }, {"B1", "B2", "B3"}, 1, "", true, 1},
      {"next", [](HelpDescent& t) { t.Next(); }, {"B1", "B2", "B3"}, 2, "PanelRiddle", true, 1},
      {"next at the last tab", [](HelpDescent& t) { t.Next(); }, {"B1", "B2", "B3"}, 2, "PanelRiddle", true, 1},
      {"back returns with B selected", [](HelpDescent& t) { t.Back(); }, top, 1, "PanelModes", false, 0},
      {"previous", [](HelpDescent& t) { t.Prev(); }, top, 0, "PanelBasics", false, 0},
      {"previous at the first tab", [](HelpDescent& t) { t.Prev(); }, top, 0, "PanelBasics", false, 0},
      {"descend into D", [](HelpDescent& t) { t.ClickTab("D"); }, {"D1", "D2"}, 0, "PanelLocations", true, 1},
      {"descend into D1", [](HelpDescent& t) { t.ClickTab("D1"); }, {"D1a", "D1b"}, 0, "PanelPan", true, 2},
      {"click a plain tab", [](HelpDescent& t) { t.ClickTab("D1b"); }, {"D1a", "D1b"}, 1, "PanelZoom", true, 2},
      {"click the selected tab", [](HelpDescent& t) { t.ClickTab("D1b"); }, {"D1a", "D1b"}, 1, "PanelZoom", true, 2},
      {"back to D's tabs", [](HelpDescent& t) { t.Back(); }, {"D1", "D2"}, 0, "PanelLocations", true, 1},
      {"back to the top", [](HelpDescent& t) { t.Back(); }, top, 3, "PanelMap", false, 0},
      {"home", [](HelpDescent& t) { t.Home(); }, top, 0, "PanelBasics", false, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.action(*this);
    Settle();
    EXPECT_EQ(Tabs(), step.tabs);
    // Comparing whole lists catches a step that leaves two tabs underlined, or none, which
    // checking one index would miss.
    EXPECT_EQ(Selected(), std::vector<int>{step.selected});
    EXPECT_EQ(dialog->CurrentMenuIndex(), step.selected);
    EXPECT_EQ(PanelName(), step.panel);
    EXPECT_EQ(GetIsBackShown(), step.backShown);
    EXPECT_NE(GetIsHomeShown(), step.backShown) << "exactly one of home and back";
    EXPECT_EQ(dialog->MenuHierarchy().size(), step.depth);
    EXPECT_TRUE(GetIsViewInteractable());
    // The ends of the strip shut the arrows: with B1, B2 and B3, index 0 shuts previous, index 2
    // shuts next (2 < 3 - 1 is false), and index 1 leaves both open.
    EXPECT_EQ(View().PrevButton()->Interactable(), step.selected > 0);
    EXPECT_EQ(View().NextButton()->Interactable(), step.selected < static_cast<int>(step.tabs.size()) - 1);
    for (HelpInfo::HelpMenuButton* tab : dialog->MenuButtons())
      EXPECT_FLOAT_EQ(tab->RectTransform()->LocalScale().x, 1.0f) << "every tab scaled in";
  }
}

TEST_F(HelpDescent, ADescentKeepsTheViewShutUntilTheNewTabsHaveScaledIn) {
  Open(nullptr);
  ClickTab("B");
  EXPECT_FALSE(GetIsViewInteractable()) << "from the click";
  // Six frames of 0.05 s, short enough that the new tabs are still scaling in.
  stepper.Seconds(0.3f);
  EXPECT_FALSE(GetIsViewInteractable());
  Settle();
  EXPECT_TRUE(GetIsViewInteractable());
  // A plain switch keeps it interactable all along.
  ClickTab("B3");
  EXPECT_TRUE(GetIsViewInteractable());
}

TEST_F(HelpDescent, ANewOpeningStartsFromItsOwnMenuWhateverTheLastOneLeft) {
  Open(nullptr);
  ClickTab("D");
  Settle();
  ClickTab("D1");
  Settle();
  ASSERT_EQ(dialog->MenuHierarchy().size(), 2u);
  // Closed two levels deep, without going back first, so a leftover hierarchy would show in the
  // next opening.
  CloseAndSettle();

  // A screen's own help: home leads to the whole tree, there is no way back into the old one.
  Open(root->SubMenus()[1]);
  EXPECT_TRUE(dialog->MenuHierarchy().empty());
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"B1", "B2", "B3"}));
  EXPECT_TRUE(GetIsHomeShown());
  EXPECT_FALSE(GetIsBackShown());
  ClickTab("B3");
  Settle();
  CloseAndSettle();

  // The last opening ended on B3, index 2, among B's tabs; neither that index nor a way back may
  // carry over.
  Open(nullptr);
  EXPECT_TRUE(dialog->MenuHierarchy().empty());
  EXPECT_TRUE(GetIsHomeShown());
  EXPECT_FALSE(GetIsBackShown());
  EXPECT_EQ(Selected(), std::vector<int>{0});
}

TEST_F(HelpDescent, HomeFromAScreensOwnHelpShowsTheWholeTree) {
  Open(root->SubMenus()[3]);
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"D1", "D2"}));
  Home();
  Settle();
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(PanelName(), "PanelBasics");
  EXPECT_TRUE(GetIsHomeShown());
}

TEST_F(HelpDescent, ShowSelectsTheGivenSubMenuAndPlaysTheClickWhileShowAllIsSilent) {
  HelpInfo::HelpMenu* b = root->SubMenus()[1];
  // B3 is the last of three, index 2, which is also why next is shut below.
  Open(b, b->SubMenus()[2]);
  EXPECT_EQ(Selected(), std::vector<int>{2});
  EXPECT_EQ(PanelName(), "PanelRiddle");
  EXPECT_FALSE(View().NextButton()->Interactable());
  EXPECT_EQ(std::count(sfx.played.begin(), sfx.played.end(), "button_click"), 1);
  CloseAndSettle();
  sfx.played.clear();
  Open(nullptr);
  EXPECT_EQ(std::count(sfx.played.begin(), sfx.played.end(), "button_click"), 0);
  CloseAndSettle();
  // A sub-menu of another menu selects the first tab.
  Open(b, root->SubMenus()[0]);
  EXPECT_EQ(Selected(), std::vector<int>{0});
}

TEST_F(HelpDescent, AReopenedDialogRunsEachClickOnceAndCountsEveryOpening) {
  Open(nullptr);
  CloseAndSettle();
  Open(nullptr);
  // Drops the log of both openings, so the count below covers the single click alone.
  ClearLog();
  Next();
  Settle();
  // Index 1 is a single step; a handler attached again by the second opening would step twice, to
  // 2.
  EXPECT_EQ(dialog->CurrentMenuIndex(), 1);
  const auto lines = LogMessages("DialogHelp");
  // The logged index is the one before the move, and 4 counts the tabs A to D.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "currentMenuIndex 0 menuButtons 4"), 1);
  EXPECT_EQ(events.helpShown, 2) << "one analytics event per opening";
}

TEST_F(HelpDescent, TheOpenedCountIsWrittenByTheOpeningsSave) {
  const auto file = profiles->GetPlayerProfileDataPath() / "player_progress.json";
  // Reads the file afresh on each call. A missing file gives an empty object, so `contains`
  // answers false instead of the parse failing.
  auto stored = [&file]() -> nlohmann::json {
    std::ifstream in(file);
    if (!in) return nlohmann::json::object();
    return nlohmann::json::parse(in);
  };
  // The steps of the fixture's Open are spelled out here, because the count has to go up between
  // Show and Open.
  Controllers::DialogHelp& d = *dialog;
  d.Load();
  d.Show(root->SubMenus()[2], nullptr);
  d.UpdateOpenedCount("help_menu_pinchzoom");
  EXPECT_EQ(progress.GetHelpOpenedCount("help_menu_pinchzoom"), 1);
  EXPECT_FALSE(stored().contains("openedHelp") && stored()["openedHelp"].contains("help_menu_pinchzoom"))
      << "counting alone saves nothing";
  d.Open(0);
  // Read before Settle, so the save must happen within the Open call itself. A missing key reads
  // as null here, which fails the comparison without throwing.
  EXPECT_EQ(stored()["openedHelp"]["help_menu_pinchzoom"], 1);
  Settle();
}

TEST_F(HelpDescent, AQuickSecondSwitchWinsOverTheFirstOnesPendingPanel) {
  Open(nullptr);
  // The second click lands while A's panel is still fading out.
  ClickTab("C");
  // D has sub-menus, so this click descends while the switch to C is still under way; the first
  // tab below is D1 with PanelLocations.
  ClickTab("D");
  Settle();
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"D1", "D2"}));
  EXPECT_EQ(PanelName(), "PanelLocations") << "C's panel, asked for before the descent, never shows";
  // Counted in the page area itself, since the current panel's name would not reveal a second
  // panel left beside it.
  int panels = 0;
  Engine::SceneObject* pages = View().pageScroller->ScrollRect()->Content()->Owner();
  for (int i = 0; i < pages->ChildCount(); ++i)
    if (pages->GetChild(i)->GetComponent<HelpInfo::HelpPanel>()) ++panels;
  EXPECT_EQ(panels, 1);
  Back();
  Settle();
  ClickTab("B");  // descend
  Settle();
  // The same race without a descent, ending on B2, which has no panel: B3's PanelRiddle must not
  // arrive late and fill the blank area.
  ClickTab("B3");
  ClickTab("B2");
  Settle();
  EXPECT_EQ(Selected(), std::vector<int>{1});
  EXPECT_EQ(PanelName(), "") << "the newest choice has no panel: the page area stays blank";
}

TEST_F(HelpDescent, ASecondPanelIsRefusedWhileOneIsShown) {
  Open(nullptr);
  ClearLog();
  // Asked of the view directly, with A's panel still in place. C would bring PanelZoom, so the
  // unchanged name below confirms the refusal.
  EXPECT_FALSE(View().ShowPanel(*root->SubMenus()[2], 0));
  EXPECT_EQ(PanelName(), "PanelBasics");
  const auto lines = LogMessages("DialogHelp");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "panel C refused: PanelBasics is shown"), lines.end());
}

TEST_F(HelpDescent, AMenuWhoseFirstTabHasNoPanelOpensBlankWithEveryTabScaledIn) {
  HelpInfo::HelpMenu* menu = Menu("blank", "", {Menu("E"), Menu("F", "PanelWord")});
  Open(menu);
  EXPECT_EQ(PanelName(), "");
  for (HelpInfo::HelpMenuButton* tab : dialog->MenuButtons()) EXPECT_FLOAT_EQ(tab->RectTransform()->LocalScale().x, 1.0f);
  EXPECT_TRUE(GetIsViewInteractable());
  EXPECT_FALSE(View().PrevButton()->Interactable());
  EXPECT_TRUE(View().NextButton()->Interactable());
}

TEST_F(HelpDescent, ATabWithSubMenusShowsItsMark) {
  Open(nullptr);
  std::vector<bool> marks;
  for (HelpInfo::HelpMenuButton* tab : dialog->MenuButtons()) marks.push_back(tab->dropDown->ActiveSelf());
  // In strip order: only B and D have sub-menus.
  EXPECT_EQ(marks, (std::vector<bool>{false, true, false, true}));
}

}  // namespace
}  // namespace HelpTest
