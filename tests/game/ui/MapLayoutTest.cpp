// Map pages: how many pages a list needs, the rows of a page and where its cards go, and the
// panel spreader.
#include <gtest/gtest.h>

#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Random.h"
#include "game/Layout/MapLayout.h"
#include "game/Layout/PanelLayout.h"
#include "testkit/ParamName.h"
#include "UiFixture.h"

namespace {

std::unique_ptr<Layout::MapLayout> PagesOf(std::vector<int> groups) {
  auto layout = std::make_unique<Layout::MapLayout>();
  for (int g : groups) layout->mapLayoutInfos.push_back({g});
  return layout;
}

struct PageCountCase {
  std::string name;
  int entries;
  int pages;
};

class MapLayoutPages : public testing::TestWithParam<PageCountCase> {};

TEST_P(MapLayoutPages, AreTheShortestRunOfPagesThatHoldsEveryEntry) {
  const auto layout = PagesOf({0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
  EXPECT_EQ(layout->GetTotalGroups(GetParam().entries), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(SixSlotPages, MapLayoutPages,
                         testing::Values(PageCountCase{"thirteen", 13, 3}, PageCountCase{"twelve", 12, 2},
                                         PageCountCase{"one", 1, 1}, PageCountCase{"none", 0, 1},
                                         PageCountCase{"more_than_every_slot", 40, 3}),
                         Testkit::NameBy([](const PageCountCase& c) { return c.name; }));

TEST(MapLayout, WithoutSlotsNeedsNoPage) { EXPECT_EQ(PagesOf({})->GetTotalGroups(3), 0); }

TEST(MapLayout, CountsPagesInTheOrderTheirNumbersFirstOccur) {
  // Page 1 is listed first: its two slots come first, then page 0's three.
  const auto layout = PagesOf({1, 1, 0, 0, 0});
  EXPECT_EQ(layout->GetTotalGroups(2), 1);
  EXPECT_EQ(layout->GetTotalGroups(3), 2);
}

struct RowsCase {
  std::string name;
  int count;
  float draw;
  std::vector<int> rows;
};

class MapLayoutRows : public testing::TestWithParam<RowsCase> {};

TEST_P(MapLayoutRows, FollowTheCardCount) {
  int draws = 0;
  const auto rows = Layout::MapLayout::GetColumnsForCount(GetParam().count, [&] {
    ++draws;
    return GetParam().draw;
  });
  EXPECT_EQ(rows, GetParam().rows);
  EXPECT_EQ(draws, GetParam().count == 5 ? 1 : 0) << "only a five-card page draws";
}

INSTANTIATE_TEST_SUITE_P(
    Counts, MapLayoutRows,
    testing::Values(RowsCase{"six", 6, 0.9f, {3, 3}}, RowsCase{"five_high_draw", 5, 0.5f, {3, 2}},
                    RowsCase{"five_low_draw", 5, 0.49f, {2, 3}}, RowsCase{"four", 4, 0.9f, {2, 2}},
                    RowsCase{"three", 3, 0.9f, {3}}, RowsCase{"one", 1, 0.9f, {1}},
                    RowsCase{"seven", 7, 0.9f, {7}}, RowsCase{"zero", 0, 0.9f, {0}}),
    Testkit::NameBy([](const RowsCase& c) { return c.name; }));

class MapLayoutPlacing : public UiTest::UiFixture {
 protected:
  std::vector<Engine::LayoutRect*> Cards(int n, Engine::Vector2 size) {
    std::vector<Engine::LayoutRect*> out;
    for (int i = 0; i < n; ++i) {
      auto* card = Engine::SceneObject::Create("Card" + std::to_string(i), canvasObject, true);
      card->GetLayoutRect()->SetSizeDelta(size);
      out.push_back(card->GetLayoutRect());
    }
    return out;
  }
};

TEST_F(MapLayoutPlacing, CentresTheRowsAndTheBlockAndAddsTheMargin) {
  Layout::MapLayout layout;
  layout.spacing = {40, 30};
  layout.margin = {100, 50};
  const auto cards = Cards(5, {400, 300});
  // A draw at or above one half gives 3 + 2; the shared source is seeded until one does.
  Engine::Vector2 size;
  for (int seed = 1;; ++seed) {
    Engine::Random::InitState(seed);
    if (Engine::Random::Value() < 0.5f) continue;
    Engine::Random::InitState(seed);
    size = layout.LayoutGroup(cards);
    break;
  }
  const std::vector<Engine::Vector2> expected{{-440, 165}, {0, 165}, {440, 165}, {-220, -165}, {220, -165}};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_FLOAT_EQ(cards[i]->AnchoredPosition().x, expected[i].x) << "card " << i;
    EXPECT_FLOAT_EQ(cards[i]->AnchoredPosition().y, expected[i].y) << "card " << i;
  }
  EXPECT_FLOAT_EQ(size.x, 1380);
  EXPECT_FLOAT_EQ(size.y, 680);
}

TEST_F(MapLayoutPlacing, AMarginNeverMovesACard) {
  Layout::MapLayout layout;
  layout.margin = {0, 0};
  const auto one = Cards(1, {400, 300});
  one[0]->SetAnchoredPosition({12, 34});
  const Engine::Vector2 bare = layout.LayoutGroup(one);
  EXPECT_EQ(one[0]->AnchoredPosition(), (Engine::Vector2{0, 0}));
  EXPECT_EQ(bare, (Engine::Vector2{400, 300}));
  layout.margin = {500, 70};
  EXPECT_EQ(layout.LayoutGroup(one), (Engine::Vector2{900, 370}));
  EXPECT_EQ(one[0]->AnchoredPosition(), (Engine::Vector2{0, 0}));
  EXPECT_EQ(layout.LayoutGroup({}), (Engine::Vector2{0, 0})) << "an empty page takes no room";
}

TEST_F(MapLayoutPlacing, ReadsItsAuthoredFields) {
  WriteResource("Maps/layout", R"({"$type": "Layout.MapLayout", "spacing": [40, 30], "margin": [100, 50],
      "mapLayoutInfos": [{"group": 0}, {"group": 0}, {"group": 1}]})");
  const auto* layout = Engine::Resources::Load<Layout::MapLayout>("Maps/layout");
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->spacing, (Engine::Vector2{40, 30}));
  EXPECT_EQ(layout->margin, (Engine::Vector2{100, 50}));
  ASSERT_EQ(layout->MapLayoutInfos().size(), 3u);
  EXPECT_EQ(layout->MapLayoutInfos()[2].Group(), 1);
  EXPECT_EQ(layout->GetTotalGroups(3), 2);
}

class PanelSpreading : public MapLayoutPlacing {
 protected:
  void SetUp() override {
    MapLayoutPlacing::SetUp();
    row = Engine::SceneObject::Create("Row", canvasObject, true);
    row->GetLayoutRect()->SetSizeDelta({1000, 100});
    spreader = row->AddComponent<Layout::PanelLayout>();
    spreader->spacing = 20;
  }
  std::vector<Engine::LayoutRect*> Panels(std::vector<float> widths) {
    std::vector<Engine::LayoutRect*> out;
    for (float w : widths) {
      auto* p = Engine::SceneObject::Create("Panel", row, true);
      p->GetLayoutRect()->SetSizeDelta({w, 80});
      p->GetLayoutRect()->SetAnchoredPosition({0, 7});
      out.push_back(p->GetLayoutRect());
    }
    return out;
  }
  Engine::SceneObject* row = nullptr;
  Layout::PanelLayout* spreader = nullptr;
};

TEST_F(PanelSpreading, SetsTheActivePanelsSideBySideCentred) {
  auto panels = Panels({200, 300, 100});
  auto* hidden = Engine::SceneObject::Create("Hidden", row, true);
  hidden->SetActive(false);
  spreader->UpdateLayout(false);
  // 600 of panels and two gaps of 20: from -320.
  EXPECT_FLOAT_EQ(panels[0]->AnchoredPosition().x, -220);
  EXPECT_FLOAT_EQ(panels[1]->AnchoredPosition().x, 50);
  EXPECT_FLOAT_EQ(panels[2]->AnchoredPosition().x, 270);
  EXPECT_FLOAT_EQ(panels[0]->AnchoredPosition().y, 7) << "the height position stays";
}

TEST_F(PanelSpreading, OnePanelIsCentredWhateverTheSpacing) {
  auto panels = Panels({1500});
  spreader->UpdateLayout(false);
  EXPECT_FLOAT_EQ(panels[0]->AnchoredPosition().x, 0);
}

TEST_F(PanelSpreading, TooWidePanelsNarrowAlikeOrOverlapByEqualAmounts) {
  auto panels = Panels({600, 600});
  spreader->UpdateLayout(true);
  EXPECT_FLOAT_EQ(panels[0]->Size().x, 490);
  EXPECT_FLOAT_EQ(panels[0]->AnchoredPosition().x, -255);
  EXPECT_FLOAT_EQ(panels[1]->AnchoredPosition().x, 255);

  row->GetLayoutRect()->SetSizeDelta({1000, 100});
  panels[0]->SetSizeDelta({600, 80});
  panels[1]->SetSizeDelta({600, 80});
  spreader->UpdateLayout(false);
  // The gap becomes (1000 - 1200) / 1 = -200: the panels overlap by 200, centred.
  EXPECT_FLOAT_EQ(panels[0]->AnchoredPosition().x, -200);
  EXPECT_FLOAT_EQ(panels[1]->AnchoredPosition().x, 200);
  EXPECT_FLOAT_EQ(panels[0]->Size().x, 600);
}

}  // namespace
