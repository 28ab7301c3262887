// The jigsaw screen of the pack, loaded as the binary loads it, on the frame stepper and played with
// the pointer: a piece taken from the top of its tray and let go beside its neighbour joins it,
// which floats the join's points where it was let go and adds them to the score; a drop that joins
// nothing floats nothing and scores nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/LayoutRect.h"
#include "engine/core/Scene.h"
#include "engine/ui/UISystem.h"
#include "game/Controllers/Jigsaw.h"
#include "game/MiniGames/Jigsaw/JigsawPiece.h"
#include "game/Views/Jigsaw.h"
#include "testkit/ScoreFloats.h"
#include "tests/game/minigames/base/PackScreen.h"

namespace {

namespace Jg = MiniGames::Jigsaw;

class JigsawScreen : public MiniGameTest::PackScreen<Controllers::Jigsaw> {
 protected:
  void SetUp() override {
    PackScreen::SetUp();
    if (HasFatalFailure()) return;
    // Dealt in order, the trays hold neighbours one after another.
    LoadScreen("jigsaw", [](Controllers::Jigsaw& c) { c.shufflePieces = false; });
    if (HasFatalFailure()) return;
    for (int i = 0; i < 400 && !screen->GetIsPlaying(); ++i) stepper.Frames(1);
    ASSERT_TRUE(screen->GetIsPlaying());
  }

  const Jg::Rules& Rules() const { return *screen->GetRules(); }
  std::vector<std::string> Floats() const { return Testkit::FloatTexts(*screen->Owner()->GetScene()); }

  // A point of the piece layers' frame in the stepper's top-left screen pixels, and back.
  Engine::Vector2 ToScreen(Engine::Vector2 layer) const {
    const Engine::Vector3 world = screen->jigsawView->Placed()->TransformPoint({layer.x, layer.y, 0});
    return {world.x, ScreenHeight() - world.y};
  }
  Engine::Vector2 ToLayer(Engine::Vector2 pixel) const {
    const Engine::Vector3 local = screen->jigsawView->Placed()->InverseTransformPoint({pixel.x, ScreenHeight() - pixel.y, 0});
    return {local.x, local.y};
  }
  static float ScreenHeight() { return Engine::UI::UISystem::Current().ScreenSize().y; }

  // The piece on top of a tray whose solved picture has it beside `piece`, or -1.
  int NeighbourOnATray(int piece) const {
    const std::vector<int>& adjacent = Rules().GetPiece(piece).adjacent;
    for (int t = 0; t < Rules().TrayCount(); ++t)
      if (!Rules().Tray(t).empty() && std::count(adjacent.begin(), adjacent.end(), Rules().Tray(t).front())) return Rules().Tray(t).front();
    return -1;
  }

  // Pressed at its middle in its tray, dragged, and let go with its middle at `at` of the layers.
  void DropAt(int piece, Engine::Vector2 at) {
    const Engine::Vector2 from = ScreenPointOf(*screen->Table()[static_cast<std::size_t>(piece)]->Owner());
    stepper.PointerDown(from.x, from.y);
    ASSERT_EQ(Rules().GetPiece(piece).tray, -1) << "the press did not take the piece from its tray";
    // Where the pointer must end for the piece to lie at `at`, wherever on the piece it was held.
    const Engine::Vector2 to = ToScreen(at - (Rules().GetPiece(piece).position - ToLayer(from)));
    for (int step = 1; step <= 8; ++step) {
      const float k = step / 8.0f;
      stepper.PointerMove(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k);
    }
    stepper.PointerUp(to.x, to.y);
  }

  // The first piece of the first tray at its solved place, alone on the board.
  int DropTheFirstPiece() {
    const int first = Rules().Tray(0).front();
    DropAt(first, Rules().GetPiece(first).lockedPosition);
    return first;
  }

};

TEST_F(JigsawScreen, APieceLetGoBesideItsNeighbourFloatsTheJoinsPointsOnceAndAddsThemToTheScore) {
  const int first = DropTheFirstPiece();
  const int second = NeighbourOnATray(first);
  ASSERT_GE(second, 0) << "no neighbour of the first piece on top of a tray";
  // Its place against the first piece, as in the solved picture.
  const Jg::Rules::Piece& a = Rules().GetPiece(first);
  const Jg::Rules::Piece& b = Rules().GetPiece(second);
  DropAt(second, a.position + (b.lockedPosition - a.lockedPosition));
  ASSERT_EQ(Rules().Groups().size(), 1u);
  EXPECT_EQ(Rules().GroupOf(first)->pieces.size(), 2u);
  EXPECT_EQ(Floats(), std::vector<std::string>{"+" + std::to_string(screen->groupScore)});
  EXPECT_EQ(screen->Score(), screen->groupScore);
  EXPECT_EQ(sfx.Count("jigsaw_group"), 1);
  // The float rises and leaves; the score stays.
  stepper.Seconds(3.0f);
  EXPECT_TRUE(Floats().empty());
  EXPECT_EQ(screen->Score(), screen->groupScore);
}

TEST_F(JigsawScreen, ADropThatJoinsNothingFloatsNothing) {
  const int first = DropTheFirstPiece();
  EXPECT_EQ(Rules().GetPiece(first).state, Jg::PieceState::OnTable);
  EXPECT_TRUE(Floats().empty());
  // A neighbour let go beside the first piece but farther from its place than a join allows.
  const int second = NeighbourOnATray(first);
  ASSERT_GE(second, 0) << "no neighbour of the first piece on top of a tray";
  const Jg::Rules::Piece& a = Rules().GetPiece(first);
  const Jg::Rules::Piece& b = Rules().GetPiece(second);
  const float off = 2 * screen->attachDistance;
  DropAt(second, a.position + (b.lockedPosition - a.lockedPosition) + Engine::Vector2{off, off});
  EXPECT_EQ(Rules().GetPiece(second).state, Jg::PieceState::OnTable);
  EXPECT_TRUE(Rules().Groups().empty());
  EXPECT_TRUE(Floats().empty());
  EXPECT_EQ(screen->Score(), 0);
  EXPECT_EQ(sfx.Count("jigsaw_group"), 0);
}

}  // namespace
