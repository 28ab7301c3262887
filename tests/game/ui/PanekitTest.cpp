// The view base library: the reference scale, the safe area in pixels and in a rect's units, the
// modes that apply it, the content scaler's rule and the cached navigation-bar size.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "game/Panekit/BrellwynUtils.h"
#include "game/Panekit/CanvasGroupBehaviour.h"
#include "game/Panekit/CanvasSafeAreaBase.h"
#include "game/Panekit/ContentScaleFitter.h"
#include "game/Panekit/RectTransformEx.h"
#include "game/Panekit/Util.h"
#include "testkit/Stepper.h"

namespace {

using Panekit::CanvasGroupBehaviour;
using Panekit::RectTransformEx;

TEST(ReferenceScale, ByWidthWhenAsHighAsTheReferenceElseByHeight) {
  EXPECT_FLOAT_EQ(CanvasGroupBehaviour::CalcScale(1280, 1599.5f), 1280.0f / 2560);
  EXPECT_FLOAT_EQ(CanvasGroupBehaviour::CalcScale(1280, 1598), 1598.0f / 1600);
  EXPECT_FLOAT_EQ(CanvasGroupBehaviour::CalcScale(3000, 1600), 3000.0f / 2560);
}

TEST(ReferenceScale, TheContentScalerLeavesAReferenceHighParentAlone) {
  Engine::LayoutRect parent;
  parent.SetRootSize({2560, 1600.5f});
  float scale = 7;
  EXPECT_FALSE(Panekit::ContentScaleFitter::TryGetScale(parent, scale));
  EXPECT_FLOAT_EQ(scale, 7);
  parent.SetRootSize({2560, 800});
  EXPECT_TRUE(Panekit::ContentScaleFitter::TryGetScale(parent, scale));
  EXPECT_FLOAT_EQ(scale, 0.5f);
}

TEST(ReferenceScale, AReferenceQualifiesOnlyOnScreensWiderThanSixteenByNine) {
  EXPECT_FALSE(Panekit::ContentScaleFitter::GetDoesReferenceQualify(16.0f / 9, {1920, 1080}, 1600));
  EXPECT_TRUE(Panekit::ContentScaleFitter::GetDoesReferenceQualify(2400.0f / 1080, {2400, 1080}, 1600));
  EXPECT_FALSE(Panekit::ContentScaleFitter::GetDoesReferenceQualify(2400.0f / 1080, {2400, 1080}, 900));
}

struct SafeAreaCase {
  const char* name;
  Engine::Rect device;
  int navigationBar;
  Engine::Rect expected;
};

class CorrectedSafeArea : public ::testing::TestWithParam<SafeAreaCase> {};

TEST_P(CorrectedSafeArea, IsSymmetricAroundTheBarOnlyWhenItReachesTheRightEdge) {
  const Engine::Rect r = RectTransformEx::GetSafeArea(GetParam().device, {2400, 1080}, GetParam().navigationBar);
  EXPECT_EQ(r, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorrectedSafeArea,
    ::testing::Values(SafeAreaCase{"WholeScreenWithABar", {0, 0, 2400, 1080}, 48, {48, 0, 2304, 1080}},
                      SafeAreaCase{"NotReachingTheRightEdge", {0, 0, 2300, 1080}, 48, {0, 0, 2300, 1080}},
                      SafeAreaCase{"NoBar", {0, 0, 2400, 1080}, 0, {0, 0, 2400, 1080}},
                      SafeAreaCase{"ACutoutWiderThanTheBar", {80, 10, 2320, 1060}, 48, {80, 10, 2240, 1060}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SafeAreaOffsets, AreInTheRectsUnits) {
  // A 1200 wide rect on a 2400 pixel screen: half a unit per pixel.
  const Panekit::SafeAreaOffsets o = RectTransformEx::GetSafeArea(1200, {48, 20, 2304, 1040}, {2400, 1080});
  EXPECT_EQ(o, (Panekit::SafeAreaOffsets{24, -24, 10, -10}));
}

TEST(SafeAreaModes, OnlyVerticalKeepsTheHorizontalOffsets) {
  Engine::LayoutRect rect;
  rect.SetRootSize({1000, 500});
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsetMin({10, 20});
  rect.SetOffsetMax({-30, -40});
  const Panekit::SafeAreaOffsets safe{1, -2, 3, -4};
  Panekit::CanvasSafeAreaBase::Apply(rect, Panekit::CanvasSafeAreaBase::Mode::OnlyVertical, safe);
  EXPECT_EQ(rect.OffsetMin(), (Engine::Vector2{10, 3}));
  EXPECT_EQ(rect.OffsetMax(), (Engine::Vector2{-30, -4}));
  Panekit::CanvasSafeAreaBase::Apply(rect, Panekit::CanvasSafeAreaBase::Mode::OnlyHorizontal, safe);
  EXPECT_EQ(rect.OffsetMin(), (Engine::Vector2{1, 3}));
  EXPECT_EQ(rect.OffsetMax(), (Engine::Vector2{-2, -4}));
  Panekit::CanvasSafeAreaBase::Apply(rect, Panekit::CanvasSafeAreaBase::Mode::None, {9, 9, 9, 9});
  EXPECT_EQ(rect.OffsetMin(), (Engine::Vector2{1, 3}));
  EXPECT_THROW(Panekit::CanvasSafeAreaBase::Apply(rect, static_cast<Panekit::CanvasSafeAreaBase::Mode>(7), safe),
               std::out_of_range);
}

TEST(NavigationBar, IsAskedForOnceAndAFailedAskIsNotCached) {
  int calls = 0;
  bool fail = true;
  Panekit::BrellwynUtils::SetBridge([&] {
    ++calls;
    if (fail) throw std::runtime_error("bridge down");
    return 48;
  });
  Panekit::Util::ResetCache();
  EXPECT_THROW(Panekit::Util::GetCachedNavigationBarLandscapeSize(), std::runtime_error);
  fail = false;
  EXPECT_EQ(Panekit::Util::GetCachedNavigationBarLandscapeSize(), 48);
  EXPECT_EQ(Panekit::Util::GetCachedNavigationBarLandscapeSize(), 48);
  EXPECT_EQ(calls, 2);
  Panekit::BrellwynUtils::SetBridge(nullptr);
  Panekit::Util::ResetCache();
  EXPECT_EQ(Panekit::Util::GetCachedNavigationBarLandscapeSize(), 0) << "the desktop has none";
}

TEST(AnchorPresets, SetAnchorsAndACentredPivot) {
  Engine::LayoutRect rect;
  rect.SetPivot({0, 1});
  RectTransformEx::SetTopRight(rect);
  EXPECT_EQ(rect.AnchorMin(), (Engine::Vector2{1, 1}));
  EXPECT_EQ(rect.AnchorMax(), (Engine::Vector2{1, 1}));
  EXPECT_EQ(rect.Pivot(), (Engine::Vector2{0.5f, 0.5f}));
  RectTransformEx::SetStretchStretch(rect);
  EXPECT_EQ(rect.AnchorMax(), (Engine::Vector2{1, 1}));
  EXPECT_EQ(rect.AnchorMin(), (Engine::Vector2{0, 0}));
}

TEST(RectBounds, LocalBoundsAreTheAnchoredPositionAndHalfTheSizeDelta) {
  Engine::LayoutRect rect;
  rect.SetAnchoredPosition({5, 6});
  rect.SetSizeDelta({40, 20});
  const Playkit::Bounds b = RectTransformEx::GetLocalBounds(rect);
  EXPECT_EQ(b.center, (Engine::Vector3{5, 6, 0}));
  EXPECT_EQ(b.extents, (Engine::Vector3{20, 10, 0}));
}

TEST(RectBounds, WorldBoundsAndRectFollowTheWorldCorners) {
  Testkit::Stepper stepper;
  Engine::SceneObject* parent = Engine::SceneObject::Create("Parent", nullptr, true);
  parent->GetLayoutRect()->SetRootSize({1000, 1000});
  Engine::SceneObject* child = Engine::SceneObject::Create("Child", parent, true);
  child->GetLayoutRect()->SetSizeDelta({100, 50});
  child->GetLayoutRect()->SetAnchoredPosition({10, 20});
  Engine::Vector3 corners[4];
  child->GetLayoutRect()->GetWorldCorners(corners);
  const Playkit::Bounds b = RectTransformEx::GetWorldBounds(*child->GetLayoutRect());
  EXPECT_FLOAT_EQ(b.extents.x, 50);
  EXPECT_FLOAT_EQ(b.extents.y, 25);
  EXPECT_FLOAT_EQ(b.center.x, (corners[0].x + corners[2].x) / 2);
  const Engine::Rect r = RectTransformEx::GetWorldRect(*child->GetLayoutRect());
  EXPECT_FLOAT_EQ(r.x, corners[0].x);
  EXPECT_FLOAT_EQ(r.width, 100);
  EXPECT_FLOAT_EQ(r.height, 50);
}

}  // namespace
