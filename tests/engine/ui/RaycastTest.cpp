#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using UiTesting::UiFixture;

class RaycastTest : public UiFixture {
 protected:
  Image* ImageAt(SceneObject* parent, const std::string& name, Rect r) {
    return MakeAt(parent, name, r)->AddComponent<Image>();
  }
};

TEST_F(RaycastTest, TheLaterSiblingIsOnTopAndAChildOverItsParent) {
  Image* back = ImageAt(root, "Back", Rect{100, 100, 200, 200});
  Image* front = ImageAt(root, "Front", Rect{150, 150, 200, 200});
  Image* child = ImageAt(back->Owner(), "Child", Rect{100, 100, 20, 20});
  EXPECT_EQ(TopHit({160, 160}), front->Owner());
  EXPECT_EQ(TopHit({110, 110}), child->Owner());
  EXPECT_EQ(TopHit({125, 125}), back->Owner());
  EXPECT_EQ(TopHit({10, 10}), nullptr);

  const auto hits = EventSystem::Current().RaycastAll({160, 160});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1].Object(), back->Owner());
  EXPECT_GT(hits[0].depth, hits[1].depth);

  front->Owner()->SetAsFirstSibling();
  EXPECT_EQ(TopHit({160, 160}), back->Owner());
}

TEST_F(RaycastTest, WhatDoesNotTakeRaycastsLetsThemThrough) {
  Image* back = ImageAt(root, "Back", Rect{0, 0, 400, 400});
  Image* front = ImageAt(root, "Front", Rect{0, 0, 400, 400});
  front->SetRaycastTarget(false);
  EXPECT_EQ(TopHit({50, 50}), back->Owner());

  front->SetRaycastTarget(true);
  auto* group = front->Owner()->AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(TopHit({50, 50}), back->Owner());

  // A group that ignores its parents takes raycasts again below a group that doesn't.
  Image* inner = ImageAt(front->Owner(), "Inner", Rect{0, 0, 100, 100});
  inner->Owner()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
  EXPECT_EQ(TopHit({50, 50}), inner->Owner());

  // An invisible graphic still takes them.
  group->SetBlocksRaycasts(true);
  front->SetAlpha(0);
  EXPECT_EQ(TopHit({200, 200}), front->Owner());

  front->Owner()->SetActive(false);
  EXPECT_EQ(TopHit({200, 200}), back->Owner());
  back->SetEnabled(false);
  EXPECT_EQ(TopHit({200, 200}), nullptr);
}

TEST_F(RaycastTest, AGroupThatIsNotInteractableBlocksRaycastsButNotClicks) {
  Image* back = ImageAt(root, "Back", Rect{0, 0, 400, 400});
  auto* backButton = back->Owner()->AddComponent<Button>();
  int backClicks = 0;
  backButton->onClick.AddListener([&] { ++backClicks; });
  Image* dialog = ImageAt(root, "Dialog", Rect{0, 0, 400, 400});
  auto* group = dialog->Owner()->AddComponent<CanvasGroup>();
  auto* button = dialog->Owner()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  group->SetInteractable(false);
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(TopHit({50, 50}), dialog->Owner());
  Click({50, 50});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(backClicks, 0);  // the dialog still covers what is behind it

  group->SetInteractable(true);
  EXPECT_TRUE(button->IsInteractable());
  Click({50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(RaycastTest, AnAlphaThresholdLetsTransparentPartsThrough) {
  // Opaque on the left half only.
  auto sprite = MakeSprite(8, 8, [](int x, int) { return x < 4 ? 255 : 0; });
  Image* back = ImageAt(root, "Back", Rect{0, 0, 800, 800});
  Image* img = ImageAt(root, "Shape", Rect{100, 100, 200, 200});
  img->SetSprite(sprite.get());
  EXPECT_EQ(TopHit({260, 150}), img->Owner());
  img->SetAlphaHitTestMinimumThreshold(0.5f);
  EXPECT_EQ(TopHit({140, 150}), img->Owner());
  EXPECT_EQ(TopHit({260, 150}), back->Owner());
  // A child outside the opaque part is filtered by the parent's threshold too.
  Image* child = ImageAt(img->Owner(), "Child", Rect{240, 120, 40, 40});
  EXPECT_EQ(TopHit({250, 130}), back->Owner());
  (void)child;
}

TEST_F(RaycastTest, MasksClipRaycastsToTheirRect) {
  Image* back = ImageAt(root, "Back", Rect{0, 0, 800, 800});
  Image* view = ImageAt(root, "View", Rect{100, 100, 100, 100});
  view->Owner()->AddComponent<RectMask2D>();
  Image* content = ImageAt(view->Owner(), "Content", Rect{100, 100, 300, 100});
  EXPECT_EQ(TopHit({150, 150}), content->Owner());
  EXPECT_EQ(TopHit({250, 150}), back->Owner());

  Image* view2 = ImageAt(root, "View2", Rect{400, 100, 100, 100});
  view2->Owner()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  Image* content2 = ImageAt(view2->Owner(), "Content2", Rect{400, 100, 300, 100});
  EXPECT_EQ(TopHit({450, 150}), content2->Owner());
  EXPECT_EQ(TopHit({600, 150}), back->Owner());
}

TEST_F(RaycastTest, CanvasesRaycastInSortingOrderAndTurnedRectsByTheirShape) {
  SceneObject* other = SceneObject::Create("Overlay", nullptr, true);
  auto* overlay = other->AddComponent<Canvas>();
  overlay->SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
  overlay->UpdateRoot(UiTesting::kScreen);
  Image* top = ImageAt(other, "Top", Rect{0, 0, 400, 400});
  Image* below = ImageAt(root, "Below", Rect{0, 0, 400, 400});
  EXPECT_EQ(TopHit({50, 50}), top->Owner());  // same order: the later canvas is drawn later
  canvas->SetSortingOrder(5);
  EXPECT_EQ(TopHit({50, 50}), below->Owner());

  // A rect turned by 45 degrees misses its old corners; one scaled to nothing misses everything.
  Image* turned = ImageAt(root, "Turned", Rect{600, 300, 100, 100});
  turned->GetLayoutRect()->SetLocalEulerZ(45);
  EXPECT_EQ(TopHit({650, 350}), turned->Owner());
  EXPECT_NE(TopHit({604, 304}), turned->Owner());
  turned->GetLayoutRect()->SetLocalScale({0, 0, 1});
  EXPECT_EQ(TopHit({650, 350}), nullptr);
}

}  // namespace
