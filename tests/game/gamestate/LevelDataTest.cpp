// The level records and their lookups: the enabled levels of a location with their wrap-round
// indices, the mini-game level files, the location list by edition, the level-list cache, the
// item texts and the play-mode tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/Game/GameModeLevels.h"
#include "game/Game/SceneInfos.h"
#include "game/Game/SceneLevels.h"
#include "game/Game/SceneLevelsCache.h"
#include "game/Game/SceneLocale.h"
#include "game/Game/SequenceTimings.h"
#include "testkit/TestLog.h"
#include "tests/game/gamestate/GameStateFixture.h"

namespace GameStateTest {
namespace {

using Game::SceneLevelInfo;

// Two numberings meet in these tests. Authored positions run 0 to 5 and include the disabled level
// at 1; enabled positions run 0 to 4 and stand for authored 0, 2, 3, 4 and 5. The levels point at
// modes the fixture owns, and the modes are declared before the list so that they outlive it.
class Levels : public ::testing::Test {
 protected:
  // Three enabled normal levels (word, silhouette, word) with a disabled word level between
  // them, then two enabled unlimited levels.
  void SetUp() override {
    const auto add = [&](const Game::GameMode* mode, bool unlimited, bool enabled) {
      levels.levelInfos.emplace_back(mode, unlimited, enabled, SceneLevelInfo::SceneModeInfo{});
    };
    add(word.get(), false, true);
    add(word.get(), false, false);
    add(silhouette.get(), false, true);
    add(word.get(), false, true);
    add(wordUnlimited.get(), true, true);
    add(scramble.get(), true, true);
  }
  // Takes an authored position, disabled level included. Lookup results are compared with this
  // address, so they must point into the list itself and not at a copy.
  const SceneLevelInfo* At(std::size_t authored) const { return &levels.levelInfos[authored]; }

