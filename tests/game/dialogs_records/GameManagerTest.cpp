// The game-state service as the dialogs use it: the totals, the unlock tests (true only for an
// unlock just reached), the skip permission, the device-wide count of completed levels, the
// player-data reset, and its binding by the game installer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/authoring/SceneBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "game/Core/App.h"
#include "game/Game/GameManager.h"
#include "game/Installers/GameInstaller.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "testkit/Stepper.h"

namespace {

// Runs the game-state service on real parts: a scene folder, preferences, profiles and an app, all
// in a temporary place of their own. The profiles and the manager are given the same progress
// object, so a test changes progress directly and then asks the manager what follows from it.
// SetUp makes the preferences current before it creates the profiles, and finishes the container
// before the manager is injected from it. TearDown takes the preferences out of use before it
// destroys them.
class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // The process id keeps test runs in parallel processes apart, and the counter keeps the tests
    // of one process apart. Whatever an earlier process with the same id left behind is removed
    // first.
    folder = std::filesystem::path(::testing::TempDir()) /
             ("seekscape_gm_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Scenes");
    // The smallest scene that can be loaded by name; the skip test loads it as the finale.
    std::ofstream(folder / "Scenes" / "finale.json") << R"({"objects": [{"name": "Finale"}]})";
    stepper.SetDeltaTime(0.05f);
    Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), folder);
    Engine::Paths::SetPersistentDataPath(folder / "data");
    preferences = std::make_unique<Engine::Preferences>(folder / "data");
    Engine::Preferences::SetCurrent(preferences.get());

    Engine::Di::Container players;
    players.Bind<Player::PlayerSettings>().FromInstance(&settings);
    players.Bind<Player::PlayerProgress>().FromInstance(&progress);
    profiles = Engine::SceneObject::Create("Profiles")->AddComponent<Player::PlayerProfiles>();
    profiles->Inject(players);
    profiles->Setup();

    app = Engine::SceneObject::Create("App")->AddComponent<Core::App>();
    manager = Engine::SceneObject::Create("GameManager")->AddComponent<Game::GameManager>();
    container.Bind<Core::App>().FromInstance(app);
    container.Bind<Player::PlayerProgress>().FromInstance(&progress);
    container.Bind<Player::PlayerProfiles>().FromInstance(profiles);
    container.FinishInstall();
    manager->Inject(container);
    // 10 locations with 4 special, 3 bonus and 2 hidden items each, which gives the totals 40, 30
    // and 20.
    manager->SetSceneConfig({10, 4, 3, 2});
  }
  void TearDown() override {
    // A last frame runs while the preferences and the folder still exist, so work left over for it
    // finds both.
    stepper.Frames(1);
    // Cleared before the reset below, or the current preferences would point to a destroyed
    // object.
    Engine::Preferences::SetCurrent(nullptr);
    preferences.reset();
    std::filesystem::remove_all(folder);
  }
  // Spreads the finds over locations of four: i = 5 becomes shield1 of loc1. Each call starts
  // again at the first shield, so a call with 40 after one with 39 repeats 39 finds and adds one
  // new shield.
  void FindShields(int n) {
    for (int i = 0; i < n; ++i)
      progress.GePlayerItemCountForSpecialItems("loc" + std::to_string(i / 4)).OnFound("shield" + std::to_string(i % 4));
  }
  // Works like FindShields with three to a location: i = 7 becomes robot1 of loc2.
  void FindRobots(int n) {
    for (int i = 0; i < n; ++i)
      progress.GetPlayerItemCountForBonusItems("loc" + std::to_string(i / 3)).OnFound("robot" + std::to_string(i % 3));
  }

  Testkit::Stepper stepper;
  std::filesystem::path folder;
  std::unique_ptr<Engine::Preferences> preferences;
  Player::PlayerSettings settings;
  Player::PlayerProgress progress;
  // These three belong to their scene objects; the fixture only borrows the pointers.
  Player::PlayerProfiles* profiles = nullptr;
  Core::App* app = nullptr;
  Game::GameManager* manager = nullptr;
  Engine::Di::Container container;
};

