// The application service: the one-time start-up (shared while it runs, once when done, again
// after a failure), the level set, the localization update, the scene operations with their log
// lines and the active scene, and the engine's messages forwarded into the log.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "StartupTestSupport.h"
#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/log/EngineLog.h"
#include "engine/core/Scene.h"
#include "game/Core/App.h"
#include "testkit/ParamName.h"

using ::testing::ElementsAre;
using StartupTest::CapturedLog;

namespace {

constexpr const char* kEmpty = R"({"objects": [{"name": "Root"}]})";

class AppService : public StartupTest::RoadFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    for (const char* name : {"main", "title", "a", "b"}) WriteScene(name, kEmpty);
  }
  // The project context alone, with the App's start-up done, and "main" loaded.
  void StartWithMain() {
    InstallContext();
    Engine::Task<void> init = App().Init();
    ASSERT_TRUE(StepUntil([&] { return init.GetIsCompleted(); }));
    init.Result();
    Load("main", Engine::LoadSceneMode::Single);
  }
  void Load(const std::string& name, Engine::LoadSceneMode mode) {
    Engine::Task<void> load = App().LoadSceneAsync(name, mode);
    ASSERT_TRUE(StepUntil([&] { return load.GetIsCompleted(); }));
    load.Result();
  }
  template <class T>
  void Finish(Engine::Task<T>& task) {
    ASSERT_TRUE(StepUntil([&] { return task.GetIsCompleted(); }));
  }
};

TEST_F(AppService, InitRunsItsStepsOnceAndASecondCallAfterwardsOnlyTraces) {
  InstallContext();
  Engine::Task<void> first = App().Init();
  Finish(first);
  EXPECT_TRUE(first.GetIsCompletedSuccessfully());
  EXPECT_TRUE(App().GetIsInitialized());
  CapturedLog::Clear();

  Engine::Task<void> second = App().Init();
  EXPECT_TRUE(second.GetIsCompletedSuccessfully());  // at once
  const std::vector<StartupTest::LogLine> lines = CapturedLog::Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].source, "App");
  EXPECT_EQ(lines[0].member, "Init");
}

TEST_F(AppService, ACallWhileTheFirstRunsSharesItInsteadOfRunningTheStepsAgain) {
  InstallContext();
  Engine::Task<void> first = App().Init();
  Engine::Task<void> second = App().Init();
  EXPECT_FALSE(first.GetIsCompleted());
  EXPECT_FALSE(second.GetIsCompleted());
  Finish(first);
  EXPECT_TRUE(second.GetIsCompletedSuccessfully());
  EXPECT_EQ(CapturedLog::Traces("App", "Setup"), 1);
  EXPECT_EQ(CapturedLog::Traces("PlayerProfiles", "Setup"), 1);
  EXPECT_EQ(CapturedLog::Count("PlayerProfiles", "creating new profile"), 1);
}

TEST_F(AppService, AFailedInitFailsEveryCallerAndTheNextCallRunsAgain) {
  // A context without player profiles: the last step fails.
  WriteResource("ProjectContext.json", R"({"$template": {"name": "ProjectContext",
    "components": [{"type": "Installers.MainInstaller", "app": {"$ref": "App"}}],
    "children": [{"name": "App", "components": [{"type": "Core.App"}]}]}})");
  InstallContext();
  Engine::Task<void> first = App().Init();
  Engine::Task<void> second = App().Init();
  Finish(first);
  EXPECT_TRUE(first.GetIsFaulted());
  EXPECT_TRUE(second.GetIsFaulted());
  EXPECT_THROW(first.Result(), std::logic_error);
  EXPECT_THROW(second.Result(), std::logic_error);
  EXPECT_FALSE(App().GetIsInitialized());

  Engine::Task<void> again = App().Init();
  Finish(again);
  EXPECT_TRUE(again.GetIsFaulted());
  again.Exception();
  EXPECT_EQ(CapturedLog::Traces("App", "Setup"), 2);
}

struct LevelsCase {
  const char* file;  // none: no resource
  const char* text;
  const char* levels;
};

class LevelSet : public AppService, public ::testing::WithParamInterface<LevelsCase> {};

