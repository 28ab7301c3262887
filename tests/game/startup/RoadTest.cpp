// The start-up road on the frame stepper: the first scene, the App's start-up, "splash", "main"
// and "title", with the scenes, the active scene and the log lines it leaves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "StartupTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweening.h"
#include "game/Core/App.h"
#include "game/Core/BuildManifest.h"
#include "game/Core/Splash.h"
#include "game/Core/StartUp.h"
#include "game/Player/PlayerProfile.h"
#include "game/Player/PlayerProfiles.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using StartupTest::CapturedLog;

namespace {

// Road adds two conditions for StepUntil. One asks the scene manager for the current state, the
// other searches the log for something that has already happened, so the second stays true once it
// is met.
class Road : public StartupTest::RoadFixture {
 protected:
  bool MainLoaded() { return stepper.Runtime().Scenes().GetIsSceneLoaded("main"); }
  // True from the frame the request is logged, which comes before the title scene counts as
  // loaded. A test that stops here has seen the request only and can't touch the title's objects
  // yet.
  bool TitleAsked() { return CapturedLog::Count("App", "loading... title mode Additive") > 0; }
};

// Works in two phases: step until the title is requested and compare the log with the road, then
// step on until the title is loaded and the splash screen is gone.
TEST_F(Road, RunsFromTheFirstSceneToTheTitle) {
  Boot();
  // The wait covers the whole splash screen with its jingle, hence 1200 frames instead of the
  // default 600.
  ASSERT_TRUE(StepUntil([&] { return TitleAsked(); }, 1200));
  stepper.Frames(3);

  // The order of the App's scene lines is the road.
  const std::vector<std::string> wanted = {"sceneLoaded startup Scenes/startup.json mode Single",
                                           "loading... splash mode Single",
                                           "sceneUnloaded startup",
                                           "sceneLoaded splash Scenes/splash.json mode Single",
                                           "sceneLoaded main Scenes/main.json mode Additive",
                                           "active scene changed splash -> main",
                                           "loading... title mode Additive"};
  // Each search starts just behind the previous match: a line found at 7 makes the next search
  // begin at 8. Other App lines may lie in between, but a wanted line that occurs only earlier
  // counts as missing.
  int at = 0;
  for (const std::string& line : wanted) {
    const int found = CapturedLog::IndexOf("App", line, at);
    // A miss has to end the test: with -1, `at` would become 0 again and the remaining lines would
    // be searched from the top, losing the order.
    ASSERT_GE(found, 0) << "missing, or out of order: " << line;
    at = found + 1;
  }
  // The start-up finished before "splash" was asked for.
  EXPECT_LT(CapturedLog::IndexOf("PlayerProfiles", "changing player"), CapturedLog::IndexOf("App", "loading... splash"));
  EXPECT_GE(CapturedLog::IndexOf("Splash", "done"), 0);

  EXPECT_TRUE(App().GetIsInitialized());
  EXPECT_EQ(App().Levels(), "SE");

  // The title comes in over the splash screen and then removes it.
  ASSERT_TRUE(StepUntil([&] { return stepper.Runtime().Scenes().GetIsSceneLoaded("title"); }));
  // Checked in the frame the title first counts as loaded, while the splash screen is still there.
  // ElementsAre compares the order too.
  EXPECT_THAT(LoadedScenes(), ElementsAre("splash", "main", "title"));
  EXPECT_EQ(ActiveScene(), "title");
  // "main" took over from "splash" when it was added, so the title replaces "main" as the active
  // scene even though "splash" is still loaded.
  EXPECT_EQ(App().PreviousActiveScene(), std::optional<std::string>("main"));
  ASSERT_TRUE(StepUntil([&] { return !stepper.Runtime().Scenes().GetIsSceneLoaded("splash"); }));
  EXPECT_FALSE(stepper.GetHasMessage(Engine::LogType::Error, "'title'"));
}

// The request for "splash" serves as the end mark of the start-up; the information block and the
// tweening set-up must be complete by then.
TEST_F(Road, WritesTheInformationBlockAndSetsUpTheTweeningLibrary) {
  Boot();
  ASSERT_TRUE(StepUntil([&] { return CapturedLog::Count("App", "loading... splash") > 0; }));
  const std::vector<std::string> startUp = CapturedLog::Messages("StartUp");
  const std::vector<std::string> headers = {"BUILD MANIFEST",        "DEVICE INFORMATION", "OS INFORMATION",
                                            "PROCESSOR INFORMATION", "GRAPHICS INFORMATION", "PATH INFORMATION",
                                            "APP INFORMATION",       "MISC. INFORMATION",    "CUTOUTS",
                                            "ANDROID"};
  // The positions count entries of the whole log, so lines of other sources between two headers do
  // no harm; only the order of the headers matters.
  int at = 0;
  for (const std::string& header : headers) {
    const int found = CapturedLog::IndexOf("StartUp", header, at);
    ASSERT_GE(found, 0) << header;
    at = found + 1;
  }
  // Whatever configuration the pack's manifest names (each build preset writes its own).
  EXPECT_EQ(CapturedLog::Count("StartUp", "Configuration " + Core::BuildManifest().BuildConfiguration()), 1);
  EXPECT_EQ(CapturedLog::Count("StartUp", "persistent data path " + DataFolder().string()), 1);
  EXPECT_EQ(CapturedLog::Count("StartUp", "NavigationBar Landscape Size 0"), 1);
  // The tests' log shows Fatal only: the tweening library logs errors only.
  EXPECT_EQ(CapturedLog::Count("StartUp", "tweening log behaviour ErrorsOnly"), 1);
  // Read from the tweening manager itself, so this checks the set-up and not merely what the log
  // says about it.
  EXPECT_EQ(Engine::Tweening::Manager().TweensCapacity(), 500);
  EXPECT_EQ(Engine::Tweening::Manager().SequencesCapacity(), 125);
}

TEST_F(Road, OnAPhoneNoResolutionWorkHappensButTheInformationIsWritten) {
  // The platform must be chosen before Boot, or the start-up would run on the fixture's desktop
  // platform.
  UsePlatform(Engine::HeadlessPlatformBackend::Config::Mobile());
  Boot();
  ASSERT_TRUE(StepUntil([&] { return CapturedLog::Count("App", "loading... splash") > 0; }));
  EXPECT_EQ(CapturedLog::Count("ResolutionManager", ""), 0);
  EXPECT_EQ(CapturedLog::Count("StartUp", "ANDROID"), 1);
}

TEST_F(Road, InAFullScreenOfAnUnsupportedRatioTheDefaultResolutionIsSetFirst) {
  auto config = Engine::HeadlessPlatformBackend::Config::Desktop();
  config.screen = {1280, 1024, Engine::FullScreenMode::FullScreenWindow};  // 5:4
  UsePlatform(config);
  Boot();
  ASSERT_TRUE(StepUntil([&] { return CapturedLog::Count("App", "loading... splash") > 0; }));
  // The message carries the computed ratio ahead of the size: 1280 / 1024 = 1.25.
  EXPECT_EQ(CapturedLog::Count("StartUp", "no matching supported ratios found for 1.25 1280 x 1024"), 1);
  // The count above shows that the left line exists, so its index isn't -1 and the comparison
  // really proves an order. A missing right line gives -1 and fails.
  EXPECT_LT(CapturedLog::IndexOf("StartUp", "no matching supported ratios"), CapturedLog::IndexOf("StartUp", "BUILD MANIFEST"));
}

// Measures the time from the loaded splash screen to the loaded "main" and compares it with the
// authored delay plus the length of the clip, so another jingle in the pack needs no change here.
TEST_F(Road, TheSplashWaitsForItsJingleBeforeItAddsMain) {
  Boot();
  ASSERT_TRUE(StepUntil([&] { return stepper.Runtime().Scenes().GetIsSceneLoaded("splash"); }));
  const Engine::Scene* splashScene = stepper.Runtime().Scenes().GetSceneByName("splash");
  auto* splash = splashScene->Find("Splash")->GetComponent<Core::Splash>();
  ASSERT_NE(splash, nullptr);
  ASSERT_TRUE(splash->audioSource);
  ASSERT_NE(splash->audioSource->Clip(), nullptr);
  const double start = Engine::Time::TimeSinceStartAsDouble();
  // Seconds counted from `start`, not a point on the clock: a delay of 0.5 and a clip of 3 s would
  // give 3.5.
  const double jingleEnds = splash->maxDelay + splash->audioSource->Clip()->Length();
  // A precondition of the measurement: if the fade took longer than the jingle, the fade would
  // decide when "main" comes and the lower bound below would prove nothing about the sound.
  ASSERT_GT(jingleEnds, splash->devGroupDelay + splash->fadeIn) << "the pack's jingle outlasts the logo fade";

  ASSERT_TRUE(StepUntil([&] { return MainLoaded(); }, 1200));
  const double waited = Engine::Time::TimeSinceStartAsDouble() - start;
  EXPECT_GE(waited, jingleEnds);
  // The 0.2 s leave room for the asynchronous load of "main" and the rounding to whole frames.
  EXPECT_LT(waited, jingleEnds + 0.2);
  // `splash` may still be used here, since adding "main" leaves the splash scene loaded; it goes
  // only after the title has come in.
  EXPECT_FLOAT_EQ(splash->devGroup->Alpha(), 0.0f);
}

TEST_F(Road, ASplashWithoutAJingleGoesOnRightAfterTheFade) {
  // Replaces the pack's splash screen in the sandbox, so it has to be written before Boot. The
  // component names no audio source, which leaves the fade as the only thing to wait for.
  WriteScene("splash", R"({"objects": [
    {"name": "Splash", "components": [
      {"type": "Core.Splash", "devGroup": {"$ref": "Canvas/Logo"}, "fadeIn": 0.5, "devGroupDelay": 0.25}]},
    {"name": "Canvas", "ui": true, "components": [{"type": "Canvas"}],
     "children": [{"name": "Logo", "ui": true, "components": [{"type": "CanvasGroup"}]}]}]})");
  Boot();
  ASSERT_TRUE(StepUntil([&] { return stepper.Runtime().Scenes().GetIsSceneLoaded("splash"); }));
  const double start = Engine::Time::TimeSinceStartAsDouble();
  ASSERT_TRUE(StepUntil([&] { return MainLoaded(); }));
  const double waited = Engine::Time::TimeSinceStartAsDouble() - start;
  // The delay and the fade add up to 0.25 + 0.5 = 0.75 s; the upper bound grants another 0.15 s
  // for loading "main".
  EXPECT_GE(waited, 0.75);
  EXPECT_LT(waited, 0.9);
}