TEST_F(GameManagerTest, TotalsAreThePerLocationMaximaTimesTheLocations) {
  EXPECT_EQ(manager->MaxTotalSpecialItems(), 40);
  EXPECT_EQ(manager->MaxTotalBonusItems(), 30);
  EXPECT_EQ(manager->MaxTotalHiddenItems(), 20);
  EXPECT_EQ(manager->MaxHiddenItemsInScene(), 2);
  // The same maxima for 3 locations: 3 x 4, 3 x 3 and 3 x 2.
  manager->Setup(3);
  EXPECT_EQ(manager->MaxTotalSpecialItems(), 12);
  EXPECT_EQ(manager->MaxTotalBonusItems(), 9);
  EXPECT_EQ(manager->MaxTotalHiddenItems(), 6);
  EXPECT_EQ(manager->TotalScenes(), 10) << "Setup changes the totals, not the configuration";
}

// Uses neither the fixture nor any injection, so the manager has no configuration and no progress.
// The local stepper supplies the runtime in which the scene object is created.
TEST(GameManagerBare, WithoutAConfigurationEverythingIsZero) {
  Testkit::Stepper stepper;
  auto* manager = Engine::SceneObject::Create("GameManager")->AddComponent<Game::GameManager>();
  EXPECT_FALSE(manager->GetHasSceneConfig());
  EXPECT_EQ(manager->TotalScenes(), 0);
  EXPECT_EQ(manager->MaxTotalSpecialItems(), 0);
  // Zero items found would equal a total of zero, so comparing the numbers alone could report an
  // unlock here.
  EXPECT_FALSE(manager->GetIsUnlimitedModeUnlocked()) << "no progress: nothing is reached";
  EXPECT_TRUE(manager->GetCanSkipLevel());
}

TEST_F(GameManagerTest, UnlimitedModeIsReachedAtAllShieldsAndOnlyUntilItIsRecorded) {
  // One short of the 10 x 4 shields, to pin the limit from below.
  FindShields(39);
  EXPECT_FALSE(manager->GetIsUnlimitedModeUnlocked());
  FindShields(40);
  EXPECT_TRUE(manager->GetIsUnlimitedModeUnlocked());
  progress.SetIsUnlimitedModeUnlocked(true);
  EXPECT_FALSE(manager->GetIsUnlimitedModeUnlocked()) << "already recorded, however many shields";
}

TEST_F(GameManagerTest, BonusGamesAreReachedAtAllRobotsAndOnlyUntilTheyAreRecorded) {
  // One short of the 10 x 3 robots.
  FindRobots(29);
  EXPECT_FALSE(manager->GetIsBonusGamesModeUnlocked());
  FindRobots(30);
  EXPECT_TRUE(manager->GetIsBonusGamesModeUnlocked());
  progress.SetIsBonusMiniGamesUnlocked(true);
  EXPECT_FALSE(manager->GetIsBonusGamesModeUnlocked());
}

TEST_F(GameManagerTest, TheFinaleTestIgnoresTheStoredFlagUnlessAskedToCheckIt) {
  progress.SetSceneLevelsCompleted("loc0", true);
  progress.SetSceneLevelsCompleted("loc1", true);
  // The first argument is the number of completed locations needed. Two are completed, so 3 fails
  // and 2 passes.
  EXPECT_FALSE(manager->GetIsFinaleUnlocked(3, false));
  EXPECT_TRUE(manager->GetIsFinaleUnlocked(2, false));
  progress.SetIsFinaleUnlocked(true);
  EXPECT_TRUE(manager->GetIsFinaleUnlocked(2, false));
  // With the second argument true an unlock that is already stored no longer counts as new; with
  // false the completed locations alone decide.
  EXPECT_FALSE(manager->GetIsFinaleUnlocked(2, true));
}

