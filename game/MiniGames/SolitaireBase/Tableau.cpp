/*
 * Keeps two flags per slot, on the table and face up, and works out on demand from the lists of
 * covering slots whether a card is free. Cards are dealt first and then passed to the constructor,
 * which checks the graph and lays them face down. FlipUpWave has to follow the construction and
 * each removal for newly free cards to show. An undo goes the other way: Restore the cards, then
 * call RestoreCards to turn down what they cover.
 */
#include "game/MiniGames/SolitaireBase/Tableau.h"

#include <string>
#include <utility>

namespace MiniGames::SolitaireBase {

void Tableau::CheckSlotCount(std::size_t slots) {
  if (slots > MaxSlots)
    throw LayoutError("the table has " + std::to_string(slots) + " slots, more than " + std::to_string(MaxSlots));
}

std::vector<TableCard> Tableau::Deal(const std::vector<CardInfo>& slots, Deck& deck) {
  CheckSlotCount(slots.size());
  std::vector<TableCard> cards;
  // Each deal takes a card out of the deck, so the order of the slots decides which cards are left
  // for later ones.
  for (const CardInfo& slot : slots) cards.push_back({deck.DealCard(slot), slot.cardType, true, false});
  return cards;
}

Tableau::Tableau(const std::vector<GraphNode>& nodes, std::vector<TableCard> cards) : cards_(std::move(cards)) {
  const int n = static_cast<int>(cards_.size());
  // Nodes belong to slots by position, not by their index field, and nodes past the last slot are
  // not read.
  if (static_cast<int>(nodes.size()) < n)
    throw LayoutError("the cover graph has " + std::to_string(nodes.size()) + " nodes for " + std::to_string(n) + " slots");
  for (int i = 0; i < n; ++i) {
    // GetIsFree later indexes cards_ with these values unchecked, so bad ones must stop here. With
    // 3 slots, slot 0 may list 1 and 2, but not -1, 0 or 3.
    for (int above : nodes[static_cast<std::size_t>(i)].nodesAbove)
      if (above < 0 || above >= n || above == i)
        throw LayoutError("slot " + std::to_string(i) + " lists " + std::to_string(above) + " above it");
    above_.push_back(nodes[static_cast<std::size_t>(i)].nodesAbove);
  }
  for (TableCard& card : cards_) {
    card.isActive = true;
    card.isFaceUp = false;
  }
}

bool Tableau::GetIsFree(int slot) const {
  for (int above : above_.at(static_cast<std::size_t>(slot)))
    if (cards_[static_cast<std::size_t>(above)].isActive) return false;
  return true;
}

bool Tableau::GetIsPlayable(int slot) const {
  if (slot < 0 || slot >= Size()) return false;
  const TableCard& card = cards_[static_cast<std::size_t>(slot)];
  return card.isActive && card.isFaceUp && GetIsFree(slot);
}

std::vector<int> Tableau::GetFaceUpCards() const {
  std::vector<int> out;
  for (int i = 0; i < Size(); ++i)
    if (cards_[static_cast<std::size_t>(i)].isActive && cards_[static_cast<std::size_t>(i)].isFaceUp) out.push_back(i);
  return out;
}

int Tableau::Count() const {
  int n = 0;
  for (const TableCard& card : cards_) n += card.isActive ? 1 : 0;
  return n;
}

std::vector<int> Tableau::FlipUpWave() {
  std::vector<int> flipped;
  for (int i = 0; i < Size(); ++i) {
    TableCard& card = cards_[static_cast<std::size_t>(i)];
    // Being free depends on isActive alone, so a flip here frees no other card and one pass finds
    // the whole wave.
    if (card.isActive && !card.isFaceUp && GetIsFree(i)) {
      card.isFaceUp = true;
      flipped.push_back(i);
    }
  }
  return flipped;
}

std::vector<int> Tableau::RestoreCards() {
  std::vector<int> flipped;
  for (int i = 0; i < Size(); ++i) {
    TableCard& card = cards_[static_cast<std::size_t>(i)];
    if (card.isActive && card.isFaceUp && !GetIsFree(i)) {
      card.isFaceUp = false;
      flipped.push_back(i);
    }
  }
  return flipped;
}

// Clears only the active flag; the card stays in its slot so that Restore can bring it back.
void Tableau::Remove(int slot) { cards_.at(static_cast<std::size_t>(slot)).isActive = false; }

void Tableau::Restore(int slot) {
  TableCard& card = cards_.at(static_cast<std::size_t>(slot));
  card.isActive = true;
  card.isFaceUp = true;
}

}  // namespace MiniGames::SolitaireBase
