// The demo pack's level data as the game reads it: every play mode with its help menu, the level
// set's configuration and location list, each location's level list, state card, item layout and
// item texts, loaded without a warning; every text key a level can show exists in every language,
// every location holds the configured shields, robots and hidden characters, and the locations
// together hold enough of them for every achievement that counts finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/authoring/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/world/Collider2D.h"
#include "game/Core/Config.h"
#include "game/Game/BonusLevels.h"
#include "game/Game/FinaleQuestionInfo.h"
#include "game/Game/GameMode.h"
#include "game/Game/GameModeLevels.h"
#include "game/Game/InteractiveItem.h"
#include "game/Game/Item.h"
#include "game/Game/ItemBase.h"
#include "game/Game/Scene.h"
#include "game/Game/SceneAchievementChecks.h"
#include "game/Game/SceneConfig.h"
#include "game/Game/SceneInfos.h"
#include "game/Game/SceneLevels.h"
#include "game/Game/SceneLocale.h"
#include "game/Game/SequenceTimings.h"
#include "game/Game/SpecialItem.h"
#include "game/HelpInfo/HelpMenu.h"
#include "game/Player/PlayerHighScoresTable.h"
#include "game/Player/PlayerItemCount.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "testkit/Stepper.h"
#include "testkit/TestLog.h"

namespace GameStateTest {
namespace {

// The content folder the build names, the pack itself and not a temporary copy. Tests reach it
// through the resource system and, where they look at files as such, through the file system.
const std::filesystem::path kContent = SEEKSCAPE_CONTENT_DIR;
const std::string kLevels = "Levels.SE/Scenes/";

class DemoPack : public ::testing::Test {
 protected:
  void SetUp() override {
    // The root has to be set before the first load. The log is cleared before the loads as well,
    // so a warning raised while reading the configuration or the location list still counts in
    // ExpectNoWarnings.
    stepper.Runtime().System<Engine::ResourceSystem>().SetContentRoot(kContent);
    Testkit::ClearLog();
    config = Engine::Resources::Load<Game::SceneConfig>(kLevels + "scene_config");
    infos = Engine::Resources::Load<Game::SceneInfos>(kLevels + "scene_infos");
    const auto* settings = Engine::Resources::Load<Core::Config>("config");
    // A fatal failure in SetUp keeps the test body from running, so the tests use config and infos
    // without checking them again.
    ASSERT_NE(settings, nullptr);
    languages = settings->SupportedLanguages();
    ASSERT_NE(config, nullptr);
    ASSERT_NE(infos, nullptr);
    for (const auto& info : infos->Scenes()) names.push_back(info.Name());
  }
  // Meant as the last step of a test, since it judges what has been reported up to then: the
  // messages the stepper collected, each reported with its text, and the warnings in the log.
  void ExpectNoWarnings() {
    for (const auto& m : stepper.Messages()) ADD_FAILURE() << m.message;
    EXPECT_EQ(Testkit::CountLogEntries("", "", Engine::Log::LogLevel::Warning), 0);
  }
  // Builds a location's layout from its template and returns the scene component on its root, or
  // null when the template or the component is missing. InitSets is called here so that callers
  // can read Sets() straight away. The caller destroys the root when done; the returned pointer is
  // of no use after that.
  Game::Scene* Layout(const std::string& name) {
    auto* layout = Engine::Resources::Load<Engine::Template>("Scenes/" + name);
    if (!layout) return nullptr;
    Engine::SceneObject* root = Engine::Instantiate(*layout);
    auto* scene = root ? root->GetComponent<Game::Scene>() : nullptr;
    if (scene) scene->InitSets();
    return scene;
  }

