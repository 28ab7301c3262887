// Paged horizontal scrolling: page positions, the snap to the nearest page, fast swipes, the page
// buttons and the bullets.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/UI/HorizontalScrollSnap.h"
#include "game/UI/UIButton.h"
#include "game/UI/UIScrollRect.h"
#include "tests/game/ui/UiFixture.h"

namespace UiTest {
namespace {

// A 1000 x 600 viewport in the middle of the 2560 x 1600 canvas (on the 1280 x 800 screen: 500 x 300
// pixels around (640, 400)); three pages of cards.
class ScrollSnap : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Engine::SceneObject* view = Engine::SceneObject::Create("Scroll", canvasObject, true);
    view->GetLayoutRect()->SetSizeDelta({1000, 600});
    view->AddComponent<Engine::UI::Image>();
    Engine::SceneObject* contentObject = Engine::SceneObject::Create("Content", view, true);
    Engine::LayoutRect* c = contentObject->GetLayoutRect();
    c->SetAnchors({0, 0}, {0, 1});
    c->SetPivot({0, 0.5f});
    c->SetSizeDelta({1000, 0});
    for (int i = 0; i < 3; ++i) {
      Engine::SceneObject* card = Engine::SceneObject::Create("Card" + std::to_string(i), contentObject, true);
      card->GetLayoutRect()->SetSizeDelta({300, 300});
      card->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    }
    scroll = view->AddComponent<UI::UIScrollRect>();
    scroll->SetContent(c);
    scroll->SetVertical(false);
    scroll->SetInertia(false);
    scroll->SetMovementType(Engine::UI::ScrollRect::MovementType::Clamped);
    snap = view->AddComponent<UI::HorizontalScrollSnap>();

    Engine::SceneObject* bullets = Engine::SceneObject::Create("Bullets", canvasObject, true);
    for (int i = 0; i < 3; ++i)
      Engine::SceneObject::Create("Bullet" + std::to_string(i), bullets, true)->AddComponent<Engine::UI::Toggle>();
    snap->pagination = bullets;
    prev = Engine::SceneObject::Create("Prev", canvasObject, true)->AddComponent<UI::UIButton>();
    next = Engine::SceneObject::Create("Next", canvasObject, true)->AddComponent<UI::UIButton>();
    snap->prevButton = prev;
    snap->nextButton = next;
    Frames(1);
    snap->Setup(3, [this] { snap->DistributePages4Languages(); });
  }

  float ContentX() const { return scroll->Content()->LocalPosition().x; }
  std::vector<bool> Bullets() const {
    std::vector<bool> out;
    for (int i = 0; i < 3; ++i) out.push_back(snap->Pagination()->GetChild(i)->GetComponent<Engine::UI::Toggle>()->IsOn());
    return out;
  }
  void Settle() { Seconds(2.0f); }
  // A drag from (x0, 400) to (x1, 400) in `frames` moves.
  void Drag(float x0, float x1, int frames) {
    stepper.PointerDown(x0, 400);
    for (int i = 1; i <= frames; ++i) stepper.PointerMove(x0 + (x1 - x0) * static_cast<float>(i) / frames, 400);
    stepper.PointerUp(x1, 400);
  }

  UI::UIScrollRect* scroll = nullptr;
  UI::HorizontalScrollSnap* snap = nullptr;
  UI::UIButton* prev = nullptr;
  UI::UIButton* next = nullptr;
};

