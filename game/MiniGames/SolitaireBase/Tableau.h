#pragma once
// The table of overlapping cards both card games deal onto: each slot's card, whether it is still
// on the table and whether it lies face up. A card is free when no card still on the table lies on
// it. Free cards turn face up in a wave after each move; an undo turns the cards it covers again
// face down. Taps are judged from this state, which changes at once; the animations catch up.
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "game/MiniGames/SolitaireBase/Cards.h"
#include "game/MiniGames/SolitaireBase/Deck.h"

namespace MiniGames::SolitaireBase {

// A layout whose cover graph does not fit its slots.
class LayoutError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

struct TableCard {
  DeckInfo card;
  CardTypes cardType = CardTypes::Normal;
  bool isActive = true;
  bool isFaceUp = false;

  CardFace Face() const { return {card.suit, card.rank, cardType, false}; }
};

class Tableau {
 public:
  // The most slots a table may have: two decks. A larger layout is refused before its deck is
  // made (each slot's deal searches the deck).
  static constexpr std::size_t MaxSlots = 104;
  // LayoutError for more than MaxSlots slots.
  static void CheckSlotCount(std::size_t slots);
  // One card per slot in slot order; a dealt card takes its slot's type. Throws DealError, and
  // LayoutError past MaxSlots.
  static std::vector<TableCard> Deal(const std::vector<CardInfo>& slots, Deck& deck);
  // Checks the cover graph (a node per card, every index another card) and lays the cards face
  // down. Throws LayoutError.
  Tableau(const std::vector<GraphNode>& nodes, std::vector<TableCard> cards);

  int Size() const { return static_cast<int>(cards_.size()); }
  const TableCard& Card(int slot) const { return cards_.at(static_cast<std::size_t>(slot)); }
  const std::vector<TableCard>& Cards() const { return cards_; }

  const std::vector<int>& Above(int slot) const { return above_.at(static_cast<std::size_t>(slot)); }
  bool GetIsFree(int slot) const;
  // On the table, face up and free: the cards a tap can play.
  bool GetIsPlayable(int slot) const;
  // The face-up cards still on the table, in slot order.
  std::vector<int> GetFaceUpCards() const;
  int Count() const;
  bool GetIsComplete() const { return Count() == 0; }

  // The free face-down cards turn face up, in slot order (the order they flip in).
  std::vector<int> FlipUpWave();
  // Face-up cards that are covered again turn face down.
  std::vector<int> RestoreCards();

  void Remove(int slot);
  // Back on the table face up, as it left.
  void Restore(int slot);

 private:
  std::vector<TableCard> cards_;
  std::vector<std::vector<int>> above_;
};

}  // namespace MiniGames::SolitaireBase
