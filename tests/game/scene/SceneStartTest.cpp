// The start of a level on the frame stepper: the camera fit and its reset, the mode settings,
// the wait for the screen transition, play switched on and off with EnableScene, and taps on
// listed and unlisted items.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/world/Camera.h"
#include "game/Core/TransitionManager.h"
#include "engine/core/Transform.h"
#include "testkit/TestLog.h"
#include "tests/game/scene/SceneFixture.h"

namespace SceneTest {
namespace {

// Two single-item sets lie on opposite sides of the centre, so a tap on one item does not reach
// the other. The layout is built in the constructor and the controller comes later, in Start() or
// by hand, which leaves each test room to change modeInfo, the camera or the current level first.
class SceneStart : public SceneFixture {
 public:
  SceneStart() {
    cup = Add("cup", {-4, 0});
    AddSet("cup", {"cup"});
    lamp = Add("lamp", {4, 0});
    AddSet("lamp", {"lamp"});
  }
  Game::Item* cup = nullptr;
  Game::Item* lamp = nullptr;
};

TEST_F(SceneStart, PlayStartsAfterTheEntryAndATapFindsAListedItem) {
  Controllers::Scene& scene = Start();
  EXPECT_FALSE(scene.IsPaused());
  EXPECT_EQ(scene.SelectedSets().size(), 2u);
  // The count has to be exactly one: a start that ran twice would leave the scene playing as well,
  // and this line would tell the difference.
  EXPECT_EQ(Testkit::CountLogEntries("Scene", "OnStartAnimInComplete"), 1);
  Tap({-4, 0});
  EXPECT_TRUE(cup->IsClicked());
}

TEST_F(SceneStart, EnableSceneSwitchesEveryFindableItemOffAndOn) {
  Controllers::Scene& scene = Start();
  scene.EnableScene(false, true);
  EXPECT_TRUE(scene.IsPaused());
  // The same point is tapped while paused and after resuming, so the pause is the one thing that
  // can explain the different results.
  Tap({-4, 0});
  EXPECT_FALSE(cup->IsClicked()) << "no find while paused: the outline collider is off too";
  scene.EnableScene(true, true);
  EXPECT_FALSE(scene.IsPaused());
  Tap({-4, 0});
  EXPECT_TRUE(cup->IsClicked());
}

TEST_F(SceneStart, AnItemOfASetTheLevelDoesNotListFindsNothing) {
  modeInfo.totalSets = 1;
  Controllers::Scene& scene = Start();
  ASSERT_EQ(scene.SelectedSets().size(), 1u);
  // Which of the two sets is listed depends on the draw, so the test reads it from the result and
  // takes the other item as the unlisted one. The size check above must come first, because
  // front() on an empty list is undefined.
  Game::Item* unlisted = scene.SelectedSets().front()->Items().front() == cup ? lamp : cup;
  const Engine::Vector3 at = unlisted->Owner()->GetTransform()->Position();
  Tap({at.x, at.y});
  EXPECT_FALSE(unlisted->IsClicked());
}

TEST_F(SceneStart, TheLevelsSettingsComeFromTheCurrentLevelWhenThereIsOne) {
  auto level = std::make_unique<Game::GameMode>();
  level->SetName("silhouette");
  level->sceneMode = Game::SceneMode::Silhouette;
  Game::SceneLevelInfo::SceneModeInfo info;
  info.totalSets = 1;
  // The level asks for 0.2, yet the log line expected below reports 1: silhouette mode overrides
  // the level's own weighting.
  info.splitWeighting = 0.2f;
  manager->SetCurrentSceneLevelInfo(Game::SceneLevelInfo(level.get(), false, true, info));
  Controllers::Scene& scene = Start();
  EXPECT_EQ(scene.CurrentGameMode(), level.get());
  EXPECT_EQ(scene.TotalSets(), 1);
  EXPECT_EQ(Testkit::CountLogEntries("Scene", "totalSets 1 altWeighting 0 splitWeighting 1  scrambleAmount 0"), 1)
      << "silhouettes always split";
  // The level info holds a plain pointer to the level, which dies at the end of this body.
  // Clearing it here keeps the manager from holding a dead address while the fixture is torn down.
  manager->SetCurrentSceneLevelInfo(std::nullopt);
}

TEST_F(SceneStart, ArrivingThroughATransitionWaitsForItsEnd) {
  auto* transitions = Engine::SceneObject::Create("Transitions")->AddComponent<Core::TransitionManager>();
  transitions->SetTransitionState(Core::TransitionManager::State::FromMap);
  // The controller is built by hand because its container must also bind the transition manager;
  // the other three bindings are the fixture's own objects.
  Engine::Di::Container withTransitions;
  withTransitions.Bind<Player::PlayerSettings>().FromInstance(&settings);
  withTransitions.Bind<Player::PlayerProgress>().FromInstance(&progress);
  withTransitions.Bind<Game::GameManager>().FromInstance(manager);
  withTransitions.Bind<Core::TransitionManager>().FromInstance(transitions);
  withTransitions.FinishInstall();
  auto* o = Engine::SceneObject::Create("Scene Controller");
  controller = o->AddComponent<Controllers::Scene>();
  controller->Inject(withTransitions);
  controller->gameMode = mode.get();
  controller->sceneModeInfo = modeInfo;
  // Several frames pass, so a start that was merely a frame or two late would show up as a
  // failure.
  stepper.Frames(5);
  EXPECT_TRUE(controller->IsPaused()) << "the entry waits";
  // The test stops here if no action was stored, since the next line calls it in place of the real
  // end of the transition.
  ASSERT_TRUE(transitions->OnTransitionComplete());
  transitions->OnTransitionComplete()();
  EXPECT_FALSE(transitions->OnTransitionComplete()) << "cleared when it runs";
  EXPECT_FALSE(controller->IsPaused());
}

// Opened on its own a location starts at once and leaves no action for a later screen to run;
// one that waits for a transition and goes before it ends takes its action along.
TEST_F(SceneStart, ALocationLeavesNoActionBehindItForTheScreensAfterIt) {
  // One transition manager serves both rounds, so an action left behind by the first would still
  // be there in the second.
  auto* transitions = Engine::SceneObject::Create("Transitions")->AddComponent<Core::TransitionManager>();
  Engine::Di::Container withTransitions;
  withTransitions.Bind<Player::PlayerSettings>().FromInstance(&settings);
  withTransitions.Bind<Player::PlayerProgress>().FromInstance(&progress);
  withTransitions.Bind<Game::GameManager>().FromInstance(manager);
  withTransitions.Bind<Core::TransitionManager>().FromInstance(transitions);
  withTransitions.FinishInstall();
  for (const auto state : {Core::TransitionManager::State::None, Core::TransitionManager::State::FromMap}) {
    SCOPED_TRACE(Core::ToString(state));
    transitions->SetTransitionState(state);
    auto* o = Engine::SceneObject::Create("Scene Controller");
    controller = o->AddComponent<Controllers::Scene>();
    controller->Inject(withTransitions);
    controller->gameMode = mode.get();
    controller->sceneModeInfo = modeInfo;
    stepper.Frames(5);
    // With None the controller has already started and stored nothing; with FromMap its action is
    // still pending when the controller is destroyed.
    EXPECT_EQ(static_cast<bool>(transitions->OnTransitionComplete()), state != Core::TransitionManager::State::None);
    Engine::SceneObject::DestroyImmediate(o);
    EXPECT_FALSE(transitions->OnTransitionComplete()) << "nothing outlives the controller";
  }
}

TEST_F(SceneStart, TheCameraNarrowsToTheScreenAndIsPutBackOnLeaving) {
  Engine::Camera* camera = Engine::Camera::Main();
  camera->SetOrthographicSize(10);
  Controllers::Scene& scene = Start();
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8) << "12.8 x 800 / 1280";
  // 9 differs from both the starting 10 and the fitted 8, so the last check proves that leaving
  // restores this field and not the size seen on arrival.
  scene.defaultOrthographicSize = 9;
  Engine::SceneObject::DestroyImmediate(scene.Owner());
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9);
}

TEST_F(SceneStart, AWiderCameraIsLeftAlone) {
  Engine::Camera* camera = Engine::Camera::Main();
  // 6 is already below the 8 that the fit works out for this screen, so there is nothing to
  // narrow.
  camera->SetOrthographicSize(6);
  Start();
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6) << "the fit only narrows";
}

}  // namespace
}  // namespace SceneTest
