// The level's rules on their own: the list from plain facts, its trims and splits as made sets, the
// drag sets switched, the seed, and the placements' shown-first picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/Game/LevelChoices.h"

namespace {

using Game::LevelChoices;

// Both flags of every item start false, so a test that needs a silhouette has to switch it on
// afterwards, as Layout does.
LevelChoices::Set MakeSet(const std::string& id, const std::vector<std::string>& items, bool isInteractive = false) {
  LevelChoices::Set set;
  set.id = id;
  set.isInteractive = isInteractive;
  for (const std::string& item : items) set.items.push_back({item, false, false});
  return set;
}

// The listed sets, each "id=item,item", sorted (the list order is a shuffle).
std::vector<std::string> Listed(const LevelChoices::Choice& choice, const LevelChoices::Level& level) {
  std::vector<std::string> sets;
  // The list holds indices, not names, and an index can mean a set of the layout or one made while
  // choosing. Names and items are therefore looked up through the choice together with the level.
  for (const LevelChoices::SetIndex set : choice.listed) {
    std::string text = choice.IdOf(level, set) + "=";
    const auto items = choice.ItemsOf(level, set);
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? "," : "") + items[i];
    sets.push_back(text);
  }
  // The expected lists in the cases are compared in this order, so each of them has to be written
  // sorted as well.
  std::sort(sets.begin(), sets.end());
  return sets;
}

// cup, hat (a text with punctuation), two lamps, three shells of which only the second is on
// screen, a rope for the hook and a tiny pin; the cup, the lamps and the rope have silhouettes.
LevelChoices::Level Layout() {
  LevelChoices::Level level;
  level.sets = {MakeSet("cup", {"cup"}), MakeSet("hat", {"hat"}), MakeSet("lamp", {"lamp_a", "lamp_b"}),
                MakeSet("shell", {"shell_a", "shell_b", "shell_c"}), MakeSet("rope_hook", {"rope"}, true),
                MakeSet("pin", {"pin"})};
  level.sets[0].items[0].hasSilhouette = true;
  level.sets[2].items[0].hasSilhouette = true;
  level.sets[2].items[1].hasSilhouette = true;
  level.sets[4].items[0].hasSilhouette = true;
  // These answers go by position in the list above: set 3 is the shells and item 1 is shell_b, set
  // 5 is the pin and set 1 the hat. Moving a set in the list means changing the numbers here too.
  level.isWithinBounds = [](int set, std::size_t item) { return !(set == 3 && item != 1); };
  level.isSmall = [](int set, std::size_t) { return set == 5; };
  level.hasPunctuation = [](int set) { return set == 1; };
  return level;
}

// A row of the table. The arrange step is a plain function pointer, so its lambda cannot capture
// anything and works only on the level it is handed, a fresh Layout for each case.
struct Case {
  const char* name;
  void (*arrange)(LevelChoices::Level&);
  std::vector<std::string> listed;
};

// In the first row the shells lose items 0 and 2, and the one left gives the set its name,
// shell_b. The rope is absent there because interactive sets are not listed unless a row turns
// that on.
const Case kCases[] = {
    {"TrimsNameASingleItemLeftAfterIt", [](LevelChoices::Level&) {},
     {"cup=cup", "hat=hat", "lamp=lamp_a,lamp_b", "pin=pin", "shell_b=shell_b"}},
    {"ADragSetIsListedWherePlayed", [](LevelChoices::Level& l) { l.listsInteractive = true; },
     {"cup=cup", "hat=hat", "lamp=lamp_a,lamp_b", "pin=pin", "rope_hook=rope", "shell_b=shell_b"}},
    {"SilhouettesNeedOneForEveryItem", [](LevelChoices::Level& l) { l.isSilhouette = true; }, {"cup=cup", "lamp=lamp_a,lamp_b"}},
    {"ScrambleTypesDropPunctuation", [](LevelChoices::Level& l) { l.dropsPunctuation = true; },
     {"cup=cup", "lamp=lamp_a,lamp_b", "pin=pin", "shell_b=shell_b"}},
    {"TouchScreensDropSmallItems", [](LevelChoices::Level& l) { l.isMobile = true; },
     {"cup=cup", "hat=hat", "lamp=lamp_a,lamp_b", "shell_b=shell_b"}},
    {"ASplitOfEveryItemListsEachAlone",
     [](LevelChoices::Level& l) {
       // Only the lamps have two items left to divide, so they become two sets. The shells are
       // already down to one item and come out as in the first row.
       l.splitWeighting = 1;
       l.splitsEveryItem = true;
     },
     {"cup=cup", "hat=hat", "lamp_a=lamp_a", "lamp_b=lamp_b", "pin=pin", "shell_b=shell_b"}},
};