TEST_F(GameManagerTest, SkippingFollowsTheMapTheFinaleAndTheCurrentLevel) {
  EXPECT_TRUE(manager->GetCanSkipLevel()) << "no level started in this run";
  // The two flags tell whether the level uses the word list and whether it places a shield. Of the
  // three levels tried here, only the one with both set refuses the skip.
  manager->SetCurrentLevel(Game::GameManager::CurrentLevel{"word", true, true});
  EXPECT_FALSE(manager->GetCanSkipLevel()) << "a word-list level that places a shield";
  manager->SetCurrentLevel(Game::GameManager::CurrentLevel{"word", true, false});
  EXPECT_TRUE(manager->GetCanSkipLevel());
  manager->SetCurrentLevel(Game::GameManager::CurrentLevel{"silhouette", false, true});
  EXPECT_TRUE(manager->GetCanSkipLevel()) << "only the word-list mode keeps a shield level";

  // The silhouette level stays current from here on. It allows skipping, so the refusals below
  // come from the map or the finale alone.
  manager->SetMap("bonusMap");
  EXPECT_TRUE(manager->IsBonusMap());
  EXPECT_FALSE(manager->GetCanSkipLevel());
  manager->SetMap("");
  EXPECT_FALSE(manager->IsBonusMap());
  EXPECT_TRUE(manager->GetCanSkipLevel());

  // Loading takes frames to finish, so the assert after two of them makes sure the finale is
  // really there before the permission is checked.
  stepper.Runtime().Scenes().LoadSceneAsync("finale", Engine::LoadSceneMode::Additive);
  stepper.Frames(2);
  ASSERT_TRUE(app->GetIsSceneWithNameLoaded("finale"));
  EXPECT_FALSE(manager->GetCanSkipLevel()) << "never while the finale is loaded";
}

TEST_F(GameManagerTest, ThePlayedLevelsCountLivesInThePreferencesAndIsSavedAtOnce) {
  EXPECT_EQ(manager->GetPlayedLevelsCount(), 0);
  manager->SetPlayedLevelsCount(4);
  manager->IncrementPlayedLevelsCount();
  EXPECT_EQ(manager->GetPlayedLevelsCount(), 5);
  // A second object reads the same folder from disk, so finding 5 there shows that the count was
  // written without a separate save.
  Engine::Preferences reread(folder / "data");
  EXPECT_EQ(reread.GetInt(Game::GameManager::PlayedLevelsKey), 5);
}

TEST_F(GameManagerTest, ResettingKeepsTheUnlockFlagsUnlessItIsTheBonusReset) {
  // Both kinds of reset run on the same profile, and each pass sets every value again so that the
  // second does not build on what the first left.
  for (const bool isBonusReset : {false, true}) {
    SCOPED_TRACE(isBonusReset ? "bonus reset" : "reset");
    const auto profileFolder = profiles->GetPlayerProfileDataPath();
    progress.SetTotalScore(900);
    progress.SetIsUnlimitedModeUnlocked(true);
    progress.SetIsBonusMiniGamesUnlocked(true);
    progress.SetIsFinaleUnlocked(true);
    progress.Save(profileFolder);
    // A file that is not part of the saved progress, to show that the reset empties the folder
    // rather than just writing over the progress.
    std::ofstream(profileFolder / "extra.json") << "{}";
    manager->SetPlayedLevelsCount(7);

    manager->ResetPlayerData(isBonusReset);

    EXPECT_EQ(progress.TotalScore(), 0);
    EXPECT_EQ(progress.IsUnlimitedModeUnlocked(), !isBonusReset);
    EXPECT_EQ(progress.IsBonusMiniGamesUnlocked(), !isBonusReset);
    EXPECT_EQ(progress.IsFinaleUnlocked(), !isBonusReset);
    EXPECT_FALSE(std::filesystem::exists(profileFolder / "extra.json"));
    // A fresh object loaded from the folder, because the progress in memory could be cleared
    // without the file being so.
    Player::PlayerProgress stored;
    stored.Load(profileFolder);
    EXPECT_EQ(stored.TotalScore(), 0) << "the cleared progress is saved";
    EXPECT_EQ(stored.IsUnlimitedModeUnlocked(), !isBonusReset);
    EXPECT_EQ(manager->GetPlayedLevelsCount(), 7) << "the device-wide count stays";
  }
}

TEST_F(GameManagerTest, PlayTimeGrowsWithEveryFrame) {
  progress.SetTotalTime(10);
  stepper.Frames(4);
  // 4 frames of 0.05 s add 0.2 s. The tolerance allows for rounding as the small steps add up.
  EXPECT_NEAR(progress.TotalTime(), 10.2f, 1e-3);
}

TEST_F(GameManagerTest, TheGameInstallerBindsTheAuthoredInstance) {
  auto* installer = Engine::SceneObject::Create("Installers")->AddComponent<Installers::GameInstaller>();
  // Filled in by hand here; the installer has to bind this very instance, which the pointer
  // comparison confirms.
  installer->gameManager = manager;
  Engine::Di::Container project;
  installer->InstallBindings(project);
  project.FinishInstall();
  EXPECT_EQ(project.TryResolve<Game::GameManager>(), manager);
}

}  // namespace
