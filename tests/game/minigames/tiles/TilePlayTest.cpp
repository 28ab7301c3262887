// The tile rotation screen on the frame stepper with the pack's own scene and level: the speed
// bonus between locking taps, the hint's floor of free tiles, and the peek, which hides the layers
// and gives input back.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/authoring/SceneBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Controllers/TileRotation.h"
#include "game/MiniGames/TileRotation/Tile.h"
#include "game/Views/TileRotation.h"
#include "testkit/SandboxRun.h"

namespace {

using RotationTile = MiniGames::TileRotation::Tile;

class TileRotationPlay : public Testkit::SandboxRun {
 protected:
  void SetUp() override {
    MakeFolders("seekscape-tilerotation");
    if (HasFatalFailure()) return;
    const std::filesystem::path pack(SEEKSCAPE_CONTENT_DIR);
    InstallServices(pack);
    Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), pack);
    Engine::Di::ProjectContext::Install(stepper.Runtime());
    stepper.SetDeltaTime(0.01f);
    Engine::SceneManager& scenes = stepper.Runtime().Scenes();
    scenes.LoadSceneAsync("tilerotation", Engine::LoadSceneMode::Single);
    ASSERT_TRUE(StepUntil([&] { return scenes.GetIsSceneLoaded("tilerotation"); }, 50));
    const Engine::Scene* scene = scenes.GetSceneByName("tilerotation");
    controller = scene->Find("Controller")->GetComponent<Controllers::TileRotation>();
    ASSERT_NE(controller, nullptr);
    // No first-run help: play starts when the bars have slid in.
    controller->skipDialogs = true;
    ASSERT_TRUE(StepUntil([&] { return controller->IsInteractable(); }, 500));
    for (auto* tile : controller->Tiles()) tiles.push_back(dynamic_cast<RotationTile*>(tile));
  }

  int TapsLeft(const RotationTile& tile) const {
    return static_cast<int>(controller->Angles().size()) - tile.Index();
  }
  void Tap(RotationTile& tile) {
    controller->OnTileMouseDown(tile);
    stepper.Seconds(controller->rotationDuration + 0.05f);
  }
  // Turns the tile until one more tap locks it.
  void BringToLastStep(RotationTile& tile) {
    while (TapsLeft(tile) > 1) Tap(tile);
  }

  Controllers::TileRotation* controller = nullptr;
  std::vector<RotationTile*> tiles;
};

TEST_F(TileRotationPlay, LockingTapsCloseTogetherEarnTheSpeedBonusUntilAHint) {
  ASSERT_GE(tiles.size(), 6u);
  const int points = controller->lockedScore, bonus = controller->speedBonus;
  for (int i = 0; i < 5; ++i) BringToLastStep(*tiles[static_cast<std::size_t>(i)]);
  ASSERT_GE(TapsLeft(*tiles[5]), 2) << "the level's seed left the sixth tile a step from upright";
  const int before = controller->Score();
  Tap(*tiles[0]);  // the first lock never earns the bonus
  EXPECT_TRUE(tiles[0]->IsLocked());
  EXPECT_EQ(controller->Score(), before + points);
  Tap(*tiles[5]);  // locks nothing: the bonus clock stands
  EXPECT_FALSE(tiles[5]->IsLocked());
  Tap(*tiles[1]);
  EXPECT_EQ(controller->Score(), before + 2 * points + bonus);
  stepper.Seconds(controller->speedBonusTime + 0.5f);
  Tap(*tiles[2]);  // too late
  EXPECT_EQ(controller->Score(), before + 3 * points + bonus);
  controller->OnHintButtonClicked();
  ASSERT_EQ(controller->HintTargets().size(), 1u);
  EXPECT_FALSE(tiles[static_cast<std::size_t>(controller->HintTargets()[0])]->IsLocked());
  Tap(*tiles[3]);
  Tap(*tiles[4]);  // close together, but after a hint
  EXPECT_EQ(controller->Score(), before + 5 * points + bonus);
  EXPECT_EQ(controller->Session()->HintCount(), 1);
}

TEST_F(TileRotationPlay, NoHintWhileTooFewTilesAreFree) {
  // Every tile but hintMinTiles locked: the hint button does nothing.
  for (std::size_t i = static_cast<std::size_t>(controller->hintMinTiles); i < tiles.size(); ++i) {
    while (!tiles[i]->IsLocked()) Tap(*tiles[i]);
  }
  ASSERT_EQ(controller->GetBoard()->FreeCount(), controller->hintMinTiles);
  controller->OnHintButtonClicked();
  EXPECT_TRUE(controller->HintTargets().empty());
  EXPECT_EQ(controller->Session()->HintCount(), 0);
  // The last tile wins the level.
  for (RotationTile* tile : tiles)
    while (!tile->IsLocked()) Tap(*tile);
  EXPECT_TRUE(controller->GetIsCompleted());
}

TEST_F(TileRotationPlay, APeekHidesTheTilesAndGivesInputBack) {
  Views::TileBase* view = controller->tileRotationView.Get();
  auto* grid = view->TileGrid()->Owner()->GetComponent<Engine::UI::CanvasGroup>();
  ASSERT_NE(grid, nullptr);
  controller->OnRevealButtonClicked();
  EXPECT_FALSE(controller->IsInteractable());
  stepper.Seconds(view->revealFadeDuration + view->revealDuration / 2);
  EXPECT_EQ(grid->Alpha(), 0);
  // A tap meanwhile is refused.
  const int index = tiles[0]->Index();
  controller->OnTileMouseDown(*tiles[0]);
  EXPECT_EQ(tiles[0]->Index(), index);
  stepper.Seconds(view->revealDuration / 2 + view->revealFadeDuration + 0.1f);
  EXPECT_EQ(grid->Alpha(), 1);
  EXPECT_TRUE(controller->IsInteractable());
  EXPECT_TRUE(controller->GetIsPlaying());
}

}  // namespace