class LevelChoicesList : public ::testing::TestWithParam<Case> {};

// The seed is fixed and nothing was found before, so the contents depend only on the level's
// flags.
TEST_P(LevelChoicesList, ListsTheSetsThatQualify) {
  LevelChoices::Level level = Layout();
  GetParam().arrange(level);
  LevelChoices rules(7);
  const LevelChoices::Choice choice = rules.ChooseSets(level, Player::PlayerItemCount("items"));
  EXPECT_EQ(Listed(choice, level), GetParam().listed);
  // No row sets a total, so the choice reports as many sets as it listed, five in the first row.
  EXPECT_EQ(choice.totalSets, static_cast<int>(GetParam().listed.size())) << "-1 is every candidate";
  // The rope set is reported under its layout index 4 whether or not it is listed; only its played
  // flag follows the level.
  ASSERT_EQ(choice.interactive.size(), 1u);
  EXPECT_EQ(choice.interactive[0].layoutSet, 4);
  EXPECT_EQ(choice.interactive[0].isPlayed, level.listsInteractive);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelChoicesList, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The indices run on from the layout: set 0 is the original, 1 the trimmed set holding shell_b and
// shell_c, and 2 the split made from that one. Only the last of the chain is listed.
TEST(LevelChoices, ATrimThenASplitAreMadeFromEachOther) {
  LevelChoices::Level level;
  level.sets = {MakeSet("shell", {"shell_a", "shell_b", "shell_c"})};
  level.isWithinBounds = [](int, std::size_t item) { return item != 0; };
  level.splitWeighting = 1;
  LevelChoices rules(3);
  const LevelChoices::Choice choice = rules.ChooseSets(level, Player::PlayerItemCount("items"));
  ASSERT_EQ(choice.made.size(), 2u);
  EXPECT_EQ(choice.made[0].from, 0);
  EXPECT_EQ(choice.made[0].id, "shell");
  EXPECT_EQ(choice.made[0].items, (std::vector<std::size_t>{1, 2}));
  EXPECT_TRUE(choice.made[0].hidesTheRest);
  EXPECT_EQ(choice.made[1].from, 1) << "the trimmed set, the layout's count plus its index";
  ASSERT_EQ(choice.made[1].items.size(), 1u);
  // Item numbers in a made set still refer to the original layout set, so the split holds 1 or 2
  // rather than a position within the trimmed set. Which of the two is left to the draw.
  const std::size_t kept = choice.made[1].items[0];
  EXPECT_TRUE(kept == 1 || kept == 2);
  EXPECT_EQ(choice.made[1].id, level.sets[0].items[kept].id);
  EXPECT_EQ(choice.listed, std::vector<LevelChoices::SetIndex>{2});
}

TEST(LevelChoices, LeastUsedFirstThenCutToTheLevelsSizeAndADragSetInTheFirstGroup) {
  Player::PlayerItemCount found("items");
  for (const char* id : {"s0", "s0", "s1", "s2"}) found.OnFound(id);
  // The choice is partly random, so one seed could pass by luck; the rules are checked over forty.
  for (int seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE(seed);
    LevelChoices::Level level;
    for (int s = 0; s < 6; ++s) level.sets.push_back(MakeSet("s" + std::to_string(s), {"s" + std::to_string(s)}));
    level.sets.push_back(MakeSet("drag", {"rope"}, true));
    level.listsInteractive = true;
    level.isInteractiveInFirstGroup = true;
    level.displayCount = 2;
    level.totalSets = 5;
    LevelChoices rules(seed);
    const LevelChoices::Choice choice = rules.ChooseSets(level, found);
    ASSERT_EQ(choice.listed.size(), 5u);
    std::set<std::string> listed;
    for (const LevelChoices::SetIndex set : choice.listed) listed.insert(choice.IdOf(level, set));
    // Five of the four never found and the drag set (all at 0) and s1, s2 (at 1): s0 (2) is left
    // out, and one of s1 and s2.
    EXPECT_EQ(listed.count("s0"), 0u);
    for (const char* never : {"s3", "s4", "s5", "drag"}) EXPECT_EQ(listed.count(never), 1u) << never;
    // The interactive set was added after s0 to s5, which makes its layout index 6.
    const auto drag = std::find(choice.listed.begin(), choice.listed.end(), 6);
    ASSERT_NE(drag, choice.listed.end());
    // With two sets on display the first group is positions 0 and 1.
    EXPECT_LT(drag - choice.listed.begin(), 2) << "in the first group";
  }
}

TEST(LevelChoices, TheSameSeedChoosesTheSameAndTheSeedComesFromTheRunAndTheLevel) {
  LevelChoices::Level level;
  for (int s = 0; s < 12; ++s) {
    const std::string id = "set" + std::to_string(s);
    level.sets.push_back(MakeSet(id, {id + "_a", id + "_b"}));
  }
  level.splitWeighting = 0.5f;
  level.totalSets = 5;
  const std::int32_t seed = LevelChoices::LevelSeed(11, "harbor", 0);
  // Two separate objects with the same seed, so the equality cannot come from one generator simply
  // being carried on.
  LevelChoices first(seed), second(seed);
  const Player::PlayerItemCount none("items");
  EXPECT_EQ(first.ChooseSets(level, none).Describe(level), second.ChooseSets(level, none).Describe(level));

  // FNV-1a of the seed's bytes (11, 0, 0, 0), "harbor" and the index's (0, 0, 0, 0), modulo 2^31 - 1.
  std::uint32_t hash = 2166136261u;
  // The length is given because the text contains zero bytes: 4 for the seed, 6 for the name and 4
  // for the index make 14. Without it the string would end after its first byte. The
  // multiplication wraps at 32 bits, as the hash needs.
  for (const unsigned char byte : std::string("\x0b\0\0\0harbor\0\0\0\0", 14)) hash = (hash ^ byte) * 16777619u;
  // The remainder is below 2^31 - 1, so the cast to a signed value cannot turn negative.
  EXPECT_EQ(seed, static_cast<std::int32_t>(hash % 2147483647u));
  EXPECT_NE(LevelChoices::LevelSeed(11, "harbor", 1), seed);
  EXPECT_NE(LevelChoices::LevelSeed(12, "harbor", 0), seed);
  EXPECT_NE(LevelChoices::LevelSeed(11, "canyon", 0), seed);
}

TEST(LevelChoices, PlacementsTakeAShownCandidateFirst) {
  LevelChoices rules(5);
  // With a single shown candidate, each draw has to return index 1 whatever the generator gives.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(rules.PickRandom({false, true, false}), 1u);
  std::set<std::size_t> picks;
  for (int draw = 0; draw < 50; ++draw) picks.insert(*rules.PickRandom({false, false, false}));
  EXPECT_EQ(picks, (std::set<std::size_t>{0, 1, 2})) << "none shown: any of them";
  EXPECT_EQ(rules.PickRandom({}), std::nullopt);
  // The counterpart without a draw: the first shown candidate, else index 0, and no value for an
  // empty list.
  EXPECT_EQ(LevelChoices::PickFirst({false, false, true, true}), 2u);
  EXPECT_EQ(LevelChoices::PickFirst({false, false}), 0u);
  EXPECT_EQ(LevelChoices::PickFirst({}), std::nullopt);
}

}  // namespace
