// Solitaire's rules on small hand-made tables: the match rule, plays and draws with their points
// and combo, undo (the points back, the covered cards turned down and refused at once), the hints
// with and without a stored solution, the win and running out of moves.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/MiniGames/Solitaire/Rules.h"
#include "tests/game/minigames/cards/CardTable.h"

namespace {

using namespace MiniGames::SolitaireBase;
using MiniGames::Solitaire::CardRef;
using MiniGames::Solitaire::Level;
using MiniGames::Solitaire::Rules;
using MiniGames::Solitaire::Scoring;
using Outcome = Rules::Outcome;
using Pile = CardRef::Pile;
using CardsTest::Card;
using CardsTest::TwoPeaks;

CardFace F(CardRank rank, CardTypes type = CardTypes::Normal, bool locked = false) {
  return {CardSuits::Hearts, rank, type, locked};
}

TEST(CardMatchRules, ConsecutiveAndSameRanks) {
  struct Case {
    MatchRule rule;
    CardFace first, second;
    bool match;
  };
  const Case cases[] = {
      {MatchRule::Consecutive, F(CardRank::King), F(CardRank::Ace), true},
      {MatchRule::Consecutive, F(CardRank::Ace), F(CardRank::King), true},
      {MatchRule::Consecutive, F(CardRank::Ace), F(CardRank::Queen), false},
      {MatchRule::Consecutive, F(CardRank::Five), F(CardRank::Six), true},
      {MatchRule::Consecutive, F(CardRank::Six), F(CardRank::Five), true},
      {MatchRule::Consecutive, F(CardRank::Five), F(CardRank::Seven), false},
      {MatchRule::Consecutive, F(CardRank::Five), F(CardRank::Five), false},
      {MatchRule::Consecutive, F(CardRank::Two), F(CardRank::Nine, CardTypes::Joker), true},
      {MatchRule::Consecutive, F(CardRank::Nine, CardTypes::Joker), F(CardRank::Two), true},
      {MatchRule::Consecutive, F(CardRank::Five), F(CardRank::Six, CardTypes::Normal, true), false},
      {MatchRule::Same, F(CardRank::Seven), F(CardRank::Seven), true},
      {MatchRule::Same, F(CardRank::Seven), F(CardRank::Eight), false},
      {MatchRule::Same, F(CardRank::Seven), F(CardRank::Two, CardTypes::Joker), true},
      {MatchRule::Same, F(CardRank::Seven, CardTypes::Joker, true), F(CardRank::Seven, CardTypes::Joker), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.first.rank) + " / " + ToString(c.second.rank));
    EXPECT_EQ(GetIsMatch(c.rule, c.first, c.second), c.match);
  }
  // Suits never matter.
  EXPECT_TRUE(GetIsMatch(MatchRule::Same, {CardSuits::Clubs, CardRank::Two}, {CardSuits::Hearts, CardRank::Two}));
}

TEST(SolitaireRules, TheDealFollowsTheSlotsAndPlayStartsWithTheFreeCardsUp) {
  Rules rules(TwoPeaks(), Scoring{});
  EXPECT_EQ(rules.CardAt({Pile::Tableau, 1}), (DeckInfo{CardSuits::Spades, CardRank::Nine}));
  EXPECT_EQ(rules.CardAt({Pile::Reserve, 1}), (DeckInfo{CardSuits::Hearts, CardRank::Ten}));
  EXPECT_EQ(rules.Play(2).outcome, Outcome::Ignored);  // nothing plays before the start
  EXPECT_EQ(rules.Start(), (std::vector<int>{2, 3}));
  EXPECT_EQ(rules.Play(0).outcome, Outcome::Ignored);  // covered, face down
  EXPECT_EQ(rules.ReserveCount(), 2);
  EXPECT_EQ(rules.FoundationCard(), CardRef{});
}

TEST(SolitaireRules, PlaysInARowGrowTheComboAndADrawEndsIt) {
  Rules rules(TwoPeaks(), Scoring{500, 50, 250});
  rules.Start();
  const Rules::PlayResult first = rules.Play(2);
  EXPECT_EQ(first.outcome, Outcome::Played);
  EXPECT_EQ(first.matchScore + first.comboBonus, 500);
  EXPECT_EQ(first.flippedUp, (std::vector<int>{0}));
  const Rules::PlayResult second = rules.Play(0);
  EXPECT_EQ(second.comboBonus, 50);
  const Rules::PlayResult third = rules.Play(3);
  EXPECT_EQ(third.comboBonus, 100);
  EXPECT_EQ(third.flippedUp, (std::vector<int>{1}));
  EXPECT_EQ(rules.Score(), 500 + 550 + 600);
  // 9S does not play on 4D: refused, nothing changes.
  EXPECT_EQ(rules.Play(1).outcome, Outcome::Invalid);
  EXPECT_EQ(rules.Score(), 1650);
  EXPECT_EQ(rules.Draw(), 0);
  EXPECT_EQ(rules.ComboBonus(), 0);
  EXPECT_EQ(rules.Play(1).comboBonus, 0);
  EXPECT_TRUE(rules.GetIsComplete());
  EXPECT_EQ(rules.Score(), 2150);
  EXPECT_EQ(rules.RemainBonus(), 250);
  EXPECT_EQ(rules.WastePile(), (std::vector<CardRef>{{}, {Pile::Tableau, 2}, {Pile::Tableau, 0}, {Pile::Tableau, 3},
                                                     {Pile::Reserve, 0}, {Pile::Tableau, 1}}));
}

