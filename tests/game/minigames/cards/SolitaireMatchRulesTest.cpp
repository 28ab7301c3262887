// The pair-matching card game's rules: selection and its toggle, pairs with their points, undo
// (also of a selected card it covers), the hint cycle, the stock pile's own cards and the goal.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "game/MiniGames/SolitaireMatch/Rules.h"
#include "tests/game/minigames/cards/CardTable.h"

namespace {

using namespace MiniGames::SolitaireBase;
using MiniGames::SolitaireMatch::CardPair;
using MiniGames::SolitaireMatch::Level;
using MiniGames::SolitaireMatch::Rules;
using Outcome = Rules::Outcome;

// Six cards from the seed; slot 0 lies under the joker in slot 1, the others are free.
Level SixCards(int seed = 8) {
  Level level;
  level.seed = seed;
  // Six slots ask the sized deck for six cards, an even number, so no rank is left without a
  // partner. The seed decides which ranks come, so tests that need a certain pair have to look for
  // it.
  CardsTest::Fill({{.above = {1}}, {.type = CardTypes::Joker}, {}, {}, {}, {}}, level.layout, level.nodes);
  return level;
}

// Two free face-up cards of one rank other than the joker's slot, or none.
std::optional<CardPair> SameRankPair(const Rules& rules) {
  // The joker in slot 1 matches any rank, so a pair with it would say nothing about equal ranks.
  // Hints need face-up cards, so callers run Start first.
  for (const CardPair& pair : rules.GetHints())
    if (pair.First() != 1 && pair.Second() != 1) return pair;
  return std::nullopt;
}

TEST(SolitaireMatchRules, TheTableIsDealtFromADeckOfItsSizeWithEveryRankPaired) {
  for (int seed : {1, 8, 99}) {
    Rules rules(SixCards(seed), 100);
    std::map<CardRank, int> ranks;
    // This counts the card dealt into each slot, the joker's included. The joker keeps its dealt
    // card underneath, and leaving it out would make one rank's count odd.
    for (const TableCard& card : rules.Table().Cards()) ++ranks[card.card.rank];
    for (const auto& [rank, count] : ranks) EXPECT_EQ(count % 2, 0);
    EXPECT_EQ(rules.Table().Card(1).cardType, CardTypes::Joker);
  }
}

TEST(SolitaireMatchRules, ATableOfMoreThanTwoDecksIsRefusedBeforeItsDeckIsMade) {
  // 104 is the last size accepted and 105 the first refused.
  for (const std::size_t slots : {104u, 105u, 2000u}) {
    Level level;
    level.seed = 3;
    level.layout.resize(slots);
    // Nodes and layout grow together, so a refusal comes from the size and not from a graph that
    // does not fit.
    level.nodes.resize(slots);
    if (slots <= Tableau::MaxSlots) {
      EXPECT_EQ(Rules(level, 100).Table().Size(), static_cast<int>(slots));
    } else {
      // Caught by hand rather than with EXPECT_THROW, because the message with its slot count is
      // checked too.
      try {
        Rules rules(level, 100);
        ADD_FAILURE() << slots << " slots dealt";
      } catch (const LayoutError& e) {
        EXPECT_EQ(std::string(e.what()), "the table has " + std::to_string(slots) + " slots, more than 104");
      }
    }
  }
}

TEST(SolitaireMatchRules, TheSelectedCardTogglesItsLookAndStaysSelected) {
  Rules rules(SixCards(), 100);
  EXPECT_EQ(rules.Start(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(rules.Select(0).outcome, Outcome::Ignored);  // covered
  EXPECT_EQ(rules.Select(1).outcome, Outcome::Selected);
  // Selecting the selected card again hides its look and reports it as deselected, yet it stays
  // the selection, as the match with slot 2 below shows. Code that reads the deselected field must
  // not take it to mean that SelectedCard is empty.
  const Rules::SelectResult hide = rules.Select(1);
  EXPECT_EQ(hide.outcome, Outcome::Toggled);
  EXPECT_EQ(hide.deselected, 1);
  EXPECT_FALSE(rules.GetIsSelectedShown());
  EXPECT_EQ(rules.Select(1).outcome, Outcome::Toggled);
  EXPECT_TRUE(rules.GetIsSelectedShown());
  EXPECT_EQ(rules.SelectedCard(), 1);
  // The joker pairs with any card; its leaving uncovers slot 0.
  const Rules::SelectResult match = rules.Select(2);
  EXPECT_EQ(match.outcome, Outcome::Matched);
  EXPECT_EQ(match.first, 1);
  EXPECT_EQ(match.second, 2);
  // The rules were built with 100 and the pair gives 200, a joker counting like any other card.
  EXPECT_EQ(match.points, 200);
  EXPECT_EQ(match.flippedUp, (std::vector<int>{0}));
  EXPECT_FALSE(rules.SelectedCard());
  EXPECT_EQ(rules.Score(), 200);
  EXPECT_EQ(rules.Count(), 4);
}

TEST(SolitaireMatchRules, AfterAPairTheNextCardIsOnlySelectedAndAMismatchMovesTheSelection) {
  Rules rules(SixCards(), 100);
  rules.Start();
  const auto pair = SameRankPair(rules);
  ASSERT_TRUE(pair);
  rules.Select(pair->First());
  EXPECT_EQ(rules.Select(pair->Second()).outcome, Outcome::Matched);
  // Find two face-up cards that do not pair.
  std::vector<int> up;
  // With the pair gone, two of slots 2 to 5 are left, and slot 0 is still face down under the
  // joker. The joker is skipped because it would match instead of moving the selection.
  for (int slot : rules.Table().GetFaceUpCards())
    if (slot != 1) up.push_back(slot);
  for (std::size_t i = 0; i < up.size(); ++i)
    for (std::size_t j = i + 1; j < up.size(); ++j) {
      if (rules.Table().Card(up[i]).card.rank == rules.Table().Card(up[j]).card.rank) continue;
      // Selected rather than Matched shows that the pair before left no selection behind for this
      // card to meet.
      EXPECT_EQ(rules.Select(up[i]).outcome, Outcome::Selected);
      const Rules::SelectResult moved = rules.Select(up[j]);
      EXPECT_EQ(moved.outcome, Outcome::Selected);
      EXPECT_EQ(moved.deselected, up[i]);
      EXPECT_EQ(rules.SelectedCard(), up[j]);
      return;
    }
  // Reached when the two cards left share a rank, which the seed's deal decides; there is then no
  // mismatch to try.
  GTEST_SKIP() << "every card left has one rank";
}

TEST(SolitaireMatchRules, UndoTakesThePairBackAndDropsASelectionItCovers) {
  Rules rules(SixCards(), 100);
  rules.Start();
  rules.Select(1);
  rules.Select(2);
  ASSERT_EQ(rules.Select(0).outcome, Outcome::Selected);  // uncovered by the joker's pair
  // The undo puts the joker back over slot 0, so that card turns down and can't stay selected. The
  // result names it in both flippedDown and deselected.
  const auto back = rules.Undo();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->points, 200);
  EXPECT_EQ(back->flippedDown, (std::vector<int>{0}));
  EXPECT_EQ(back->deselected, 0);
  EXPECT_FALSE(rules.SelectedCard());
  EXPECT_EQ(rules.Score(), 0);
  EXPECT_EQ(rules.Count(), 6);
  // The covered card can be neither selected nor matched.
  EXPECT_EQ(rules.Select(0).outcome, Outcome::Ignored);
  // The pair was the one move made; selecting slot 0 added nothing to undo.
  EXPECT_FALSE(rules.Undo());
}

TEST(SolitaireMatchRules, HintsCycleThroughThePairsAndStartOverAfterAChange) {
  Rules rules(SixCards(), 100);
  rules.Start();
  const std::vector<CardPair> pairs = rules.GetHints();
  // The joker pairs with each of the four others; slot 0 lies face down under it.
  ASSERT_GE(pairs.size(), 4u);
  for (const CardPair& pair : pairs) {
    EXPECT_LT(pair.First(), pair.Second());
    EXPECT_FALSE(pair.Contains(0));
  }
  // The second round shows that the cycle wraps to the first pair after the last.
  for (std::size_t round = 0; round < 2; ++round)
    for (const CardPair& expected : pairs) {
      const auto hint = rules.NextHint();
      ASSERT_TRUE(hint);
      EXPECT_TRUE(hint->Contains(expected.First(), expected.Second()));
    }
  // After two full rounds the cycle stands at its start again. This extra hint moves it on, so the
  // check below can tell a restart from a cycle that just carried on.
  rules.NextHint();
  rules.Select(1);
  rules.Select(2);
  const auto first = rules.NextHint();
  ASSERT_TRUE(first);
  // The list is fetched again because the old one still holds pairs with slots 1 and 2, which have
  // left the table.
  EXPECT_TRUE(first->Contains(rules.GetHints().front().First(), rules.GetHints().front().Second()));
}

TEST(SolitaireMatchRules, AStockPileGetsCardsOfItsOwnAndTheTableKeepsItsDeal) {
  Level plain = SixCards(21);
  Level stocked = plain;
  // Both levels share one seed, so the stock pile is their single difference. If its ten cards
  // were drawn ahead of the table's, the slots compared below would differ.
  stocked.stockPile.assign(10, CardInfoBase{});
  Rules a(plain, 100), b(stocked, 100);
  EXPECT_EQ(b.StockPile().size(), 10u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(a.Table().Card(i).card, b.Table().Card(i).card);
}

TEST(SolitaireMatchRules, ClearingTheTableBelowTheMinimumScoreIsNoWin) {
  Level level;
  level.seed = 3;
  CardsTest::Fill({{}, {}}, level.layout, level.nodes);
  level.goal = GoalFlag::MinScore;
  level.minScore = 500;
  // One pair at 100 gives 200, below the 500 asked for. The table still counts as complete, so a
  // win needs both GetIsComplete and a score that is not too low.
  Rules rules(level, 100);
  rules.Start();
  rules.Select(0);
  ASSERT_EQ(rules.Select(1).outcome, Outcome::Matched);  // a two-card deck is one pair
  EXPECT_TRUE(rules.GetIsComplete());
  EXPECT_TRUE(rules.GetIsScoreTooLow());
  // The same deal at 300 gives 600, which reaches the minimum.
  Rules enough(level, 300);
  enough.Start();
  enough.Select(0);
  enough.Select(1);
  EXPECT_FALSE(enough.GetIsScoreTooLow());
}

}  // namespace
