// The picture-tile screens on the frame stepper with the pack's own scenes and levels: for tile
// rotation the speed bonus between locking taps, the hint's floor of free tiles, and the peek,
// which hides the layers and gives input back; for tile swap the selection and the exchange; for
// tile neighbour the moves a tap makes; in all three a float of the points over each tile a move
// locks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/authoring/SceneBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Controllers/TileNeighbour.h"
#include "game/Controllers/TileRotation.h"
#include "game/Controllers/TileSwap.h"
#include "game/MiniGames/TileNeighbour/Tile.h"
#include "game/MiniGames/TileNeighbour/TileLayout.h"
#include "game/MiniGames/TileRotation/Tile.h"
#include "game/MiniGames/TileSwap/Tile.h"
#include "game/Views/TileRotation.h"
#include "testkit/SandboxRun.h"
#include "testkit/ScoreFloats.h"

namespace {

using RotationTile = MiniGames::TileRotation::Tile;

// One screen of the pack, opened alone, with play begun (no first-run help).
template <class Controller>
class TilePlay : public Testkit::SandboxRun {
 protected:
  void Open(const std::string& scene) {
    MakeFolders("seekscape-" + scene);
    if (HasFatalFailure()) return;
    const std::filesystem::path pack(SEEKSCAPE_CONTENT_DIR);
    InstallServices(pack);
    Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), pack);
    Engine::Di::ProjectContext::Install(stepper.Runtime());
    stepper.SetDeltaTime(0.01f);
    // The game's generator takes its seed from the engine's source: the same board every run.
    Engine::Random::InitState(5);
    Engine::SceneManager& scenes = stepper.Runtime().Scenes();
    scenes.LoadSceneAsync(scene, Engine::LoadSceneMode::Single);
    ASSERT_TRUE(StepUntil([&] { return scenes.GetIsSceneLoaded(scene); }, 50));
    controller = scenes.GetSceneByName(scene)->Find("Controller")->template GetComponent<Controller>();
    ASSERT_NE(controller, nullptr);
    controller->skipDialogs = true;
    ASSERT_TRUE(StepUntil([&] { return controller->IsInteractable(); }, 800));
  }
  Controller* controller = nullptr;
};

