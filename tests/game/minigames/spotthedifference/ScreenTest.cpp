// The spot-the-difference screen of the pack on the frame stepper: a level that places no
// difference ends at once with an authoring error, a find counts without a found effect, and the
// effects of a find stand at the item's place in each copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/authoring/SceneBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/ProjectContext.h"
#include "engine/log/LogLevel.h"
#include "engine/resources/Resources.h"
#include "engine/world/Camera.h"
#include "game/Controllers/SpotTheDifference.h"
#include "game/Core/App.h"
#include "game/Player/PlayerSettings.h"
#include "game/Game/Item.h"
#include "game/Game/Scene.h"
#include "game/MiniGames/SpotTheDifference/SpotTheDifferenceLayout.h"
#include "testkit/SandboxRun.h"
#include "testkit/TestLog.h"

namespace {

namespace Std = MiniGames::SpotTheDifference;

class SpotTheDifferenceScreen : public Testkit::SandboxRun {
 protected:
  void SetUp() override {
    MakeFolders("seekscape-std");
    if (HasFatalFailure()) return;
    const std::filesystem::path pack(SEEKSCAPE_CONTENT_DIR);
    InstallServices(pack);
    Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), pack);
    Engine::Di::ProjectContext::Install(stepper.Runtime());
    stepper.SetDeltaTime(0.02f);
    // A screen opened on its own shows its help at the first visit; these tests play past it,
    // with the player's settings as the start-up has loaded them.
    if (auto* app = Project().TryResolve<Core::App>()) {
      Engine::Task<void> init = app->Init();
      ASSERT_TRUE(StepUntil([&] { return init.GetIsCompleted(); }, 600));
    }
    if (auto* settings = Project().TryResolve<Player::PlayerSettings>())
      settings->SetCurrentHelpAndTooltipsMode(Player::PlayerSettings::HelpAndTooltipsMode::None);
    level = Engine::Resources::Load<MiniGames::SpotTheDifferenceLayout>("Levels.SE/Main/std/std_level_1");
    ASSERT_NE(level, nullptr);
    authoredCount = level->numItemsToFind;
  }
  void TearDown() override {
    if (level) level->numItemsToFind = authoredCount;
    SandboxRun::TearDown();
  }

  void Open() {
    stepper.Runtime().Scenes().LoadSceneAsync("std", Engine::LoadSceneMode::Single);
    ASSERT_TRUE(StepUntil([&] { return stepper.Runtime().Scenes().GetIsSceneLoaded("std"); }, 50));
    const Engine::Scene* scene = stepper.Runtime().Scenes().GetSceneByName("std");
    controller = scene->Find("Controller")->GetComponent<Controllers::SpotTheDifference>();
    ASSERT_NE(controller, nullptr);
  }

  // Taps the difference where it shows: its own picture's point, and far off in the other.
  void Tap(const Std::Difference& d) {
    Engine::Camera* camera = d.side == Std::Side::Left ? controller->leftCamera.Get() : controller->rightCamera.Get();
    Game::Scene* copy = d.side == Std::Side::Left ? controller->LeftScene() : controller->RightScene();
    const Engine::Vector3 at = camera->WorldToScreenPoint(copy->GetItemById(d.name)->Bounds().center);
    const Engine::Vector2 point{at.x, at.y};
    const Engine::Vector2 nowhere{-1000, -1000};
    if (d.side == Std::Side::Left) controller->OnClickedEvent(point, nowhere);
    else controller->OnClickedEvent(nowhere, point);
  }

  MiniGames::SpotTheDifferenceLayout* level = nullptr;
  int authoredCount = 0;
  Controllers::SpotTheDifference* controller = nullptr;
};

TEST_F(SpotTheDifferenceScreen, ALevelThatPlacesNoDifferenceEndsAtOnceAndSaysWhy) {
  level->numItemsToFind = 0;
  Open();
  ASSERT_TRUE(StepUntil([&] { return controller->GetIsCompleted(); }, 200));
  EXPECT_EQ(controller->GetRules()->Placed(), 0);
  EXPECT_EQ(Testkit::CountLogEntries("SpotTheDifference", "no difference could be placed", Engine::Log::LogLevel::Error), 1);
}

TEST_F(SpotTheDifferenceScreen, AFindCountsWithoutAFoundEffectAndTheLastAnimationWins) {
  Open();
  controller->foundFx = nullptr;
  ASSERT_TRUE(StepUntil([&] { return controller->GetIsPlaying(); }, 300));
  const int placed = controller->GetRules()->Placed();
  ASSERT_GT(placed, 0);
  while (!controller->GetRules()->Remaining().empty()) {
    const std::size_t before = controller->GetRules()->Remaining().size();
    Tap(controller->GetRules()->Remaining().front());
    ASSERT_EQ(controller->GetRules()->Remaining().size(), before - 1);
  }
  EXPECT_EQ(controller->Score(), placed * controller->itemScore);
  // Won only once the last found animation has ended, not at the tap.
  EXPECT_FALSE(controller->GetIsCompleted());
  EXPECT_TRUE(StepUntil([&] { return controller->GetIsCompleted(); }, 300));
}

TEST_F(SpotTheDifferenceScreen, TheEffectsOfAFindStandAtTheItemsPlaceInEachCopy) {
  Open();
  ASSERT_TRUE(StepUntil([&] { return controller->GetIsPlaying(); }, 300));
  const Std::Difference d = controller->GetRules()->Remaining().front();
  Tap(d);
  for (Game::Scene* copy : {controller->LeftScene(), controller->RightScene()}) {
    const Engine::Vector3 item = copy->GetItemById(d.name)->GetTransform()->Position();
    Engine::SceneObject* root = copy->Owner();
    Engine::SceneObject* fx = root->GetChild(root->ChildCount() - 1);
    ASSERT_NE(fx->Name().find("FoundFx"), std::string::npos) << fx->Name();
    const Engine::Vector3 at = fx->GetTransform()->Position();
    EXPECT_FLOAT_EQ(at.x, item.x);
    EXPECT_FLOAT_EQ(at.y, item.y);
  }
  // The two copies stand apart: the same item is at two places.
  EXPECT_NE(controller->LeftScene()->GetItemById(d.name)->GetTransform()->Position().x,
            controller->RightScene()->GetItemById(d.name)->GetTransform()->Position().x);
}

}  // namespace
