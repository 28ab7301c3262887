#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using UiTesting::UiFixture;

// A 200 x 200 view at (100, 100) over a 600 x 1000 content hung from its top-left corner.
class ScrollRectTest : public UiFixture {
 protected:
  ScrollRectTest() {
    view = MakeAt(root, "View", Rect{100, 100, 200, 200});
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    SceneObject* c = SceneObject::Create("Content", view, true);
    content = c->GetLayoutRect();
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({600, 1000});
    content->SetAnchoredPosition({0, 0});
    c->AddComponent<Image>();
    scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(content);
  }
  SceneObject* view = nullptr;
  LayoutRect* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionAndContentPositionChangeTogetherAtOnce) {
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);  // the top shows
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 800);
  EXPECT_FLOAT_EQ(content->LocalPosition().y, 100 + 800);  // the view's top edge is at 100 above its centre
  scroll->SetNormalizedPosition({1, 0.25f});
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -400);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600);
  content->SetAnchoredPosition({-100, 400});
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.25f);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);
  // Page positions read right after setting each one, as pagers record them.
  std::vector<float> pages;
  for (int i = 0; i < 3; ++i) {
    scroll->SetHorizontalNormalizedPosition(i / 2.0f);
    pages.push_back(content->LocalPosition().x);
  }
  EXPECT_EQ(pages, (std::vector<float>{-100, -300, -500}));
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewStaysAtTheTop) {
  content->SetSizeDelta({100, 50});
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
  content->SetAnchoredPosition({0, -30});
  stepper.Frames(1);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
}

TEST_F(ScrollRectTest, AViewScaledToNothingStillMeasuresItsContent) {
  // A dialog's opening transition scales it from zero: paging and clamping must not see a
  // collapsed view and move the content.
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  content->SetAnchoredPosition({-200, 400});
  view->GetTransform()->SetLocalScale({0, 0, 1});
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.5f);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);
  stepper.Frames(2);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -200);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 400);
  scroll->SetHorizontalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -400);
}

TEST_F(ScrollRectTest, ClampedMovementStopsAtTheEdges) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  Down({200, 200});
  Move({200, 150});
  Move({200, 100});  // pulling the content down past its top
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
  Move({200, 290});
  Up({200, 290});
  EXPECT_GT(content->AnchoredPosition().y, 0);
  stepper.Seconds(3);
  EXPECT_LE(content->AnchoredPosition().y, 800);
  EXPECT_FLOAT_EQ(scroll->Velocity().y, 0);
  // The wheel scrolls, clamped as well.
  scroll->SetScrollSensitivity(1000);
  InputEvent wheel;
  wheel.type = InputEvent::Type::Wheel;
  wheel.wheel = {0, -1};
  stepper.Runtime().System<InputSystem>().Push(wheel);
  Move({200, 200});
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 800);
}

TEST_F(ScrollRectTest, ElasticContentStretchesLessThanThePointerAndSpringsBack) {
  scroll->SetInertia(false);
  Down({200, 200});
  Move({200, 189});  // begins the drag: the content follows from here
  Move({200, 89});   // 100 down past the top
  const float pulled = content->AnchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -100);
  Up({200, 89});
  stepper.Seconds(1);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAndDecays) {
  scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
  scroll->SetVelocity({0, 1000});
  stepper.SetDeltaTime(0.1f);
  stepper.Frames(10);
  // Each frame keeps decelerationRate^dt of the speed.
  EXPECT_NEAR(scroll->Velocity().y, 1000 * std::pow(0.135f, 1.0f), 1);
  EXPECT_GT(content->AnchoredPosition().y, 300);
  stepper.Seconds(10);
  EXPECT_FLOAT_EQ(scroll->Velocity().y, 0);
  const float rest = content->AnchoredPosition().y;
  stepper.Frames(3);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, rest);
  scroll->SetVelocity({0, 500});
  scroll->StopMovement();
  stepper.Frames(2);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, rest);
}

TEST_F(ScrollRectTest, ChangesAreAnnouncedOncePerFrameWithTheNormalizedPosition) {
  std::vector<Vector2> seen;
  scroll->onValueChanged.AddListener([&](Vector2 v) { seen.push_back(v); });
  stepper.Frames(1);
  EXPECT_TRUE(seen.empty());
  scroll->SetVerticalNormalizedPosition(0.5f);
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_TRUE(seen.empty());
  stepper.Frames(1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FLOAT_EQ(seen[0].y, 0.25f);
  stepper.Frames(2);
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ScrollRectTest, AScrollViewThatIsNotActiveIgnoresDrags) {
  scroll->SetEnabled(false);
  Down({200, 200});
  Move({200, 250});
  Move({200, 300});
  Up({200, 300});
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
}

}  // namespace