  Testkit::Stepper stepper;
  // Both pointers are borrowed from the resource system; nothing here frees them.
  const Game::SceneConfig* config = nullptr;
  const Game::SceneInfos* infos = nullptr;
  std::vector<std::string> languages;
  // Location names in the order of the location list. They are the key to everything else: the
  // level list is the name plus "_levels", the layout is "Scenes/" plus the name, and the item ids
  // contain it.
  std::vector<std::string> names;
};

TEST_F(DemoPack, EveryPlayModeLoadsWithItsHelpMenu) {
  const std::vector<std::string> scene = {"word", "5050", "riddle", "silhouette", "scramble", "missingletters",
                                          "alphasort", "sequence"};
  // The list grows to 30 ids: 8 hidden-object modes, the same 8 with "_unlimited", and 14
  // mini-games.
  std::vector<std::string> ids = scene;
  for (const auto& id : scene) ids.push_back(id + "_unlimited");
  for (const char* id : {"match3", "mahjong", "matchone", "memorymatch", "solitaire", "solitairematch", "wordsearch",
                         "jigsaw", "std", "tileswap", "tilerotation", "tileneighbour", "tileslide", "blockslide"})
    ids.push_back(id);
  for (const auto& id : ids) {
    SCOPED_TRACE(id);
    const auto* mode = Engine::Resources::Load<Game::GameMode>("GameModes/" + id);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->Name(), id);
    EXPECT_NE(mode->GetHelpMenu(), nullptr);
    // Cutting at "_unlimited" maps both variants to one entry: "riddle_unlimited" becomes
    // "riddle". For an id without the suffix find returns npos and substr keeps the whole id, so
    // "jigsaw" is looked up as it is and not found among the scene modes.
    const bool isScene = std::find(scene.begin(), scene.end(), id.substr(0, id.find("_unlimited"))) != scene.end();
    // The remaining checks are equivalences, so they fail in both directions: a scene mode marked
    // as a mini-game is caught just like a mini-game marked as a scene mode.
    EXPECT_EQ(mode->GetGameModeType() == Game::GameModeType::Scene, isScene);
    EXPECT_EQ(mode->LevelScene().empty(), isScene) << "a mini-game names its scene";
    EXPECT_EQ(Game::GameModeEx::GetIsUnlimited(mode), id.find("unlimited") != std::string::npos);
  }
  EXPECT_EQ(Engine::Resources::Load<Game::GameMode>("GameModes/word")->GetSceneMode(), Game::SceneMode::Word);
  ExpectNoWarnings();
}

TEST_F(DemoPack, EachLocationHasLevelsInEveryModeAndARealStateCard) {
  // The configured number of locations is stored apart from the list itself, and the two have to
  // agree: totals such as the shields to find are computed from the configured number, while the
  // finds come from the listed locations.
  EXPECT_EQ(config->TotalScenes(), static_cast<int>(names.size()));
  EXPECT_EQ(infos->Count(false), 27);
  // Sets drop duplicates, so comparing the number of states with the number of locations at the
  // end proves that no two locations share a state.
  std::set<std::string> states;
  // Collected over all locations, because one location need not hold every puzzle; the union is
  // checked after the loop.
  std::set<std::string> puzzles;
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const auto* levels = Engine::Resources::Load<Game::SceneLevels>(kLevels + name + "_levels");
    ASSERT_NE(levels, nullptr);
    std::set<std::string> normal;
    for (const auto& level : levels->Levels()) {
      // Fatal, because the mode is dereferenced on the following lines.
      ASSERT_NE(level.GetGameMode(), nullptr);
      // The puzzle levels some locations hold between their hidden-object levels.
      if (level.GetGameMode()->GetGameModeType() != Game::GameModeType::Scene) {
        // Puzzle levels leave the loop here, so they do not disturb the exact comparison of
        // hidden-object modes below.
        puzzles.insert(level.GetGameMode()->Name());
        EXPECT_FALSE(level.IsUnlimited());
        continue;
      }
      // A mode may have several levels in a location; the set only records that there is at least
      // one. Unlimited levels are kept out so that an unlimited level cannot stand in for a
      // missing normal one.
      if (!level.IsUnlimited()) normal.insert(level.GetGameMode()->Name());
      // The level and its mode both say whether they are unlimited; the two must not drift apart.
      EXPECT_EQ(level.IsUnlimited(), Game::GameModeEx::GetIsUnlimited(level.GetGameMode()));
    }
    // An exact comparison: a missing mode fails, and so does one that is not in the list.
    EXPECT_EQ(normal, (std::set<std::string>{"word", "5050", "riddle", "silhouette", "scramble", "missingletters",
                                             "alphasort", "sequence"}));
    EXPECT_GT(levels->GetCount(true), 0);
    const Game::StateInfo state = levels->GetStateInfo();
    states.insert(state.StateName());
    // Pointers to the five text fields let one loop check them without copying the strings.
    for (const std::string* field : {&state.stateName, &state.moto, &state.stateCapital, &state.largestCity, &state.adminDate})
      EXPECT_FALSE(field->empty());
    EXPECT_NE(state.StateSprite(), nullptr);
    EXPECT_NE(state.StampSprite(), nullptr);
    EXPECT_NE(state.MiniGameBackground(), nullptr);
    ASSERT_NE(infos->GetMapInfo(name), nullptr);
    EXPECT_NE(infos->GetMapInfo(name)->ThumbSprite(), nullptr);
  }
  EXPECT_EQ(states.size(), names.size()) << "a state per location";
  // The same 14 mini-games whose modes are loaded in the test above; a mini-game added to the pack
  // belongs in both lists.
  EXPECT_EQ(puzzles, (std::set<std::string>{"memorymatch", "matchone", "tileswap", "tilerotation", "tileneighbour",
                                             "tileslide", "blockslide", "solitaire", "solitairematch", "mahjong",
                                             "jigsaw", "match3", "std", "wordsearch"}))
      << "every mini-game stands in the main game";
  ExpectNoWarnings();
}