TEST_F(Road, AMenuScreenOpenedDirectlyKeepsMainFromAskingForTheTitle) {
  WriteScene("mainMenu", R"({"objects": [{"name": "Menu", "components": [{"type": "Core.AppStart"}]}]})");
  Boot("mainMenu");
  ASSERT_TRUE(StepUntil([&] { return App().GetIsInitialized(); }));
  // Adds "main" by hand, because this run starts at the menu and never passes the splash screen
  // that would otherwise bring it in.
  stepper.Runtime().Scenes().LoadSceneAsync("main", Engine::LoadSceneMode::Additive);
  ASSERT_TRUE(StepUntil([&] { return CapturedLog::Traces("Main", "Start") == 1; }));
  // A request that must not happen can only be ruled out after giving it time, so a few frames
  // pass after Main's Start before the log is counted.
  stepper.Frames(5);
  EXPECT_EQ(CapturedLog::Count("App", "loading... title"), 0);
  EXPECT_EQ(CapturedLog::Traces("PlayerProfiles", "MuteAudio"), 2);  // the profile load, then Main
  EXPECT_THAT(LoadedScenes(), ElementsAre("mainMenu", "main"));
}

TEST_F(Road, DamagedConfigurationManifestAndLocalizationStillReachTheTitleRequest) {
  // Cut off where a value should follow, so the JSON can't be parsed. All three files must be in
  // place before Boot reads them.
  WriteResource("config.json", R"({"$type": "Core.Config", "defaultLanguageCode": )");
  WriteResource("buildmanifest.txt", "{\"version\": ");
  WriteStreamingAsset("localization.csv",
                      "Key,Type,Desc,en-US,de\n"
                      "OK,Text,,OK,Gut\n"
                      "BAD,Text,,a,b,c,d\n"
                      "YES,Text,,Yes,Ja\n");
  Boot();
  ASSERT_TRUE(StepUntil([&] { return TitleAsked(); }, 1200));
  EXPECT_EQ(CapturedLog::Count("MainInstaller", "the resource config is missing or damaged",
                               Engine::Log::LogLevel::Warning),
            1);
  EXPECT_EQ(CapturedLog::Count("BuildManifest", "buildmanifest is not a JSON object", Engine::Log::LogLevel::Warning),
            1);
  // The damaged manifest can't supply a version, so this is the value the program falls back to.
  EXPECT_EQ(CapturedLog::Count("StartUp", "Version 1.0e"), 1);
  EXPECT_EQ(CapturedLog::Count("App", "localization update: 1 lines left out, the first at line 3",
                               Engine::Log::LogLevel::Warning),
            1);
  // Index 1 is the second language column, "de". YES stands below the bad row, so this also shows
  // that reading goes on after a row is left out.
  EXPECT_EQ(localization.GetSource(0).GetTranslation("YES", 1), std::optional<std::string>("Ja"));
  EXPECT_FALSE(localization.GetSource(0).GetHasTerm("BAD"));
}

