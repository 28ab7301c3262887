// The extra collectibles of a level, as a table: which shield, robot and hidden character are
// placed (active and findable) for the level's flags, the player's hint mode, the stored shield
// order and what was found before in this location.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/Game/SpecialItem.h"
#include "tests/game/scene/SceneFixture.h"

namespace SceneTest {
namespace {

// A row of the table. The arrange step runs before the controller is made, because placement
// happens while the level starts.
struct Case {
  const char* name;
  std::function<void(SceneFixture&)> arrange;
  std::vector<std::string> placed;  // active extras, in layout order; "shield?" is any one not found
};

// The parameter interface is added beside the fixture, so the same layout serves the table and the
// plain tests below. The cup is the ordinary item that gives the level a set to find.
class Placement : public SceneFixture, public ::testing::WithParamInterface<Case> {
 public:
  Placement() {
    Add("cup", {-10, 0});
    AddSet("cup", {"cup"});
    // The shields stand at x -4, -2 and 0 and the robots at 2 and 4, all at y 5; the characters
    // stand at 0, 4 and 8 at y -5. All are within the camera's height, so a shield is out of view
    // only where a case moves it.
    for (int i = 1; i <= 3; ++i) Add<Game::SpecialItem>("sc_harbor_specialitem" + std::to_string(i), {i * 2.0f - 6, 5});
    for (int i = 1; i <= 2; ++i) Add<Game::BonusItem>("sc_harbor_bonusitem" + std::to_string(i), {i * 2.0f, 5});
    float x = -4;
    for (const char* name : {"ninja", "bear", "zubbo"}) Add<Game::HiddenItem>(std::string("sc_harbor_") + name, {x += 4, -5});
  }
  std::vector<std::string> Placed() const {
    std::vector<std::string> names;
    for (Game::Item* item : layout->Items())
      if (item->Id() != "cup" && item->Owner()->ActiveSelf()) names.push_back(item->Id());
    return names;
  }
};

void Found(SceneFixture& f, const char* kind, std::vector<std::string> ids) {
  // Taken by reference, so the finds are recorded in the stored progress and not in a copy.
  auto& count = f.progress.GetPlayerItemCount("harbor", kind);
  for (const auto& id : ids) count.OnFound(id);
}

// The order holds the numbers that end the shields' names, counted from 1: with {3, 1, 2} the
// first to be placed is sc_harbor_specialitem3.
void StoredOrder(SceneFixture& f, std::vector<int> order) { f.progress.GetScene("harbor").SetSpecialItemOrder(order); }

void ShieldLevel(SceneFixture& f) { f.modeInfo.specialItem = true; }

// Out of the camera's view, as under a display's bar.
void OffScreen(SceneFixture& f, const std::string& id) {
  Engine::SceneObject* item = f.root->Find(id);
  // A fatal assertion leaves only this helper, not the test that called it; a misspelt name is
  // reported, but the case still runs on.
  ASSERT_NE(item, nullptr) << id;
  // The camera shows y from -8 to 8, so 40 is well outside. The item stays in the layout and is
  // otherwise unchanged.
  item->GetTransform()->SetPosition({0, 40, 0});
}

const Case kCases[] = {
    {"NothingWithoutTheLevelsFlags", [](SceneFixture&) {}, {}},
    {"NoHintsTakesTheStoredOrderPastShieldsFoundBefore",
     [](SceneFixture& f) {
       ShieldLevel(f);
       StoredOrder(f, {3, 1, 2});
       // Shield 3 leads the order but was found, so the next number, 1, is placed.
       Found(f, Player::PlayerItemCount::SpecialItems.data(), {"sc_harbor_specialitem3"});
     },
     {"sc_harbor_specialitem1"}},
    {"NoHintsWithTheFirstTwoOfTheOrderFound",
     [](SceneFixture& f) {
       ShieldLevel(f);
       StoredOrder(f, {3, 1, 2});
       Found(f, Player::PlayerItemCount::SpecialItems.data(), {"sc_harbor_specialitem3", "sc_harbor_specialitem1"});
     },
     {"sc_harbor_specialitem2"}},
    {"EveryShieldFoundPlacesNone",
     [](SceneFixture& f) {
       ShieldLevel(f);
       f.settings.hintMode = Player::PlayerSettings::HintMode::Unlimited;
       Found(f, Player::PlayerItemCount::SpecialItems.data(),
             {"sc_harbor_specialitem1", "sc_harbor_specialitem2", "sc_harbor_specialitem3"});
     },
     {}},
    {"NoHintsPassesOverAShieldTheScreenDoesNotShow",
     [](SceneFixture& f) {
       ShieldLevel(f);
       StoredOrder(f, {3, 1, 2});
       // Being out of view passes a shield over just as having been found does, so the choice
       // again falls to number 1.
       OffScreen(f, "sc_harbor_specialitem3");
     },
     {"sc_harbor_specialitem1"}},
    {"NoHintsWithNoShieldOnScreenStillPlacesTheFirstOfTheOrder",
     [](SceneFixture& f) {
       ShieldLevel(f);
       StoredOrder(f, {3, 1, 2});
       // When none of them is in view the order alone decides, and the level still gets its
       // shield: number 3.
       for (const char* id : {"sc_harbor_specialitem1", "sc_harbor_specialitem2", "sc_harbor_specialitem3"}) OffScreen(f, id);
     },
     {"sc_harbor_specialitem3"}},
    {"WithHintsOnlyAShieldTheScreenShows",
     [](SceneFixture& f) {
       ShieldLevel(f);
       f.settings.hintMode = Player::PlayerSettings::HintMode::Unlimited;
       // With hints the shield is drawn at random. Hiding 1 and 3 leaves a single candidate, so
       // the expected result does not hang on the seed.
       OffScreen(f, "sc_harbor_specialitem1");
       OffScreen(f, "sc_harbor_specialitem3");
     },
     {"sc_harbor_specialitem2"}},
    {"WithHintsOneShieldNotFoundYet",
     [](SceneFixture& f) {
       ShieldLevel(f);
       f.settings.hintMode = Player::PlayerSettings::HintMode::OnePerLevel;
       // The same idea with finds in place of hidden shields: only number 2 remains to be drawn.
       Found(f, Player::PlayerItemCount::SpecialItems.data(), {"sc_harbor_specialitem1", "sc_harbor_specialitem3"});
     },
     {"sc_harbor_specialitem2"}},
    {"ARobotNotFoundYet",
     [](SceneFixture& f) {
       f.modeInfo.bonusItem = true;
       Found(f, Player::PlayerItemCount::BonusItems.data(), {"sc_harbor_bonusitem1"});
     },
     {"sc_harbor_bonusitem2"}},
    {"ACharacterNotFoundYet",
     [](SceneFixture& f) {
       f.modeInfo.hiddenItem = true;
       Found(f, Player::PlayerItemCount::HiddenItems.data(), {"sc_harbor_ninja", "sc_harbor_zubbo"});
     },
     {"sc_harbor_bear"}},
    {"DebugItemsPlaceEveryRemainingOne",
     [](SceneFixture& f) {
       // Three shields less one found, two robots, and three characters less one found make the
       // six expected below.
       f.modeInfo.specialItem = f.modeInfo.bonusItem = f.modeInfo.hiddenItem = true;
       f.progress.SetIsDebugItemsEnabled(true);
       Found(f, Player::PlayerItemCount::SpecialItems.data(), {"sc_harbor_specialitem2"});
       Found(f, Player::PlayerItemCount::HiddenItems.data(), {"sc_harbor_bear"});
     },
     {"sc_harbor_specialitem1", "sc_harbor_specialitem3", "sc_harbor_bonusitem1", "sc_harbor_bonusitem2",
      "sc_harbor_ninja", "sc_harbor_zubbo"}},
};

TEST_P(Placement, PlacesWhatTheLevelAndThePlayerAllow) {
  GetParam().arrange(*this);
  const Controllers::Scene& scene = Start();
  EXPECT_EQ(Placed(), GetParam().placed);
  // An extra could be active in the scene yet missing from the controller's lists, and then it
  // could not be found. Comparing the totals catches that.
  const std::size_t active = scene.ActiveSpecialItems().size() + scene.ActiveBonusItems().size() + scene.ActiveHiddenItems().size();
  EXPECT_EQ(active, GetParam().placed.size()) << "every placed one is findable";
}

INSTANTIATE_TEST_SUITE_P(Cases, Placement, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(Placement, AStoredOrderShorterThanTheLocationsShieldsIsDrawnAgainAndKept) {
  ShieldLevel(*this);
  // Two numbers for three shields: the stored order cannot cover the location.
  StoredOrder(*this, {2, 1});
  Start();
  const auto& order = progress.GetScene("harbor").SpecialItemOrder();
  ASSERT_TRUE(order.has_value());
  // Sorted as a copy, because the last check needs the first number of the order as it was drawn.
  // Sorting shows that the new order holds each of 1 to 3 once.
  std::vector<int> sorted = *order;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Placed(), std::vector<std::string>{"sc_harbor_specialitem" + std::to_string(order->front())});
}

TEST_F(Placement, WithHintsTheShieldIsDrawnAnewEachVisitFromTheSeed) {
  ShieldLevel(*this);
  settings.hintMode = Player::PlayerSettings::HintMode::Unlimited;
  std::set<std::string> seen;
  for (int seed = 1; seed <= 12; ++seed) {
    // The layout outlives the controller, so the shield placed on the visit before would still be
    // active and Placed would count two.
    for (auto* shield : layout->SpecialItems()) shield->Owner()->SetActive(false);
    // The earlier controller goes at once, before Start makes the next, so that two never run on
    // the same layout. On the first pass there is none yet.
    if (controller) Engine::SceneObject::DestroyImmediate(controller->Owner());
    Start(seed, 2);
    const auto placed = Placed();
    ASSERT_EQ(placed.size(), 1u);
    seen.insert(placed.front());
  }
  // Twelve seeds are drawn for three shields, and nothing is marked as found between visits, so
  // all three stay candidates throughout.
  EXPECT_EQ(seen.size(), 3u) << "every shield comes up";
  EXPECT_FALSE(progress.GetScene("harbor").SpecialItemOrder().has_value()) << "no order is stored with hints";
}

}  // namespace
}  // namespace SceneTest