TEST_P(LevelSet, ComesFromTheLevelsResource) {
  const LevelsCase& c = GetParam();
  RemoveResource("levels.txt");
  if (c.file) WriteResource(c.file, c.text);
  InstallContext();
  Engine::Task<void> init = App().Init();
  Finish(init);
  EXPECT_EQ(App().Levels(), c.levels);
  EXPECT_EQ(CapturedLog::Count("App", std::string("Levels ") + c.levels), 1);
}

// A line break at the end of the file is not part of the name: "Levels.CE\n/..." names no folder.
INSTANTIATE_TEST_SUITE_P(Resources, LevelSet,
                         ::testing::Values(LevelsCase{nullptr, "", "SE"}, LevelsCase{"levels.txt", "CE", "CE"},
                                           LevelsCase{"levels.txt", "CE\r\n", "CE"},
                                           LevelsCase{"levels.txt", "  \n", "SE"},
                                           LevelsCase{"levels.json", "[1, 2]", "[1, 2]"}),
                         Testkit::NameBy([](const LevelsCase& c) {
                           return std::string(c.file ? c.file : "noResource") + "_" + c.text;
                         }));

TEST_F(AppService, TheLocalizationUpdateReplacesTermsAndListsTheLanguages) {
  WriteStreamingAsset("localization.csv", "Key,Type,Desc,English [en-US],German [de]\nPLAY,Text,,Play,Spielen\n");
  InstallContext();
  Engine::Task<void> init = App().Init();
  Finish(init);
  EXPECT_EQ(localization.GetSource(0).GetTranslation("PLAY", 1), std::optional<std::string>("Spielen"));
  EXPECT_EQ(CapturedLog::Count("App", "supported languages 2"), 1);
  EXPECT_EQ(CapturedLog::Count("App", "en-US English"), 1);
  EXPECT_EQ(CapturedLog::Count("App", "de German"), 1);
  EXPECT_EQ(CapturedLog::Count("App", "exists True"), 1);
}

TEST_F(AppService, AnUnusableLocalizationUpdateIsAWarningAndTheStartUpGoesOn) {
  WriteStreamingAsset("localization.csv", "Word,Type\nPLAY,Text\n");  // no "Key" column
  InstallContext();
  Engine::Task<void> init = App().Init();
  Finish(init);
  EXPECT_TRUE(init.GetIsCompletedSuccessfully());
  EXPECT_EQ(CapturedLog::Count("App", "lines left out, the first at line 1", Engine::Log::LogLevel::Warning), 1);
}

TEST_F(AppService, EveryLoadedSceneBecomesActiveAndThePreviousOneIsKept) {
  StartWithMain();
  EXPECT_EQ(ActiveScene(), "main");
  Load("title", Engine::LoadSceneMode::Additive);
  EXPECT_EQ(ActiveScene(), "title");
  EXPECT_EQ(App().PreviousActiveScene(), std::optional<std::string>("main"));
  EXPECT_EQ(CapturedLog::Count("App", "loading... title mode Additive"), 1);
  EXPECT_EQ(CapturedLog::Count("App", "sceneLoaded title Scenes/title.json mode Additive"), 1);
  EXPECT_EQ(CapturedLog::Count("App", "active scene changed main -> title"), 1);
}

TEST_F(AppService, LoadingByNameSkipsALoadedSceneButStillLogs) {
  StartWithMain();
  CapturedLog::Clear();
  Engine::Task<void> again = App().LoadSceneByNameAsync("main", Engine::LoadSceneMode::Additive);
  EXPECT_TRUE(again.GetIsCompletedSuccessfully());
  EXPECT_EQ(CapturedLog::Count("App", "loading... main mode Additive"), 1);
  stepper.Frames(3);
  EXPECT_THAT(LoadedScenes(), ElementsAre("main"));
  EXPECT_EQ(CapturedLog::Count("App", "sceneLoaded"), 0);
}

TEST_F(AppService, UnloadingASceneThatIsNotThereLogsAndCompletes) {
  StartWithMain();
  Engine::Task<void> unload = App().UnloadSceneByNameAsync("a");
  EXPECT_TRUE(unload.GetIsCompletedSuccessfully());
  EXPECT_EQ(CapturedLog::Count("App", "unloading... a"), 1);
  Engine::Task<void> none = App().UnloadScenesAsync(std::vector<std::string>{});
  EXPECT_TRUE(none.GetIsCompletedSuccessfully());
}

