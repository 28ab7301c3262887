#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using UiTesting::UiFixture;

// A 400 x 100 group at (100, 500) with children whose preferred sizes come from LayoutElements.
class LayoutTest : public UiFixture {
 protected:
  LayoutTest() { group = MakeAt(root, "Group", Rect{100, 500, 400, 100}); }
  SceneObject* Child(const std::string& name, Vector2 preferred, SceneObject* parent = nullptr) {
    SceneObject* o = MakeRect(parent ? parent : group, name, {}, {10, 10});
    auto* e = o->AddComponent<LayoutElement>();
    e->SetPreferredWidth(preferred.x);
    e->SetPreferredHeight(preferred.y);
    return o;
  }
  static Rect At(SceneObject* o) { return o->GetLayoutRect()->WorldRect(); }
  void Rebuild() { LayoutRebuilder::ForceRebuildLayoutImmediate(group->GetLayoutRect()); }

  SceneObject* group = nullptr;
};

void ExpectRect(const Rect& a, const Rect& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << "x";
  EXPECT_NEAR(a.y, b.y, 1e-3f) << "y";
  EXPECT_NEAR(a.width, b.width, 1e-3f) << "width";
  EXPECT_NEAR(a.height, b.height, 1e-3f) << "height";
}

TEST_F(LayoutTest, ARowPlacesItsChildrenInsideThePaddingWithSpacing) {
  auto* h = group->AddComponent<HorizontalLayoutGroup>();
  h->SetPadding({10, 10, 5, 5});
  h->SetSpacing(20);
  h->SetChildForceExpandWidth(false);
  h->SetChildForceExpandHeight(false);
  SceneObject* a = Child("A", {50, 30});
  SceneObject* b = Child("B", {60, 30});
  SceneObject* c = Child("C", {70, 30});
  Rebuild();
  // Upper-left: from the left padding, hung from the top padding.
  ExpectRect(At(a), Rect{110, 565, 50, 30});
  ExpectRect(At(b), Rect{180, 565, 60, 30});
  ExpectRect(At(c), Rect{260, 565, 70, 30});
  EXPECT_FLOAT_EQ(h->PreferredWidth(), 10 + 50 + 20 + 60 + 20 + 70 + 10);
  EXPECT_FLOAT_EQ(h->PreferredHeight(), 40);

  h->SetChildAlignment(ChildAlignment::MiddleCenter);
  Rebuild();
  // 160 to spare across, 50 up and down.
  ExpectRect(At(a), Rect{190, 535, 50, 30});
  ExpectRect(At(c), Rect{340, 535, 70, 30});

  h->SetChildAlignment(ChildAlignment::LowerRight);
  Rebuild();
  ExpectRect(At(c), Rect{420, 505, 70, 30});
}

TEST_F(LayoutTest, ForceExpandSharesTheRoomLeftAndStretchesAcross) {
  auto* h = group->AddComponent<HorizontalLayoutGroup>();
  h->SetSpacing(10);
  SceneObject* a = Child("A", {50, 30});
  SceneObject* b = Child("B", {100, 30});
  Rebuild();
  // 400 - 10 - 150 = 240 left: 120 more each; the height fills the group.
  ExpectRect(At(a), Rect{100, 500, 170, 100});
  ExpectRect(At(b), Rect{280, 500, 220, 100});
  // A flexible width takes the room by its share.
  b->GetComponent<LayoutElement>()->SetFlexibleWidth(3);
  Rebuild();
  EXPECT_NEAR(At(a).width, 50 + 60, 1e-3f);
  EXPECT_NEAR(At(b).width, 100 + 180, 1e-3f);
}