// Every hidden-object level can be played in the Timed mode: its countdown starts from a limit
// above 0, and a sequence level's outlasts its labels running out one after another at the
// slowest sequence difficulty (each label waits a second before its own countdown). And the
// unlimited map offers every unlimited mode of the pack in every location.
TEST_F(DemoPack, EveryLevelHasATimeLimitItsModeCanBePlayedInAndTheUnlimitedMapHasEveryMode) {
  const auto* timings = Engine::Resources::Load<Game::SequenceTimings>("Help/sequence_timings");
  ASSERT_NE(timings, nullptr);
  // The longest timing over difficulties 0 to 3 becomes the worst case for the sequence levels
  // below. The bounds follow the enumeration's values, so a new difficulty needs a wider loop.
  float slowest = 0;
  for (int d = 0; d <= 3; ++d)
    slowest = std::max(slowest, timings->GetTimingForDifficulty(static_cast<Player::PlayerSettings::Difficulty>(d)));
  std::set<std::string> unlimitedModes;
  // The unlimited modes are read from the folder and not from a fixed list, so a new mode file is
  // at once demanded in every location.
  for (const auto& entry : std::filesystem::directory_iterator(kContent / "Resources" / "GameModes")) {
    const std::string id = entry.path().stem().string();
    if (id.find("unlimited") != std::string::npos) unlimitedModes.insert(id);
  }
  // Pins the number found. Without it, a renamed folder entry or a changed naming scheme could
  // shrink the expected set unnoticed, and the comparison per location would prove less than it
  // seems to.
  EXPECT_EQ(unlimitedModes.size(), 8u);
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const auto* levels = Engine::Resources::Load<Game::SceneLevels>(kLevels + name + "_levels");
    ASSERT_NE(levels, nullptr);
    std::set<std::string> offered;
    for (const auto& level : levels->Levels()) {
      const Game::GameMode* mode = level.GetGameMode();
      ASSERT_NE(mode, nullptr);
      // Mini-games have no hidden-object time limit to check and are not part of the unlimited
      // map's modes.
      if (mode->GetGameModeType() != Game::GameModeType::Scene) continue;
      SCOPED_TRACE(mode->Name());
      if (level.IsUnlimited()) offered.insert(mode->Name());
      const auto& info = level.ModeInfo();
      EXPECT_GT(info.timeLimit, 0);
      if (Game::GameModeEx::GetIsSequence(mode)) {
        // With 10 labels and a slowest timing of 9 seconds, for example, the limit would have to
        // be at least 10 * (9 + 1) = 100 seconds. The added 1 is the second each label waits.
        EXPECT_GE(info.timeLimit, static_cast<float>(info.totalSets) * (slowest + 1)) << info.totalSets << " labels";
      }
    }
    // An exact comparison per location: a mode missing here fails even if other locations offer
    // it.
    EXPECT_EQ(offered, unlimitedModes);
  }
  ExpectNoWarnings();
}