TEST_F(ScrollSnap, SetUpRecordsOnePositionPerPageAndShowsTheFirst) {
  EXPECT_FLOAT_EQ(snap->GetPosition(0).x - snap->GetPosition(1).x, 1000.0f);
  EXPECT_FLOAT_EQ(snap->GetPosition(1).x - snap->GetPosition(2).x, 1000.0f);
  EXPECT_FLOAT_EQ(ContentX(), snap->GetPosition(0).x);
  EXPECT_EQ(snap->ContainerSize(), 3000);
  EXPECT_EQ(snap->CurrentScreen(), 0);
  EXPECT_EQ(Bullets(), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(prev->Interactable());
  EXPECT_TRUE(next->Interactable());
  // One card per page, each centred in its page.
  Engine::SceneObject* content = scroll->Content()->Owner();
  EXPECT_FLOAT_EQ(content->GetChild(0)->GetLayoutRect()->AnchoredPosition().x, 500 - 1500.0f);
  EXPECT_FLOAT_EQ(content->GetChild(2)->GetLayoutRect()->AnchoredPosition().x, 2500 - 1500.0f);
}

TEST_F(ScrollSnap, TheNextButtonTurnsThePageAndTheButtonsFollow) {
  next->Click();
  Settle();
  EXPECT_EQ(snap->CurrentScreen(), 1);
  next->Click();
  Settle();
  EXPECT_EQ(snap->CurrentScreen(), 2);
  EXPECT_FLOAT_EQ(ContentX(), snap->GetPosition(2).x);
  EXPECT_FALSE(next->Interactable()) << "no page after the last";
  EXPECT_TRUE(prev->Interactable());
  EXPECT_EQ(Bullets(), (std::vector<bool>{false, false, true}));
  snap->NextScreen();
  EXPECT_FALSE(snap->GetIsApproaching());
}

// A turn takes about a second to land exactly; until then the content is a hair short of the page
// it turns to. A second press in that time turns on from there, and the bullets and buttons stay
// on the page turned to.
TEST_F(ScrollSnap, APressBeforeTheLastTurnLandedTurnsOnFromThePageTurnedTo) {
  next->Click();
  Seconds(0.5f);
  ASSERT_TRUE(snap->GetIsApproaching());
  EXPECT_EQ(snap->CurrentScreen(), 0) << "the content has not reached the page yet";
  EXPECT_EQ(snap->ShownScreen(), 1);
  EXPECT_EQ(Bullets(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(prev->Interactable());
  next->Click();
  Settle();
  EXPECT_EQ(snap->CurrentScreen(), 2);
  EXPECT_FLOAT_EQ(ContentX(), snap->GetPosition(2).x);
  EXPECT_EQ(Bullets(), (std::vector<bool>{false, false, true}));
  prev->Click();
  Seconds(0.5f);
  prev->Click();
  Settle();
  EXPECT_EQ(snap->CurrentScreen(), 0);
  EXPECT_EQ(Bullets(), (std::vector<bool>{true, false, false}));
}

TEST_F(ScrollSnap, AQuickFlickTurnsOnePageWhateverTheReleasePoint) {
  // 150 layout units are 75 pixels on this screen; 6 frames.
  Drag(700, 700 - 75, 6);
  Settle();
  EXPECT_EQ(snap->CurrentScreen(), 1);
  EXPECT_FLOAT_EQ(ContentX(), snap->GetPosition(1).x);
}

TEST_F(ScrollSnap, ASlowDragSnapsToTheNearestPage) {
  snap->GotoScreen(1, true);
  // 40 percent of the way to page 2 (400 units, 200 pixels), over 40 frames.
  Drag(800, 800 - 200, 40);
  Settle();
  EXPECT_EQ(snap->CurrentScreen(), 1);
  EXPECT_FLOAT_EQ(ContentX(), snap->GetPosition(1).x);
}

TEST_F(ScrollSnap, AFlickTowardsAPageThatIsNotThereStartsNoApproach) {
  Drag(600, 600 + 100, 4);
  EXPECT_FALSE(snap->GetIsApproaching());
  Settle();
  EXPECT_EQ(snap->CurrentScreen(), 0);
}

TEST_F(ScrollSnap, GotoTheShownPageDoesNothing) {
  snap->GotoScreen(0, true);
  EXPECT_FALSE(snap->GetIsApproaching());
  snap->GotoScreen(7, false);
  EXPECT_FALSE(snap->GetIsApproaching());
  snap->GotoScreen(2, false);
  EXPECT_TRUE(snap->GetIsApproaching());
  EXPECT_EQ(Bullets(), (std::vector<bool>{false, false, true})) << "the bullets follow at once";
}

TEST_F(ScrollSnap, SetUpRewiresThePageButtonsWithoutStacking) {
  snap->Setup(3, nullptr);
  snap->Setup(3, nullptr);
  EXPECT_EQ(next->onClick.ListenerCount(), 1u);
  EXPECT_EQ(prev->onClick.ListenerCount(), 1u);
}

TEST_F(ScrollSnap, CardsOfAPageAreCentredAsARow) {
  snap->offset = 20;
  snap->Setup(std::vector<int>{2, 1});
  Engine::SceneObject* content = scroll->Content()->Owner();
  // Page 0: two 300 wide cards and a gap of 20: the row is 620 wide, starting at 190.
  EXPECT_FLOAT_EQ(content->GetChild(0)->GetLayoutRect()->AnchoredPosition().x, 190 + 150.0f);
  EXPECT_FLOAT_EQ(content->GetChild(1)->GetLayoutRect()->AnchoredPosition().x, 190 + 150 + 320.0f);
  EXPECT_FLOAT_EQ(content->GetChild(2)->GetLayoutRect()->AnchoredPosition().x, 1000 + 350 + 150.0f);
}

TEST_F(ScrollSnap, AScrollViewUnderANonInteractableGroupIgnoresDrags) {
  auto* group = scroll->Owner()->AddComponent<Engine::UI::CanvasGroup>();
  group->SetInteractable(false);
  EXPECT_FALSE(scroll->IsActive());
  Drag(700, 600, 6);
  Settle();
  EXPECT_FLOAT_EQ(ContentX(), snap->GetPosition(0).x);
}

}  // namespace
}  // namespace UiTest