  std::unique_ptr<Game::GameMode> word = MakeMode("word", Game::GameModeType::Scene, Game::SceneMode::Word);
  std::unique_ptr<Game::GameMode> silhouette = MakeMode("silhouette");
  std::unique_ptr<Game::GameMode> wordUnlimited = MakeMode("word_unlimited");
  std::unique_ptr<Game::GameMode> scramble = MakeMode("scramble_unlimited");
  Game::SceneLevels levels;
};

// The expected lookups fit one rule: add the starting index (0 for normal, 3 for unlimited) to the
// given index, then wrap over the five enabled levels. Index 2 unlimited is 3 + 2 = 5, which wraps
// to 0, authored 0. Index -1 normal wraps back to enabled position 4, authored 5, so a plain C++
// remainder, which would stay negative, is not enough.
TEST_F(Levels, CountsAndIndexLookupsSeeOnlyEnabledLevelsAndWrapRound) {
  EXPECT_EQ(levels.GetCount(false), 3);
  EXPECT_EQ(levels.GetCount(true), 2);
  EXPECT_EQ(levels.GetLastLevelIndex(false), 3) << "the count itself";
  EXPECT_EQ(levels.GetLevelStartingIndex(true), 3);
  EXPECT_EQ(levels.GetLevelStartingIndex(false), 0);
  EXPECT_EQ(levels.GetEnabled().size(), 5u);
  struct Case {
    int index;
    bool unlimited;
    std::size_t authored;
  };
  const Case cases[] = {
      {0, false, 0}, {1, false, 2}, {2, false, 3}, {3, false, 4},  // past the normal ones: the unlimited ones
      {0, true, 4},  {1, true, 5},  {2, true, 0},                  // wraps to the first normal level
      {5, false, 0}, {-1, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.index << (c.unlimited ? " unlimited" : " normal"));
    EXPECT_EQ(levels.GetCurrentSceneLevelInfo(c.index, c.unlimited), At(c.authored));
  }
  // Authored 3 is found at 2 because the disabled level before it takes up no position.
  EXPECT_EQ(levels.IndexOf(At(3)), 2);
  EXPECT_EQ(levels.IndexOf(At(1)), -1) << "disabled";
  // An index counts as completed once it reaches the count of its kind: 3 of 3 normal levels is
  // complete, 1 of 2 unlimited ones is not.
  EXPECT_TRUE(levels.GetIsCompleted(3, false));
  EXPECT_FALSE(levels.GetIsCompleted(1, true));
}

// Mode lookups differ in what they count. GetOfGameMode returns authored levels 0, 1 and 3, while
// GetWithGameMode gives an enabled position, so the silhouette at authored 2 is found at 1.
TEST_F(Levels, ModeLookups) {
  EXPECT_EQ(levels.GetOfGameMode(word.get()).size(), 3u) << "the disabled level is still one of the mode";
  EXPECT_EQ(levels.GetWithGameMode("silhouette"), 1);
  EXPECT_EQ(levels.GetWithGameMode("riddle"), -1);
  EXPECT_EQ(levels.GetWordOnlySceneLevelIndex(0), 0);
  // The silhouette at enabled position 1 is passed over and the word level at 2 is given. With no
  // word level left to find the answer is -1; unlike the level lookup, this one does not wrap to
  // the start.
  EXPECT_EQ(levels.GetWordOnlySceneLevelIndex(1), 2);
  EXPECT_EQ(levels.GetWordOnlySceneLevelIndex(3), -1) << "word_unlimited is not the word mode";
  EXPECT_EQ(levels.GetWordOnlySceneLevelIndex(5), -1);
}

// The list has one level, but it is disabled, so there are zero positions to wrap over. Both
// lookups must return null before any wrapping, and each logs one error that carries the list's
// name.
TEST_F(Levels, ALocationWithoutEnabledLevelsGivesNoneAndSaysSo) {
  Game::SceneLevels empty;
  empty.SetName("harbor_levels");
  empty.levelInfos.emplace_back(word.get(), false, false, SceneLevelInfo::SceneModeInfo{});
  Testkit::ClearLog();
  EXPECT_EQ(empty.GetSceneLevelInfo(0), nullptr);
  EXPECT_EQ(empty.GetCurrentSceneLevelInfo(2, true), nullptr);
  EXPECT_EQ(Testkit::CountLogEntries("SceneLevels", "harbor_levels", Engine::Log::LogLevel::Error), 2);
}

TEST(LevelRecords, AnotherModeKeepsTheLevelAndTakesOnlyItsWeightings) {
  auto word = MakeMode("word");
  auto fifty = MakeMode("5050");
  fifty->altWeighting = 0.5f;
  fifty->splitWeighting = 0.9f;
  // The values are positional, so reordering the fields of SceneModeInfo would shift them without
  // a compile error where the types allow it. The weightings differ from those of the other mode,
  // which shows which side each result came from.
  SceneLevelInfo::SceneModeInfo info{6, 0.1f, 0.2f, 0.3f, 240, true, false, true};
  const SceneLevelInfo level(word.get(), true, true, info);
  const SceneLevelInfo played = SceneLevelInfo::WithGameMode(level, *fifty);
  EXPECT_EQ(played.GetGameMode(), fifty.get());
  EXPECT_TRUE(played.IsUnlimited());
  EXPECT_EQ(played.ModeInfo().totalSets, 6);
  EXPECT_EQ(played.ModeInfo().scrambleAmount, 0.3f);
  EXPECT_EQ(played.ModeInfo().timeLimit, 240);
  EXPECT_TRUE(played.ModeInfo().specialItem);
  EXPECT_FALSE(played.ModeInfo().hiddenItem);
  EXPECT_TRUE(played.ModeInfo().bonusItem);
  // Exact float comparison works here because the weightings are copied over with no arithmetic.
  EXPECT_EQ(played.ModeInfo().altWeighting, 0.5f);
  EXPECT_EQ(played.ModeInfo().splitWeighting, 0.9f);
  EXPECT_EQ(level.ModeInfo().altWeighting, 0.1f) << "the level itself stays";
}

// The names pin down how strict each test is. Word needs the whole name, so both "words" and
// "word_unlimited" fail. Sequence also accepts "sequence_unlimited" but not "sequences", so a bare
// prefix match would be wrong. One mode can pass several tests, as "5050_unlimited" does.
TEST(LevelRecords, ModeTestsByName) {
  struct Case {
    const char* name;
    bool word, sequence, unlimited, fifty, riddle;
  };
  const Case cases[] = {
      {"word", true, false, false, false, false},
      {"words", false, false, false, false, false},
      {"word_unlimited", false, false, true, false, false},
      {"sequence", false, true, false, false, false},
      {"sequence_unlimited", false, true, true, false, false},
      {"sequences", false, false, false, false, false},
      {"5050_unlimited", false, false, true, true, false},
      {"the_riddle", false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto mode = MakeMode(c.name);
    EXPECT_EQ(Game::GameModeEx::GetIsWord(mode.get()), c.word);
    EXPECT_EQ(Game::GameModeEx::GetIsSequence(mode.get()), c.sequence);
    EXPECT_EQ(Game::GameModeEx::GetIsUnlimited(mode.get()), c.unlimited);
    EXPECT_EQ(Game::GameModeEx::GetIs5050(mode.get()), c.fifty);
    EXPECT_EQ(Game::GameModeEx::GetIsRiddle(mode.get()), c.riddle);
  }
  // A level may have no mode, so a null mode must answer false and not be read.
  EXPECT_FALSE(Game::GameModeEx::GetIsWord(nullptr));
}

// A resource path drops the leading "Assets/Resources/" and the file extension. The index wraps by
// the number of files: with three, 5 gives 5 % 3 = 2, the third file, and 3 gives the first again.
TEST(LevelRecords, MiniGameLevelFilesWrapRoundAndAreResourcePaths) {
  Game::GameModeLevels files;
  files.path = "Assets/Resources/Levels.SE/Main/Jigsaw";
  files.files = {"level_1.asset", "level_2.asset", "level_3.asset"};
  EXPECT_EQ(files.Count(), 3);
  EXPECT_EQ(files.GetPathForLevel(0), "Levels.SE/Main/Jigsaw/level_1");
  EXPECT_EQ(files.GetPathForLevel(5), "Levels.SE/Main/Jigsaw/level_3");
  EXPECT_EQ(files.GetPathForLevel(3), "Levels.SE/Main/Jigsaw/level_1");
  Game::GameModeLevels none;
  none.SetName("jigsaw_levels");
  Testkit::ClearLog();
  EXPECT_EQ(none.GetPathForLevel(0), std::nullopt) << "no division by an empty list";
  EXPECT_EQ(Testkit::CountLogEntries("GameModeLevels", "jigsaw_levels", Engine::Log::LogLevel::Error), 1);
}

TEST(LevelRecords, SequenceTimingsFallBackTo45Seconds) {
  Game::SequenceTimings timings;
  timings.timings = {60, 45, 30};
  // Timed takes the third entry of the list, 30.
  EXPECT_EQ(timings.GetTimingForDifficulty(Player::PlayerSettings::Difficulty::Timed), 30);
  EXPECT_EQ(timings.GetTimingForDifficulty(Player::PlayerSettings::Difficulty::Hard), 45);
}

// The two flags of each entry are enabled and collector's edition. The standard count is 2, harbor
// and bayou; the collector's count adds castle for 3.
TEST(LevelRecords, TheLocationListByEdition) {
  Game::SceneInfos infos;
  infos.sceneInfos = {{"harbor", "", nullptr, true, false},
                      {"canyon", "", nullptr, false, false},
                      {"castle", "", nullptr, true, true},
                      {"bayou", "", nullptr, true, false}};
  EXPECT_EQ(infos.Count(false), 2) << "neither the disabled nor the collector's location";
  EXPECT_EQ(infos.Count(true), 3);
  // Filters by edition alone, so the disabled canyon is listed although the counts leave it out.
  EXPECT_EQ(infos.GetScenesInEdition(false), (std::vector<std::string>{"harbor", "canyon", "bayou"}));
  const auto available = infos.GetAvailableSceneInfos(false);
  ASSERT_EQ(available.size(), 2u);
  // Bayou moves up to position 1 because the disabled canyon is skipped, so these positions do not
  // match those in the full list.
  EXPECT_EQ(available[1].name, "bayou");
  ASSERT_NE(infos.GetMapInfo("castle"), nullptr);
  EXPECT_EQ(infos.GetMapInfo("nowhere"), nullptr);
  // Enabling everything brings in canyon, which makes 3, but the edition still holds castle back.
  infos.SetEnableAll(true);
  EXPECT_EQ(infos.Count(false), 3);
}

class LevelFiles : public GameStateFixture {};

// Loading needs frames to finish, while a cached answer is complete as soon as it is asked for.
// The test uses that difference: where no frame is stepped between the call and the check, the
// result must have come from the cache.
TEST_F(LevelFiles, TheCacheLoadsAListOnceAndRemembersAMissingOne) {
  content.Write("Resources/Levels.SE/Scenes/harbor_levels.json", R"({"$type": "Game.SceneLevels", "levelInfos": [
      {"gameMode": "GameModes/word", "isUnlimited": false}, {"gameMode": "GameModes/word", "isUnlimited": true}],
      "stateInfo": {"stateName": "Maine", "stateCapital": "Augusta"}})");
  content.Write("Resources/GameModes/word.json", R"({"$type": "Game.GameMode", "sceneMode": 1})");
  Game::SceneLevelsCache cache;
  cache.path = "Assets/Resources/Levels.SE/Scenes";
  EXPECT_EQ(cache.GetPathForScene("harbor"), "Levels.SE/Scenes/harbor_levels");
  auto first = cache.GetSceneLevelsAsync("harbor");
  stepper.Frames(3);
  ASSERT_TRUE(first.GetIsCompleted());
  Game::SceneLevels* harbor = first.Result();
  ASSERT_NE(harbor, nullptr);
  EXPECT_EQ(harbor->GetCount(true), 1);
  EXPECT_EQ(harbor->GetStateInfo().StateCapital(), "Augusta");
  ASSERT_NE(harbor->Levels()[0].GetGameMode(), nullptr);
  // The mode's file holds no name, so "word" has to come from its resource path. The reference in
  // the level list is resolved as part of the load, before the task completes.
  EXPECT_EQ(harbor->Levels()[0].GetGameMode()->Name(), "word");
  auto again = cache.GetSceneLevelsAsync("harbor");
  ASSERT_TRUE(again.GetIsCompleted()) << "from the cache, at once";
  EXPECT_EQ(again.Result(), harbor);