TEST_F(DemoPack, EveryLocationHoldsItsCollectiblesAndFindableItems) {
  int withDragSets = 0;
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    Game::Scene* scene = Layout(name);
    ASSERT_NE(scene, nullptr);
    // Instantiating appends "(Clone)" to the template's root name, so this checks the authored
    // name through the copy.
    EXPECT_EQ(scene->Owner()->Name(), name + "(Clone)") << "the root is named like the location";
    ASSERT_EQ(static_cast<int>(scene->SpecialItems().size()), config->MaxSpecialItemsInScene());
    // Shield ids count from 1 and contain the location's name: for a location called harbor the
    // first would be "sc_harbor_specialitem1". The right number of shields with a wrong id would
    // still fail here.
    for (int n = 1; n <= config->MaxSpecialItemsInScene(); ++n)
      EXPECT_NE(scene->GetItemById("sc_" + name + "_specialitem" + std::to_string(n)), nullptr) << n;
    EXPECT_EQ(static_cast<int>(scene->BonusItems().size()), config->MaxBonusItemsInScene());
    ASSERT_EQ(static_cast<int>(scene->HiddenItems().size()), config->MaxHiddenItemsInScene());
    // These ids are what ties a hidden item to its character; the per-character counts in the
    // tests below depend on them.
    for (const char* character : {"ninja", "bear", "zubbo"})
      EXPECT_NE(scene->GetItemById("sc_" + name + "_" + character), nullptr) << character;

    int findable = 0, singles = 0, triples = 0;
    for (const auto& set : scene->Sets()) {
      // Counts items, not sets, so a triple adds 3.
      findable += set->Count();
      EXPECT_GT(set->Count(), 0) << set->Id();
      // The drag sets are tested by type before the size is looked at. A drag set can hold one
      // item and would otherwise be counted as a single.
      if (dynamic_cast<const Game::InteractiveSet*>(set.get())) {
        ++withDragSets;
        for (Game::Item* item : set->Items()) {
          // The items of a drag set have to be the ones that are dragged, each knowing where it
          // ends up; without the link the drag would have no target.
          auto* start = dynamic_cast<Game::InteractiveStartItem*>(item);
          ASSERT_NE(start, nullptr);
          EXPECT_NE(start->EndItem(), nullptr) << "its target is linked";
        }
      } else if (set->Count() == 1) {
        ++singles;
      } else if (set->Count() == 3) {
        ++triples;
      }
    }
    // The lower bound for one location. Over 27 locations it guarantees 810 items, which already
    // covers the achievement for 800.
    EXPECT_GE(findable, 30);
    EXPECT_GT(singles, 0);
    EXPECT_GT(triples, 0);
    for (Game::Item* item : scene->Items()) {
      SCOPED_TRACE(item->Id());
      EXPECT_NE(item->GetItemBase(), nullptr);
      // An item is hit through its polygon, and three points are the fewest that enclose an area.
      const auto* polygon = item->Owner()->GetComponent<Engine::PolygonCollider2D>();
      ASSERT_NE(polygon, nullptr);
      EXPECT_GE(polygon->Points().size(), 3u) << "traced from the picture's alpha";
      // Fatal, because the next line reads element 0.
      ASSERT_EQ(item->SilhouetteSprites().size(), 1u);
      EXPECT_NE(item->SilhouetteSprites()[0], nullptr);
      ASSERT_NE(item->Outline(), nullptr);
      EXPECT_NE(item->GetOutlineSettings(), nullptr);
    }
    // The layout goes at once, so no two locations exist side by side in the run. Nothing read
    // from the scene may be used after this line.
    Engine::SceneObject::DestroyImmediate(scene->Owner());
  }
  // Counted over the whole pack: a location may do without a drag set, as long as the pack has at
  // least two.
  EXPECT_GE(withDragSets, 2);
  ExpectNoWarnings();
}

// A description file of the generator: JSON with line comments.
nlohmann::json ReadDescription(const std::filesystem::path& file) {
  // Parsing keeps exceptions on (the third argument), so a missing or malformed file throws a
  // parse error and does not yield a discarded value that would fail later in a less obvious
  // place.
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true);
}