TEST_F(LayoutTest, ChildrenWhoseSizeIsNotControlledKeepIt) {
  auto* v = group->AddComponent<VerticalLayoutGroup>();
  v->SetChildControlWidth(false);
  v->SetChildControlHeight(false);
  v->SetChildForceExpandWidth(false);
  v->SetChildForceExpandHeight(false);
  v->SetChildAlignment(ChildAlignment::UpperCenter);
  SceneObject* a = MakeRect(group, "A", {}, {40, 20});
  SceneObject* b = MakeRect(group, "B", {}, {80, 30});
  Rebuild();
  ExpectRect(At(a), Rect{280, 580, 40, 20});
  ExpectRect(At(b), Rect{260, 550, 80, 30});
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenAreLeftOut) {
  auto* h = group->AddComponent<HorizontalLayoutGroup>();
  h->SetChildForceExpandWidth(false);
  SceneObject* a = Child("A", {50, 30});
  SceneObject* hidden = Child("Hidden", {50, 30});
  SceneObject* free = Child("Free", {50, 30});
  SceneObject* b = Child("B", {50, 30});
  hidden->SetActive(false);
  free->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  free->GetLayoutRect()->SetAnchoredPosition({123, 0});
  Rebuild();
  EXPECT_FLOAT_EQ(At(a).x, 100);
  EXPECT_FLOAT_EQ(At(b).x, 150);
  EXPECT_FLOAT_EQ(free->GetLayoutRect()->AnchoredPosition().x, 123);
}

TEST_F(LayoutTest, AColumnSizesALabelByTheWidthItGaveItFirst) {
  auto* v = group->AddComponent<VerticalLayoutGroup>();
  v->SetChildForceExpandHeight(false);
  group->GetLayoutRect()->SetSizeDelta({100, 300});
  SceneObject* o = MakeRect(group, "Text", {}, {10, 10});
  auto* label = o->AddComponent<Label>();
  label->SetFontSize(20);  // 10 units a character with the headless metrics
  label->SetText("aaaa bbbb cccc");
  Rebuild();
  EXPECT_FLOAT_EQ(o->GetLayoutRect()->Size().x, 100);
  EXPECT_FLOAT_EQ(o->GetLayoutRect()->Size().y, 20 + 24);  // two lines
}

TEST_F(LayoutTest, AContentSizeFitterSizesItsRectToItsContent) {
  SceneObject* o = MakeRect(root, "Fit", {}, {10, 10});
  auto* label = o->AddComponent<Label>();
  label->SetFontSize(20);
  label->SetEnableWordWrapping(false);
  label->SetText("hello");
  auto* fitter = o->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  stepper.Frames(1);  // the frame lays out every tree
  EXPECT_EQ(o->GetLayoutRect()->Size(), (Vector2{50, 20}));
  label->SetText("hello world");
  stepper.Frames(1);
  EXPECT_EQ(o->GetLayoutRect()->Size(), (Vector2{110, 20}));
}

TEST_F(LayoutTest, AGridFillsRowsFromItsStartCorner) {
  auto* g = group->AddComponent<GridLayoutGroup>();
  g->SetCellSize({100, 40});
  g->SetSpacing({10, 5});
  g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  g->SetConstraintCount(3);
  std::vector<SceneObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(MakeRect(group, "C" + std::to_string(i), {}, {1, 1}));
  Rebuild();
  ExpectRect(At(cells[0]), Rect{100, 560, 100, 40});
  ExpectRect(At(cells[2]), Rect{320, 560, 100, 40});
  ExpectRect(At(cells[3]), Rect{100, 515, 100, 40});
  EXPECT_FLOAT_EQ(g->PreferredHeight(), 40 + 5 + 40);

  g->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
  Rebuild();
  ExpectRect(At(cells[0]), Rect{320, 515, 100, 40});
  ExpectRect(At(cells[4]), Rect{210, 560, 100, 40});
}

TEST_F(LayoutTest, TheFrameLaysOutNestedTreesParentsFirstAndLeavesSettledRectsAlone) {
  auto* v = group->AddComponent<VerticalLayoutGroup>();
  SceneObject* holder = Child("Holder", {0, 50});
  SceneObject* row = MakeRect(holder, "Row", {}, {0, 0});
  row->GetLayoutRect()->SetAnchors({0, 0}, {1, 1});  // fills the holder the column sizes
  auto* h = row->AddComponent<HorizontalLayoutGroup>();
  SceneObject* cell = Child("Cell", {10, 10}, row);
  (void)v;
  (void)h;
  stepper.Frames(1);
  EXPECT_FLOAT_EQ(holder->GetLayoutRect()->Size().x, 400);
  EXPECT_FLOAT_EQ(cell->GetLayoutRect()->Size().x, 400);
  const unsigned version = cell->GetLayoutRect()->Version();
  stepper.Frames(2);
  EXPECT_EQ(cell->GetLayoutRect()->Version(), version);
}

}  // namespace
