#pragma once
// Small hand-made card tables for the card games' tests: each slot asks for one exact card (or any),
// so a test knows the deal without reading it.
#include <initializer_list>
#include <vector>

#include "game/MiniGames/Solitaire/Rules.h"
#include "game/MiniGames/SolitaireBase/Cards.h"

namespace CardsTest {

using MiniGames::SolitaireBase::CardInfo;
using MiniGames::SolitaireBase::CardInfoBase;
using MiniGames::SolitaireBase::CardRank;
using MiniGames::SolitaireBase::CardSuits;
using MiniGames::SolitaireBase::CardTypes;
using MiniGames::SolitaireBase::GraphNode;

struct Slot {
  CardSuits suit = CardSuits::Any;
  CardRank rank = CardRank::Any;
  std::vector<int> above;
  CardTypes type = CardTypes::Normal;
};

inline void Fill(std::initializer_list<Slot> slots, std::vector<CardInfo>& layout, std::vector<GraphNode>& nodes) {
  layout.clear();
  nodes.clear();
  for (const Slot& slot : slots) {
    CardInfo info;
    info.suit = slot.suit;
    info.rank = slot.rank;
    info.cardType = slot.type;
    info.x = static_cast<float>(layout.size());
    nodes.push_back({static_cast<int>(layout.size()), slot.above, {}});
    layout.push_back(info);
  }
}

inline CardInfoBase Card(CardSuits suit, CardRank rank) { return {suit, rank, CardTypes::Normal}; }

// The foundation is the five of diamonds; 6C (slot 2) covers 5H (slot 0), 4D (slot 3) covers 9S
// (slot 1). The reserve is 8S then 10H.
inline MiniGames::Solitaire::Level TwoPeaks() {
  MiniGames::Solitaire::Level level;
  level.seed = 17;
  Fill({{CardSuits::Hearts, CardRank::Five, {2}},
        {CardSuits::Spades, CardRank::Nine, {3}},
        {CardSuits::Clubs, CardRank::Six, {}},
        {CardSuits::Diamonds, CardRank::Four, {}}},
       level.layout, level.nodes);
  level.foundation = Card(CardSuits::Diamonds, CardRank::Five);
  level.reserve = {Card(CardSuits::Spades, CardRank::Eight), Card(CardSuits::Hearts, CardRank::Ten)};
  return level;
}

}  // namespace CardsTest