TEST_F(AppService, UnloadingSeveralScenesRunsThemTogetherAndCallsBackAtTheEnd) {
  StartWithMain();
  Load("a", Engine::LoadSceneMode::Additive);
  Load("b", Engine::LoadSceneMode::Additive);
  bool called = false;
  Engine::Task<void> unload = App().UnloadScenesAsync([&] { called = true; }, {"a", "b", "nowhere"});
  EXPECT_FALSE(called);
  Finish(unload);
  EXPECT_TRUE(unload.GetIsCompletedSuccessfully());
  EXPECT_TRUE(called);
  EXPECT_THAT(LoadedScenes(), ElementsAre("main"));
  EXPECT_EQ(CapturedLog::Count("App", "sceneUnloaded a Scenes/a.json"), 1);
  EXPECT_EQ(CapturedLog::Count("App", "sceneUnloaded b Scenes/b.json"), 1);
}

TEST_F(AppService, TheProgressOverloadReportsFromZeroToOneAndThenCallsBack) {
  StartWithMain();
  std::vector<float> progress;
  bool loaded = false;
  Engine::Task<void> load = App().LoadSceneAsync(
      "a", [&] { loaded = true; }, [&](float p) { progress.push_back(p); }, Engine::LoadSceneMode::Additive);
  Finish(load);
  EXPECT_TRUE(loaded);
  ASSERT_GE(progress.size(), 2u);
  EXPECT_EQ(progress.front(), 0.0f);
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(CapturedLog::Count("App", "Loading progress: 100"), 1);
  EXPECT_EQ(CapturedLog::Count("App", "Loading progress: 0"), static_cast<int>(progress.size()) - 1);
}

TEST_F(AppService, AFailedLoadFailsItsTaskAndNoCallbackRuns) {
  StartWithMain();
  bool called = false;
  Engine::Task<void> load = App().LoadSceneAsync("nowhere", [&] { called = true; }, Engine::LoadSceneMode::Additive);
  Finish(load);
  EXPECT_TRUE(load.GetIsFaulted());
  EXPECT_THROW(load.Result(), Core::SceneOperationError);
  EXPECT_FALSE(called);
  EXPECT_EQ(ActiveScene(), "main");
}

TEST_F(AppService, EngineErrorsAndExceptionsReachTheLogOnceWarningsAndMessagesDoNot) {
  InstallContext();
  Engine::Debug::LogWarning("a warning of the engine");
  Engine::Debug::Log("a message of the engine");
  Engine::Debug::LogError("an error of the engine");
  Engine::Debug::LogException(std::runtime_error("an exception of the engine"));
  EXPECT_EQ(CapturedLog::Count("App", "warning of the engine"), 0);
  EXPECT_EQ(CapturedLog::Count("App", "message of the engine"), 0);
  EXPECT_EQ(CapturedLog::Count("App", "an error of the engine", Engine::Log::LogLevel::Fatal), 1);
  EXPECT_EQ(CapturedLog::Count("App", "an exception of the engine", Engine::Log::LogLevel::Error), 1);
}

TEST_F(AppService, EnablingTheAppAgainNeverSubscribesTwice) {
  StartWithMain();
  App().SetEnabled(false);
  App().SetEnabled(true);
  App().SetEnabled(false);
  App().SetEnabled(true);
  CapturedLog::Clear();
  Load("a", Engine::LoadSceneMode::Additive);
  Engine::Debug::LogError("once only");
  EXPECT_EQ(CapturedLog::Count("App", "sceneLoaded a"), 1);
  EXPECT_EQ(CapturedLog::Count("App", "once only"), 1);

  // Disabled, it hears nothing.
  App().SetEnabled(false);
  Load("b", Engine::LoadSceneMode::Additive);
  EXPECT_EQ(CapturedLog::Count("App", "sceneLoaded b"), 0);
  EXPECT_EQ(ActiveScene(), "a");
}

TEST_F(AppService, AScreenChangeRaisesTheEventAndThenCallsBack) {
  InstallContext();
  std::vector<std::string> order;
  App().OnResolutionChangeEvent().Add([&] { order.push_back("event"); });
  Engine::Task<void> change = App().ChangeScreen(false, [&] { order.push_back("done"); });
  Finish(change);
  EXPECT_TRUE(change.GetIsCompletedSuccessfully());
  EXPECT_THAT(order, ElementsAre("event", "done"));
  EXPECT_EQ(CapturedLog::Count("App", "new resolution settings"), 1);
}

}  // namespace