  // The list has one normal level, so index 1 has reached the count and the location is complete.
  auto complete = cache.GetIsSceneLevelsComplete("harbor", false, 1);
  ASSERT_TRUE(complete.GetIsCompleted());
  EXPECT_TRUE(complete.Result());
  // The index 99 lies past the end of a short list, so false here comes from the list being absent
  // and not from the number.
  auto missing = cache.GetIsSceneLevelsComplete("canyon", false, 99);
  stepper.Frames(3);
  ASSERT_TRUE(missing.GetIsCompleted());
  EXPECT_FALSE(missing.Result()) << "no list, never complete";
  // A cached null differs from an entry not yet loaded: the task completes without a frame and
  // gives null, so a missing file is not looked up again.
  auto cached = cache.GetSceneLevelsAsync("canyon");
  ASSERT_TRUE(cached.GetIsCompleted()) << "the missing list is remembered";
  EXPECT_EQ(cached.Result(), nullptr);
}

// The languages and locations a table may be built for. The tests pass them to each SceneLocale,
// which reads Locale/language.location.json from the pack the base fixture sets up.
class ItemTexts : public GameStateFixture {
 protected:
  const std::vector<std::string> languages{"en-US", "de"};
  const std::vector<std::string> locations{"harbor"};
};

// No frames are stepped here, so the table must be filled by the time the constructor returns.
// GetText gives an optional, which lets a caller tell an empty text from a key that is not there.
TEST_F(ItemTexts, TextsByKeyAndNoneForAMissingKey) {
  content.Write("Resources/Locale/de.harbor.json", R"({"lamp3": "Drei Lampen", "lamp3Alt": "Was leuchtet?", "empty": ""})");
  const Game::SceneLocale locale("de", "harbor", languages, locations);
  EXPECT_EQ(locale.GetText("lamp3"), "Drei Lampen");
  EXPECT_TRUE(locale.ContainsKey("lamp3Alt"));
  EXPECT_EQ(locale.GetText("empty"), "") << "an authored empty text is a text";
  EXPECT_EQ(locale.GetText("lamp2"), std::nullopt) << "none, not an empty text";
}

TEST_F(ItemTexts, OnlyConfiguredLanguagesAndListedLocationsMakeAPath) {
  content.Write("Resources/Locale/de.harbor.json", R"({"lamp": "Lampe"})");
  content.Write("Resources/secret.json", R"({"lamp": "leaked"})");
  struct Case {
    const char* language;
    const char* location;
  };
  // In each pair exactly one part is absent from its list, so language and location both have to
  // be checked. French gets an empty table and does not fall back to the German file that exists.
  for (const Case c : {Case{"../secret", "harbor"}, Case{"de", "../../secret"}, Case{"fr", "harbor"},
                       Case{"de", "canyon"}}) {
    SCOPED_TRACE(std::string(c.language) + " " + c.location);
    Testkit::ClearLog();
    const Game::SceneLocale locale(c.language, c.location, languages, locations);
    EXPECT_EQ(locale.Count(), 0u);
    EXPECT_EQ(Testkit::CountLogEntries("SceneLocale", "", Engine::Log::LogLevel::Error), 1);
  }
}

// The two languages fail in different ways: en-US is configured but has no file, while the German
// file holds a number where a text belongs. Both end with no entries and exactly one error.
TEST_F(ItemTexts, AMissingOrBrokenFileIsAnErrorAndAnEmptyTable) {
  content.Write("Resources/Locale/de.harbor.json", R"({"lamp": 3})");
  for (const char* language : {"en-US", "de"}) {
    SCOPED_TRACE(language);
    // Cleared on each pass, or the second language would also count the error of the first.
    Testkit::ClearLog();
    const Game::SceneLocale locale(language, "harbor", languages, locations);
    EXPECT_EQ(locale.Count(), 0u);
    EXPECT_EQ(Testkit::CountLogEntries("SceneLocale", "", Engine::Log::LogLevel::Error), 1);
  }
}

}  // namespace
}  // namespace GameStateTest