TEST(SolitaireRules, UndoTakesBackThePointsAndCoversAtOnce) {
  Rules rules(TwoPeaks(), Scoring{500, 50, 250});
  rules.Start();
  rules.Play(2);
  rules.Play(0);
  ASSERT_EQ(rules.Score(), 1050);
  // Taking back 5H: it is back face up, and the combo stays.
  const auto back = rules.Undo();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->card, (CardRef{Pile::Tableau, 0}));
  EXPECT_EQ(back->points, 550);
  EXPECT_TRUE(back->flippedDown.empty());
  EXPECT_EQ(rules.Score(), 500);
  EXPECT_EQ(rules.ComboBonus(), 100);
  // Taking back 6C covers 5H again: it turns down and no tap plays it, before any animation ends.
  const auto cover = rules.Undo();
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover->flippedDown, (std::vector<int>{0}));
  EXPECT_EQ(rules.Play(0).outcome, Outcome::Ignored);
  EXPECT_EQ(rules.Score(), 0);
  EXPECT_FALSE(rules.CanUndo());
  EXPECT_FALSE(rules.Undo());
}

TEST(SolitaireRules, UndoingADrawPutsTheCardBackOnTheReserveForNothing) {
  Rules rules(TwoPeaks(), Scoring{});
  rules.Start();
  ASSERT_EQ(rules.Draw(), 0);
  EXPECT_EQ(rules.ReserveTop(), 1);
  EXPECT_EQ(rules.FoundationCard(), (CardRef{Pile::Reserve, 0}));
  const auto back = rules.Undo();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->points, 0);
  EXPECT_EQ(rules.ReserveTop(), 0);
  EXPECT_EQ(rules.ReserveCount(), 2);
  EXPECT_EQ(rules.FoundationCard(), CardRef{});
}

TEST(SolitaireRules, HintsAreTheMatchingCardsElseTheReserveTopElseNothing) {
  Rules rules(TwoPeaks(), Scoring{});
  rules.Start();
  EXPECT_EQ(rules.GetHints(), (std::vector<CardRef>{{Pile::Tableau, 2}, {Pile::Tableau, 3}}));
  EXPECT_EQ(rules.NextHint(), (CardRef{Pile::Tableau, 2}));
  EXPECT_EQ(rules.NextHint(), (CardRef{Pile::Tableau, 2}));
  rules.Play(3);  // 4D: 9S free, 6C covers 5H, nothing plays on the four
  EXPECT_TRUE(rules.GetAllMatchingCards().empty());
  EXPECT_EQ(rules.GetHints(), (std::vector<CardRef>{{Pile::Reserve, 0}}));
  rules.Draw();  // 8S: 9S plays
  rules.Play(1);
  rules.Draw();  // 10H: nothing plays and the reserve is empty
  EXPECT_TRUE(rules.GetHints().empty());
  EXPECT_FALSE(rules.NextHint());
  EXPECT_TRUE(rules.GetIsOutOfMoves());
  EXPECT_FALSE(rules.GetIsComplete());
}

TEST(SolitaireRules, StoredStepsAreHintedWhileThePlayerFollowsThem) {
  using Step = MiniGames::Solitaire::SolutionStep;
  Level level = TwoPeaks();
  level.steps = {Step{2, true}, Step{0, true}, Step{3, true}, Step{0, false}, Step{1, true}};
  {
    Rules rules(level, Scoring{});
    rules.Start();
    EXPECT_EQ(rules.NextHint(), (CardRef{Pile::Tableau, 2}));
    rules.Play(2);
    EXPECT_EQ(rules.NextHint(), (CardRef{Pile::Tableau, 0}));
    rules.Play(0);
    EXPECT_EQ(rules.NextHint(), (CardRef{Pile::Tableau, 3}));
    rules.Play(3);
    EXPECT_EQ(rules.NextHint(), (CardRef{Pile::Reserve, 0}));
    rules.Draw();
    EXPECT_EQ(rules.NextHint(), (CardRef{Pile::Tableau, 1}));
    EXPECT_TRUE(rules.GetIsFollowingSteps());
  }
  {
    // Pressing twice without playing gives the steps up for the deal.
    Rules rules(level, Scoring{});
    rules.Start();
    EXPECT_EQ(rules.NextHint(), (CardRef{Pile::Tableau, 2}));
    EXPECT_EQ(rules.NextHint(), (CardRef{Pile::Tableau, 2}));
    EXPECT_FALSE(rules.GetIsFollowingSteps());
    rules.Play(3);
    EXPECT_EQ(rules.NextHint(), (CardRef{Pile::Reserve, 0}));
  }
  {
    // Another card played: the steps no longer fit.
    Rules rules(level, Scoring{});
    rules.Start();
    rules.NextHint();
    rules.Play(3);
    EXPECT_EQ(rules.NextHint(), (CardRef{Pile::Reserve, 0}));
    EXPECT_FALSE(rules.GetIsFollowingSteps());
  }
  {
    // A step whose card cannot play now ends them at once.
    Level wrong = level;
    wrong.steps = {Step{1, true}};
    Rules rules(wrong, Scoring{});
    rules.Start();
    EXPECT_EQ(rules.NextHint(), (CardRef{Pile::Tableau, 2}));
    EXPECT_FALSE(rules.GetIsFollowingSteps());
  }
}

TEST(SolitaireRules, ALevelTheDeckCannotServeIsRefused) {
  Level level = TwoPeaks();
  level.reserve.push_back(Card(CardSuits::Spades, CardRank::Nine));  // already on the tableau
  EXPECT_THROW(Rules(level, Scoring{}), DealError);
  Level fewer = TwoPeaks();
  fewer.nodes.pop_back();
  EXPECT_THROW(Rules(fewer, Scoring{}), LayoutError);
}

}  // namespace
