// Memory's turn on its screen, on the virtual clock: from the moment a second card is chosen, while
// it turns and while two different cards are shown, a click on a third card turns nothing; once the
// two have turned back, the next click opens a new turn.
#include <gtest/gtest.h>

#include <optional>

#include "MiniGameRun.h"
#include "game/Controllers/MemoryMatch.h"
#include "game/MiniGames/MemoryMatch/Rules.h"
#include "game/MiniGames/MemoryMatch/Tile.h"

namespace MiniGameTest {
namespace {

using MiniGames::MemoryMatch::Tile;

class MemoryScreen : public MiniGameRun {};

TEST_F(MemoryScreen, AThirdCardTurnsNothingWhileTwoDifferentCardsAreTurningOrShown) {
  Boot();
  ASSERT_TRUE(OpenDirectly());
  Controllers::MemoryMatch* game = Game();
  const auto& pairs = game->GetRules()->MatchingPairs();
  ASSERT_GE(pairs.size(), 3u);
  Tile& a = *game->Tiles()[static_cast<std::size_t>(pairs[0].First())];
  Tile& b = *game->Tiles()[static_cast<std::size_t>(pairs[1].First())];
  Tile& c = *game->Tiles()[static_cast<std::size_t>(pairs[2].First())];
  game->OnTileSelected(a);
  game->OnTileSelected(b);
  // While the second card turns.
  stepper.Seconds(game->flipDuration / 2);
  game->OnTileSelected(c);
  EXPECT_FALSE(c.IsFaceUp());
  // While the two are shown.
  stepper.Seconds(game->flipDuration / 2 + game->revealDuration / 2);
  ASSERT_TRUE(a.IsFaceUp() && b.IsFaceUp());
  game->OnTileSelected(c);
  EXPECT_FALSE(c.IsFaceUp());
  EXPECT_FALSE(game->GetRules()->Cards()[static_cast<std::size_t>(c.Index())].isFaceUp);
  // The two turn back; then the third card opens the next turn.
  ASSERT_TRUE(StepUntil([&] { return !game->GetRules()->SelectedFirst() && !a.isSelected && !b.isSelected; }, 200));
  EXPECT_FALSE(a.IsFaceUp() || b.IsFaceUp());
  game->OnTileSelected(c);
  EXPECT_TRUE(c.IsFaceUp());
  EXPECT_EQ(game->GetRules()->SelectedFirst(), std::optional<int>(c.Index()));
  EXPECT_EQ(game->Score(), 0);
}

}  // namespace
}  // namespace MiniGameTest
