// The game-state service: the totals, the unlock tests (true only for an unlock just reached, and
// never before the configuration has loaded), the skip permission, the device-wide count of
// completed levels, the player-data reset, the level starts and their analytics, and its binding
// by the game installer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/SceneObject.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Culture.h"
#include "engine/threading/FileWriteQueue.h"
#include "game/Installers/GameInstaller.h"
#include "game/Player/PlayerProfile.h"
#include "testkit/TestLog.h"
#include "tests/game/gamestate/GameStateFixture.h"

namespace GameStateTest {
namespace {

// The base fixture has to be set up first, because UseConfig gives the manager its configuration.
// As the totals test shows, that is 10 locations with 4 shields, 3 robots and 2 hidden characters
// each; the helpers below are built on these numbers.
class GameManagerTest : public GameStateFixture {
 protected:
  void SetUp() override {
    GameStateFixture::SetUp();
    UseConfig();
  }
  // Spreads n finds over the locations, 4 to each, as the configuration allows: index 5 is
  // "shield1" in "loc1". FindShields(39) fills loc0 to loc8 and leaves one shield of loc9 open. A
  // second call with a larger n starts again from the first id and so names the earlier shields
  // once more.
  void FindShields(int n) {
    for (int i = 0; i < n; ++i)
      progress.GePlayerItemCountForSpecialItems("loc" + std::to_string(i / 4)).OnFound("shield" + std::to_string(i % 4));
  }
  // The same for robots, 3 to a location: index 29 is "robot2" in "loc9", the one that
  // FindRobots(29) leaves out.
  void FindRobots(int n) {
    for (int i = 0; i < n; ++i)
      progress.GetPlayerItemCountForBonusItems("loc" + std::to_string(i / 3)).OnFound("robot" + std::to_string(i % 3));
  }
};

TEST_F(GameManagerTest, TotalsAreThePerLocationMaximaTimesTheLocations) {
  // 4 shields, 3 robots and 2 characters times 10 locations give 40, 30 and 20.
  EXPECT_EQ(manager->MaxTotalSpecialItems(), 40);
  EXPECT_EQ(manager->MaxTotalBonusItems(), 30);
  EXPECT_EQ(manager->MaxTotalHiddenItems(), 20);
  EXPECT_EQ(manager->MaxHiddenItemsInScene(), 2);
  // Setup computes the totals again for another number of locations: 4 * 3 = 12, 3 * 3 = 9 and 2 *
  // 3 = 6. The per-location maxima still come from the configuration.
  manager->Setup(3);
  EXPECT_EQ(manager->MaxTotalSpecialItems(), 12);
  EXPECT_EQ(manager->MaxTotalBonusItems(), 9);
  EXPECT_EQ(manager->MaxTotalHiddenItems(), 6);
  EXPECT_EQ(manager->TotalScenes(), 10) << "Setup changes the totals, not the configuration";
}

TEST_F(GameManagerTest, WithoutAConfigurationNothingUnlocks) {
  // Takes away the configuration SetUp gave, which is the state of a game that has not loaded it
  // yet.
  manager->SetSceneConfig(nullptr);
  EXPECT_EQ(manager->MaxTotalSpecialItems(), 0);
  // With totals of 0 every test would pass (0 >= 0).
  EXPECT_FALSE(manager->GetIsUnlimitedModeUnlocked());
  EXPECT_FALSE(manager->GetIsBonusGamesModeUnlocked());
  EXPECT_FALSE(manager->GetIsFinaleUnlocked(0, false));
  // The question is the same as just before, 0 completed of 0 needed, and now the answer is yes.
  // What blocks the unlock is the absence of a configuration, not a total of 0.
  UseConfig(0);
  EXPECT_TRUE(manager->GetIsFinaleUnlocked(0, false)) << "a loaded configuration answers for itself";
}

TEST_F(GameManagerTest, InitLoadsTheLevelSetsConfigurationAndLocationsOnce) {
  // Init has nothing to do while a configuration is set, so the one from SetUp has to go first.
  manager->SetSceneConfig(nullptr);
  // The files have to be in place before Init is called. Three different maxima are used where it
  // matters, so shields and robots cannot be mixed up: 8 * 3 = 24 and 8 * 2 = 16.
  content.Write("Resources/Levels.SE/Scenes/scene_config.json",
                R"({"$type": "Game.SceneConfig", "totalScenes": 8, "maxSpecialItemsInScene": 3,
                    "maxBonusItemsInScene": 2, "maxHiddenItemsInScene": 3})");
  WriteLocations({"harbor", "canyon"});
  auto init = manager->Init();
  // Init runs over frames; its result is read after a few have passed.
  stepper.Frames(3);
  ASSERT_TRUE(init.GetIsCompleted());
  EXPECT_EQ(manager->TotalScenes(), 8);
  EXPECT_EQ(manager->MaxTotalSpecialItems(), 24);
  EXPECT_EQ(manager->MaxTotalBonusItems(), 16);
  EXPECT_EQ(manager->MaxTotalHiddenItems(), 24);
  // The location list decides what a known location is, and the name has to match exactly. A name
  // with a path in front of it is not in the list, even though it ends in one that is.
  EXPECT_TRUE(manager->GetIsKnownLocation("canyon"));
  EXPECT_FALSE(manager->GetIsKnownLocation("../canyon"));
  // No frame passes between the call and the check, so the second Init cannot have loaded anything
  // in the background.
  auto again = manager->Init();
  EXPECT_TRUE(again.GetIsCompleted()) << "a later call ends at once";
}

TEST_F(GameManagerTest, AFailedInitLeavesEverythingLockedAndTriesAgainNextTime) {
  manager->SetSceneConfig(nullptr);
  // No configuration file has been written at this point. Init still has to complete, or a caller
  // waiting for it would hang; the failure shows in the missing configuration.
  auto init = manager->Init();
  stepper.Frames(3);
  ASSERT_TRUE(init.GetIsCompleted());
  EXPECT_FALSE(manager->GetHasSceneConfig());
  EXPECT_FALSE(manager->GetIsUnlimitedModeUnlocked());
  // The file appears after the failed attempt. The retry finds it only if the failure was not
  // remembered as done; 2 locations with 1 shield each give the total of 2.
  content.Write("Resources/Levels.SE/Scenes/scene_config.json",
                R"({"$type": "Game.SceneConfig", "totalScenes": 2, "maxSpecialItemsInScene": 1})");
  auto retry = manager->Init();
  stepper.Frames(3);
  EXPECT_EQ(manager->MaxTotalSpecialItems(), 2);
}

TEST_F(GameManagerTest, UnlimitedModeIsReachedAtAllShieldsAndOnlyUntilItIsRecorded) {
  // One short of the 40 in the configuration.
  FindShields(39);
  EXPECT_FALSE(manager->GetIsUnlimitedModeUnlocked());
  // Names the first 39 again and adds the last shield of loc9, which completes the total.
  FindShields(40);
  EXPECT_TRUE(manager->GetIsUnlimitedModeUnlocked());
  // The test answers "just reached", so the caller can show the unlock once. After recording it
  // the answer is no, although the 40 shields are still there.
  progress.SetIsUnlimitedModeUnlocked(true);
  EXPECT_FALSE(manager->GetIsUnlimitedModeUnlocked()) << "already recorded, however many shields";
}

TEST_F(GameManagerTest, BonusGamesAreReachedAtAllRobotsAndOnlyUntilTheyAreRecorded) {
  // One short of 10 * 3 robots.
  FindRobots(29);
  EXPECT_FALSE(manager->GetIsBonusGamesModeUnlocked());
  FindRobots(30);
  EXPECT_TRUE(manager->GetIsBonusGamesModeUnlocked());
  // As with the unlimited mode, the recorded flag turns the answer back to no.
  progress.SetIsBonusMiniGamesUnlocked(true);
  EXPECT_FALSE(manager->GetIsBonusGamesModeUnlocked());
}

TEST_F(GameManagerTest, TheFinaleTestIgnoresTheStoredFlagUnlessAskedToCheckIt) {
  // Two completed locations are the whole basis of this test. The first argument is the number
  // needed: 3 is out of reach, 2 is met exactly.
  progress.SetSceneLevelsCompleted("loc0", true);
  progress.SetSceneLevelsCompleted("loc1", true);
  EXPECT_FALSE(manager->GetIsFinaleUnlocked(3, false));
  EXPECT_TRUE(manager->GetIsFinaleUnlocked(2, false));
  progress.SetIsFinaleUnlocked(true);
  // With false as the second argument the stored flag plays no part and the count alone decides;
  // with true, a finale already recorded is no longer a new unlock.
  EXPECT_TRUE(manager->GetIsFinaleUnlocked(2, false));
  EXPECT_FALSE(manager->GetIsFinaleUnlocked(2, true));
}

TEST_F(GameManagerTest, SkippingFollowsTheMapTheFinaleAndTheCurrentLevel) {
  // The level infos below hold the address of these modes, so both have to live to the end of the
  // test.
  const auto word = MakeMode("word", Game::GameModeType::Scene, Game::SceneMode::Word);
  const auto silhouette = MakeMode("silhouette", Game::GameModeType::Scene, Game::SceneMode::Silhouette);
  // Builds a level that differs in its mode and in whether it places a shield, the two things the
  // skip rule looks at.
  const auto level = [](const Game::GameMode& mode, bool shield) {
    Game::SceneLevelInfo::SceneModeInfo info;
    info.specialItem = shield;
    return Game::SceneLevelInfo(&mode, false, true, info);
  };
  // Asked before any level has been set, when there is no current level to look at.
  EXPECT_TRUE(manager->GetCanSkipLevel()) << "no level started in this run";
  manager->SetCurrentSceneLevelInfo(level(*word, true));
  EXPECT_FALSE(manager->GetCanSkipLevel()) << "a word-list level that places a shield";
  manager->SetCurrentSceneLevelInfo(level(*word, false));
  EXPECT_TRUE(manager->GetCanSkipLevel());
  manager->SetCurrentSceneLevelInfo(level(*silhouette, true));
  EXPECT_TRUE(manager->GetCanSkipLevel()) << "only the word-list scene mode keeps a shield level";

  // The current level is still the silhouette one, which could be skipped a moment ago, so the
  // refusal comes from the map alone.
  manager->SetMap("bonusMap");
  EXPECT_TRUE(manager->IsBonusMap());
  EXPECT_FALSE(manager->GetCanSkipLevel());
  // Leaving the bonus map brings the permission back without setting the level again: the rule is
  // worked out on each call from the present state.
  manager->SetMap("");
  EXPECT_FALSE(manager->IsBonusMap());
  EXPECT_TRUE(manager->GetCanSkipLevel());

  // Loaded additively, so the finale comes on top of what is already there and is found by its
  // scene name.
  stepper.Runtime().Scenes().LoadSceneAsync("finale", Engine::LoadSceneMode::Additive);
  stepper.Frames(2);
  // Fatal, because without the loaded scene the next check would say nothing about the finale.
  ASSERT_TRUE(app->GetIsSceneWithNameLoaded("finale"));
  EXPECT_FALSE(manager->GetCanSkipLevel()) << "never while the finale is loaded";
}

TEST_F(GameManagerTest, ThePlayedLevelsCountLivesInThePreferencesAndIsSavedAtOnce) {
  EXPECT_EQ(manager->GetPlayedLevelsCount(), 0);
  manager->SetPlayedLevelsCount(4);
  manager->IncrementPlayedLevelsCount();
  EXPECT_EQ(manager->GetPlayedLevelsCount(), 5);
  // A second Preferences object reads the same data folder. No frame and no explicit save lies
  // between, so it sees 5 only if the increment itself wrote the value out.
  Engine::Preferences reread(data);
  EXPECT_EQ(reread.GetInt(Game::GameManager::PlayedLevelsKey), 5);
}

TEST_F(GameManagerTest, ResettingKeepsTheUnlockFlagsUnlessItIsTheBonusReset) {
  // Both kinds run in one test, the plain reset first. The state is set up again in each pass
  // because the previous reset has changed it.
  for (const bool isBonusReset : {false, true}) {
    SCOPED_TRACE(isBonusReset ? "bonus reset" : "reset");
    const auto profileFolder = profiles->GetPlayerProfileDataPath();
    progress.SetTotalScore(900);
    progress.SetIsUnlimitedModeUnlocked(true);
    progress.SetIsBonusMiniGamesUnlocked(true);
    progress.SetIsFinaleUnlocked(true);
    // Both files are written before the reset, so there is something on disk for it to remove.
    progress.Save(profileFolder);
    settings.Save(profileFolder);
    manager->SetPlayedLevelsCount(7);

    manager->ResetPlayerData(isBonusReset);

    EXPECT_EQ(progress.TotalScore(), 0);
    // The three flags share one rule: kept by a plain reset, cleared by the bonus reset. The score
    // goes in both cases.
    EXPECT_EQ(progress.IsUnlimitedModeUnlocked(), !isBonusReset);
    EXPECT_EQ(progress.IsBonusMiniGamesUnlocked(), !isBonusReset);
    EXPECT_EQ(progress.IsFinaleUnlocked(), !isBonusReset);
    // The settings file stays away after the reset, while the progress file is written again with
    // the cleared values; the next lines read it back.
    EXPECT_FALSE(std::filesystem::exists(profileFolder / Player::PlayerSettings::FileName));
    // A separate object, so the values come from the disk and not from the progress in memory.
    Player::PlayerProgress stored;
    stored.Load(profileFolder);
    EXPECT_EQ(stored.TotalScore(), 0) << "the cleared progress is saved";
    EXPECT_EQ(stored.IsUnlimitedModeUnlocked(), !isBonusReset);
    EXPECT_EQ(manager->GetPlayedLevelsCount(), 7) << "the device-wide count stays";
  }
}

TEST_F(GameManagerTest, ResettingRemovesOnlyThePlayersOwnFiles) {
  const auto profileFolder = profiles->GetPlayerProfileDataPath();
  std::filesystem::create_directories(profileFolder);
  // A foreign file in the player's own folder. It survives only if the reset removes files by name
  // and not the folder as a whole.
  std::ofstream(profileFolder / "notes.json") << "{}";
  progress.Save(profileFolder);
  manager->ResetPlayerData(false);
  EXPECT_TRUE(std::filesystem::exists(profileFolder / "notes.json")) << "not a file of the player's";
  // The profile list lies one level up in the data folder and belongs to the device's players
  // together, so a reset of one player leaves it alone.
  EXPECT_TRUE(std::filesystem::exists(data / "profiles.json"));
}

TEST_F(GameManagerTest, ResettingWaitsForQueuedSavesBeforeRemovingThePlayersFiles) {
  auto& writes = stepper.Runtime().System<Engine::FileWriteQueue>();
  // The base fixture's services are bound by hand here, together with the write queue, so that
  // saves go through the queue and not straight to the disk.
  Engine::Di::Container players;
  players.Bind<Player::PlayerSettings>().FromInstance(&settings);
  players.Bind<Player::PlayerProgress>().FromInstance(&progress);
  players.Bind<Engine::FileWriteQueue>().FromInstance(&writes);
  profiles->Inject(players);
  const auto profileFolder = profiles->GetPlayerProfileDataPath();
  std::filesystem::create_directories(profileFolder);
  settings.Save(profileFolder);  // still on its way to the disk
  manager->ResetPlayerData(false);
  // The queue is drained before looking. Otherwise a write still under way could bring the file
  // back after the check and the test would pass by luck.
  writes.WaitIdle();
  EXPECT_FALSE(std::filesystem::exists(profileFolder / Player::PlayerSettings::FileName))
      << "a save queued before the reset must not bring the file back";
}

TEST_F(GameManagerTest, AProfileIdThatIsNoIdRemovesNothing) {
  // A damaged profile list can name any folder: "." would be the data folder itself.
  for (const char* id : {".", "..", "../elsewhere", ""}) {
    SCOPED_TRACE(id);
    // Sets the id the way a loaded profile list does, without going through the creation of a
    // profile.
    profiles->Current()->SetIdFromFile(id);
    const auto folder = profiles->GetPlayerProfileDataPath();
    // The folder gets a file with the name of a real progress file, so a reset that did not check
    // the id would have something to delete.
    std::filesystem::create_directories(folder);
    std::ofstream(folder / Player::PlayerProgress::FileName) << "{}";
    manager->ResetPlayerData(false);
    EXPECT_TRUE(std::filesystem::exists(folder / Player::PlayerProgress::FileName));
  }
}

TEST_F(GameManagerTest, PlayTimeGrowsWithEveryFrame) {
  progress.SetTotalTime(10);
  stepper.Frames(4);
  // Four frames add 0.2 seconds to the 10 stored, which is 0.05 for each frame. The comparison
  // allows for rounding in the float sum.
  EXPECT_NEAR(progress.TotalTime(), 10.2f, 1e-3);
}

TEST_F(GameManagerTest, TheGameInstallerBindsTheAuthoredInstance) {
  auto* installer = Engine::SceneObject::Create("Installers")->AddComponent<Installers::GameInstaller>();
  // The field is filled by hand here; in the game it is set in the authored scene.
  installer->gameManager = manager;
  Engine::Di::Container project;
  installer->InstallBindings(project);
  // The installation has to be finished before anything is resolved from the container.
  project.FinishInstall();
  // Compares pointers: the container has to give out the very instance it was given, not make a
  // second manager with a state of its own.
  EXPECT_EQ(project.TryResolve<Game::GameManager>(), manager);
}

// Shared by the tests that start a level; State builds a state card with just the name, which is
// enough to see that the card was passed on.
class LevelStarts : public GameManagerTest {
 protected:
  Game::StateInfo State(const std::string& name) {
    Game::StateInfo state;
    state.stateName = name;
    return state;
  }
};

TEST_F(LevelStarts, ANormalMapStartCarriesTheLevelSavesTheLocationAndSendsLevelStarted) {
  const auto word = MakeMode("word", Game::GameModeType::Scene, Game::SceneMode::Word);
  // The indices count from 0 and are sent counting from 1: location 2 becomes "3" and level 0
  // becomes "1" in the event below.
  manager->SetCurrentSceneIndex(2);
  manager->SetCurrentLevelIndex(0);
  // The count goes out as it is. Starting a level does not add to it; completing one does.
  manager->SetPlayedLevelsCount(4);
  const Game::SceneLevelInfo level(word.get(), false, true, {});
  manager->LoadGreetings("harbor", level, State("Maine"));

  EXPECT_EQ(progress.CurrentSceneName(), "harbor");
  Player::PlayerProgress stored;
  // Read back from the player's folder into a new object, before any frame has passed.
  stored.Load(profiles->GetPlayerProfileDataPath());
  EXPECT_EQ(stored.CurrentSceneName(), "harbor") << "saved at once";
  EXPECT_EQ(manager->CurrentGameMode(), word.get());
  EXPECT_EQ(manager->CurrentStateInfo().StateName(), "Maine");
  // Exactly one event, sent during the call itself and not when the loading screen appears. Fatal,
  // because element 0 is read next.
  ASSERT_EQ(events.started.size(), 1u);
  EXPECT_EQ(events.started[0], (Monetization::EventParams{{"game_mode", "regular_scene"},
                                                          {"level_type", "word"},
                                                          {"location_name", "harbor"},
                                                          {"location_index", "3"},
                                                          {"location_level", "1"},
                                                          {"total_levels_completed", "4"}}));
  // Cleared after the start, so the error counted below comes from the loading that runs in the
  // following frames.
  Testkit::ClearLog();
  stepper.Frames(3);
  EXPECT_GE(Testkit::CountLogEntries("", "greetings", Engine::Log::LogLevel::Error), 1)
      << "the loading screen does not exist yet: a logged error, not a silent blank";
}

TEST_F(LevelStarts, PuzzleAndMiniGameKindsBothStartAsRegularPuzzles) {
  for (const auto type : {Game::GameModeType::PuzzleGame, Game::GameModeType::MiniGame}) {
    const auto mode = MakeMode("jigsaw", type);
    // The fixture collects events across both passes; clearing them keeps the count of 1
    // meaningful for the second.
    events.started.clear();
    manager->LoadGreetings("harbor", Game::SceneLevelInfo(mode.get(), false, true, {}), State("Maine"));
    ASSERT_EQ(events.started.size(), 1u);
    EXPECT_EQ(events.started[0].at("game_mode"), "regular_puzzle");
  }
}

TEST_F(LevelStarts, ABonusStartClearsTheLocationAndKeepsTheLastLevel) {
  const auto word = MakeMode("word");
  const auto memory = MakeMode("memorymatch", Game::GameModeType::MiniGame);
  // A normal start first, so that there is a location and a current level for the bonus start to
  // clear or to keep.
  manager->LoadGreetings("harbor", Game::SceneLevelInfo(word.get(), false, true, {}), State("Maine"));
  events.started.clear();
  // The third argument is the level's index from 0; 4 goes out as level "5".
  auto start = manager->LoadGreetings(memory.get(), State("Ohio"), 4);
  EXPECT_EQ(progress.CurrentSceneName(), "");
  EXPECT_EQ(manager->CurrentGameMode(), memory.get());
  // The mode and the level info now disagree on purpose: the mode is the bonus game, the level
  // info still the last map level. Code that wants the running mode has to ask CurrentGameMode.
  ASSERT_TRUE(manager->CurrentSceneLevelInfo().has_value());
  EXPECT_EQ(manager->CurrentSceneLevelInfo()->GetGameMode(), word.get());
  ASSERT_EQ(events.started.size(), 1u);
  // A bonus start belongs to no location, so the event has neither the location keys nor the total
  // of completed levels.
  EXPECT_EQ(events.started[0], (Monetization::EventParams{
                                   {"game_mode", "bonus_puzzle"}, {"level_type", "memorymatch"}, {"level", "5"}}));
  stepper.Frames(3);
  EXPECT_TRUE(start.GetIsCompleted());
  // The failure reaches the caller through the returned task, which completes with an exception
  // and does not stay pending.
  EXPECT_NE(start.Exception(), nullptr) << "no loading screen yet";
}

TEST_F(LevelStarts, TheLevelSceneIsOnlyALocationOfTheList) {
  WriteLocations({"harbor"});
  content.Write("Scenes/harbor.json", R"({"objects": [{"name": "Harbor"}]})");
  // The location list has to be loaded before a level starts, because LoadGameMode accepts a
  // location only if the list has it.
  auto init = manager->Init();
  stepper.Frames(3);
  const auto word = MakeMode("word");
  // Makes harbor the current location in the progress; LoadGameMode takes no name and reads it
  // from there.
  manager->LoadGreetings("harbor", Game::SceneLevelInfo(word.get(), false, true, {}), State("Maine"));
  // The callback writes into this vector by reference, so it has to outlive the load.
  std::vector<float> progressSeen;
  auto load = manager->LoadGameMode([&](float p) { progressSeen.push_back(p); });
  stepper.Frames(4);
  ASSERT_TRUE(load.GetIsCompleted());
  EXPECT_FALSE(load.GetIsFaulted());
  EXPECT_TRUE(app->GetIsSceneWithNameLoaded("harbor"));
  ASSERT_FALSE(progressSeen.empty());
  // The last report has to be complete, or a loading bar fed by it would stop short.
  EXPECT_EQ(progressSeen.back(), 1.0f);

  // A progress file naming another scene ("finale" exists) loads nothing.
  progress.SetCurrentSceneName("finale");
  auto other = manager->LoadGameMode({});
  stepper.Frames(3);
  EXPECT_NE(other.Exception(), nullptr);
  // The fault alone would not be enough: the scene must also not have been loaded before the error
  // came up.
  EXPECT_FALSE(app->GetIsSceneWithNameLoaded("finale"));
  // A hidden-object start leaves no mini-game layout behind.
  EXPECT_EQ(manager->GetScenePrefabForMiniGame(), nullptr);
}

TEST_F(LevelStarts, AMiniGameLevelLoadsItsModesSceneAndLayout) {
  content.Write("Scenes/jigsaw.json", R"({"objects": [{"name": "Jigsaw"}]})");
  // The layout is a configuration record here simply because it is a type the loader knows; what
  // counts is that it is found by its path and handed out by its type.
  content.Write("Resources/Levels.SE/Main/Jigsaw/level_1.json",
                R"({"$type": "Game.SceneConfig", "totalScenes": 1})");
  auto mode = MakeMode("jigsaw", Game::GameModeType::PuzzleGame);
  // For a mini-game the scene comes from the mode and not from the location, so "jigsaw" is loaded
  // although the level was started in harbor.
  mode->levelScene = "jigsaw";
  // Set before the load, which reads the layout from this path.
  manager->SetResourcePath("Levels.SE/Main/Jigsaw/level_1");
  manager->LoadGreetings("harbor", Game::SceneLevelInfo(mode.get(), false, true, {}), State("Maine"));
  auto load = manager->LoadGameMode({});
  stepper.Frames(4);
  EXPECT_FALSE(load.GetIsFaulted());
  EXPECT_TRUE(app->GetIsSceneWithNameLoaded("jigsaw"));
  // The layout is asked for by type: the right type gives the object, a different one gives null
  // and not a wrongly cast pointer.
  EXPECT_NE(manager->GetLayoutForMiniGame<Game::SceneConfig>(), nullptr);
  EXPECT_EQ(manager->GetLayoutForMiniGame<Game::GameMode>(), nullptr) << "another type is none";
  EXPECT_EQ(manager->GetHelpMenu("jigsaw"), nullptr) << "the mode has no help menu";
}

class LevelsPlayed : public GameManagerTest {};

TEST_F(LevelsPlayed, ACompletedSceneLevelCountsItselfAnUncompletedOneDoesNot) {
  // Both outcomes start from a count of 4, so the only difference between the passes is whether
  // the level was completed.
  for (const bool completed : {true, false}) {
    SCOPED_TRACE(completed);
    manager->SetPlayedLevelsCount(4);
    events.played.clear();
    // Scene index 2 and level index 0 go in from 0 and arrive in the event as 3 and 1. The last
    // argument is the completion.
    manager->OnLevelCompletedForScene("word", false, "harbor", 2, 0, 1200, 5000, 95.5f, 300, 0.8f, 2, true, false,
                                      true, 3, 1, 2, false, completed);
    ASSERT_EQ(events.played.size(), 1u);
    const auto& sent = events.played[0];
    EXPECT_EQ(sent.episodeIndex, 3);
    EXPECT_EQ(sent.levelIndex, 1);
    EXPECT_EQ(sent.completed, completed);
    // The event carries the count after this level has been added, so a completed level reads "5"
    // and not "4".
    EXPECT_EQ(sent.params.at("total_levels_completed"), completed ? "5" : "4");
    EXPECT_EQ(manager->GetPlayedLevelsCount(), completed ? 5 : 4);
  }
}

TEST_F(LevelsPlayed, ABonusLevelNeverCounts) {
  manager->SetPlayedLevelsCount(4);
  // The indices 8 and 2 become 9 and 3 as on the map. The level is completed, so the unchanged
  // count below is due to its kind and not to the outcome.
  manager->OnLevelCompletedForBonusMiniGame("match3", 8, 2, 300, 900, 40, 1, true, true);
  EXPECT_EQ(manager->GetPlayedLevelsCount(), 4);
  ASSERT_EQ(events.played.size(), 1u);
  EXPECT_EQ(events.played[0].episodeIndex, 9);
  EXPECT_EQ(events.played[0].levelIndex, 3);
  // No total of completed levels and no location here, since a bonus level has no part in either.
  // The comparison is exact, so an added key fails too.
  EXPECT_EQ(events.played[0].params, (Monetization::EventParams{{"game_mode", "bonus_puzzle"},
                                                                {"level_type", "match3"},
                                                                {"level", "3"},
                                                                {"level_score", "300"},
                                                                {"total_score", "900"},
                                                                {"level_time", "40"},
                                                                {"hints_used", "1"},
                                                                {"was_level_already_played", "true"},
                                                                {"is_level_completed", "true"}}));
}

TEST_F(LevelsPlayed, AMapMiniGameCountsAndSendsItsOwnSet) {
  manager->SetPlayedLevelsCount(1);
  // Location index 0 and level index 3 are sent as "1" and "4", and the completed level raises the
  // total from 1 to 2 before the event is built.
  manager->OnLevelCompletedForMiniGame("mahjong", "canyon", 0, 3, 700, 800, 61.25f, 0, false, true);
  ASSERT_EQ(events.played.size(), 1u);
  EXPECT_EQ(events.played[0].params, (Monetization::EventParams{{"game_mode", "regular_puzzle"},
                                                                {"level_type", "mahjong"},
                                                                {"location_name", "canyon"},
                                                                {"location_index", "1"},
                                                                {"location_level", "4"},
                                                                {"total_levels_completed", "2"},
                                                                {"level_score", "700"},
                                                                {"total_score", "800"},
                                                                {"level_time", "61.25"},
                                                                {"hints_used", "0"},
                                                                {"was_level_already_played", "false"},
                                                                {"is_level_completed", "true"}}));
}

TEST(LevelPlayedParams, TheSceneSetHasEveryKeyInTheInvariantForm) {
  // This function sends the indices as given: 3 stays "3". The step from counting from 0 to
  // counting from 1 is made by the caller, OnLevelCompletedForScene, and must not be done twice.
  const auto params = Game::GameManager::GetSceneLevelPlayedParams("riddle_unlimited", true, "harbor", 3, 2, 9, 1200,
                                                                   5000, 12.5f, 300, 0.75f, 2, true, false, true, 3, 1,
                                                                   2, false, true);
  EXPECT_EQ(params, (Monetization::EventParams{{"game_mode", "regular_scene"},
                                               {"level_type", "riddle_unlimited"},
                                               {"is_unlimited_mode", "true"},
                                               {"location_name", "harbor"},
                                               {"location_index", "3"},
                                               {"location_level", "2"},
                                               {"total_levels_completed", "9"},
                                               {"level_score", "1200"},
                                               {"total_score", "5000"},
                                               {"level_time", "12.5"},
                                               {"time_limit", "300"},
                                               {"accuracy", "0.75"},
                                               {"hints_used", "2"},
                                               {"is_special_item_not_found", "true"},
                                               {"is_hidden_item_not_found", "false"},
                                               {"is_bonus_item_not_found", "true"},
                                               {"total_special_items_found", "3"},
                                               {"total_hidden_items_found", "1"},
                                               {"total_bonus_items_found", "2"},
                                               {"was_level_already_played", "false"},
                                               {"is_level_completed", "true"}}));
}

TEST(LevelPlayedParams, FloatsIgnoreThePlayersCulture) {
  // The game formats its own numbers in the player's culture ("12,5" in German).
  const Engine::Text::Culture previous = Engine::Text::Culture::Current();
  // German writes a decimal comma and groups thousands with a point, so 1234.5 would read
  // "1.234,5" if the culture were used.
  Engine::Text::Culture::SetCurrent(Engine::Text::Culture("de"));
  const auto params = Game::GameManager::GetSceneLevelPlayedParams("word", false, "harbor", 1, 1, 0, 0, 0, 12.5f,
                                                                   1234.5f, 0.25f, 0, false, false, false, 0, 0, 0,
                                                                   false, false);
  // The culture is shared by the whole process, so it is put back right after the call; otherwise
  // later tests would format their numbers in German.
  Engine::Text::Culture::SetCurrent(previous);
  // The three values can be held exactly in a float, so the texts are exact as well and need no
  // tolerance.
  EXPECT_EQ(params.at("level_time"), "12.5");
  EXPECT_EQ(params.at("time_limit"), "1234.5") << "no group separator either";
  EXPECT_EQ(params.at("accuracy"), "0.25");
}

}  // namespace
}  // namespace GameStateTest
