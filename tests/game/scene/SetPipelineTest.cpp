// From the layout's sets to the level's list, as a table: the mode filters (silhouettes,
// punctuation in any key a set can show, drag-to-target sets), the trims to the screen, the order
// by the player's find history and the level's size; then the splits and their repeatability.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/Game/InteractiveItem.h"
#include "testkit/TestLog.h"
#include "tests/game/scene/SceneFixture.h"

namespace SceneTest {
namespace {

// The selected sets, each "id=item,item", sorted (the list order is a shuffle).
std::vector<std::string> Selected(const Controllers::Scene& scene) {
  // The description separates sets by white space, so each >> takes one whole "id=items" entry. An
  // empty description gives an empty list.
  std::vector<std::string> sets;
  std::istringstream text(scene.DescribeSelectedSets());
  for (std::string set; text >> set;) sets.push_back(set);
  std::sort(sets.begin(), sets.end());
  return sets;
}

// One row of the table. The arrange step runs on the fixture before the level starts, and the
// expected entries must be written in sorted order, because Selected() sorts what it returns.
struct Case {
  const char* name;
  std::function<void(SceneFixture&)> arrange;
  std::vector<std::string> expected;
};

class SetPipeline : public SceneFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(SetPipeline, ListsTheSetsThatQualify) {
  GetParam().arrange(*this);
  const Controllers::Scene& scene = Start();
  EXPECT_EQ(Selected(scene), GetParam().expected);
  // The log text is compared with the unsorted description, so the logged order has to be the
  // order of the list itself.
  EXPECT_EQ(Testkit::CountLogEntries("Scene", "selected sets " + scene.DescribeSelectedSets(), Engine::Log::LogLevel::Information), 1)
      << "one information line names them";
}

// Three single-item sets and one of two items, all on screen.
void Plain(SceneFixture& f) {
  // The first letter gives each item its own x: cup is at ('c' - 'h') * 2 = -10, hat at 0 and key
  // at 6, all inside the 12.8 the camera shows to each side.
  for (const char* name : {"cup", "hat", "key"}) {
    f.Add(name, {static_cast<float>(name[0] - 'h') * 2, 0});
    f.AddSet(name, {name});
  }
  f.Add("lamp_a", {0, 3});
  f.Add("lamp_b", {3, 3});
  f.AddSet("lamp", {"lamp_a", "lamp_b"});
}

// The lamp set's own keys are clean; the key of its second item, which a split shows, is not; the
// mug's alternative text is not either.
void Punctuated(SceneFixture& f) {
  Plain(f);
  f.Add("mug", {-5, -3});
  f.AddSet("mug", {"mug"});
  // Two texts carry punctuation: the hyphen in lamp_b and the exclamation mark in mugAlt. Which of
  // the two sets a case loses therefore tells which texts the filter looked at.
  f.WriteTexts(R"({"cup": "Cup", "cupAlt": "A cup", "hat": "Hat", "hatAlt": "A hat", "key": "Key", "keyAlt": "A key",
                   "lamp2": "Lamps", "lamp2Alt": "Two lamps", "lamp1": "Lamp", "lamp1Alt": "A lamp",
                   "lamp_a": "Lamp", "lamp_aAlt": "A lamp", "lamp_b": "Old-lamp", "lamp_bAlt": "An old lamp",
                   "mug": "Mug", "mugAlt": "A mug!"})");
}

// A drag-to-target set: the rope goes onto the hook.
void Drag(SceneFixture& f) {
  f.Add("cup", {-4, 0});
  f.AddSet("cup", {"cup"});
  auto* rope = f.Add<Game::InteractiveStartItem>("rope", {4, 0});
  rope->SetEndItemId("hook");
  f.Add<Game::InteractiveEndItem>("hook", {6, 2});
  // The set lists the rope alone, so the expected entry reads rope_hook=rope; the hook is tied to
  // it through the end item id and is no member.
  f.AddSet("rope_hook", {"rope"}, true);
}

// Adds finds to the player's history for "harbor", the name the location's root object carries.
// Finds are counted by item id, not by set, so a set's use comes from its items. The reference
// matters: the counts must land in the fixture's progress, which the selection reads.
void FoundBefore(SceneFixture& f, std::vector<std::pair<std::string, int>> counts) {
  auto& items = f.progress.GetPlayerItemCount("harbor", Player::PlayerItemCount::Items);
  for (const auto& [id, n] : counts)
    for (int i = 0; i < n; ++i) items.OnFound(id);
}

const Case kCases[] = {
    {"WordModeListsEverySet", Plain, {"cup=cup", "hat=hat", "key=key", "lamp=lamp_a,lamp_b"}},
    {"SilhouetteNeedsASilhouetteForEveryItem",
     [](SceneFixture& f) {
       f.UseMode("silhouette", Game::SceneMode::Silhouette);
       f.Add("cup", {0, 0});
       f.AddSet("cup", {"cup"});
       f.Add("shell_a", {2, 0});
       // The false leaves this item without a silhouette. That rules out the whole set, although
       // shell_a has one: the set is not trimmed to the items that qualify.
       f.Add("shell_b", {4, 0}, false);
       f.AddSet("shell", {"shell_a", "shell_b"});
     },
     {"cup=cup"}},
    {"WordModeKeepsPunctuation", Punctuated, {"cup=cup", "hat=hat", "key=key", "lamp=lamp_a,lamp_b", "mug=mug"}},
    {"ScrambleDropsASetWhoseSplitTextHasPunctuation",
     [](SceneFixture& f) {
       Punctuated(f);
       // The hyphen in lamp_b drops the lamp set, though the set's own texts are clean. The mug
       // stays, because this level's settings do not ask for alternative texts.
       f.UseMode("scramble", Game::SceneMode::Scramble);
     },
     {"cup=cup", "hat=hat", "key=key", "mug=mug"}},
    {"AndOneWhoseAlternativeTextHasPunctuationWhenTheLevelShowsAlternatives",
     [](SceneFixture& f) {
       Punctuated(f);
       f.UseMode("scramble", Game::SceneMode::Scramble);
       // Any chance of an alternative text is enough to count it: at 0.5 the mug might well show
       // its plain text, but it is dropped all the same.
       f.modeInfo.altWeighting = 0.5f;
     },
     {"cup=cup", "hat=hat", "key=key"}},
    {"MissingLettersAndAlphaSortToo",
     [](SceneFixture& f) {
       Punctuated(f);
       f.UseMode("alphasort", Game::SceneMode::AlphaSort);
     },
     {"cup=cup", "hat=hat", "key=key", "mug=mug"}},
    {"TrimsKeepTheItemsOnScreen",
     [](SceneFixture& f) {
       // The camera shows x from -12.8 to 12.8 and y from -8 to 8.
       f.Add("t1", {0, 0});
       // At x = 20 this item is outside the 12.8 limit. The set goes on with the other two and
       // keeps its own id, as two items are still a set.
       f.Add("t2", {20, 0});
       f.Add("t3", {2, 0});
       f.AddSet("three", {"t1", "t2", "t3"});
       // Here two of the three items are off screen. A set trimmed down to one item takes that
       // item's id, so the entry is w2=w2 and not two=w2.
       f.Add("w1", {20, 3});
       f.Add("w2", {2, 3});
       f.Add("w3", {-20, 3});
       f.AddSet("two", {"w1", "w2", "w3"});
       f.Add("g1", {0, 30});
       f.AddSet("gone", {"g1"});
       f.Add("edge", {12.6f, -5});  // 0.7 of it on screen: under the 0.8 share
       f.AddSet("edge", {"edge"});
     },
     {"three=t1,t3", "w2=w2"}},
    {"ADragSetIsListedInWordMode", Drag, {"cup=cup", "rope_hook=rope"}},
    {"ADragSetIsHiddenInSequenceMode",
     [](SceneFixture& f) {
       Drag(f);
       // The scene mode is still Word, as in the case before, so it is the mode's name that hides
       // the drag set.
       f.UseMode("sequence", Game::SceneMode::Word);
     },
     {"cup=cup"}},
    {"ADragSetWhoseItemsWereAllFoundIsHidden",
     [](SceneFixture& f) {
       Drag(f);
       // One find of the rope is enough, as it is the set's single item; the hook's missing count
       // does not matter.
       FoundBefore(f, {{"rope", 1}});
     },
     {"cup=cup"}},
    {"LeastUsedFirstThenCutToTheLevelsSize",
     [](SceneFixture& f) {
       Plain(f);
       f.modeInfo.totalSets = 2;
       // The uses are cup 3, lamp 1 through its second item, hat 0 and key 0. Exactly two sets are
       // unused and the level takes two, so the result does not depend on the shuffle.
       FoundBefore(f, {{"cup", 3}, {"lamp_b", 1}});
     },
     {"hat=hat", "key=key"}},
    {"ScrambleWithLittleHistoryTakesEverySetLeastUsedFirst",
     [](SceneFixture& f) {
       Plain(f);
       f.UseMode("scramble", Game::SceneMode::Scramble);
       f.modeInfo.totalSets = 2;
       FoundBefore(f, {{"cup", 5}, {"lamp_b", 1}});  // 6 in all
     },
     {"hat=hat", "key=key"}},
    {"ScrambleWithAHistoryOfSevenTakesOnlySetsMetBefore",
     [](SceneFixture& f) {
       Plain(f);
       f.UseMode("scramble", Game::SceneMode::Scramble);
       f.modeInfo.totalSets = 2;
       // 5 + 2 makes 7 finds, one more than in the case above, and that turns the choice round:
       // hat and key were never found and are no longer candidates. The lamp set counts as met
       // although just one of its items was found.
       FoundBefore(f, {{"cup", 5}, {"lamp_b", 2}});
     },
     {"cup=cup", "lamp=lamp_a,lamp_b"}},
    {"FewerCandidatesThanTheLevelsSizeListsThemAll",
     [](SceneFixture& f) {
       Plain(f);
       f.modeInfo.totalSets = 12;
     },
     {"cup=cup", "hat=hat", "key=key", "lamp=lamp_a,lamp_b"}},
    {"DebugItemsListEverySet",
     [](SceneFixture& f) {
       Plain(f);
       // A size of 1 would normally leave a single set, so the full list below can come only from
       // the debug setting.
       f.modeInfo.totalSets = 1;
       f.progress.SetIsDebugItemsEnabled(true);
     },
     {"cup=cup", "hat=hat", "key=key", "lamp=lamp_a,lamp_b"}},
};

// The row names become part of the test names, so they must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, SetPipeline, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

class SetSplits : public SceneFixture {};

TEST_F(SetSplits, SilhouetteModeCutsEveryMultiItemSetToOneItemAndHidesTheRest) {
  UseMode("silhouette", Game::SceneMode::Silhouette);
  std::vector<Game::Item*> shells;
  for (int i = 0; i < 3; ++i) shells.push_back(Add("shell_" + std::to_string(i), {i * 2.0f, 0}));
  AddSet("shell", {"shell_0", "shell_1", "shell_2"});
  // The seed settles which shell is kept, but the checks below hold for any of the three, so a
  // change in the draw order does not break them.
  const Controllers::Scene& scene = Start(5);

  ASSERT_EQ(scene.SelectedSets().size(), 1u);
  const Game::Set* split = scene.SelectedSets().front();
  ASSERT_EQ(split->Count(), 1);
  Game::Item* kept = split->Items().front();
  EXPECT_EQ(split->Id(), kept->Id()) << "named after its item, whose own text it shows";
  // The kept item must point to the new one-item set and no longer to the set it was split from.
  EXPECT_EQ(kept->GetSet(), split);
  for (Game::Item* shell : shells) EXPECT_EQ(shell->Owner()->ActiveSelf(), shell == kept) << shell->Id();
  EXPECT_EQ(scene.ActiveItems(), std::vector<Game::Item*>{kept});
}

TEST_F(SetSplits, TheSameSeedChoosesTheSameSetsAndItems) {
  // Every multi-item set split, and a shuffle of twelve sets cut to five: one draw order.
  std::vector<std::string> runs;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    // The second run starts from a fresh layout. The controller goes first, while the layout it
    // was started on still exists, and layout must be set to the new component before any item or
    // set is added.
    if (run == 1) {
      Engine::SceneObject::DestroyImmediate(controller->Owner());
      Engine::SceneObject::DestroyImmediate(root);
      root = Engine::SceneObject::Create("harbor");
      layout = root->AddComponent<Game::Scene>();
    }
    for (int s = 0; s < 12; ++s) {
      const std::string id = "set" + std::to_string(s);
      // The pairs stand at x from -6 to 5 and y of 2 and -2, all on screen, so no set is trimmed
      // and any difference between the runs would come from the draws.
      Add(id + "_a", {s - 6.0f, 2});
      Add(id + "_b", {s - 6.0f, -2});
      AddSet(id, {id + "_a", id + "_b"});
    }
    modeInfo.totalSets = 5;
    modeInfo.splitWeighting = 0.5f;
    // The description is stored unsorted, so the order of the list and the items chosen by the
    // splits are compared as well as the sets.
    runs.push_back(Start(42).DescribeSelectedSets());
  }
  EXPECT_EQ(runs[0], runs[1]);
  // Two empty descriptions would be equal too; this makes sure that something was selected.
  EXPECT_NE(runs[0].find("set"), std::string::npos);
}

}  // namespace
}  // namespace SceneTest
