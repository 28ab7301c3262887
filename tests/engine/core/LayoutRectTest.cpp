#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/LayoutRect.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "testkit/ParamName.h"

using namespace Engine;

namespace {
struct RectCase {
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expectedWorld;  // inside a 200 x 100 root whose pivot is its centre
};
}  // namespace

class LayoutRectMath : public ::testing::TestWithParam<RectCase> {
 protected:
  Runtime rt;
};

TEST_P(LayoutRectMath, WorldRectFollowsAnchorsPivotAndSize) {
  const RectCase& c = GetParam();
  auto* root = SceneObject::Create("root", nullptr, true);
  root->GetLayoutRect()->SetRootSize({200, 100});
  auto* child = SceneObject::Create("child", root, true);
  auto* r = child->GetLayoutRect();
  r->SetAnchors(c.anchorMin, c.anchorMax);
  r->SetPivot(c.pivot);
  r->SetAnchoredPosition(c.anchoredPosition);
  r->SetSizeDelta(c.sizeDelta);
  const Rect w = r->WorldRect();
  EXPECT_NEAR(w.x, c.expectedWorld.x, 1e-4);
  EXPECT_NEAR(w.y, c.expectedWorld.y, 1e-4);
  EXPECT_NEAR(w.width, c.expectedWorld.width, 1e-4);
  EXPECT_NEAR(w.height, c.expectedWorld.height, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutRectMath,
    ::testing::Values(
        // centred point anchor
        RectCase{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {-10, -5, 20, 10}},
        // stretched to fill with 5 px insets
        RectCase{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10}, {-95, -45, 190, 90}},
        // bottom-left anchor, bottom-left pivot, offset
        RectCase{{0, 0}, {0, 0}, {0, 0}, {4, 6}, {30, 20}, {-96, -44, 30, 20}},
        // top-right anchor, top-right pivot
        RectCase{{1, 1}, {1, 1}, {1, 1}, {-2, -3}, {30, 20}, {68, 27, 30, 20}},
        // horizontal stretch, top edge
        RectCase{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 16}, {-100, 34, 200, 16}}),
    Testkit::NameBy([](const RectCase& c) {
      return fmt::format("anchors_{}_{}_{}_{}_pivot_{}_{}", c.anchorMin.x, c.anchorMin.y, c.anchorMax.x,
                         c.anchorMax.y, c.pivot.x, c.pivot.y);
    }));

TEST(LayoutRect, OffsetsAndInsetsAgree) {
  Runtime rt;
  auto* root = SceneObject::Create("root", nullptr, true);
  root->GetLayoutRect()->SetRootSize({200, 100});
  auto* r = SceneObject::Create("c", root, true)->GetLayoutRect();
  r->SetAnchors({0, 0}, {1, 1});
  r->SetOffsetMin({10, 5});
  r->SetOffsetMax({-10, -5});
  EXPECT_EQ(r->Size(), (Vector2{180, 90}));
  r->SetInsetAndSizeFromParentEdge(LayoutRect::Edge::Left, 15, 40);
  const Rect w = r->WorldRect();
  EXPECT_NEAR(w.x, -85, 1e-4);
  EXPECT_NEAR(w.width, 40, 1e-4);
  r->SetSizeWithCurrentAnchors(LayoutRect::Axis::Vertical, 30);
  EXPECT_NEAR(r->Size().y, 30, 1e-4);
}

TEST(LayoutRect, LocalPositionSetsAnchoredPosition) {
  Runtime rt;
  auto* root = SceneObject::Create("root", nullptr, true);
  root->GetLayoutRect()->SetRootSize({200, 100});
  auto* r = SceneObject::Create("c", root, true)->GetLayoutRect();
  r->SetAnchors({0, 0}, {0, 0});
  r->SetLocalPosition({0, 0, 0});
  EXPECT_EQ(r->AnchoredPosition(), (Vector2{100, 50}));
}