TEST_F(Road, DamagedPlayerFilesStillReachTheTitleRequest) {
  // A profile the list names, whose settings and progress files are damaged.
  auto profile = std::make_shared<Player::PlayerProfile>("Ann", "zubbo");
  // ToJson writes the list in the program's own format, so the list itself is intact and only the
  // files in the profile's folder are damaged.
  StartupTest::WriteText(DataFolder() / "profiles.json", Player::PlayerProfiles::ToJson({profile}));
  StartupTest::WriteText(DataFolder() / profile->Id() / "player_settings.json", "{\"difficulty\": [");
  StartupTest::WriteText(DataFolder() / profile->Id() / "player_progress.json", "\x01\x02 not json");
  Boot();
  ASSERT_TRUE(StepUntil([&] { return TitleAsked(); }, 1200));
  // The same id shows that the listed profile was kept in spite of its damaged files and not
  // replaced by a new one.
  EXPECT_EQ(Project().Resolve<Player::PlayerProfiles>()->Current()->Id(), profile->Id());
  EXPECT_GE(CapturedLog::Count("", "damaged", Engine::Log::LogLevel::Warning), 2);
}

TEST_F(Road, ADamagedProfileListStillReachesTheTitleRequest) {
  // Here the list breaks off inside its first entry, so no stored profile can be read from it;
  // there must be a current profile all the same.
  StartupTest::WriteText(DataFolder() / "profiles.json", "[{\"id\": 12,");
  Boot();
  ASSERT_TRUE(StepUntil([&] { return TitleAsked(); }, 1200));
  EXPECT_NE(Project().Resolve<Player::PlayerProfiles>()->Current(), nullptr);
}

}  // namespace
