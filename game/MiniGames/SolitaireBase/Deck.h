#pragma once
// Building, shuffling and dealing a deck. A level's stored solution names slots, so it is only
// valid for the exact deal its seed gives: the order of every draw below is part of the level
// data's meaning, and the solver deals through this same class.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/MiniGames/SeededRandom.h"
#include "game/MiniGames/SolitaireBase/Cards.h"

namespace MiniGames::SolitaireBase {

// One suit of the deck asset with its ranks, in the asset's order.
struct SuitSet {
  CardSuits suit = CardSuits::Any;
  std::vector<CardRank> ranks;
};

// The four suits of thirteen ranks each, Diamonds, Spades, Clubs, Hearts.
std::vector<SuitSet> StandardSuits();

// A slot request that no remaining card matches: the level cannot be dealt.
class DealError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Deck {
 public:
  explicit Deck(std::vector<SuitSet> suits = StandardSuits());

  // One entry per suit set and rank, in the sets' order. No draws.
  std::vector<DeckInfo> CreateDeck() const;
  // About `numBlankCards` cards drawn from `random`: whole decks, then a half deck of two suits
  // (Ace to King each), then pairs of equal rank in two more suits. Every rank of the half deck and
  // the pairs occurs an even number of times; an odd count gives one card fewer. The two first suits
  // are always drawn, even when nothing needs them.
  static std::vector<DeckInfo> CreateDeck(int numBlankCards, SeededRandom& random);

  // A new generator from `seed`; the full deck (-1) or the sized one, shuffled whole.
  void Shuffle(int seed, int numBlankCards);
  // Appends the full deck shuffled by the same generator: cards for a second container dealt after
  // the first (the pair game's stock pile), without changing the first's deal.
  void AppendFullDeck();

  // Removes and returns the first remaining card that matches (Any matches everything); throws
  // DealError when none does.
  DeckInfo DealCard(CardSuits suit, CardRank rank);
  DeckInfo DealCard(const CardInfoBase& slot) { return DealCard(slot.suit, slot.rank); }

  const std::vector<DeckInfo>& ShuffledDeck() const { return shuffledDeck_; }
  int Seed() const { return seed_; }
  // The stored solver's identity of a shuffled deck: 17, then h * 23 + suit * rank per entry.
  std::int32_t Id() const;

 private:
  std::vector<SuitSet> suits_;
  std::unique_ptr<SeededRandom> fixRand_;
  std::vector<DeckInfo> shuffledDeck_;
  int seed_ = 0;
};

}  // namespace MiniGames::SolitaireBase