// Ten achievements count distinct finds over every location: 500 and 800 items, 20, 40 and 80
// shields and robots, and one ninja, bear and cat in each location. A player who has found
// everything the pack holds, recorded as the play screen records a find (the found object's id
// under its kind, location by location), earns each of them. The totals the progress then gives
// are the ones the descriptions make: a location's items, three per triple and its drag item, and
// the level set's shields, robots and characters per location. (The time, accuracy and score
// achievements ask nothing of the pack's size: any level can earn them, and replays add up.)
TEST_F(DemoPack, EveryAchievementCanBeEarnedWithThePacksLocations) {
  // The descriptions live in the source tree, the loaded content in the content folder. Comparing
  // the two also shows content that was not generated again after a description changed.
  const std::filesystem::path descriptions = std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "content" / "gen";
  const nlohmann::json levelSet = ReadDescription(descriptions / "levelset.json").at(0);
  int describedItems = 0, describedLocations = 0;
  for (const auto& entry : std::filesystem::directory_iterator(descriptions)) {
    // rfind with position 0 is a prefix test: it matches "location_" only at the very start, which
    // leaves out levelset.json and the other files in the folder.
    if (entry.path().filename().string().rfind("location_", 0) != 0) continue;
    const nlohmann::json location = ReadDescription(entry.path()).at(0);
    // A location with 21 items, 3 triples and a drag item, for example, would add 21 + 3 * 3 + 1 =
    // 31. A location without triples counts an empty array, one without a drag item adds 0.
    describedItems += static_cast<int>(location.at("items").size() + 3 * location.value("triples", nlohmann::json::array()).size() +
                                       (location.contains("drag") ? 1 : 0));
    ++describedLocations;
  }
  // If a described location were missing from the list, or the other way round, the totals below
  // could not be compared.
  ASSERT_EQ(describedLocations, static_cast<int>(names.size()));
  const int shields = levelSet.at("maxSpecialItemsInScene").get<int>() * describedLocations;
  const int robots = levelSet.at("maxBonusItemsInScene").get<int>() * describedLocations;

  // A fresh progress in memory; what it reports at the end can only come from the finds recorded
  // in this loop.
  Player::PlayerProgress progress;
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    Game::Scene* scene = Layout(name);
    ASSERT_NE(scene, nullptr);
    // One count per kind of find. The kind is given to the count itself, since SetPlayerItemCount
    // below receives just the location and the count and has to tell the four apart.
    Player::PlayerItemCount items(std::string(Player::PlayerItemCount::Items)), special(std::string(Player::PlayerItemCount::SpecialItems)),
        bonus(std::string(Player::PlayerItemCount::BonusItems)), hidden(std::string(Player::PlayerItemCount::HiddenItems));
    // The items are taken from the sets, as the collectibles test counts them, while shields,
    // robots and characters come from their own lists.
    for (const auto& set : scene->Sets())
      for (const Game::Item* item : set->Items()) items.OnFound(item->Id());
    for (const auto* item : scene->SpecialItems()) special.OnFound(item->Id());
    for (const auto* item : scene->BonusItems()) bonus.OnFound(item->Id());
    for (const auto* item : scene->HiddenItems()) hidden.OnFound(item->Id());
    for (const Player::PlayerItemCount* found : {&items, &special, &bonus, &hidden}) progress.SetPlayerItemCount(name, *found);
    // Only after the finds are recorded, because the ids are read from the items of this layout.
    Engine::SceneObject::DestroyImmediate(scene->Owner());
  }
  // The left sides come from the generated layouts through the progress, the right sides from the
  // descriptions: two separate ways to the same number.
  EXPECT_EQ(progress.GetTotalItemCount(), describedItems);
  EXPECT_EQ(progress.GetSpecialItemCount(), shields);
  EXPECT_EQ(progress.GetBonusItemCount(), robots);
  // 27 * 30 is 810; the remaining 23 come from the locations with 31 items. The literals make a
  // change in the pack's size a deliberate one.
  EXPECT_EQ(describedItems, 833) << "30 or 31 items in each of 27 locations";
  // 3 shields in each of 27 locations, and the same for the robots.
  EXPECT_EQ(shields, 81);
  EXPECT_EQ(robots, 81);

  // A threshold next to what a complete player reaches, so a failure names the achievement.
  struct Goal {
    const char* achievement;
    int found;
    int needed;
  };
  // The margins differ a lot: 833 items leave 33 to spare above 800, but 81 shields or robots
  // leave just 1 above 80. One location fewer would give 78 and put both of those achievements out
  // of reach.
  const Goal goals[] = {{"found_500_items", progress.GetTotalItemCount(), 500},   {"found_800_items", progress.GetTotalItemCount(), 800},
                        {"found_20_shields", progress.GetSpecialItemCount(), 20}, {"found_40_shields", progress.GetSpecialItemCount(), 40},
                        {"found_80_shields", progress.GetSpecialItemCount(), 80}, {"found_20_robots", progress.GetBonusItemCount(), 20},
                        {"found_40_robots", progress.GetBonusItemCount(), 40},    {"found_80_robots", progress.GetBonusItemCount(), 80}};
  for (const Goal& goal : goals) EXPECT_GE(goal.found, goal.needed) << goal.achievement << " cannot be earned";

  // A character of each kind in every location, as many locations as the configuration counts.
  ASSERT_EQ(config->TotalScenes(), describedLocations);
  // The characters of one location times the locations. Dividing by the characters per location
  // gives the number of locations again, which is the count of one kind the check has to ask for.
  const int maxTotalHidden = config->MaxHiddenItemsInScene() * config->TotalScenes();
  const std::pair<const char*, int> characters[] = {
      {"ninja", progress.GetNinjaCount()}, {"bear", progress.GetBearCount()}, {"zubbo", progress.GetZubboCount()}};
  for (const auto& [kind, found] : characters) {
    // The counts are compared with 27 first; then the achievement check has to flip exactly there:
    // 27 ninjas are all of them, 26 are not.
    EXPECT_EQ(found, describedLocations) << kind;
    EXPECT_TRUE(Game::SceneAchievementChecks::FoundAllOfKind(true, found, maxTotalHidden, config->MaxHiddenItemsInScene())) << kind;
    EXPECT_FALSE(Game::SceneAchievementChecks::FoundAllOfKind(true, found - 1, maxTotalHidden, config->MaxHiddenItemsInScene()))
        << kind << ": one location short is not all";
  }
  ExpectNoWarnings();
}

