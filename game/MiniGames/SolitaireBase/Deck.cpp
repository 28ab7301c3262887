/*
 * Builds an ordered list of cards, shuffles it with a seeded generator and deals from it by
 * request. Shuffle() starts the generator, and building by count, shuffling and later appended
 * decks all draw from that one stream. The order and number of draws therefore decide the deal:
 * one draw more or less changes what a stored seed gives. Shuffle() or AppendFullDeck() must come
 * before DealCard(), which throws when nothing fits.
 */
#include "game/MiniGames/SolitaireBase/Deck.h"

#include <algorithm>

#include "game/Playkit/EnumerableEx.h"

namespace MiniGames::SolitaireBase {

namespace {
constexpr int kRanks = 13;

std::uint32_t WrapMul(std::uint32_t a, std::uint32_t b) { return a * b; }

bool Matches(const DeckInfo& card, CardSuits suit, CardRank rank) {
  return (suit == CardSuits::Any || card.suit == suit) && (rank == CardRank::Any || card.rank == rank);
}

void AppendSuit(std::vector<DeckInfo>& out, int suit) {
  for (int r = 0; r < kRanks; ++r) out.push_back({static_cast<CardSuits>(suit), static_cast<CardRank>(r)});
}
}  // namespace

std::vector<SuitSet> StandardSuits() {
  std::vector<SuitSet> suits;
  for (CardSuits suit : {CardSuits::Diamonds, CardSuits::Spades, CardSuits::Clubs, CardSuits::Hearts}) {
    SuitSet set{suit, {}};
    for (int r = 0; r < kRanks; ++r) set.ranks.push_back(static_cast<CardRank>(r));
    suits.push_back(std::move(set));
  }
  return suits;
}

Deck::Deck(std::vector<SuitSet> suits) : suits_(std::move(suits)) {}

std::vector<DeckInfo> Deck::CreateDeck() const {
  std::vector<DeckInfo> out;
  for (const SuitSet& set : suits_)
    for (CardRank rank : set.ranks) out.push_back({set.suit, rank});
  return out;
}

// Builds from whole decks, then two full suits, then pairs of equal rank in the other two suits.
// For n = 84 that is 52 cards, 26 cards and 3 pairs.
std::vector<DeckInfo> Deck::CreateDeck(int n, SeededRandom& random) {
  std::vector<DeckInfo> out;
  const int deckCount = n / 52;
  for (int d = 0; d < deckCount; ++d)
    for (int s = 0; s < 4; ++s) AppendSuit(out, s);
  const int suit1 = random.Next(4);
  // Drawn even when no half deck follows, so these two draws are part of the stream for every n.
  int suit2 = random.Next(4);
  const int halfDeckCount = (n - 52 * deckCount) / 26;
  for (int h = 0; h < halfDeckCount; ++h) {
    while (suit2 == suit1) suit2 = random.Next(4);
    AppendSuit(out, suit1);
    AppendSuit(out, suit2);
  }
  const int remain = n - 26 * halfDeckCount - 52 * deckCount;
  if (remain <= 0) return out;
  int suit3 = random.Next(4);
  while (suit3 == suit1 || suit3 == suit2) suit3 = random.Next(4);
  int suit4 = random.Next(4);
  while (suit4 == suit1 || suit4 == suit2 || suit4 == suit3) suit4 = random.Next(4);
  std::vector<int> ranks(kRanks);
  for (int r = 0; r < kRanks; ++r) ranks[static_cast<std::size_t>(r)] = r;
  const std::vector<int> shuffledRanks = Playkit::EnumerableEx::Shuffle(ranks, random).ToVector();
  // Each shuffled rank is used once and goes to both suits, so every card added here has a partner
  // of its rank.
  for (int i = 0; i < remain / 2; ++i) {
    const auto rank = static_cast<CardRank>(shuffledRanks[static_cast<std::size_t>(i)]);
    out.push_back({static_cast<CardSuits>(suit3), rank});
    out.push_back({static_cast<CardSuits>(suit4), rank});
  }
  return out;
}

void Deck::Shuffle(int seed, int numBlankCards) {
  seed_ = seed;
  fixRand_ = std::make_unique<SeededRandom>(seed);
  // With -1 the deck comes from this object's own suits; a count uses the four standard suits
  // instead and takes its draws before the shuffle does.
  const std::vector<DeckInfo> deck = numBlankCards == -1 ? CreateDeck() : CreateDeck(numBlankCards, *fixRand_);
  shuffledDeck_ = Playkit::EnumerableEx::Shuffle(deck, *fixRand_).ToVector();
}

// Continues the current stream, so the added cards also follow from the seed. They go behind the
// cards left, which DealCard() finds first.
void Deck::AppendFullDeck() {
  if (!fixRand_) fixRand_ = std::make_unique<SeededRandom>(seed_);
  const std::vector<DeckInfo> more = Playkit::EnumerableEx::Shuffle(CreateDeck(), *fixRand_).ToVector();
  shuffledDeck_.insert(shuffledDeck_.end(), more.begin(), more.end());
}

// Takes the first fitting card from the front and keeps the rest in order: from Clubs Two, Hearts
// Five, Hearts Two, a request for any Heart gets the Five. The order of requests matters, since an
// open one may take a card that a later exact one needs.
DeckInfo Deck::DealCard(CardSuits suit, CardRank rank) {
  const auto it = std::find_if(shuffledDeck_.begin(), shuffledDeck_.end(),
                               [&](const DeckInfo& card) { return Matches(card, suit, rank); });
  if (it == shuffledDeck_.end())
    throw DealError("no card left for the slot " + DeckInfo{suit, rank}.ToString() + " (" +
                    std::to_string(shuffledDeck_.size()) + " left)");
  const DeckInfo card = *it;
  shuffledDeck_.erase(it);
  return card;
}

// Covers only the cards still undealt, in order, so it changes as cards are dealt. A lone Hearts -
// Queen gives 17 * 23 + 33 = 424; unsigned arithmetic makes overflow wrap, where signed overflow
// would be undefined.
std::int32_t Deck::Id() const {
  std::uint32_t h = 17;
  for (const DeckInfo& card : shuffledDeck_) h = WrapMul(h, 23) + static_cast<std::uint32_t>(card.Hash());
  return static_cast<std::int32_t>(h);
}

}  // namespace MiniGames::SolitaireBase
