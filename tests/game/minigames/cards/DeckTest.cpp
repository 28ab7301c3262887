// Deck building, the seeded shuffle and the dealing rule: a stored solution is only valid for the
// deal its seed gives, so the order of every draw is pinned here against the shuffle's own
// description (one draw Next(i + 1) per card, i from n - 1 down to 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/MiniGames/SeededRandom.h"
#include "game/MiniGames/SolitaireBase/Deck.h"
#include "game/MiniGames/SolitaireBase/Tableau.h"
#include "tests/game/minigames/cards/CardTable.h"

namespace {

using namespace MiniGames::SolitaireBase;

// Durstenfeld's shuffle as the level data describes it, written out again.
std::vector<DeckInfo> ReferenceShuffle(std::vector<DeckInfo> e, MiniGames::SeededRandom& random) {
  std::vector<DeckInfo> out;
  // The index is signed so the loop can end at -1; an empty deck starts there and takes no draw.
  // The generator comes in by reference, so draws a caller has already made shift the whole
  // shuffle.
  for (int i = static_cast<int>(e.size()) - 1; i >= 0; --i) {
    const int j = random.Next(i + 1);
    out.push_back(e[static_cast<std::size_t>(j)]);
    // The last live card fills the hole, so the order left behind changes. With A B C D, i = 3 and
    // j = 1, B goes out and A D C remain for the next draw. When j equals i the card is copied
    // onto itself, and the next round no longer reaches it.
    e[static_cast<std::size_t>(j)] = e[static_cast<std::size_t>(i)];
  }
  return out;
}

std::vector<DeckInfo> FullDeckInOrder() {
  std::vector<DeckInfo> deck;
  // The casts tie this order to the enum values: suits 0 to 3 outside, ranks 0 to 12 inside.
  // Renumbering either enum changes the expected decks of the tests below.
  for (int s = 0; s < 4; ++s)
    for (int r = 0; r < 13; ++r) deck.push_back({static_cast<CardSuits>(s), static_cast<CardRank>(r)});
  return deck;
}

TEST(CardDeck, TheFullDeckIsEverySuitSetsRanksInOrder) {
  EXPECT_EQ(Deck().CreateDeck(), FullDeckInOrder());
  // King before Ace and Hearts before Clubs show that the deck keeps the order of the sets it is
  // given and does not sort them.
  Deck two({{CardSuits::Hearts, {CardRank::King, CardRank::Ace}}, {CardSuits::Clubs, {CardRank::Two}}});
  EXPECT_EQ(two.CreateDeck(), (std::vector<DeckInfo>{{CardSuits::Hearts, CardRank::King},
                                                     {CardSuits::Hearts, CardRank::Ace},
                                                     {CardSuits::Clubs, CardRank::Two}}));
}

TEST(CardDeck, ASeedGivesTheShuffleOfItsDrawsEveryTime) {
  for (int seed : {0, 1, 42, 1000000000, -7}) {
    SCOPED_TRACE(seed);
    Deck a, b;
    a.Shuffle(seed, -1);
    b.Shuffle(seed, -1);
    EXPECT_EQ(a.ShuffledDeck(), b.ShuffledDeck());
    // A fresh generator on the same seed has to match from its first draw, so with a size of -1
    // nothing may be drawn ahead of the shuffle.
    MiniGames::SeededRandom random(seed);
    EXPECT_EQ(a.ShuffledDeck(), ReferenceShuffle(FullDeckInOrder(), random));
  }
  Deck a, b;
  a.Shuffle(1, -1);
  b.Shuffle(2, -1);
  EXPECT_NE(a.ShuffledDeck(), b.ShuffledDeck());
}

TEST(CardDeck, ASizedDeckOfFiftyTwoShufflesTwoDrawsLater) {
  // The first two suits are drawn even when no half deck needs them.
  Deck sized;
  // 52 cards give the same full deck as -1, but by the sized path, which draws two suits first.
  // The two Next(4) calls below stand for those draws; without them each later draw of the
  // reference would be off by two.
  sized.Shuffle(9, 52);
  MiniGames::SeededRandom random(9);
  random.Next(4);
  random.Next(4);
  EXPECT_EQ(sized.ShuffledDeck(), ReferenceShuffle(FullDeckInOrder(), random));
  Deck full;
  full.Shuffle(9, -1);
  EXPECT_NE(sized.ShuffledDeck(), full.ShuffledDeck());
}

TEST(CardDeck, SizedDecksHoldEveryRankAnEvenNumberOfTimes) {
  struct Case {
    int asked, cards;
  };
  // Odd requests lose one card, so 27 gives 26 and 79 gives 78, while 1 gives an empty deck whose
  // rank loop below has nothing to check.
  for (const Case c : {Case{1, 0}, Case{2, 2}, Case{24, 24}, Case{26, 26}, Case{27, 26}, Case{29, 28}, Case{40, 40}, Case{79, 78}}) {
    SCOPED_TRACE(c.asked);
    MiniGames::SeededRandom random(5);
    const std::vector<DeckInfo> deck = Deck::CreateDeck(c.asked, random);
    EXPECT_EQ(static_cast<int>(deck.size()), c.cards);
    std::map<CardRank, int> perRank;
    for (const DeckInfo& card : deck) ++perRank[card.rank];
    for (const auto& [rank, count] : perRank) EXPECT_EQ(count % 2, 0) << ToString(rank);
  }
}

TEST(CardDeck, AHalfDeckIsTwoDifferentSuitsAceToKing) {
  for (int seed = 0; seed < 20; ++seed) {
    MiniGames::SeededRandom random(seed);
    const std::vector<DeckInfo> deck = Deck::CreateDeck(26, random);
    // This has to stop the test on a wrong size, since the loop below reads up to index 25.
    ASSERT_EQ(deck.size(), 26u);
    // The deck is not shuffled yet, so index 0 starts the first suit and index 13 the second.
    // Twenty seeds give the two suit draws many chances to collide.
    EXPECT_NE(deck[0].suit, deck[13].suit);
    for (int r = 0; r < 13; ++r) {
      EXPECT_EQ(deck[static_cast<std::size_t>(r)].rank, static_cast<CardRank>(r));
      EXPECT_EQ(deck[static_cast<std::size_t>(r)].suit, deck[0].suit);
      EXPECT_EQ(deck[static_cast<std::size_t>(13 + r)].rank, static_cast<CardRank>(r));
    }
  }
}

TEST(CardDeck, DealingTakesTheFirstMatchingCardAndLeavesTheOthers) {
  Deck deck;
  deck.Shuffle(3, -1);
  const std::vector<DeckInfo> before = deck.ShuffledDeck();
  EXPECT_EQ(deck.DealCard(CardSuits::Any, CardRank::Any), before[0]);
  // The next heart, whatever lies before it.
  std::vector<DeckInfo> rest(before.begin() + 1, before.end());
  // The search runs over the deck without its first card, which the deal above has already taken.
  const auto heart = std::find_if(rest.begin(), rest.end(), [](const DeckInfo& c) { return c.suit == CardSuits::Hearts; });
  ASSERT_NE(heart, rest.end());
  // Copied before the erase, which makes the iterator invalid.
  const DeckInfo expected = *heart;
  rest.erase(heart);
  EXPECT_EQ(deck.DealCard(CardSuits::Hearts, CardRank::Any), expected);
  // Comparing the whole remainder shows that the cards passed over on the way to the heart keep
  // their places.
  EXPECT_EQ(deck.ShuffledDeck(), rest);
  EXPECT_EQ(deck.DealCard(CardSuits::Spades, CardRank::Queen), (DeckInfo{CardSuits::Spades, CardRank::Queen}));
  // One full deck holds a single queen of spades, and the line above took it, so an exact request
  // now finds no card and throws.
  EXPECT_THROW(deck.DealCard(CardSuits::Spades, CardRank::Queen), DealError);
}

TEST(CardDeck, FiftyTwoSlotsEmptyTheDeckAndAJokerSlotKeepsItsDealtCard) {
  Deck deck;
  deck.Shuffle(11, -1);
  std::vector<CardInfo> slots(52);
  slots[5].cardType = CardTypes::Joker;
  const std::vector<TableCard> cards = Tableau::Deal(slots, deck);
  EXPECT_TRUE(deck.ShuffledDeck().empty());
  // Dealing has emptied the first deck, so a second one shuffled with the same seed supplies the
  // order to compare with. Slots without a wish take cards in turn, so slot 5 gets card 5 even
  // though it is a joker.
  Deck again;
  again.Shuffle(11, -1);
  EXPECT_EQ(cards[5].card, again.ShuffledDeck()[5]);
  EXPECT_EQ(cards[5].cardType, CardTypes::Joker);
  EXPECT_TRUE(cards[5].Face().IsJoker());
  EXPECT_EQ(cards[4].cardType, CardTypes::Normal);
}

TEST(CardDeck, ASecondDeckAfterTheFirstLeavesTheFirstDealAlone) {
  Deck plain, more;
  plain.Shuffle(4, 24);
  more.Shuffle(4, 24);
  more.AppendFullDeck();
  // The size is asserted first because std::equal below reads 24 cards from the longer deck
  // without checking its end.
  ASSERT_EQ(more.ShuffledDeck().size(), 24u + 52u);
  EXPECT_TRUE(std::equal(plain.ShuffledDeck().begin(), plain.ShuffledDeck().end(), more.ShuffledDeck().begin()));
}

TEST(CardDeck, TheDeckIdIsTheStoredHashOfItsOrder) {
  Deck deck({{CardSuits::Hearts, {CardRank::Two, CardRank::Three}}});
  deck.Shuffle(1, -1);
  // Unsigned, so that overflow wraps instead of being undefined; the result is cast to signed for
  // the comparison. Two adds 3 and Three adds 6: if Two lies first, 17 * 23 + 3 = 394, then 394 *
  // 23 + 6 = 9068. The other order gives 9134, so the id depends on the shuffle.
  std::uint32_t h = 17;
  for (const DeckInfo& card : deck.ShuffledDeck()) h = h * 23 + 3u * static_cast<std::uint32_t>(card.rank);
  EXPECT_EQ(deck.Id(), static_cast<std::int32_t>(h));
  EXPECT_EQ((DeckInfo{CardSuits::Hearts, CardRank::Queen}).ToString(), "Hearts - Queen");
  EXPECT_EQ((DeckInfo{CardSuits::Spades, CardRank::Four}).Hash(), 3);
}

TEST(CardTableau, ACoverGraphThatDoesNotFitIsRefused) {
  std::vector<CardInfo> layout;
  std::vector<GraphNode> nodes;
  CardsTest::Fill({{}, {}, {}}, layout, nodes);
  std::vector<TableCard> cards(3);
  // Two nodes for three cards: the graph must have one node per card.
  std::vector<GraphNode> fewer(nodes.begin(), nodes.begin() + 2);
  EXPECT_THROW(Tableau(fewer, cards), LayoutError);
  // Three slots are numbered 0 to 2, so 3 is the first index out of range.
  nodes[1].nodesAbove = {3};
  EXPECT_THROW(Tableau(nodes, cards), LayoutError);
  // A card that covers itself could never become free.
  nodes[1].nodesAbove = {1};
  EXPECT_THROW(Tableau(nodes, cards), LayoutError);
  nodes[1].nodesAbove = {0, 2};
  EXPECT_NO_THROW(Tableau(nodes, cards));
}

TEST(CardTableau, FreeCardsTurnUpInSlotOrderAndCoveredOnesTurnBackDown) {
  std::vector<CardInfo> layout;
  std::vector<GraphNode> nodes;
  // 0 lies under 2 and 3; 1 under 3.
  CardsTest::Fill({{.above = {2, 3}}, {.above = {3}}, {}, {}}, layout, nodes);
  Tableau table(nodes, std::vector<TableCard>(4));
  EXPECT_EQ(table.FlipUpWave(), (std::vector<int>{2, 3}));
  // A wave reports newly turned cards, so a second call with nothing removed in between is empty.
  EXPECT_TRUE(table.FlipUpWave().empty());
  // Slot 3 covers both 0 and 1, but 0 still lies under 2, so the next wave turns up 1 alone.
  table.Remove(3);
  EXPECT_EQ(table.FlipUpWave(), (std::vector<int>{1}));
  table.Remove(2);
  EXPECT_EQ(table.FlipUpWave(), (std::vector<int>{0}));
  table.Restore(3);
  EXPECT_TRUE(table.GetIsPlayable(3));
  // Slot 3 is back over both cards, so both turn down, although 2 is still gone and covers
  // nothing.
  EXPECT_EQ(table.RestoreCards(), (std::vector<int>{0, 1}));
  EXPECT_FALSE(table.GetIsPlayable(0));
  EXPECT_EQ(table.Count(), 3);
}

}  // namespace