TEST_F(DemoPack, EveryTextKeyALevelCanShowExistsInEveryLanguage) {
  for (const auto& name : names) {
    // One layout serves every language of the location; only the texts are loaded again for each.
    Game::Scene* scene = Layout(name);
    ASSERT_NE(scene, nullptr);
    for (const auto& language : languages) {
      SCOPED_TRACE(name + " " + language);
      const Game::SceneLocale locale(language, name, languages, names);
      // Fatal, so an empty text table is reported once and not as a long list of missing keys.
      ASSERT_GT(locale.Count(), 0u);
      for (const auto& set : scene->Sets()) {
        for (int i = 0; i < set->Count(); ++i) {
          // A set's text ids can depend on the item it currently stands at, so each index is
          // visited, not just the first.
          set->SetIndex(i);
          EXPECT_TRUE(locale.ContainsKey(set->GetTextId())) << set->GetTextId();
          EXPECT_TRUE(locale.ContainsKey(set->GetAltText())) << set->GetAltText();
        }
        // Back to the first item, because the same set is used again for the next language.
        set->SetIndex(0);
        // Splitting a set of one item would give nothing new to look up.
        if (set->Count() < 2) continue;
        // A set split into single items lists each under its item's name.
        for (Game::Item* item : set->Items()) {
          // A temporary set built from the item's id and the item alone. A triple gives three of
          // them, and each needs a name and an alternative text of its own.
          const Game::Set split(item->Id(), std::vector<Game::Item*>{item});
          EXPECT_TRUE(locale.ContainsKey(split.GetTextId())) << split.GetTextId();
          EXPECT_TRUE(locale.ContainsKey(split.GetAltText())) << split.GetAltText();
        }
      }
    }
    Engine::SceneObject::DestroyImmediate(scene->Owner());
  }
  ExpectNoWarnings();
}

