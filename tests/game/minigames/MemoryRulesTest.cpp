/*
 * Plays whole turns against the Memory rules on a small deal with a fixed seed. A turn is two
 * calls of Select, then Resolve, which judges the two cards, then EndTurn, which turns a mismatch
 * back and lets the next turn begin. Cards are named by their index in Cards(), and MatchingPairs
 * lists the pairs still to be found, from which the tests pick their cards and the hints are
 * drawn.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/MiniGames/MemoryMatch/Rules.h"
#include "game/Playkit/Random.h"

namespace MiniGames::MemoryMatch {
namespace {

// Two rows of three cards use three of the five pairs on offer. The rules are built with random,
// so it must be declared first.
struct Deal {
  Playkit::Random random{7};
  Rules rules;
  explicit Deal(Level level = {2, 3, 5}) : rules(level, random) { rules.SetMatchScore(100); }

  // Two open cards of one pair, or of two different pairs.
  std::pair<int, int> SamePair() const {
    // Needs a pair still unmatched: on a won board the list is empty and front() is not allowed.
    const auto& p = rules.MatchingPairs().front();
    return {p.First(), p.Second()};
  }
  std::pair<int, int> DifferentPairs() const {
    // Needs at least two unmatched pairs, which a fresh deal of three has.
    const auto& pairs = rules.MatchingPairs();
    return {pairs[0].First(), pairs[1].First()};
  }
};

TEST(MemoryRules, DealPutsEachUsedPairOnTwoCardsOneFirstOneSecond) {
  Deal d;
  std::map<int, std::pair<int, int>> byMatch;  // match index -> (first faces, second faces)
  std::map<int, int> pairOf;
  for (const Card& card : d.rules.Cards()) {
    (card.isFirst ? byMatch[card.matchIndex].first : byMatch[card.matchIndex].second)++;
    // Nothing to compare on the first card of a match; without this check, operator[] would add a
    // 0 and compare with that.
    if (pairOf.count(card.matchIndex)) {
      EXPECT_EQ(pairOf[card.matchIndex], card.pair);
    }
    pairOf[card.matchIndex] = card.pair;
  }
  ASSERT_EQ(byMatch.size(), 3u);
  for (const auto& [index, faces] : byMatch) EXPECT_EQ(faces, std::make_pair(1, 1)) << index;
  EXPECT_EQ(d.rules.PairsLeft(), 3);
  // Cards are laid out row by row: with three columns, index 4 is row 1 (4 / 3), column 1 (4 % 3).
  EXPECT_EQ(d.rules.Cards()[4].row, 1);
  EXPECT_EQ(d.rules.Cards()[4].col, 1);
}

TEST(MemoryRules, SameSeedSameDeal) {
  Deal a, b;
  for (std::size_t i = 0; i < a.rules.Cards().size(); ++i) {
    EXPECT_EQ(a.rules.Cards()[i].matchIndex, b.rules.Cards()[i].matchIndex);
    EXPECT_EQ(a.rules.Cards()[i].pair, b.rules.Cards()[i].pair);
  }
}

TEST(MemoryRules, MatchLocksBothAndScoresTwice) {
  Deal d;
  auto [a, b] = d.SamePair();
  EXPECT_EQ(d.rules.Select(a), Rules::Turn::First);
  EXPECT_EQ(d.rules.Select(b), Rules::Turn::Second);
  const Rules::Result r = d.rules.Resolve();
  EXPECT_EQ(r.outcome, Rules::Outcome::Match);
  // The match score counts once for each of the two cards: 2 * 100.
  EXPECT_EQ(r.points, 200);
  EXPECT_TRUE(d.rules.Cards()[a].isLocked && d.rules.Cards()[b].isFaceUp);
  EXPECT_EQ(d.rules.PairsLeft(), 2);
  d.rules.EndTurn();
  EXPECT_TRUE(d.rules.Cards()[a].isFaceUp && d.rules.Cards()[b].isFaceUp) << "a pair stays face up";
  EXPECT_EQ(d.rules.Select(a), Rules::Turn::Ignored);  // matched cards take no more taps
}

TEST(MemoryRules, MismatchTurnsBothBackAndScoresNothing) {
  Deal d;
  auto [a, b] = d.DifferentPairs();
  d.rules.Select(a);
  d.rules.Select(b);
  const Rules::Result r = d.rules.Resolve();
  EXPECT_EQ(r.outcome, Rules::Outcome::Mismatch);
  EXPECT_EQ(r.points, 0);
  // Judged, the two are still shown until the turn ends.
  EXPECT_TRUE(d.rules.Cards()[a].isFaceUp && d.rules.Cards()[b].isFaceUp);
  d.rules.EndTurn();
  // EndTurn, not Resolve, turns the cards back and clears their selection, which gives a screen
  // time to show them.
  EXPECT_FALSE(d.rules.Cards()[a].isFaceUp || d.rules.Cards()[b].isFaceUp || d.rules.Cards()[a].isSelected);
  EXPECT_EQ(d.rules.PairsLeft(), 3);
}

// A third card is refused from the moment the second is chosen, through the judging and the time
// the two are shown, until the turn ends; then it opens the next turn.
TEST(MemoryRules, AThirdCardIsRefusedUntilTheShownTurnHasEnded) {
  Deal d;
  auto [a, b] = d.DifferentPairs();
  // The third of the three pairs, so this card belongs to neither a's pair nor b's.
  const int third = d.rules.MatchingPairs()[2].First();
  d.rules.Select(a);
  d.rules.Select(b);
  EXPECT_EQ(d.rules.Select(third), Rules::Turn::Ignored) << "while the second card turns";
  d.rules.Resolve();
  EXPECT_EQ(d.rules.Select(third), Rules::Turn::Ignored) << "while the two are shown";
  EXPECT_FALSE(d.rules.Cards()[third].isFaceUp);
  EXPECT_EQ(d.rules.SelectedFirst(), a);
  d.rules.EndTurn();
  EXPECT_EQ(d.rules.Select(third), Rules::Turn::First);
  // One card is chosen and Resolve has not run, so there is no judged turn to end.
  EXPECT_THROW(d.rules.EndTurn(), std::logic_error) << "a turn that was never judged";
}

TEST(MemoryRules, TheSameCardTwiceAndAThirdCardAreIgnored) {
  Deal d;
  auto [a, b] = d.DifferentPairs();
  d.rules.Select(a);
  // A card cannot be its own partner: the second tap is dropped and the turn still waits for
  // another card.
  EXPECT_EQ(d.rules.Select(a), Rules::Turn::Ignored);
  d.rules.Select(b);
  const int third = d.rules.MatchingPairs()[2].First();
  EXPECT_EQ(d.rules.Select(third), Rules::Turn::Ignored);
  EXPECT_FALSE(d.rules.Cards()[third].isFaceUp);
  // With no cards chosen there is nothing to judge, and that is an error of the caller, not a
  // mismatch.
  EXPECT_THROW(Deal().rules.Resolve(), std::logic_error);
}

TEST(MemoryRules, LastPairWins) {
  Deal d;
  // Ends because each match takes its pair off the front of MatchingPairs: three rounds for this
  // deal.
  while (!d.rules.GetIsWon()) {
    auto [a, b] = d.SamePair();
    d.rules.Select(a);
    d.rules.Select(b);
    d.rules.Resolve();
    d.rules.EndTurn();
  }
  EXPECT_EQ(d.rules.Remain(), 0);
  EXPECT_TRUE(d.rules.MatchingPairs().empty());
  EXPECT_FALSE(d.rules.NextHint());
}

TEST(MemoryRules, HintShowsTheTurnedCardsPartnerElseWalksThePairsAndWraps) {
  Deal d;
  const auto pairs = d.rules.MatchingPairs();
  // Six hints over three pairs: the second round must start again at the first pair.
  for (int round = 0; round < 2; ++round)
    for (const auto& p : pairs) EXPECT_EQ(d.rules.NextHint()->First(), p.First());
  const auto& last = pairs.back();
  // Chosen by its Second card, so the hint must find the partner from either side of the pair.
  d.rules.Select(last.Second());
  EXPECT_TRUE(d.rules.NextHint()->Contains(last.Second(), last.First()));
}

TEST(MemoryRules, HintCursorRestartsAfterEveryTurn) {
  Deal d;
  // Two hints move the cursor on to the third pair. The turn below is a mismatch, so all three
  // pairs remain and the next hint must be the first again.
  d.rules.NextHint();
  d.rules.NextHint();
  auto [a, b] = d.DifferentPairs();
  d.rules.Select(a);
  d.rules.Select(b);
  d.rules.Resolve();
  d.rules.EndTurn();
  EXPECT_EQ(d.rules.NextHint()->First(), d.rules.MatchingPairs().front().First());
}

TEST(MemoryRules, ValidatorRefusesLevelsThatCannotWork) {
  struct Case {
    Level level;
    bool ok;
  };
  // Six cards need three pairs, so 3 is just enough and 2 too few; 3 x 3 leaves an odd card, zero
  // rows give no cards, and 4 x 4 needs exactly 8.
  const Case cases[] = {{{2, 3, 3}, true}, {{3, 3, 9}, false}, {{2, 3, 2}, false}, {{0, 4, 8}, false}, {{4, 4, 8}, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(!Validate(c.level).has_value(), c.ok) << c.level.maxRows << "x" << c.level.maxCols << " " << c.level.pairCount;
    if (!c.ok) {
      Playkit::Random random(1);
      EXPECT_THROW(Rules(c.level, random), std::invalid_argument);
    }
  }
}

}  // namespace
}  // namespace MiniGames::MemoryMatch