class TileRotationPlay : public TilePlay<Controllers::TileRotation> {
 protected:
  void SetUp() override {
    Open("tilerotation");
    if (HasFatalFailure()) return;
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

  std::vector<RotationTile*> tiles;
};

TEST_F(TileRotationPlay, LockingTapsCloseTogetherEarnTheSpeedBonusUntilAHint) {
  ASSERT_GE(tiles.size(), 6u);
  const int points = controller->lockedScore, bonus = controller->speedBonus;
  // A tile two taps or more from upright, for a tap that locks nothing.
  std::size_t slow = 0;
  while (slow < tiles.size() && TapsLeft(*tiles[slow]) < 2) ++slow;
  ASSERT_LT(slow, tiles.size());
  std::swap(tiles[slow], tiles[5]);
  for (int i = 0; i < 5; ++i) BringToLastStep(*tiles[static_cast<std::size_t>(i)]);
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

class TileSwapPlay : public TilePlay<Controllers::TileSwap> {
 protected:
  void SetUp() override { Open("tileswap"); }
  MiniGames::TileSwap::Tile& At(int index) { return *dynamic_cast<MiniGames::TileSwap::Tile*>(controller->Tiles()[static_cast<std::size_t>(index)]); }
  void Exchange(int a, int b) {
    controller->OnTileSelected(At(a));
    controller->OnTileSelected(At(b));
    stepper.Seconds(controller->swapDuration + 0.05f);
  }
};

TEST_F(TileSwapPlay, ASecondPressExchangesAndTheTileForTheCellGoesHome) {
  const MiniGames::Tile::Board& board = *controller->GetBoard();
  // Tile 0 belongs where tile `there` lies; exchanging the two sends tile 0 home.
  const int there = *board.TileAt(board.HomeOf(0));
  controller->OnTileSelected(At(there));
  controller->OnTileSelected(At(there));  // the same tile again: still the only selection
  EXPECT_EQ(controller->SelectedTile(), &At(there));
  const int score = controller->Score();
  // The first locks of the board: the match score for tile 0, and for `there` too when it lands
  // home where tile 0 lay; no speed bonus before them.
  const int locking = board.HomeOf(there) == board.CellOf(0) ? 2 : 1;
  controller->OnTileSelected(At(0));
  EXPECT_TRUE(controller->IsSwapping());
  // A press during the exchange selects nothing.
  const int other = there == 1 ? 2 : 1;
  controller->OnTileSelected(At(other));
  stepper.Seconds(controller->swapDuration + 0.05f);
  EXPECT_FALSE(controller->IsSwapping());
  EXPECT_EQ(controller->SelectedTile(), nullptr);
  EXPECT_TRUE(At(0).IsLocked());
  EXPECT_EQ(controller->Score(), score + locking * controller->matchScore);
  // A locked tile takes no presses.
  controller->OnTileSelected(At(other));
  controller->OnTileSelected(At(0));
  EXPECT_FALSE(controller->IsSwapping());
}

TEST_F(TileSwapPlay, TheHintNamesAFreeTileAndTheOneThatBelongsWhereItLies) {
  controller->OnHintButtonClicked();
  const std::vector<int> pair = controller->HintTargets();
  ASSERT_EQ(pair.size(), 2u);
  const MiniGames::Tile::Board& board = *controller->GetBoard();
  EXPECT_EQ(board.HomeOf(pair[1]), board.CellOf(pair[0]));
  EXPECT_TRUE(At(pair[0]).GetIsHintShown());
  EXPECT_TRUE(At(pair[1]).GetIsHintShown());
  // The marker goes when the cool-down ends.
  stepper.Seconds(controller->hintTimer + 0.1f);
  EXPECT_FALSE(At(pair[0]).GetIsHintShown());
  Exchange(pair[0], pair[1]);
  EXPECT_TRUE(At(pair[1]).IsLocked());
}

class TileNeighbourPlay : public TilePlay<Controllers::TileNeighbour> {
 protected:
  void SetUp() override { Open("tileneighbour"); }
  MiniGames::Tile::TileBase& At(int index) { return *controller->Tiles()[static_cast<std::size_t>(index)]; }
};

TEST_F(TileNeighbourPlay, ATapSelectsTheNextTurnsAndATapOnAPartnerExchanges) {
  const MiniGames::Tile::Board& board = *controller->GetBoard();
  const auto& layout = *controller->Layout();
  // A tile that one turn does not bring home.
  int tile = 0;
  while (board.CellOf(tile) == board.HomeOf(tile) && board.AngleCount() - board.AngleIndex(tile) % board.AngleCount() < 2) ++tile;
  controller->OnTileMouseDown(At(tile));
  EXPECT_EQ(controller->Selected(), tile);
  const int angle = board.AngleIndex(tile);
  controller->OnTileMouseDown(At(tile));
  EXPECT_EQ(board.AngleIndex(tile), angle + 1);
  stepper.Seconds(controller->rotationDuration + 0.05f);
  ASSERT_FALSE(board.GetIsLocked(tile));
  EXPECT_EQ(controller->Selected(), tile);
  const std::vector<int> partners = MiniGames::Tile::GetPartners(board, layout.maxRows, layout.maxCols, tile);
  ASSERT_FALSE(partners.empty());
  const MiniGames::Tile::Cell from = board.CellOf(tile), to = board.CellOf(partners[0]);
  controller->OnTileMouseDown(At(partners[0]));
  EXPECT_EQ(board.CellOf(tile), to);
  EXPECT_EQ(board.CellOf(partners[0]), from);
  EXPECT_FALSE(controller->Selected());
  stepper.Seconds(controller->moveDuration + 0.05f);
  EXPECT_EQ(At(tile).Row(), to.row);
  EXPECT_EQ(At(tile).Col(), to.col);
  EXPECT_EQ(controller->GetTileAt(to.row, to.col), &At(tile));
  EXPECT_EQ(controller->GetTileAt(-1, 0), nullptr);
  EXPECT_EQ(controller->GetTileAt(layout.maxRows, 0), nullptr);
}

// Each screen's way of bringing a tile home; `move` makes one tap or exchange and lets it land.
struct LockCase {
  const char* scene;
  std::function<void(Controllers::TileBase&, int tile, const std::function<void(std::function<void()>)>& move)> lock;
};

class TileFloats : public TilePlay<Controllers::TileBase>, public ::testing::WithParamInterface<LockCase> {
 protected:
  void SetUp() override { Open(GetParam().scene); }
  int LockedCount() const {
    int n = 0;
    for (int t = 0; t < static_cast<int>(controller->Tiles().size()); ++t) n += controller->GetBoard()->GetIsLocked(t) ? 1 : 0;
    return n;
  }
};

TEST_P(TileFloats, EveryMoveFloatsThePointsOfEachTileItLocks) {
  int tile = 0;
  while (controller->GetBoard()->GetIsLocked(tile)) ++tile;
  int moves = 0;
  const auto move = [&](const std::function<void()>& make) {
    // Earlier floats gone, and too late for the speed bonus.
    stepper.Seconds(controller->speedBonusTime + 1.5f);
    ASSERT_TRUE(Testkit::FloatTexts(*controller->Owner()->GetScene()).empty());
    const int before = LockedCount();
    make();
    stepper.Seconds(0.4f);
    const std::vector<std::string> expected(static_cast<std::size_t>(LockedCount() - before), "+100");
    EXPECT_EQ(Testkit::FloatTexts(*controller->Owner()->GetScene()), expected) << "move " << moves;
    ++moves;
  };
  GetParam().lock(*controller, tile, move);
  EXPECT_TRUE(controller->GetBoard()->GetIsLocked(tile));
  EXPECT_GT(moves, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TileFloats,
    ::testing::Values(
        LockCase{"tilerotation",
                 [](Controllers::TileBase& c, int tile, const auto& move) {
                   auto& game = dynamic_cast<Controllers::TileRotation&>(c);
                   while (!c.GetBoard()->GetIsLocked(tile)) move([&] { game.OnTileMouseDown(*c.Tiles()[static_cast<std::size_t>(tile)]); });
                 }},
        LockCase{"tileswap",
                 [](Controllers::TileBase& c, int tile, const auto& move) {
                   auto& game = dynamic_cast<Controllers::TileSwap&>(c);
                   const int there = *c.GetBoard()->TileAt(c.GetBoard()->HomeOf(tile));
                   const auto at = [&](int t) -> MiniGames::TileSwap::Tile& { return *dynamic_cast<MiniGames::TileSwap::Tile*>(c.Tiles()[static_cast<std::size_t>(t)]); };
                   move([&] {
                     game.OnTileSelected(at(there));
                     game.OnTileSelected(at(tile));
                   });
                 }},
        LockCase{"tileneighbour",
                 [](Controllers::TileBase& c, int tile, const auto& move) {
                   auto& game = dynamic_cast<Controllers::TileNeighbour&>(c);
                   const MiniGames::Tile::Board& board = *c.GetBoard();
                   const auto at = [&](int t) -> MiniGames::Tile::TileBase& { return *c.Tiles()[static_cast<std::size_t>(t)]; };
                   const auto distance = [](MiniGames::Tile::Cell a, MiniGames::Tile::Cell b) { return std::abs(a.row - b.row) + std::abs(a.col - b.col); };
                   // Exchanges with the partner nearest its home, then turns until it is upright.
                   for (int tries = 0; board.CellOf(tile) != board.HomeOf(tile); ++tries) {
                     ASSERT_LT(tries, 50) << "no way home";
                     const std::vector<int> partners = MiniGames::Tile::GetPartners(board, game.Layout()->maxRows, game.Layout()->maxCols, tile);
                     ASSERT_FALSE(partners.empty());
                     int best = partners[0];
                     for (int p : partners)
                       if (distance(board.CellOf(p), board.HomeOf(tile)) < distance(board.CellOf(best), board.HomeOf(tile))) best = p;
                     move([&] {
                       if (game.Selected() != tile) game.OnTileMouseDown(at(tile));
                       game.OnTileMouseDown(at(best));
                     });
                   }
                   while (!board.GetIsLocked(tile))
                     move([&] {
                       if (game.Selected() != tile) game.OnTileMouseDown(at(tile));
                       game.OnTileMouseDown(at(tile));
                     });
                 }}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.scene); });

}  // namespace
