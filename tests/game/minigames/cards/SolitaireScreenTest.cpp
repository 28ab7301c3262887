// The solitaire screen of the pack on the frame stepper, its sounds recorded: when the table is
// cleared, each reserve card left shrinks away in turn, adding its points as "card_remove" plays,
// and only after the last of them (and the count's pause) does the win follow.
#include <gtest/gtest.h>

#include <vector>

#include "game/Controllers/Solitaire.h"
#include "game/Game/PlaySession.h"
#include "game/MiniGames/Solitaire/SolitaireLayout.h"
#include "testkit/TestLog.h"
#include "tests/game/minigames/base/PackScreen.h"

namespace {

using Controllers::Solitaire;
using MiniGames::Solitaire::CardRef;

class SolitaireScreen : public MiniGameTest::PackScreen<Solitaire> {};

TEST_F(SolitaireScreen, TheReserveCardsLeftCountOneByOneWithTheirSoundAndThenTheWinFollows) {
  Testkit::ClearLog();
  LoadScreen("solitaire", nullptr);
  ASSERT_FALSE(HasFatalFailure());
  for (int i = 0; i < 600 && !screen->GetIsPlaying(); ++i) stepper.Frames(1);
  ASSERT_TRUE(screen->GetIsPlaying());
  for (const MiniGames::Solitaire::SolutionStep& step : screen->Layout()->steps) {
    Solitaire::Card* card = screen->CardOf({step.isTableau ? CardRef::Pile::Tableau : CardRef::Pile::Reserve, step.index});
    ASSERT_NE(card, nullptr);
    card->Finish();
    screen->OnCardSelected(*card);
    stepper.Frames(1);
  }
  ASSERT_TRUE(screen->GetRules()->GetIsComplete());
  const int left = screen->GetRules()->ReserveCount();
  const int cleared = screen->GetRules()->Score();
  ASSERT_GT(left, 1) << "the level's solution leaves reserve cards to count";
  for (int i = 0; i < 120 && !screen->GetIsCompleted(); ++i) stepper.Frames(1);
  ASSERT_TRUE(screen->GetIsCompleted());
  // Each frame: how many cards have counted, and the score then, until the win dialog is asked for
  // (its totals logged).
  const auto winAskedFor = [] { return Testkit::CountLogEntries("MiniGameBase", "completed score") > 0; };
  std::vector<int> scores;
  for (int frames = 0; !winAskedFor() && frames < 400; ++frames) {
    const int counted = sfx.Count("card_remove");
    if (counted > static_cast<int>(scores.size())) scores.push_back(screen->Score());
    ASSERT_LE(counted, left);
    stepper.Frames(1);
  }
  ASSERT_TRUE(winAskedFor());
  ASSERT_EQ(static_cast<int>(scores.size()), left) << "every card counted, one sound each, before the win";
  EXPECT_EQ(sfx.Count("card_remove"), left);
  for (int k = 0; k < left; ++k) EXPECT_EQ(scores[static_cast<std::size_t>(k)], cleared + (k + 1) * screen->scoring.remainScore) << k;
  EXPECT_EQ(screen->Score(), cleared + left * screen->scoring.remainScore);
}

}  // namespace
