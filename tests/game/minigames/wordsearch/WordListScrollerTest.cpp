/*
 * Drives the paged word list through a real scroll view. Panel builds the scene in the order the
 * scroller relies on: view and content, entries, scroll rect, scroller, page marks and buttons,
 * then one frame and Setup. The tests differ in the number of entries and premade marks, and read
 * the result from entry positions, mark toggles and the active state of the buttons. The page
 * arithmetic follows from the 600 x 200 view and the 600 x 60 cells.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/MiniGames/WordSearch/WordListScroller.h"
#include "game/UI/UIButton.h"
#include "game/UI/UIButtonContainer.h"
#include "game/UI/UIScrollRect.h"
#include "testkit/Stepper.h"

namespace MiniGames::WordSearch {
namespace {

// A 600 x 200 view over a list of word entries 600 x 60 each: one column of three a page.
struct Panel {
  Testkit::Stepper stepper;
  Engine::SceneObject* content = nullptr;
  Engine::SceneObject* marks = nullptr;
  UI::UIScrollRect* scroll = nullptr;
  WordListScroller* scroller = nullptr;
  UI::UIButtonContainer* prev = nullptr;
  UI::UIButtonContainer* next = nullptr;

  // The entries, the marks and both buttons must exist before Setup, since it counts the entries,
  // places them and shows or hides the rest. The two counts are independent, so a test can supply
  // fewer marks than there are pages.
  Panel(int entries, int pageMarks) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Root", nullptr, true);
    root->GetLayoutRect()->SetRootSize({2560, 1600});
    Engine::SceneObject* view = Engine::SceneObject::Create("List", root, true);
    view->GetLayoutRect()->SetSizeDelta({600, 200});
    view->AddComponent<Engine::UI::Image>();
    content = Engine::SceneObject::Create("Content", view, true);
    Engine::LayoutRect* c = content->GetLayoutRect();
    // The anchors pin the content to the left edge and stretch it over the view's height. Its
    // height is thus 200 with a size delta of 0, while its width comes from the size delta, and
    // the scroller can widen it to hold several pages.
    c->SetAnchors({0, 0}, {0, 1});
    c->SetPivot({0, 0.5f});
    c->SetSizeDelta({600, 0});
    for (int i = 0; i < entries; ++i) Engine::SceneObject::Create("Word" + std::to_string(i), content, true)->GetLayoutRect()->SetSizeDelta({600, 60});
    scroll = view->AddComponent<UI::UIScrollRect>();
    scroll->SetContent(c);
    scroll->SetVertical(false);
    // Without inertia the content does not drift on by itself, so page positions stay exact.
    scroll->SetInertia(false);
    scroller = view->AddComponent<WordListScroller>();
    scroller->cellSize = {600, 60};
    marks = Engine::SceneObject::Create("Marks", root, true);
    for (int i = 0; i < pageMarks; ++i) Engine::SceneObject::Create("Mark", marks, true)->AddComponent<Engine::UI::Toggle>();
    scroller->pagination = marks;
    // Looping over the addresses of the two members lets one body create both buttons and store
    // each in its own field.
    for (UI::UIButtonContainer** button : {&prev, &next}) {
      Engine::SceneObject* object = Engine::SceneObject::Create("Button", root, true);
      *button = object->AddComponent<UI::UIButtonContainer>();
      (*button)->SetButton(object->AddComponent<UI::UIButton>());
    }
    scroller->prevButtonContainer = prev;
    scroller->nextButtonContainer = next;
    // A frame passes first, so the components are running and the layout has its sizes when Setup
    // reads them.
    stepper.Frames(1);
    scroller->Setup();
  }
  // The content's children are the entries in list order, so the index is the entry's number;
  // there is no range check.
  Engine::Vector2 At(int entry) const { return content->GetChild(entry)->GetLayoutRect()->AnchoredPosition(); }
};

TEST(WordSearchScroller, EntriesArePlacedPageByPageWithEvenGapsAndEachPageGetsAMark) {
  Panel panel(5, 2);
  EXPECT_EQ(panel.scroller->TotalPages(), 2);
  // Three rows of 60 in 200: gaps of 5; the fourth entry opens the second page, 600 on.
  EXPECT_EQ(panel.At(0), (Engine::Vector2{0, -5}));
  // Row 2 starts at 5 + 2 * (60 + 5) = 135 below the top. The gap comes from (200 - 3 * 60) / 4:
  // four gaps around three rows.
  EXPECT_EQ(panel.At(2), (Engine::Vector2{0, -135}));
  EXPECT_EQ(panel.At(3), (Engine::Vector2{600, -5}));
  EXPECT_EQ(panel.At(4), (Engine::Vector2{600, -70}));
  // Two pages of 600 each, although the second holds just two entries; a page keeps its full width
  // so that paging moves by a constant step.
  EXPECT_FLOAT_EQ(panel.content->GetLayoutRect()->Size().x, 1200);
  EXPECT_EQ(panel.marks->ChildCount(), 2);
  EXPECT_TRUE(panel.marks->ActiveSelf());
  EXPECT_TRUE(panel.prev->Owner()->ActiveSelf());
  EXPECT_TRUE(panel.next->Owner()->ActiveSelf());
  EXPECT_TRUE(panel.marks->GetChild(0)->GetComponent<Engine::UI::Toggle>()->IsOn());
  EXPECT_FALSE(panel.marks->GetChild(1)->GetComponent<Engine::UI::Toggle>()->IsOn());

  panel.scroller->GotoPage(1, true);
  // The page and its mark are read with no frame in between, so the jump must take effect within
  // the call.
  EXPECT_EQ(panel.scroller->CurrentScreen(), 1);
  EXPECT_TRUE(panel.marks->GetChild(1)->GetComponent<Engine::UI::Toggle>()->IsOn());
  // Out of range or the current page: nothing.
  panel.scroller->GotoPage(2, true);
  panel.scroller->GotoPage(-1, true);
  EXPECT_EQ(panel.scroller->CurrentScreen(), 1);
}

TEST(WordSearchScroller, AListThatFitsOnePageShowsNoButtonsAndNoMarksAndStaysPut) {
  // Three entries are exactly one full page, the largest list that needs no paging. A fourth would
  // open a second page.
  Panel panel(3, 1);
  EXPECT_EQ(panel.scroller->TotalPages(), 1);
  EXPECT_FALSE(panel.marks->ActiveSelf());
  EXPECT_FALSE(panel.prev->Owner()->ActiveSelf());
  EXPECT_FALSE(panel.next->Owner()->ActiveSelf());
  EXPECT_EQ(panel.scroll->GetMovementType(), Engine::UI::ScrollRect::MovementType::Clamped);
}

TEST(WordSearchScroller, APageMarkThatCannotBeCopiedLeavesTheOthersUnmarked) {
  // A mark made in code is no template: the pages go on with the one mark there is.
  Panel panel(7, 1);
  // Seven entries make pages of 3, 3 and 1. The page count follows the entries and not the marks,
  // so code that picks a mark by page number must allow for a missing one.
  EXPECT_EQ(panel.scroller->TotalPages(), 3);
  EXPECT_EQ(panel.marks->ChildCount(), 1);
  EXPECT_TRUE(panel.marks->GetChild(0)->GetComponent<Engine::UI::Toggle>()->IsOn());
}

}  // namespace
}  // namespace MiniGames::WordSearch