TEST_F(DemoPack, TheBonusMiniGameAndFinaleListsAreRecords) {
  const auto* bonus = Engine::Resources::Load<Game::BonusLevels>("Levels.SE/Bonus/bonus_levels");
  ASSERT_NE(bonus, nullptr);
  // Without this check an empty list would pass the loop below without testing a single level.
  ASSERT_FALSE(bonus->Levels().empty());
  for (const Game::PuzzleLevelInfo* level : bonus->Levels()) {
    ASSERT_NE(level->GetGameMode(), nullptr);
    SCOPED_TRACE(level->GetGameMode()->Name());
    // The bonus map offers mini-games; a hidden-object mode would need a location to play in.
    EXPECT_NE(level->GetGameMode()->GetGameModeType(), Game::GameModeType::Scene);
    EXPECT_GT(level->Count(), 0);
    // The path wraps around: in a list of 5 levels, index 5 gives the path of index 0, so a player
    // who has finished the list starts over.
    EXPECT_EQ(level->GetPathForLevel(level->Count()), level->GetPathForLevel(0));
    // The bonus map lists only what can be played: the mode's screen and every level's file.
    const std::filesystem::path content = SEEKSCAPE_CONTENT_DIR;
    // The paths are only built, not loaded, so the files are looked up on disk. A mini-game's
    // screen is expected under its mode's name.
    EXPECT_TRUE(std::filesystem::exists(content / "Scenes" / (level->GetGameMode()->Name() + ".json")));
    for (int i = 0; i < level->Count(); ++i)
      EXPECT_TRUE(std::filesystem::exists(content / "Resources" / (level->GetPathForLevel(i).value_or("") + ".json")))
          << level->GetPathForLevel(i).value_or("");
  }
  const auto* jigsaw = Engine::Resources::Load<Game::GameModeLevels>("Levels.SE/Main/jigsaw_levels");
  ASSERT_NE(jigsaw, nullptr);
  // The index counts from 0 and the file names from 1, so index 1 is level 2.
  EXPECT_EQ(jigsaw->GetPathForLevel(1), "Levels.SE/Main/jigsaw/jigsaw_level_2");
  const auto* finale = Engine::Resources::Load<Game::FinaleQuestions>("Levels.SE/Finale/finale_questions");
  ASSERT_NE(finale, nullptr);
  // The finale asks about the states, and the location test shows one state per location; a new
  // location therefore needs a new question.
  EXPECT_EQ(finale->questions.size(), names.size()) << "a question per state";
  for (const auto& question : finale->questions) EXPECT_EQ(question.Answers().size(), 3u) << question.Question();
  ExpectNoWarnings();
}

// What a player of the pack can find at the most, counted the way the progress counts it: each
// location's shields and robots, and per character the locations hiding one of that id.
TEST_F(DemoPack, TheHighScorePresetsCountNoMoreThanThePackLetsAPlayerFind) {
  int shields = 0, robots = 0;
  // The keys are the parts of the item ids that name the character, the same three the
  // collectibles test looks up.
  std::map<std::string, int> characters{{"zubbo", 0}, {"bear", 0}, {"ninja", 0}};
  for (const auto& name : names) {
    Game::Scene* scene = Layout(name);
    ASSERT_NE(scene, nullptr) << name;
    shields += static_cast<int>(scene->SpecialItems().size());
    robots += static_cast<int>(scene->BonusItems().size());
    // A hidden item counts for the character whose name its id contains, so an item such as
    // "sc_harbor_ninja" adds 1 to ninja.
    for (auto& [id, count] : characters)
      for (Game::HiddenItem* item : scene->HiddenItems())
        if (item->Id().find(id) != std::string::npos) ++count;
    Engine::SceneObject::DestroyImmediate(scene->Owner());
  }
  // The dialog's totals are the configuration's: the pack holds as many.
  EXPECT_EQ(shields, config->MaxSpecialItemsInScene() * config->TotalScenes());
  // Same rule as for the shields, checked against the real layouts and not just against the
  // configuration's own numbers.
  EXPECT_EQ(robots, config->MaxBonusItemsInScene() * config->TotalScenes());
  // Equality with the number of locations means one of each character per location on average,
  // with none left over.
  for (const auto& [id, count] : characters) EXPECT_EQ(count, config->TotalScenes()) << id;

  const auto* table = Engine::Resources::Load<Player::PlayerHighScoresTable>(Player::PlayerHighScoresTable::DefaultResource);
  ASSERT_NE(table, nullptr);
  // An empty table would make the checks per row pass without testing anything.
  ASSERT_FALSE(table->PlayerHighScoreInfos().empty());
  for (const auto& row : table->PlayerHighScoreInfos()) {
    SCOPED_TRACE(row.Name());
    // Equality is allowed: a preset row may show a player who has found everything, but no more
    // than a real player can reach.
    EXPECT_LE(row.SpecialItemCount(), shields);
    EXPECT_LE(row.BonusItemCount(), robots);
    EXPECT_LE(row.ZubboCount(), characters["zubbo"]);
    EXPECT_LE(row.BearCount(), characters["bear"]);
    EXPECT_LE(row.NinjaCount(), characters["ninja"]);
    // The upper bounds alone would let a negative count through.
    for (int count : {row.SpecialItemCount(), row.BonusItemCount(), row.ZubboCount(), row.BearCount(), row.NinjaCount()})
      EXPECT_GE(count, 0);
  }
  ExpectNoWarnings();
}

}  // namespace
}  // namespace GameStateTest
